/*
 * Edits the guild's name, code and emblem in one window and the code alone in a second, smaller
 * one. The first is filled from the player's guild data, and its confirm buttons stay without
 * effect until the list of used icons has arrived. A confirmed change is checked, then sent at
 * once if a card is held, or handed to buyAndUse as a callback if not.
 */
#include "guild/league_info_change_win.h"

#include "app/colors.h"
#include "app/common.h"
#include "app/constants/goods.h"
#include "app/goods.h"
#include "app/goods_counts.h"
#include "app/tips.h"
#include "guild/guild_icons.h"
#include "guild/join_league_win.h"
#include "texts/guild/join_league_win.h"
#include "texts/guild/league_info_change_win.h"
#include "ui/input.h"
#include "ui/label.h"

namespace pelundo {
namespace {

using Common::userVo;

constexpr std::string_view kIcons = "iconBox/iconListBox/iconGridBox/iconList";
constexpr std::string_view kNameInput = "renameBox/inputLeagueName";
constexpr std::string_view kCodeInput = "renameBox/inputCodeName";
constexpr std::string_view kMarker = "ItemLeagueInfoChangeWinIconChoose";

bool isCodeLengthRight(const std::string& code) {
  // The length counts UTF-16 units, so a character outside the basic plane counts as two. "AB" is
  // refused, "ABC" and "ABCD" pass.
  const int length = utf16Length(code);
  return length == 3 || length == 4;
}

/// Runs a typing rule on an input, writing back only what it changed.
void keepTo(Input& input, std::string (*rule)(std::string)) {
  const std::string kept = rule(input.text());
  if (kept != input.text()) input.setText(kept);
}

Ref<Goods> renameCard() { return IncClass::getGoodsVo(GoodsSort::Item, GoodsIdEum::ChangeLeagueName); }

}  // namespace

void LeagueInfoChangeWin::created() {
  for (const std::string_view box : {"renameBox", "iconBox"}) {
    onTap(concat(box, "/confirmBt"), [this] { sendChangeInfo(); });
  }
  for (Node& icon : get(kIcons)->children()) {
    const int id = iconIdOf(icon.name());
    onTap(icon, [this, id] { changeLeagueIcon(id); });
  }
  auto name = get<Input>(kNameInput);
  name->onChange = {this, [name] { keepTo(*name, limitGuildName); }};
  auto code = get<Input>(kCodeInput);
  code->onChange = {this, [code] { keepTo(*code, limitGuildCode); }};
}

void LeagueInfoChangeWin::started() {
  const auto& guild = *userVo->short_guild_info;
  get<Input>(kNameInput)->setText(guild.guild_name());
  get<Input>(kCodeInput)->setText(guild.guild_nickname());
  // Choosing the present emblem first matters for a plain rename: the message carries an icon id
  // too, and readyChangeIconId would otherwise still be 0.
  changeLeagueIcon(guild.guild_icon_id);
  const bool hasCard = renameCard()->nowNum > 0;
  for (const std::string_view box : {"renameBox", "iconBox"}) {
    // Red shows that no card is held, but the button keeps working, since sendChangeInfo can go
    // through buyAndUse.
    get<Label>(concat(box, "/confirmBt/needNumLab"))->setColor(hasCard ? ColorType::NoColor : ColorType::RedColor);
  }
  // _type has to be set before this runs, because the title and the visible box are chosen here.
  setText("titleLab", _type == 1 ? Inter(text::RenameGuildTitle) : Inter(text::ChangeEmblemTitle));
  setActive("renameBox", _type == 1);
  setActive("iconBox", _type == 2);
  Net::send(send_get_use_icon_list{});
}

void LeagueInfoChangeWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_get_use_icon_list& reply) {
    isLoad = true;
    hideTakenIcons(*get(kIcons), reply.icon_list);
  });
}

void LeagueInfoChangeWin::changeLeagueIcon(int iconId) {
  // Nothing is sent yet; the choice waits here for sendChange.
  readyChangeIconId = iconId;
  setSprite("iconBox/leagueIcon", concat("league", iconId));
  markIcon(*get(kIcons), iconId, kMarker);
}

/// Every change sends the name, the code and the emblem together, and costs one rename card.
void LeagueInfoChangeWin::sendChangeInfo() {
  if (!isLoad) return;
  // The code is checked for a rename only, so a guild with an empty code can still change its
  // emblem.
  if (_type == 1 && !isCodeLengthRight(get<Input>(kCodeInput)->text())) {
    return IncClass::tipTextWin(Inter(text::GuildCodeLength));
  }
  // An empty name is refused before any card is bought for it.
  if (get<Input>(kNameInput)->text().empty()) return IncClass::tipTextWin(Inter(text::GuildNameEmpty));
  const auto card = renameCard();
  if (card->nowNum > 0) return sendChange();
  IncClass::buyAndUse(*card, {this, [this] { sendChange(); }});
}

void LeagueInfoChangeWin::sendChange() {
  // The inputs are read before the window closes, and the icon id must fit into 16 bits.
  Net::send(send_update_guild_name{.guild_name = get<Input>(kNameInput)->text(),
                                   .guild_nickname = get<Input>(kCodeInput)->text(),
                                   .icon_id = static_cast<std::int16_t>(readyChangeIconId)});
  closeWin();
}

void CodeNameWin::created() {
  auto code = get<Input>("inputCodeName");
  code->onChange = {this, [code] { keepTo(*code, limitGuildCode); }};
  onTap("confirmBt", [code] {
    if (!isCodeLengthRight(code->text())) return IncClass::tipTextWin(Inter(text::GuildCodeLength));
    Net::send(send_update_guild_nickname{.nickname = code->text()});
  });
}

void CodeNameWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_update_guild_nickname& reply) {
    // A refused code leaves the window open for another try.
    if (IncClass::getBackResult(reply.result)) closeWin();
  });
}

}  // namespace pelundo
