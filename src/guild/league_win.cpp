/*
 * Drives the main panel of the guild window, its two notes, the entry rule and the fort battle
 * box, and passes server messages to their handlers. Starting the window hides the boxes and asks
 * for the guild record, which getLeagueInfo stores in myLeagueInfoVo. From then on refreshData
 * redraws the panel from that record and from userVo, and pushes change the stored record before
 * drawing it again. Until the record arrives, handlers that depend on it return early. The
 * player's post is held in both places, and seenPost tells which of the two has changed.
 */
#include "guild/league_win.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/common.h"
#include "app/constants/guild.h"
#include "app/dialogs.h"
#include "app/fun_id.h"
#include "app/names.h"
#include "app/names/campwar.h"
#include "app/names/galaxy.h"
#include "app/names/guild.h"
#include "app/names/hud.h"
#include "app/names/social.h"
#include "app/rules.h"
#include "app/sound.h"
#include "app/text_utils.h"
#include "app/tips.h"
#include "app/translation.h"
#include "app/unlock.h"
#include "app/windows.h"
#include "config/word_filter.h"
#include "guild/league_info_change_win.h"
#include "protocol/200_main.h"
#include "tables/map_area_config.h"
#include "tables/world_camp_config.h"
#include "texts/guild/league_win.h"
#include "ui/input.h"
#include "ui/label.h"

