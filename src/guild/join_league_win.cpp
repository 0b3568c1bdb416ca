/*
 * Lists the guilds the server offers, sends a request to join one, and founds a new guild with a
 * name, short code and emblem. started() asks for the list; getLeagueList() keeps the reply in
 * infoVo and builds the rows, and a tapped row comes back through showLeagueInfo() to
 * redrawChoice(), which paints the right-hand panel. The waiting time in infoVo.last_time holds
 * back both joining and founding until coolTimer() has counted it down. Replies to a request
 * arrive in requestData(), which closes the window or opens the guild to another request.
 */
#include "guild/join_league_win.h"

#include "app/amounts.h"
#include "guild/guild_icons.h"

#include "app/colors.h"
#include "app/common.h"
#include "app/constants/guild.h"
#include "app/names.h"
#include "app/names/guild.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "config/word_filter.h"
#include "protocol/present.h"
#include "support/random.h"
#include "tables/map_area_config.h"
#include "tables/world_camp_config.h"
#include "texts/guild/join_league_win.h"
#include "texts/results/guild.h"
#include "ui/button.h"
#include "ui/input.h"
#include "ui/label.h"

namespace pelundo {
namespace {

using Common::userVo;

constexpr std::string_view kList = "leagueListBox/leagueGridBox/leagueList";
constexpr std::string_view kIcons = "createLeagueBox/iconBox/iconListBox/iconGridBox/iconList";
constexpr std::string_view kNameInput = "createLeagueBox/inputLeagueName";
constexpr std::string_view kCodeInput = "createLeagueBox/inputCodeName";
// Counted in bytes, not characters: 21 letters of ASCII fit, but only seven characters of three
// bytes each.
constexpr int kLongestName = 21;
constexpr std::string_view kCodeMarks = "~!@#$%^&*()+=|\\}]{[:;<,>?/\"";

// The condition is an index into a text of names parted by '|'; a number outside it gives an empty
// name instead of reading past the list.
std::string conditionName(int condition) {
  const auto names = split(Inter(text::GuildConditions), '|');
  return condition >= 0 && condition < names.size() ? names[condition] : std::string();
}

bool isCodeCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         kCodeMarks.find(c) != std::string_view::npos;
}

std::string withoutStars(std::string text) {
  std::erase(text, '*');
  return text;
}

}  // namespace

// Can be zero or negative when a guild is full; getLeagueList() gives such guilds no row.
int roomOf(const proto_user_guild_info& guild) { return guild.max_civilization_num - guild.now_civilization_num; }

std::string limitGuildName(std::string text) {
  // Eight characters of three bytes make 24 bytes: end starts at 23, steps back over two
  // continuation bytes to 21, and the text is cut to 21 bytes, which ends the loop. Cutting at a
  // fixed byte could leave half a character.
  while (static_cast<int>(text.size()) > kLongestName) {
    // Drop the last character, with all of its bytes.
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
  }
  // Stars are taken out last, so they go whether they were typed or came out of the replacement.
  return withoutStars(ReplaceKey::doReplace(text));
}

std::string limitGuildCode(std::string text) {
  text = withoutStars(ReplaceKey::doReplace(text));
  // Trims from the end until an allowed character is last: "AB-" becomes "AB". A character of
  // several bytes goes whole, as none of its bytes passes isCodeCharacter().
  std::size_t end = text.size();
  while (end > 0 && !isCodeCharacter(text[end - 1])) --end;
  text.resize(end);
  return text;
}

void JoinLeagueWin::created() {
  const auto area = map_area_config::GetObj(userVo->my_area_id);
  // A player in an area whose Area_Sort is 0 gets a tip and the window closes before its buttons
  // are wired. An area id without a row in the table does not count as such an area.
  if (area && area->Area_Sort == 0) {
    IncClass::tipWin(Inter(text::GuildNotInNoviceArea));
    closesAtOnce = true;
    return closeWin();
  }
  onTap("rightBox/joinBt", [this] { joinLeague(); });
  // Both buttons send the same request. redrawChoice() shows at most one of them, according to the
  // guild's condition.
  onTap("rightBox/applyBt", [this] { joinLeague(); });
  onTap("AnchorBottom/createBt", [this] { showCreateLeagueBox(); });
  onTap("createLeagueBox/createBt", [this] { sendCreateLeague(); });
  onTap("createLeagueBox/chooseIconBt", [this] { setActive("createLeagueBox/iconBox", true); });
  // A tap on an emblem changes only readyChangeIconId; confirming copies it to boxIconId, the one
  // sent when founding. Closing the picker without confirming therefore keeps the earlier emblem.
  onTap("createLeagueBox/iconBox/confirmBt", [this] {
    boxIconId = readyChangeIconId;
    setSprite("createLeagueBox/leagueIcon", concat("league", boxIconId));
    setActive("createLeagueBox/iconBox", false);
  });
  for (const std::string_view box : {"createLeagueBox", "createLeagueBox/iconBox"}) {
    const auto button = get(concat(box, "/closeBt"));
    onClick(*button, [button] { IncClass::closeMiniWin(*button); });
  }
  for (Node& icon : get(kIcons)->children()) {
    const int id = iconIdOf(icon.name());
    onTap(icon, [this, id] { changeLeagueIcon(id); });
  }
  get<Input>(kNameInput)->onChange = {this, [this] { onInputChange(); }};
  get<Input>(kCodeInput)->onChange = {this, [this] { onInputShortChange(); }};
}

