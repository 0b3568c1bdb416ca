/*
 * Shows experience, its sources and the two ways to ascend, and checks the conditions on the
 * client before a request goes out. Opening asks for the experience list; getInfo() keeps the
 * needed amount, the player's fleet state and the leader's right, which the member rows and both
 * checks use later. The member list comes by a separate request, and its reply fills the rows that
 * guildUp() judges and kickOutBack() removes. Both ways build their message with conditionList()
 * and ask for confirmation when nothing is unmet.
 */
#include "galaxy/civilization/civilization_win.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/guild.h"
#include "app/constants/map.h"
#include "app/dialogs.h"
#include "app/names.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "app/windows.h"
#include "protocol/145_civilization.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "tables/map_area_config.h"
#include "tables/user_up_civilization_config.h"
#include "texts/galaxy/civilization.h"
#include "texts/guild/league_win.h"
#include "texts/login/transfer.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

/// The only civilization that this window leads to.
constexpr int kNextLevel = 1;
/// The detail of a source opens just below its row, this far from it.
constexpr float kInfoGap = 4;

// Ids up to 99999 do not count as a player's guild, so 99999 fails and 100000 passes. singleUp()
// is stricter: there an id other than 0 stands in the way.
bool isPlayerGuild(std::int64_t guildId) { return guildId > 99999; }

}  // namespace

std::string conditionList(const List<AscendCondition>& conditions) {
  std::string list;
  for (const AscendCondition& condition : conditions) {
    // The "[-]" ends the colour, so that the next condition starts with its own. A condition with
    // endsLine off adds no line break, which keeps the last line from leaving an empty one below
    // it.
    list += concat(condition.isMet ? ColorType::Green : ColorType::Red, Inter(condition.textId), "[-]");
    if (condition.endsLine) list += "\n";
  }
  return list;
}

// Three stable sorts, the last deciding first.
List<Ref<proto_guild_up_member_info>> orderMembers(List<Ref<proto_guild_up_member_info>> members, std::int64_t userId) {
  // Stability keeps the earlier orders within a tie. A player who is idle and not signed up thus
  // stands below the signed members, but ahead of the other idle, unsigned ones.
  members.sortByDescending([&](const auto& member) { return member->user_id == userId; });
  members.sortByDescending([](const auto& member) { return member->is_sign; });
  members.sortByDescending([](const auto& member) { return member->state == 1; });
  return members;
}

void ItemCivilizationWinAccessBoxList::initData(Ref<proto_civilization_type_info> source) {
  dataVo = source;
  civilizationTypeConfigVo = civilization_type_config::GetObj(source->type);
  setText("accessLab", civilizationTypeConfigVo->Name());
  setText("getNumLab", IncClass::showGrouped(source->num));
  // The detail panel belongs to the window and is shared by the rows, so the row hands itself over
  // and the window places the panel beside it.
  onTap("infoBt", [this] {
    if (CivilizationWin::Instance) CivilizationWin::Instance->showExpInfo(*this);
  });
}

void ItemCivilizationWinMemberList::initData(Ref<proto_guild_up_member_info> member, int need, bool leader) {
  dataVo = member;
  // The row measures experience against the amount that the window passes in, while guildUp()
  // compares with the member's own max_exp.
  needExp = need;
  isLeader = leader;
  // A leader may remove others but gets no button on their own row.
  setActive("delBt", isLeader && member->user_id != Common::userId);
  get<Label>("nameLab")->setText(IncClass::getUserName(member->short_user_name));
  const Handle<Label> exp = get<Label>("civilizationNumLab");
  exp->setText(IncClass::showGroupedOf(member->now_exp, needExp));
  exp->setColor(member->now_exp < needExp ? ColorType::BigWhiteGrayColor : ColorType::GreenColor);
  setSprite("stateImg", member->is_sign ? "JoinImg_1" : "JoinImg_0");
  // Exile takes precedence over the fleet pictures: a member in a red area shows the exile picture
  // alone, whatever the state.
  setActive("shipBusyImg", member->state == 1 && !member->is_red_area);
  setActive("shipFreeImg", member->state == 0 && !member->is_red_area);
  setActive("exileImg", member->is_red_area);
  onTap("delBt", [this] { kickOut(); });
}