namespace pelundo {
namespace {

using Common::userVo;

constexpr std::string_view kNoticeEditor = "editNoteBox";
constexpr std::string_view kRecruitEditor = "memberApplyListBox/editNoteBox";
constexpr std::string_view kNoticeInput = "editNoteBox/inputLeagueNote";
constexpr std::string_view kRecruitInput = "memberApplyListBox/editNoteBox/inputLeagueNote";
constexpr std::string_view kNoticeLabel = "AnchorRight/noteBox/noteListBox/noteGridListBox/noteInfoLab";
constexpr std::string_view kRecruitLabel =
    "memberApplyListBox/recruitInfoBox/recruitNoteListBox/recruitNoteGridListBox/recruitNoteInfoLab";
constexpr std::string_view kAnybodyBt = "memberApplyListBox/recruitInfoBox/anybodyBt";
constexpr std::string_view kExamineBt = "memberApplyListBox/recruitInfoBox/examineBt";

/// Written in the colour of the figures beside it, until it nears its cap.
constexpr std::string_view kCivilizationLabel = "AnchorLeft/mainInfoBox/infoList/infoBox4/civilizationNumLab";

// Reads the post from userVo at each call, so refreshData has to settle that post before it asks
// for any power.
bool hasPower(int power) { return IncClass::checkLeaguePower(userVo->guild_post, power, false); }

}  // namespace

void LeagueWin::created() {
  // Taken before showCivilization first colours the label; read later, a warning colour could be
  // kept as the plain one.
  plainCivilizationColor = get<Label>(kCivilizationLabel)->color;
  for (const auto post : guild_post_config::GetList()) {
    get(concat("memberBox/jobSetBox/jobChooseBox/setBt_", post->Id))->attach<ItemLeagueWinSetJobBt>();
  }
  // A guild_id of 0 stands for a player without a guild, who gets the join window in place of this
  // one.
  if (userVo->short_guild_info->guild_id == 0) {
    openWindow(WinName::JoinLeagueWin);
    closeWin();
  }
  // The numbers become LeagueInfoChangeWin's _type: 1 opens the rename box, 2 the emblem box.
  onTap("AnchorLeft/mainInfoBox/renameBt", [this] { openProfile(1); });
  onTap("AnchorLeft/mainInfoBox/iconImg", [this] { openProfile(2); });
  onTap("AnchorLeft/mainInfoBox/campImg", [this] {
    openWindow(WinName::WorldCampWin);
    closeWin();
  });
  bindNotes();
  onTap("AnchorRight/funList/taskBt", [] { openWindow(WinName::LeagueCompetitionWin); });
  onTap("AnchorRight/funList/giftBt", [] { openWindow(WinName::LeagueGiftWin); });
  onTap("AnchorRight/funList/helpBt", [] { openWindow(WinName::LeagueHelpWin); });
  onTap("AnchorRight/funList/agreementBt", [] { openWindow(WinName::LeagueAgreementWin); });
  onTap("AnchorLeft/mainInfoBox/miniFunList/rankBt", [] {
    Common::showRankType = 2;
    openWindow(WinName::UserRankWin);
  });
  // A box with its own closeBt has to be listed here for that button to work. The handler keeps
  // its own copy of the button handle, as the loop variable is gone by the time of the click.
  for (const std::string_view box :
       {"editNoteBox", "memberApplyListBox", "memberApplyListBox/editNoteBox", "memberBox", "memberBox/jobSetBox",
        "giveLeagueMoneyBox", "recordBox", "leagueBaseBattleBox", "shopBox", "shopBox/buyInfoBox", "manorBox"}) {
    const auto button = get(concat(box, "/closeBt"));
    onClick(*button, [button] { IncClass::closeMiniWin(*button); });
  }
  bindMembers();
  bindRecords();
  bindShop();
  onTap("AnchorRight/funList/baseBattleBt", [this] { showLeagueBaseBattle(); });
  onTap("leagueBaseBattleBox/openBt", [this] { openBaseBattle(); });
  onTap("leagueBaseBattleBox/enterBt", [this] { enterBaseBattle(); });
}

/// The notice and the recruit note: their editors, the notice's translation and who may join.
void LeagueWin::bindNotes() {
  onTap("AnchorRight/noteBox/leagueNoteBt", [this] { setActive(kNoticeEditor, true); });
  onTap("AnchorRight/noteBox/transBt", [this] {
    if (!myLeagueInfoVo) return;
    // The 2 marks the notice: transBack writes a reply of type 2 into this same label.
    IncClass::transTxt(2, *get<Button>("AnchorRight/noteBox/transBt"), *get<Label>(kNoticeLabel), myLeagueInfoVo->info,
                       _isTrans);
  });
  // Both save buttons lead to one method because a single message carries both notes.
  onTap("editNoteBox/saveBt", [this] { editLeagueNote(); });
  onTap("memberApplyListBox/editNoteBox/saveBt", [this] { editLeagueNote(); });
  onTap("memberApplyListBox/recruitInfoBox/editBt", [this] { setActive(kRecruitEditor, true); });
  onClick(kAnybodyBt, [this] { changeConditionEdit(0); });
  onClick(kExamineBt, [this] { changeConditionEdit(1); });
  // The views point at string constants, so the path captured by the handler stays valid after the
  // loop.
  for (const std::string_view input : {kNoticeInput, kRecruitInput}) {
    get<Input>(input)->onChange = {this, [this, input] { onInputChangeNoteEdit(input); }};
  }
}

void LeagueWin::showLeagueBaseBattle() {
  if (!myLeagueInfoVo) return;
  // The end time has three cases. At 0 the fort can be opened, by a post with the power for it;
  // above 0 it can be entered; below 0 just the tip is shown. A member without the power sees none
  // of the three at 0.
  const int endTime = myLeagueInfoVo->guild_battle_fort_end_time;
  setActive("leagueBaseBattleBox", true);
  setActive("leagueBaseBattleBox/openBt", endTime == 0 && hasPower(LeaguePower::Activity_Stronghold));
  setActive("leagueBaseBattleBox/enterBt", endTime > 0);
  setActive("leagueBaseBattleBox/tipsLab", endTime < 0);
}

void LeagueWin::openBaseBattle() {
  if (!myLeagueInfoVo) return;
  // The box drew its buttons from the record as it stood on opening, so the end time and the power
  // are tested again at the tap.
  if (myLeagueInfoVo->guild_battle_fort_end_time > 0) return enterBaseBattle();
  if (!IncClass::checkLeaguePower(userVo->guild_post, LeaguePower::Activity_Stronghold, true)) {
    return IncClass::tipTextWin(Inter(text::FortNeedsPower));
  }
  // The request leaves only after the player confirms, and the fort is entered when the server's
  // reply passes its result check in requestData.
  IncClass::confirmWin(Inter(text::OpenFortAsk), {this, [] { Net::send(send_open_guild_battle_fort{}); }});
}

void LeagueWin::enterBaseBattle() {
  openWindow(WinName::LeagueBaseWin);
  closeWin();
}

void LeagueWin::started() {
  for (const std::string_view box : {"memberBox/jobSetBox", "memberBox", "memberApplyListBox", "editNoteBox",
                                     "giveLeagueMoneyBox", "recordBox", "leagueBaseBattleBox", "shopBox", "manorBox"}) {
    setActive(box, false);
  }
  // These two buttons depend on the player's post and area, so they stay hidden until refreshData
  // has the record to decide on.
  setActive("AnchorLeft/mainInfoBox/infoList/infoBox1/transportBt", false);
  setActive("AnchorLeft/mainInfoBox/renameBt", false);
  setActive("AnchorLeft/mainInfoBox", true);
  setActive("AnchorRight/noteBox/transBt", Common::serverLanguage == "en");
  // Left out while closed, telling what opens it where its table row asks for that.
  setActive("AnchorRight/funList/taskBt", IncClass::tipUnlockFun(FunId::isOpenLeagueTask, UnlockTip::AsTable));
  Net::send(send_get_guild_info{});
}

void LeagueWin::closing() { Net::send(send_guild_close{}); }

void LeagueWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_guild_info& reply) { getLeagueInfo(reply); },
      [this](const recv_ref_guild_info& push) { refreshLeagueInfo(push); },
      [this](const recv_get_user_guild_app_list& reply) { getMemberApplyList(reply); },
      [this](const recv_update_user_guild_app& reply) { refreshApplyList(reply); },
      [this](const recv_ref_guild_member_list& push) { refreshLeagueMemberList(push); },
      [this](const recv_get_guild_head_area_info& reply) { leaderMapAreaId = reply.map_area_id; },
      [this](const recv_get_user_city_info& reply) { getUserCityInfo(reply); },
      [](const recv_update_guild_nickname& reply) {
        if (IncClass::getBackResult(reply.result)) Windows::close(WinName::CodeNameWin);
      },
      [](const recv_quit_planet_head& reply) {
        if (IncClass::getBackResult(reply.result)) IncClass::tipTextWin(Inter(text::TitleGivenUp));
      },
      [this](const recv_open_guild_battle_fort& reply) {
        if (IncClass::getBackResult(reply.result)) enterBaseBattle();
      },
      [this](const recv_get_exchange_list& reply) { getShopList(reply); },
      [this](const recv_guild_exchange_goods& reply) { refreshShopRow(reply.result, reply.shop_info); },
      [this](const recv_guild_buy_shop& reply) { refreshShopRow(reply.result, reply.shop_info); },
      [this](const recv_get_guild_planet_list& reply) { getManorList(reply); },
      [this](const recv_ref_guild_log_list& push) {
        // The log is part of the record, so entries pushed before the record has arrived are not
        // kept.
        if (myLeagueInfoVo) myLeagueInfoVo->log_list.append(push.log_list);
      });
}