void JoinLeagueWin::started() {
  if (userVo->special_task_list.any(
          [](const auto& task) { return task->task_id == kJoinGuildTaskId && !task->is_finish; })) {
    openWindow(WinName::RecommendLeagueWin);
  }
  // The panels stay hidden until there is something to show: the right-hand one appears with the
  // first chosen guild, in redrawChoice().
  setActive("rightBox", false);
  setActive("rightBox/applyBt", false);
  setActive("createLeagueBox", false);
  get<Button>("rightBox/joinBt")->setEnabled(false);
  Net::send(send_get_guild_list{});
  Net::send(MessageId{18805});
}

void JoinLeagueWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_guild_list& reply) { getLeagueList(reply); },
      [this](const recv_ref_guild_list& push) { refreshLeagueList(push); },
      [this](const recv_create_guild& reply) {
        if (IncClass::getBackResult(reply.result)) closeWin();
      },
      [this](const recv_app_join_guild& reply) {
        // A good result closes the window only when the player now has a guild id. Otherwise the
        // window stays, and is_doing keeps the apply button disabled.
        if (IncClass::getBackResult(reply.result)) {
          if (userVo->short_guild_info->guild_id > 0) closeWin();
          return;
        }
        // A refused request leaves the guild open to another one.
        const auto asked = infoVo.guild_list.find([&](const auto& guild) { return guild->id == askedGuildId; });
        if (asked) asked->is_doing = false;
        redrawChoice();
      });
}

void JoinLeagueWin::refreshData() {
  BaseUI::refreshData();
  auto cost = get<Label>("createLeagueBox/createBt/createCostGameMoney");
  cost->setText(IncClass::showGrouped(createLeagueNeedGameMoney));
  cost->setColor(userVo->game_money < createLeagueNeedGameMoney ? ColorType::RedColor : ColorType::NoColor);
}

bool JoinLeagueWin::isCooling() const { return infoVo.last_time > 0; }

void JoinLeagueWin::getLeagueList(const recv_get_guild_list& reply) {
  // A copy of the reply is kept because coolTimer() counts down in it, and the emblem picker reads
  // its icon_list later.
  infoVo = reply;
  // Guilds that the lists hold absent are left out.
  infoVo.guild_list = present(reply.guild_list);
  setActive("rightBox/joinBt", infoVo.last_time < 1);
  setActive("AnchorBottom/createBt", infoVo.last_time < 1);
  // A second list that comes during a countdown only replaces last_time; the running timer goes on
  // from the new value, so the seconds are not counted twice.
  if (isCooling() && !isTimerPending("coolTimer")) every("coolTimer", 0, 1, [this] { coolTimer(); });
  auto grid = get(kList);
  grid->destroyChildren();
  // The chosen row has just been destroyed with the others, so the choice is cleared before new
  // rows are made.
  nowChooseLeagueItem = {};
  // Must be set before refreshData(), which prints this cost and turns it red when the player has
  // less money.
  createLeagueNeedGameMoney = infoVo.need_game_money;
  refreshData();
  for (int index = 0; index < infoVo.guild_list.size(); ++index) {
    const auto& guild = infoVo.guild_list[index];
    if (roomOf(*guild) <= 0) continue;
    const auto row = addRow<ItemJoinLeagueWinLeagueList>(*grid, guild);
    if (index == 0) showLeagueInfo(*row);
  }
  setActive("noTips", infoVo.guild_list.empty());
}