void ItemCivilizationWinMemberList::kickOut() {
  // The id is copied before the question opens, so the answer concerns the member who was named in
  // it.
  const std::int64_t userId = dataVo->user_id;
  // The name is escaped because the question is drawn as markup, and a name holding tags would
  // otherwise change how it looks.
  IncClass::confirmWin(Inter(text::ExpelAsk, escapeMarkup(IncClass::getUserName(dataVo->short_user_name))),
                       {this, [this, userId] {
                          Net::send(send_guild_kick_user{.user_id = userId});
                          // Stops a second request for the same member; the row itself goes when
                          // kickOutBack() hears from the server.
                          get<Button>("delBt")->setEnabled(false);
                        }});
}

void CivilizationWin::created() {
  onTap("AnchorCenter/mainBox/upgradeBt", [this] { setActive("AnchorCenter/nextBox", true); });
  onTap("AnchorCenter/nextBox/singleBox/goBt", [this] { singleUp(); });
  // This button and memberBt just ask for the list. The member box opens in getMemberList(), once
  // the reply is there.
  onTap("AnchorCenter/nextBox/guildBox/goBt", [] { Net::send(send_look_guild_up_info{}); });
  onTap("AnchorCenter/nextBox/guildBox/memberBt", [] { Net::send(send_look_guild_up_info{}); });
  onTap("AnchorCenter/nextBox/guildBox/joinBt", [] { Net::send(send_guild_up_civilization{}); });
  onTap("AnchorCenter/nextBox/memberBox/startGoBt", [this] { guildUp(); });
  onTap("AnchorCenter/mainBox/explainBt", [this] { showTab(true); });
  onTap("AnchorCenter/mainBox/accessBt", [this] { showTab(false); });
  onTap("AnchorCenter/mainBox/helpBt", [] { IncClass::showHelpWin("CivilizationWin", "mainBox"); });
  for (const char* path : {"AnchorCenter/mainBox/accessInfoBox/clickBox", "AnchorCenter/nextBox/closeBt",
                           "AnchorCenter/nextBox/memberBox/closeBt"}) {
    // The close sounds the click itself, and only for a button.
    const Handle<Node> button = get(path);
    onClick(*button, [button] { IncClass::closeMiniWin(*button); });
  }
}

void CivilizationWin::started() {
  showTab(true);
  // Which of these buttons apply is known only from the replies: getInfo() decides on goBt and
  // joinBt, getMemberList() on startGoBt. Hiding them first keeps a button from showing before its
  // condition has been checked.
  for (const char* path : {"AnchorCenter/mainBox/accessInfoBox", "AnchorCenter/nextBox",
                           "AnchorCenter/nextBox/memberBox", "AnchorCenter/nextBox/guildBox/goBt",
                           "AnchorCenter/nextBox/guildBox/joinBt", "AnchorCenter/nextBox/memberBox/startGoBt"}) {
    setActive(path, false);
  }
  // Stays off until getInfo() has compared the experience.
  get<Button>("AnchorCenter/mainBox/upgradeBt")->setEnabled(false);
  setText("AnchorCenter/mainBox/nameLab", IncClass::getCivilizationName(kNextLevel));
  const auto level =
      user_up_civilization_config::findFirst([](const auto& row) { return row.Civilization_Lv == kNextLevel; });
  // The table writes a line break as the two characters backslash and n, which are turned into
  // real breaks here. Without a row for the level the label keeps its text.
  if (level)
    setText("AnchorCenter/mainBox/explainBox/explainListBox/explainListGridBox/explainLab",
            replaceAll(level->Explain(), "\\n", "\n"));
  setSprite("AnchorCenter/winBg", concat("CivilizationWinBg_", kNextLevel));
  Net::send(send_get_civilization_type_list{});
}

void CivilizationWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_civilization_type_list& reply) { getInfo(reply); },
      [this](const recv_look_guild_up_info& reply) { getMemberList(reply); },
      [this](const recv_guild_up_civilization& reply) { joinUpBack(reply.result); },
      [this](const recv_guild_kick_user& reply) { kickOutBack(reply.user_id); });
}

void CivilizationWin::showTab(bool isExplain) {
  setOn("AnchorCenter/mainBox/explainBt", isExplain);
  setOn("AnchorCenter/mainBox/accessBt", !isExplain);
  setActive("AnchorCenter/mainBox/explainBox", isExplain);
  setActive("AnchorCenter/mainBox/accessBox", !isExplain);
}

void CivilizationWin::getInfo(const recv_get_civilization_type_list& reply) {
  // Kept for later: getMemberList() passes the amount to its rows, and singleUp() reads the fleet
  // state as one of its conditions.
  _upNeedExp = reply.max_exp;
  _isMyFree = reply.state == 0;
  // Needs full experience and a level below the target. With 500 of 500 the button works at level
  // 0 and stays off at level 1.
  get<Button>("AnchorCenter/mainBox/upgradeBt")
      ->setEnabled(reply.now_exp >= reply.max_exp && Common::civilizationLv < kNextLevel);
  const proto_user_info& player = *Common::userVo;
  // This is a right that the guild post grants, not the post itself. Starting the guild's
  // ascension is tied to the Head post instead, in getMemberList().
  _isLeader = IncClass::checkLeaguePower(player.guild_post, LeaguePower::Civilization_Promotion, false);
  const bool isInGuild = isPlayerGuild(player.short_guild_info->guild_id);
  setActive("AnchorCenter/nextBox/guildBox/goBt", _isLeader && isInGuild);
  setActive("AnchorCenter/nextBox/guildBox/joinBt", !_isLeader && isInGuild);
  setActive("AnchorCenter/nextBox/guildBox/memberBt", isInGuild);
  const Handle<Label> have = get<Label>("AnchorCenter/mainBox/haveNumLab");
  have->setText(IncClass::showGroupedOf(reply.now_exp, reply.max_exp));
  have->setColor(reply.now_exp < reply.max_exp ? ColorType::RedColor : ColorType::GreenColor);
  fillRows<ItemCivilizationWinAccessBoxList>(
      get("AnchorCenter/mainBox/accessBox/accessListBox/accessListGridBox/accessList"),
      present(reply.civilization_type_list));
}

void CivilizationWin::showExpInfo(const ItemCivilizationWinAccessBoxList& row) {
  const Handle<Node> box = get("AnchorCenter/mainBox/accessInfoBox");
  box->setActive(true);
  const Handle<Node> plate = box->get("infoPlate");
  plate->get<Label>("infoLab")->setText(row.civilizationTypeConfigVo->Info());
  // Half of both heights is the distance between the centres when the two touch. A row of 60 and a
  // plate of 100 give 80, and the gap makes it 84. The box moves in height alone and keeps its x.
  const float below = (row.node().size().y + plate->size().y) / 2 + kInfoGap;
  box->setWorldPosition({box->worldPosition().x, row.node().worldPosition().y - below});
}

void CivilizationWin::singleUp() {
  const proto_user_info& player = *Common::userVo;
  const bool isHomeInExile = map_area_config::GetObj(player.my_area_id)->Area_Sort == AreaSort::Exile;
  const List<AscendCondition> conditions{{text::TransferNeedsNoGuild, player.short_guild_info->guild_id == 0},
                                         {text::AscendNeedsFullExp, player.exp >= player.exp_max},
                                         {text::TransferNeedsIdleFleets, _isMyFree},
                                         {text::TransferNeedsNoExile, !isHomeInExile}};
  const std::string message = Inter(text::AscendConditions, conditionList(conditions));
  // The same text serves both outcomes: with all conditions met it becomes the question before the
  // request, otherwise a tip in which the red lines tell what is missing.
  if (!conditions.any([](const auto& each) { return !each.isMet; })) {
    return IncClass::confirmYesWin(message, {this, [] { Net::send(send_up_civilization{}); }});
  }
  IncClass::tipWin(message);
}

