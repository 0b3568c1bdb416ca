// The bracket of the war: the eight slot holders, the lines that show how far each has come, a replay button for
// each match, and the winner of the event.

#include <string>

#include "app/item_data.h"
#include "app/names.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/battle.h"
#include "app/text_utils.h"
#include "campwar/knockout/camp_knockout_win.h"
#include "campwar/knockout/knockout_paths.h"
#include "protocol/142_camp_knockout.h"
#include "protocol/proto_guild_sign_up_info.h"
#include "protocol/proto_short_guild_info.h"
#include "support/strings.h"
#include "texts/campwar/camp_knockout_win.h"

namespace pelundo {

using namespace knockout;

namespace {

/// The slots of the half of the bracket that `position` is not in.
constexpr int kHalf = 4;

bool hasHolder(const proto_guild_sign_up_info& slot) { return slot.def_short_guild_info->guild_id >= 1; }

std::string lineOf(int round, int place) { return concat(kLineBox, "/top", round, "_", place); }

/// The round's lit or unlit line.
std::string lineSprite(int round, bool isLit) { return concat("Line_", round, "_", isLit ? 1 : 0); }

using Slots = List<Handle<ItemCampKnockoutWinPosition>>;

/// The record of the slot at a position of the bracket, from 1; null while it is empty.
const proto_guild_sign_up_info* holderAt(const Slots& slots, int position) {
  const auto& item = slots[position - 1];
  return item->dataVo ? &*item->dataVo : nullptr;
}

bool hasComeThrough(const Slots& slots, int position, int round) {
  const auto* slot = holderAt(slots, position);
  return slot && slot->round > round;
}

/// A slot's match in the round that it has reached: the opponent's position, 0 while none has come, and the match's
/// replay button.
struct Match {
  int opponent = 0;
  std::string button;
};

Match matchOf(const Slots& slots, const proto_guild_sign_up_info& slot, int position) {
  switch (slot.round) {
    case 1: return {position % 2 == 1 ? position + 1 : position - 1, concat("top1_", (position + 1) / 2)};
    case 2: {
      // The other pair of the quarter: its first slot if it has come through, else its second.
      const int otherPair = position <= 4 ? (position <= 2 ? 3 : 1) : (position <= 6 ? 7 : 5);
      const std::string button = position <= 4 ? "top2_1" : "top2_2";
      if (hasComeThrough(slots, otherPair, 1)) return {otherPair, button};
      if (hasComeThrough(slots, otherPair + 1, 1)) return {otherPair + 1, button};
      return {0, button};
    }
    case 3: {
      const int first = position <= kHalf ? kHalf + 1 : 1;
      for (int other = first; other < first + kHalf; ++other) {
        if (const auto* each = holderAt(slots, other); each && each->round == 3) return {other, "top3"};
      }
      return {0, "top3"};
    }
    default: return {};
  }
}

/// `pattern` filled with the server's strings; those it lacks are empty.
std::string fillWithEmpty(std::string_view pattern, List<std::string> arguments) {
  constexpr int kMostArguments = 10;
  while (arguments.size() < kMostArguments) {
    if (auto filled = IncClass::tryFormat(pattern, arguments)) return *filled;
    arguments.push_back("");
  }
  return IncClass::stringFormat(pattern, arguments);
}

}  // namespace

void CampKnockoutWin::setUpBracket() {
  int number = 0;
  for (const Handle<Node>& child : get(kTeamBox)->children()) {
    const auto slot = child->attach<ItemCampKnockoutWinPosition>();
    slot->setUp(++number);
    positionItemList.push_back(slot);
  }
  for (const Handle<Node>& button : get(kReplayBox)->children()) {
    button->ensure<ItemData>();
    button->setActive(false);
    onClick(*button, [this, button] { viewReplay(*button); });
  }
}

void CampKnockoutWin::showWar() {
  setText(kInfoLab, fillWithEmpty(Inter(text::KnockoutWarPrize), IncClass::getParameterList(infoVo->eliminate_str)));
  for (const auto& slot : positionItemList) slot->clearData();
  for (int index = 0; index < infoVo->sign_up_list.size() && index < positionItemList.size(); ++index) {
    const auto& entry = infoVo->sign_up_list[index];
    if (!entry) continue;
    const auto slot = positionItemList.find([&](const auto& each) { return each->position == entry->posi; });
    if (slot) slot->initData(entry);
  }
  refreshFireOrReplay();
}

void CampKnockoutWin::refreshFireOrReplay() {
  for (const Handle<Node>& line : get(kLineBox)->children()) {
    const std::string& name = line->name();
    const std::string round = replaceAll(name.substr(0, name.find('_')), "top", "");
    setSprite(concat(kLineBox, "/", name), concat("Line_", round, "_0"));
  }
  if (activeType != kWar) return;

  for (const auto& item : positionItemList) {
    if (!item->dataVo) continue;
    const proto_guild_sign_up_info& slot = *item->dataVo;
    const Match match = slot.battle_id >= 1 ? matchOf(positionItemList, slot, item->position) : Match{};
    if (const auto* opponent = match.opponent != 0 ? holderAt(positionItemList, match.opponent) : nullptr) {
      if (slot.round == 3 && slot.is_alive != opponent->is_alive) showWinner(slot.is_alive ? slot : *opponent);
      const Handle<Node> replay = get(concat(kReplayBox, "/", match.button));
      // A match can be seen once one side is out.
      if (!(slot.is_alive && opponent->is_alive)) replay->setActive(true);
      replay->get<ItemData>()->battleId = slot.battle_id;
    }
    lightLines(slot, item->position);
  }
}

void CampKnockoutWin::lightLines(const proto_guild_sign_up_info& slot, int position) {
  const bool holds = hasHolder(slot);
  if (slot.round >= 1) setSprite(lineOf(1, position), lineSprite(1, holds && (slot.is_alive || slot.round > 1)));
  if (slot.round >= 2) {
    setSprite(lineOf(2, (position + 1) / 2), lineSprite(2, holds && (slot.is_alive || slot.round > 2)));
  }
  if (slot.round == 3) setSprite(lineOf(3, (position + 3) / 4), lineSprite(3, holds && slot.is_alive));
}

void CampKnockoutWin::showWinner(const proto_guild_sign_up_info& winner) {
  setActive(concat(kWinnerBox, "/pendingLab"), false);
  setActive(concat(kWinnerBox, "/leagueIcon"), true);
  setActive(concat(kWinnerBox, "/nameLab"), true);
  setSprite(concat(kWinnerBox, "/leagueIcon"), concat("league", winner.def_short_guild_info->guild_icon_id));
  setText(concat(kWinnerBox, "/nameLab"), IncClass::getGuildName(winner.def_short_guild_info));
}

void CampKnockoutWin::viewReplay(Node& button) {
  SoundAction::PlayUISound(SoundName::AllButton);
  Common::openBattleType = 2;
  Common::isIndex = false;
  Common::battleId = button.get<ItemData>()->battleId;
  openScene("Battle");
}

// A slot of the bracket.

void ItemCampKnockoutWinPosition::setUp(int slotNumber) {
  position = static_cast<std::int8_t>(slotNumber);
  for (const char* widget : {"emptyLab", "nameLab", "leagueIcon"}) setActive(widget, false);
}

void ItemCampKnockoutWinPosition::initData(const Ref<proto_guild_sign_up_info>& slot) {
  dataVo = slot;
  isEmpty = slot->def_short_guild_info->guild_id == 0;
  setActive("emptyLab", isEmpty);
  setActive("nameLab", !isEmpty);
  setText("nameLab", IncClass::getGuildName(slot->def_short_guild_info));
  setActive("leagueIcon", !isEmpty);
  setSprite("leagueIcon", concat("league", slot->def_short_guild_info->guild_icon_id));
}

void ItemCampKnockoutWinPosition::clearData() {
  for (const char* widget : {"emptyLab", "nameLab", "leagueIcon"}) setActive(widget, false);
}

}  // namespace pelundo