void JoinLeagueWin::refreshLeagueList(const recv_ref_guild_list& push) {
  // Rows are matched by guild id. A row whose guild is not in the push stays as it is, and a
  // pushed guild without a row gets none.
  for (const auto& row : rowsOf<ItemJoinLeagueWinLeagueList>(get(kList))) {
    const auto match = present(push.guild_list).find([&](const auto& guild) { return guild->id == row->dataVo->id; });
    if (match) row->initData(match);
  }
}

void JoinLeagueWin::showLeagueInfo(ItemJoinLeagueWinLeagueList& row) {
  // The old row loses its mark before the handle moves on, since afterwards nothing points to it.
  if (nowChooseLeagueItem) nowChooseLeagueItem->choose(false);
  nowChooseLeagueItem = Handle<ItemJoinLeagueWinLeagueList>(row);
  row.choose(true);
  redrawChoice();
}

// Draws the panel from the chosen row's dataVo, so it is called again whenever is_doing or the
// waiting time changes what the player may do.
void JoinLeagueWin::redrawChoice() {
  if (!nowChooseLeagueItem) return;
  const auto& guild = *nowChooseLeagueItem->dataVo;
  setText("rightBox/applyBt/btLab", Inter(guild.is_doing ? text::GuildApplied : text::GuildApply));
  get<Button>("rightBox/applyBt")->setEnabled(!guild.is_doing);
  setActive("rightBox/timeLab", isCooling());
  setActive("AnchorBottom/createBt", infoVo.last_time < 1);
  get<Button>("rightBox/joinBt")->setEnabled(true);
  const bool hasRows = !rowsOf<ItemJoinLeagueWinLeagueList>(get(kList)).empty();
  // With last_time at 0, condition 0 shows the join button and condition 1 the apply button. With
  // last_time at 30 neither shows, and the time label is visible instead.
  setActive("rightBox/joinBt", infoVo.last_time <= 0 && guild.condition == 0 && hasRows);
  setActive("rightBox/applyBt", infoVo.last_time < 1 && guild.condition == 1);
  setActive("rightBox", true);
  if (const auto camp = world_camp_config::GetObj(userVo->world_camp_id))
    setSprite("rightBox/campImg", camp->CampBigImg);
  setSprite("rightBox/leagueIcon", concat("league", guild.icon_id));
  setText("rightBox/leagueName", IncClass::getGuildName(guild.short_guild_name));
  setText("rightBox/leaderName", IncClass::getUserName(guild.short_user_name));
  setText("rightBox/noteListBox/noteGridBox/noteLab", guild.info_des);
}

void JoinLeagueWin::joinLeague() {
  if (isCooling()) return IncClass::tipWin(Inter(text::GuildJoinWait, IncClass::secondToTime(infoVo.last_time)));
  if (!nowChooseLeagueItem) return;
  auto& guild = *nowChooseLeagueItem->dataVo;
  // The guild must have room for the player's whole exp: with a maximum of 5000 and 4600 taken the
  // room is 400, so a player with 500 gets the tip and nothing is sent.
  if (roomOf(guild) < userVo->exp)
    return IncClass::tipWin(Inter(text::GuildNoRoom, IncClass::showGrouped(userVo->exp)));
  // Remembered for requestData(), which uses it to find the guild again if the request is refused.
  askedGuildId = guild.id;
  Net::send(send_app_join_guild{.user_guild_id = guild.id});
  // Set before the reply comes, so the redraw disables the apply button and a second tap sends
  // nothing; a refusal clears it.
  guild.is_doing = true;
  redrawChoice();
}

void JoinLeagueWin::coolTimer() {
  // The value before the tick decides. From 2 the label shows 1, then 0; the third tick finds 0,
  // leaves last_time at -1 and ends the countdown. Tests of the waiting time must therefore treat
  // negative values like zero.
  const int left = infoVo.last_time;
  infoVo.last_time = left - 1;
  if (left > 0) {
    setText("rightBox/timeLab", Inter(text::GuildCoolDown, IncClass::secondToTime(infoVo.last_time)));
    setActive("rightBox/timeLab", true);
    return;
  }
  cancelTimer("coolTimer");
  setActive("rightBox/timeLab", false);
  // The way to found a guild comes back even with no guild chosen: with an empty list it is the only way on.
  setActive("AnchorBottom/createBt", true);
  redrawChoice();
}