void CivilizationWin::guildUp() {
  // Reads the rows of the last member list, so the checks are as fresh as that reply. Empty
  // handles are skipped, and with no rows the four member conditions count as met.
  const auto anyMember = [this](auto test) {
    return allMemberItemVos.any([&](const auto& row) { return row && test(*row->dataVo); });
  };
  const List<AscendCondition> conditions{
      {text::GuildUpAllSigned, !anyMember([](const auto& member) { return !member.is_sign; })},
      {text::GuildUpAllFull, !anyMember([](const auto& member) { return member.now_exp < member.max_exp; })},
      {text::GuildUpAllHome, !anyMember([](const auto& member) { return member.state == 1; })},
      {text::TransferNeedsNoExile, !anyMember([](const auto& member) { return member.is_red_area; })},
      {text::GuildUpNotStarted, _isGuildFree, false}};
  const std::string message = Inter(text::AscendConditions, conditionList(conditions));
  if (!conditions.any([](const auto& each) { return !each.isMet; })) {
    return IncClass::confirmYesWin(message, {this, [] {
                                               // The cover goes up before the request and comes
                                               // down in joinUpBack(), or when the transfer window
                                               // starts.
                                               IncClass::showWaitWin();
                                               Net::send(send_guild_up_civilization{});
                                             }});
  }
  IncClass::tipWin(message);
}

void CivilizationWin::joinUpBack(int result) {
  // getBackResult() stands first, so it is called for the Head's result too. The tip and the fresh
  // list are for the other members, who have just signed up, while the Head's request starts the
  // ascension.
  if (IncClass::getBackResult(result) && Common::userVo->guild_post != LeaguePost::Head) {
    IncClass::tipWin(Inter(text::AscendSignedUp));
    Net::send(send_look_guild_up_info{});
  }
  // Outside the condition, because the cover has to go after a refusal as well.
  IncClass::hideWaitWin();
}

void CivilizationWin::getMemberList(const recv_look_guild_up_info& reply) {
  // The server tells whether an ascension is set; the flag holds the opposite and feeds the last
  // condition in guildUp().
  _isGuildFree = !reply.is_set;
  setActive("AnchorCenter/nextBox/memberBox", true);
  setActive("AnchorCenter/nextBox/memberBox/startGoBt", Common::userVo->guild_post == LeaguePost::Head);
  const Handle<Node> list = get("AnchorCenter/nextBox/memberBox/memberListBox/memberListGridBox/memberList");
  list->destroyChildren();
  // Cleared together with the nodes, so that guildUp() does not judge members of the former list.
  allMemberItemVos.clear();
  for (const auto& member : orderMembers(present(reply.user_list), Common::userId)) {
    allMemberItemVos.push_back(addRow<ItemCivilizationWinMemberList>(list, member, _upNeedExp, _isLeader));
  }
}

void CivilizationWin::kickOutBack(std::int64_t userId) {
  const Handle<ItemCivilizationWinMemberList> row =
      allMemberItemVos.find([&](const auto& each) { return each && each->dataVo->user_id == userId; });
  // The list may have been rebuilt without this member before the reply came; then there is
  // nothing to remove.
  if (!row) return;
  // The handle leaves the list before its node is destroyed, so later checks in guildUp() no
  // longer count the removed member.
  allMemberItemVos = allMemberItemVos.filter([&](const auto& each) { return each != row; });
  row->node().destroy();
}

}  // namespace pelundo