void LeagueWin::getLeagueInfo(const recv_get_guild_info& reply) {
  // The server sends no record to a player who has no guild any more, as when the guild was left meanwhile.
  if (!reply.user_guild_info) return;
  // editLeagueNote and changeConditionEdit test this flag and then use the record without a null
  // check. It must therefore be set only together with myLeagueInfoVo.
  isLoadOver = true;
  Net::send(send_get_guild_head_area_info{});
  myLeagueInfoVo = reply.user_guild_info;
  // Matching seenPost to userVo makes refreshData treat the new record as the newer source. With
  // post 3 in userVo and 2 in the record, no push is assumed and userVo becomes 2.
  seenPost = userVo->guild_post;
  shownInfo.clear();
  shownInfoDes.clear();
  // The record can arrive again while the leader is still typing a code, so the window is opened
  // only if it is not open yet.
  if (myLeagueInfoVo->now_post == LeaguePost::Head && !Windows::isOpen(WinName::CodeNameWin) &&
      myLeagueInfoVo->short_guild_name->guild_nickname().empty()) {
    openWindow(WinName::CodeNameWin);
  }
  refreshData();
}

/// The push carries the guild's funds and activity, and the donor's own counts.
void LeagueWin::refreshLeagueInfo(const recv_ref_guild_info& push) {
  // Single fields are copied instead of taking over the pushed record, so that the notice, the
  // post and the log in the stored one keep their values.
  if (!myLeagueInfoVo || !push.user_guild_info) return;
  auto& record = *myLeagueInfoVo;
  const auto& pushed = *push.user_guild_info;
  record.now_league_money = pushed.now_league_money;
  record.max_league_money = pushed.max_league_money;
  record.next_max_league_money = pushed.next_max_league_money;
  record.now_active = pushed.now_active;
  record.need_active = pushed.need_active;
  // Without this test, a donation by another member would overwrite this player's own donation
  // counts.
  if (push.user_id == Common::userId) {
    record.donate_time = pushed.donate_time;
    record.donate_num = pushed.donate_num;
    record.donate_num_max = pushed.donate_num_max;
  }
  refreshData();
}