void JoinLeagueWin::showCreateLeagueBox() {
  // Checked here as well as by hiding the button, because RecommendLeagueWin calls this method
  // directly.
  if (isCooling()) return IncClass::tipWin(Inter(text::GuildJoinWait, IncClass::secondToTime(infoVo.last_time)));
  setActive("createLeagueBox", true);
  auto icons = get(kIcons);
  hideTakenIcons(*icons, infoVo.icon_list);
  // The old mark is cleared here too, because changeLeagueIcon(), which would move it, is not
  // reached when no emblem is free.
  for (Node& icon : icons->children()) {
    if (auto marker = icon.find("ItemChooseLeagueIcon")) marker->destroy();
  }
  const Node* first = nullptr;
  for (Node& icon : icons->children()) {
    // The first emblem not in icon_list is chosen in advance. If icon_list holds 1 and 2 and the
    // nodes stand in order, that is "league3".
    if (!infoVo.icon_list.contains(static_cast<std::int16_t>(iconIdOf(icon.name())))) {
      first = &icon;
      break;
    }
  }
  if (first) {
    changeLeagueIcon(iconIdOf(first->name()));
  } else {
    readyChangeIconId = Random::shared().range(1, static_cast<int>(icons->children().size()));
  }
  // Taken over without a confirmation, so the emblem shown is the one sent even if the player
  // never opens the picker.
  boxIconId = readyChangeIconId;
  setSprite("createLeagueBox/leagueIcon", concat("league", boxIconId));
}

void JoinLeagueWin::changeLeagueIcon(int iconId) {
  readyChangeIconId = iconId;
  markIcon(*get(kIcons), iconId, "ItemChooseLeagueIcon");
}

void JoinLeagueWin::onInputChange() {
  auto input = get<Input>(kNameInput);
  const std::string limited = limitGuildName(input->text());
  // Text that already keeps the rules is not written back, so ordinary typing leaves the input
  // alone.
  if (limited != input->text()) input->setText(limited);
}

void JoinLeagueWin::onInputShortChange() {
  auto input = get<Input>(kCodeInput);
  const std::string limited = limitGuildCode(input->text());
  if (limited != input->text()) input->setText(limited);
}

void JoinLeagueWin::sendCreateLeague() {
  // Money is checked first, then the name, then the code; the first failure gives its message and
  // nothing is sent.
  if (userVo->game_money < createLeagueNeedGameMoney) return IncClass::tipNotEnoughGameMoney(true);
  const std::string name = get<Input>(kNameInput)->text();
  const std::string code = get<Input>(kCodeInput)->text();
  if (name.empty()) return IncClass::tipTextWin(Inter(text::GuildNameEmpty));
  // Length is counted in UTF-16 units, not bytes. "AB" is refused, while "ABC" and "ABCD" pass.
  const int codeLength = utf16Length(code);
  if (codeLength < 3 || codeLength > 4) return IncClass::tipTextWin(Inter(text::GuildCodeLength));
  // The new guild starts with condition 0, the value for which redrawChoice() offers the join
  // button, and with the default notice in both text fields. The window stays open until the
  // reply.
  Net::send(send_create_guild{.guild_name = name,
                              .guild_icon = static_cast<std::int16_t>(boxIconId),
                              .condition = 0,
                              .info = Inter(text::GuildDefaultNotice),
                              .info_des = Inter(text::GuildDefaultNotice),
                              .nickname = code});
}

// The list row.

void ItemJoinLeagueWinLeagueList::initData(Ref<proto_user_guild_info> guild) {
  dataVo = std::move(guild);
  const auto& data = *dataVo;
  onTap("", [this] {
    // The row goes through the window's Instance, so a tap does nothing once the window is gone.
    if (JoinLeagueWin::Instance) JoinLeagueWin::Instance->showLeagueInfo(*this);
  });
  setSprite("leagueIcon", concat("league", data.icon_id));
  setText("leagueLv", IncClass::showLevel(data.lv));
  setText("leagueName", IncClass::getGuildName(data.short_guild_name));
  auto room = get<Label>("leagueCivilization");
  room->setText(IncClass::showGrouped(roomOf(data)));
  room->setColor(userVo->exp >= roomOf(data) ? ColorType::RedColor : ColorType::NoColor);
  setText("joinCondition", conditionName(data.condition));
}

// The recommendation.

void RecommendLeagueWin::created() {
  onTap("joinLeagueBt", [this] { closeWin(); });
  onTap("createLeagueBt", [this] {
    // The founding panel belongs to JoinLeagueWin, so it is opened there before this window
    // closes. During the waiting time that call gives only a tip.
    if (JoinLeagueWin::Instance) JoinLeagueWin::Instance->showCreateLeagueBox();
    closeWin();
  });
}

}  // namespace pelundo