void LeagueWin::transBack(const recv_chat_translate& reply) {
  _isTrans = true;
  if (reply.type == 2) {
    auto button = get<Button>("AnchorRight/noteBox/transBt");
    button->sprite()->setOn(true);
    button->setActive(true);
    setText(kNoticeLabel, reply.info);
  }
  // showNotes looks for a translation under the MD5 hash of the notice, so this entry is what
  // keeps the translated text in place at later refreshes, provided the key is that hash.
  cacheTranslation(reply.key, reply.info);
}

void LeagueWin::takePost(int post) {
  // Both copies change together but nothing is drawn here. The next refreshData finds userVo
  // different from seenPost and then updates the member rows.
  userVo->guild_post = post;
  if (myLeagueInfoVo) myLeagueInfoVo->now_post = static_cast<std::int8_t>(post);
}

void LeagueWin::refreshData() {
  BaseUI::refreshData();
  if (!myLeagueInfoVo) return;
  auto& record = *myLeagueInfoVo;
  // For the name, the code and the emblem userVo wins over the record. They are copied into it
  // first, so the lines below can draw from the record alone.
  const auto& guild = *userVo->short_guild_info;
  record.icon_id = guild.guild_icon_id;
  record.short_guild_name->stored_guild_name = guild.stored_guild_name;
  record.short_guild_name->stored_guild_nickname = guild.stored_guild_nickname;
  record.short_guild_name->is_no_key = guild.is_no_key;
  // A post that a push has set since the last refresh is newer than the record's.
  if (userVo->guild_post != seenPost) record.now_post = static_cast<std::int8_t>(userVo->guild_post);
  // Takes the post from the record when no push has changed it. If seenPost is 3 and a push has
  // set 5, the record already holds 5 and this does nothing; if userVo is still 3 and the record
  // says 2, userVo becomes 2.
  if (userVo->guild_post != record.now_post) userVo->guild_post = record.now_post;
  // Compared before seenPost is overwritten, otherwise a change would go unnoticed and the rows
  // would keep the controls of the old post.
  const bool isNewPost = seenPost != userVo->guild_post;
  seenPost = userVo->guild_post;
  if (isNewPost) showPowersOnRows();

  setActive("AnchorLeft/mainInfoBox/renameBt", hasPower(LeaguePower::Rename));
  // The move button is left out for the head of the guild, for an area without a table row and for
  // an area whose Area_Sort is 0.
  const auto area = map_area_config::GetObj(userVo->my_area_id);
  setActive("AnchorLeft/mainInfoBox/infoList/infoBox1/transportBt",
            userVo->guild_post != LeaguePost::Head && area && area->Area_Sort != 0);
  setActive(kAnybodyBt, hasPower(LeaguePower::IsExE_App));
  setActive(kExamineBt, hasPower(LeaguePower::IsExE_App));
  setActive("AnchorRight/noteBox/leagueNoteBt", hasPower(LeaguePower::IsUpdate_GuildInfo));

  setText("AnchorLeft/mainInfoBox/leagueNameLab", record.short_guild_name->guild_name());
  const std::string code = record.short_guild_name->guild_nickname();
  setText("AnchorLeft/mainInfoBox/leagueCodeLab", code.empty() ? "" : concat("[", code, "]"));
  setText("AnchorLeft/mainInfoBox/infoList/infoBox1/leaderNameLab", IncClass::getUserName(record.short_user_name));
  showCivilization();
  setText("AnchorLeft/mainInfoBox/lvNumLab", IncClass::showLevel(record.lv));
  setText("AnchorLeft/mainInfoBox/infoList/infoBox2/moneyLab",
          IncClass::showGroupedOf(record.now_league_money, record.max_league_money));
  // A need below 1 means that there is no further level to fill, so the level text replaces the
  // figures; a need of 500 shows the present activity against 500.
  setText("AnchorLeft/mainInfoBox/expLab", record.need_active < 1
                                               ? Inter(text::GuildLevelTop, record.lv)
                                               : IncClass::showGroupedOf(record.now_active, record.need_active));
  setSprite("AnchorLeft/mainInfoBox/iconImg", concat("league", record.icon_id));
  // Without a row for the camp, the picture stays as it was.
  if (const auto camp = world_camp_config::GetObj(userVo->world_camp_id)) {
    setSprite("AnchorLeft/mainInfoBox/campImg", camp->CampBigImg);
  }
  setText("AnchorLeft/mainInfoBox/infoList/infoBox3/manorNumLab", record.planet_num);
  setText("shopBox/nowLeagueHonor", IncClass::showGrouped(userVo->guild_honor));
  setText("shopBox/nowLeagueMoney", IncClass::showGrouped(record.now_league_money));
  showNotes(true);
  // Saving a note sends the condition as well, so the member has to follow the record or a save
  // would send an outdated rule.
  condition = record.condition;
  showCondition();
  auto cost = get<Label>("giveLeagueMoneyBox/donateBt/needNumLab");
  cost->setText(IncClass::showGrouped(record.donate_game_money));
  // Money equal to the cost is enough: 5000 against a cost of 5000 keeps the normal colour, 4999
  // turns it red.
  cost->setColor(userVo->game_money < record.donate_game_money ? ColorType::RedColor : ColorType::NoColor);
  showDonation();
}

void LeagueWin::showCivilization() {
  const auto& record = *myLeagueInfoVo;
  // The record is used without a check, so callers must have made sure that it is there, as
  // refreshData does.
  const int now = record.now_civilization_num;
  const int max = record.max_civilization_num;
  auto label = get<Label>(kCivilizationLabel);
  label->setText(IncClass::showGroupedOf(now, max));
  const bool isFull = now >= max;
  // The test for max keeps the division from running on 0. Of 100, a count of 95 stays plain
  // because the limit itself is not above 0.95, 96 is yellow and 100 is red. A maximum of 0
  // already counts as full.
  const bool isNearlyFull = max > 0 && static_cast<float>(now) / static_cast<float>(max) > 0.95F;
  label->setColor(isFull ? ColorType::RedColor : isNearlyFull ? ColorType::YellowColor : plainCivilizationColor);
}

/// An editor that is open keeps what is being typed; a closed one takes the record's text, as do the labels.
void LeagueWin::showNotes(bool intoEditors) {
  const auto& record = *myLeagueInfoVo;
  // A translation that is shown stays, as long as it is the translation of this notice.
  const std::string translation = _isTrans ? cachedTranslation(IncClass::getMd5Hash(record.info)) : "";
  // A changed notice has another hash, so its old translation is not found and the new original
  // text is shown.
  setText(kNoticeLabel, translation.empty() ? record.info : translation);
  setText(kRecruitLabel, record.info_des);
  // editLeagueNote stops here, as its texts have just come out of the editors.
  if (!intoEditors) return;
  const auto fill = [this](std::string_view editor, std::string_view input, const std::string& text) {
    auto field = get<Input>(input);
    // The test for an empty field lets an editor that was opened before the record arrived still
    // receive its text.
    if (!get(editor)->active() || field->text().empty()) field->setText(text);
  };
  fill(kNoticeEditor, kNoticeInput, record.info);
  fill(kRecruitEditor, kRecruitInput, record.info_des);
}

void LeagueWin::editLeagueNote() {
  // The editors close before the checks, so they go away even when nothing is sent. Once closed,
  // they take the record's text again at the next refresh.
  setActive(kNoticeEditor, false);
  setActive(kRecruitEditor, false);
  if (userVo->short_guild_info->guild_id == 0 || !isLoadOver || !hasPower(LeaguePower::IsUpdate_GuildInfo)) return;
  auto& record = *myLeagueInfoVo;
  // The message holds both notes and the condition, so both inputs are read whichever button was
  // tapped. The record changes at once, without waiting for an answer.
  record.info = get<Input>(kNoticeInput)->text();
  record.info_des = get<Input>(kRecruitInput)->text();
  Net::send(send_update_guild_info{.info = record.info, .info_Des = record.info_des, .condition = condition});
  showNotes(false);
}

void LeagueWin::onInputChangeNoteEdit(std::string_view path) {
  auto input = get<Input>(path);
  // The filter runs over the whole text at each change, so a word is also found when its last
  // letter is typed or when it is pasted in.
  const std::string filtered = ReplaceKey::doReplace(input->text());
  if (filtered != input->text()) input->setText(filtered);
}

void LeagueWin::changeConditionEdit(int chosen) {
  if (!isLoadOver) return;
  playButtonSound();
  // 0 comes from the button that lets anybody join, 1 from the one that has applications examined.
  condition = static_cast<std::int8_t>(chosen);
  showCondition();
  auto& record = *myLeagueInfoVo;
  record.condition = condition;
  // The rule cannot be sent alone in this message, so the notes go with it as they stand in the
  // inputs.
  record.info = get<Input>(kNoticeInput)->text();
  record.info_des = get<Input>(kRecruitInput)->text();
  Net::send(send_update_guild_info{.info = record.info, .info_Des = record.info_des, .condition = condition});
  setText(kNoticeLabel, record.info);
}

void LeagueWin::showCondition() {
  // A value other than 0 or 1 would leave both buttons unmarked.
  setSprite(kAnybodyBt, condition == 0 ? "Member_ChooseImg_1" : "Member_ChooseImg_0");
  setSprite(kExamineBt, condition == 1 ? "Member_ChooseImg_1" : "Member_ChooseImg_0");
}

void LeagueWin::openProfile(int type) {
  if (!IncClass::checkLeaguePower(userVo->guild_post, LeaguePower::Rename, true)) return;
  // The type is set through the callback because the new window's started picks its title and box
  // from it.
  openWindow<LeagueInfoChangeWin>([type](LeagueInfoChangeWin& window) { window._type = type; });
}

}  // namespace pelundo
