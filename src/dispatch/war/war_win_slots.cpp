// Who goes: the dispatch window's five slots and their presets, or a team that is parked on the map.

#include "app/amounts.h"
#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/map_location.h"
#include "app/navigation.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/state/battle.h"
#include "app/state/limits.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "dispatch/war/war_win.h"
#include "engine/tween.h"
#include "platform/preferences.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "tables/map_area_config.h"
#include "texts/dispatch/war.h"
#include "texts/map/scene.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

// Decides who goes on the march, either captains in the slots or a team already standing on the
// map. A slot's fromHero, which refers to a row of the captain list, holds the choice; cards, row
// marks and flying copies are drawn from it. Taps, presets and team choices change that state
// first and end in sendNeedBattleRes. setTeamMode switches between the two sources and resets
// start, route and team. bindSlots has to run before the rest, since it fills the list of slots
// that they index.
constexpr int kPresets = 4;
constexpr float kFlightSeconds = 0.45F;
constexpr float kVanishSeconds = 0.4F;
constexpr float kSlotFadeSeconds = 0.3F;
constexpr Vec2 kVanishRise{0, 200};

// Number 0 is the free line-up, which has a button but no stored preset.
std::string presetButton(int number) {
  return number == 0 ? "teamBtBox/freeTeamBt" : concat("teamBtBox/teamBt", number);
}

std::string presetKey(int number) { return concat(PrefsName::ofPlayer(PrefsName::TeamNum), "_", number); }

/// A place in map units, as the start of a march reads it.
std::string startPlace(int areaId, int x, int y) {
  return IncClass::placeName(areaId, IncClass::showMapLocationX(x), IncClass::showMapLocationY(y));
}

void markTeamRow(View& row, bool isChosen) {
  row.setActive("chooseBt", !isChosen);
  row.setActive("chooseImg", isChosen);
  row.setActive("tipsLab", isChosen);
  row.setText("tipsLab", Inter(isChosen ? text::TeamChosen : text::TeamAwaitsOrders));
}

}  // namespace

// Adds the cards in order, so slots[0] is the node numbered 1. A second run would append the same
// cards again.
void WarWin::bindSlots() {
  for (int number = 1; number <= kSlots; ++number) {
    const Card slot = get(concat("slotBox/itemWarHeroList", number))->attach<ItemWarHeroList>();
    slot->isReady = true;
    onTap(*slot->get("heroRig"), [this, slot] { flyOut(slot); });
    slots.push_back(slot);
  }
  for (int number = 0; number <= kPresets; ++number)
    // The chosen line-up stays as the player left it; tapping it again starts nothing over.
    onTap(presetButton(number), [this, number] {
      if (number != nowTeamNum) choosePreset(number);
    });
  onTap("saveTeamBt", [this] { saveTeam(); });
  onTap("autoBt", [this] { readyByFirePower(); });
  onTap("switchTeamBt", [this] { setTeamMode(!isShowMapTeam); });
}

// The copy lives in the fly layer, and its start is converted into that layer's space from
// wherever the original sits. It takes no taps, so it does not block the cards it passes over.
Handle<Node> WarWin::makeFlyingCopy(const ItemWarHeroList& card, const Node& from) {
  Node& copy = addRow<ItemRigHero>(get("flyLayer"), card.dataVo)->node();
  copy.get("heroRig")->setHittable(false);
  copy.setPosition(copy.parent()->fromNode(from));
  return &copy;
}

// A slot changes hands at the tap. The flight only shows it, and so may be cut short at any time.
void WarWin::flyIn(const Card& row) {
  const Card slot = slots.find([](const Card& each) { return !each->fromHero; });
  // Nothing happens when the slots are full or the captain already holds one, so a quick second
  // tap cannot place him twice.
  if (!slot || slots.any([&](const Card& each) { return each->fromHero == row; })) return;
  // Taken before the flight starts, so another captain tapped meanwhile finds the next free slot.
  slot->fromHero = row;
  markRows();
  const Handle<Node> copy = makeFlyingCopy(*row, row->node());
  const auto onFlyOver = [this, slot, copy] {
    copy->destroy();
    // Draws whatever the slot holds on landing, which may no longer be the captain who took off.
    drawSlot(slot);
    sendNeedBattleRes();
  };
  tween::move(*copy, copy->parent()->fromNode(slot->node()), kFlightSeconds,
              {.ease = Ease::InOut, .onDone = {this, onFlyOver}});
}

void WarWin::flyOut(const Card& slot) {
  // Emptying the slot at once makes a second tap during the fade end at the next line.
  const Card row = std::exchange(slot->fromHero, nullptr);
  if (!row) return;
  slot->heroRig->setEnabled(false);
  // A captain who was sent on his way meanwhile shows when his copy lands.
  const auto onFadedOut = [this, slot] { slot->fromHero ? slot->setActive(false) : drawSlot(slot); };
  tween::fade(slot->node(), 0, kSlotFadeSeconds, {.onDone = {this, onFadedOut}});
  const Handle<Node> copy = makeFlyingCopy(*row, slot->node());
  // The row's mark is refreshed and the cost asked for when the copy has arrived, not at the tap.
  const auto onCancelFlyOver = [this, copy] {
    copy->destroy();
    markRows();
    sendNeedBattleRes();
  };
  const TweenOptions landing{.ease = Ease::InOut, .onDone = {this, onCancelFlyOver}};
  // The copy flies back to its row if the filter shows that row. Otherwise there is nowhere to
  // land, and it rises by kVanishRise while it fades.
  if (passesFilter(*row)) return tween::move(*copy, copy->parent()->fromNode(row->node()), kFlightSeconds, landing);
  tween::fade(*copy, 0, kVanishSeconds);
  tween::move(*copy, copy->position() + kVanishRise, kVanishSeconds, landing);
}

void WarWin::drawSlot(const Card& slot) {
  // A slot that is fading out may be filled again before it has gone.
  tween::fade(slot->node(), 1, 0);
  if (slot->fromHero) return slot->show(slot->fromHero->dataVo, slot->fromHero->lockTipsStr);
  // An emptied card stops its timers as it is hidden, or they would run on for the captain who
  // left.
  slot->cancelTimers();
  slot->setActive(false);
}

void WarWin::drawSlots() {
  for (const Card& slot : slots) drawSlot(slot);
  markRows();
}

void WarWin::markRows() {
  // Compares the rows themselves, not captain ids, so a slot must refer to a row of the current
  // list for its mark to show.
  for (const Card& row : allHeroVos) row->setChosen(slots.any([&](const Card& slot) { return slot->fromHero == row; }));
}

// Removes the copies in flight together with the choice, so no captain is left flying towards a
// slot that was just emptied.
void WarWin::clearSlots() {
  get("flyLayer")->destroyChildren();
  for (const Card& slot : slots) slot->fromHero = nullptr;
  drawSlots();
}

// Goes through the captains in list order and taps those who are unlocked, able to go, let through
// by the filter and without an active chooseRigTip.
void WarWin::readyByFirePower() {
  int tapped = 0;
  for (const Card& row : allHeroVos) {
    if (row->isLock() || row->chooseRigTip->active() || !row->canGo() || !passesFilter(*row)) continue;
    onClickHero(row);
    // Captains already out count towards the limit: with 2 out and a limit of 4, it stops after
    // two taps.
    if (nowWarHeroNum + ++tapped >= maxWarHeroNum) return;
  }
}

void WarWin::choosePreset(int number) {
  nowTeamNum = number;
  for (int each = 0; each <= kPresets; ++each) {
    setOn(presetButton(each), each == number);
  }
  clearSlots();
  // A preset is a list of captain ids in slot order, with 0 for an empty slot: "12,0,7,0,0" puts
  // captain 12 in the first slot and 7 in the third. The free line-up reads nothing and starts
  // empty.
  const auto ids = split(number == 0 ? "" : platform::preferences().getString(presetKey(number)), ",");
  for (int index = 0; index < ids.size(); ++index) {
    const auto id = tryParseLong(ids[index]);
    // A captain who is no longer listed or has no ship is not found, and his slot stays empty.
    // Entries beyond the last slot all go to that slot, so the index stays in range.
    slots[std::min(index, kSlots - 1)]->fromHero =
        allHeroVos.find([&](const Card& row) { return row->hasShip() && row->dataVo->user_hero_id == id; });
  }
  drawSlots();
  sendNeedBattleRes();
  setActive("saveTeamBt", number != 0);
  // Must follow sendNeedBattleRes, which enables the button; a preset just loaded has nothing new
  // to save.
  get<Button>("saveTeamBt")->setEnabled(false);
}

void WarWin::saveTeam() {
  List<std::string> ids;
  // Empty slots are written as 0 to keep the others in their places when the preset is read back.
  for (const Card& slot : slots) ids.push_back(toText(slot->fromHero ? slot->fromHero->dataVo->user_hero_id : 0));
  const std::string preset = join(ids, ",");
  // The text is compared with the stored one before it is overwritten, so saving an unchanged
  // preset brings no message.
  if (preset != platform::preferences().getString(presetKey(nowTeamNum))) IncClass::tipTextWin(text::PresetSaved);
  platform::preferences().setString(presetKey(nowTeamNum), preset);
  get<Button>("saveTeamBt")->setEnabled(false);
}

// Shows the controls of one source and hides those of the other, then forgets what belonged to the
// old one. The list for the new source is requested here, and its rows appear when the reply
// comes.
void WarWin::setTeamMode(bool isOn) {
  isShowMapTeam = isOn;
  for (const char* part : {"slotBox", "heroBox", "autoBt"}) setActive(part, !isOn);
  setActive("teamBtBox", !isOn && !isBattleType({BattleType::ArenaSet}));
  setActive("saveTeamBt", !isOn && nowTeamNum != 0);
  setActive("mapTeamBox", isOn);
  setToggle("setStandBt", isOn);
  showInfo("quickWarBt", !isOn && !hasPlainBox && !isBattleType({BattleType::Trading}));
  setText("switchTeamBt/btLab", Inter(isOn ? text::FromTheMap : text::FromTheBase));
  setInfo("startNameLab", Inter(isOn ? text::FromTheMap : text::BackHome));

  const proto_user_info& user = *Common::userVo;
  // The march starts from the player's own area until chooseTeam puts a team's area in its place.
  fromAreaId = user.my_area_id;
  toAreaId = Common::battleAreaId;
  // The old route led from the old start, and an empty list lets the next reply suggest one.
  roadList.clear();
  nowTeam = nullptr;
  setInfo("startLocationLab", isOn ? "-" : startPlace(fromAreaId, user.my_x, user.my_y));
  if (isOn) {
    Net::send(send_get_team_list{IncClass::checkIsIndexArea(fromAreaId)});
  } else if (isBattleType({BattleType::March})) {
    Net::send(send_team_expedition_hero_list{});
  } else {
    Net::send(send_team_hero_list{});
  }
  // Empties the slots. As nowTeam is null by now, the request inside finds nobody to send and
  // blanks the cost.
  choosePreset(0);
}

void WarWin::getOutsideTeam(const recv_get_team_list& reply) {
  get("mapTeamBox/listBox/gridBox/teamList")->destroyChildren();
  // Teams that the list holds absent are left out, and so are a team's absent captains, which its fire power and its
  // march read again once it is chosen.
  for (const auto& team : present(reply.team_list)) {
    team->hero_list = present(team->hero_list);
    addTeamRow(team);
  }
}

void WarWin::addTeamRow(const Ref<proto_team_info>& team) {
  const Handle<Node> list = get("mapTeamBox/listBox/gridBox/teamList");
  const Handle<View> row = addRowFrom<View>("ItemWarWinTeamList", list);
  // The new row is already in the list, so the count includes it and the first row is numbered 1.
  row->node().setName(concat("ItemWarWinTeamList", list->childCount()));
  row->setText("teamNumLab", team->team_num);
  const std::string place = Inter(text::TeamLocation, map_area_config::GetObj(team->map_area_id)->Name(),
                                  IncClass::showMapLocationX(team->x), IncClass::showMapLocationY(team->y));
  row->setText("locationLab", concat("[u]", place, "[-]"));
  std::int64_t power = 0;
  // The row has kSlots cards, so captains beyond them are neither drawn nor added to the power
  // shown here.
  for (int index = 0; index < std::min(team->hero_list.size(), kSlots); ++index) {
    const auto card = row->get(concat("itemRigHero", index + 1))->ensure<ItemRigHero>();
    card->setActive(true);
    card->initData(team->hero_list[index]);
    card->hideState();
    power += card->power;
  }
  row->setText("powerLab", IncClass::showGrouped(power));
  // Only a team standing in place can take an order; one on another mission loses its choose
  // button and is labelled busy.
  if (team->mission_type != MissionType::Battle_Stand) {
    row->setActive("chooseBt", false);
    row->setActive("tipsLab", true);
    row->setText("tipsLab", Inter(text::TeamIsBusy));
  }
  onTap(*row->get("chooseBt"), [this, team, row] { chooseTeam(team, *row); });
  // Closes this window, then moves the map to where the team stands.
  onTap(*row->get("locationLab"), [this, team] {
    closeWin();
    IncClass::gotoMoveToMap(team->map_area_id, team->x, team->y);
  });
}

void WarWin::chooseTeam(const Ref<proto_team_info>& team, View& row) {
  // The row chosen before gets its button back before the new one is marked, so one team at most
  // looks chosen.
  if (nowTeamRow) markTeamRow(*nowTeamRow, false);
  markTeamRow(row, true);
  nowTeamRow = &row;
  nowTeam = team;
  // Puts in the new start and compares it with the old one in a single step. Changing from a team
  // in area 3 to one in area 5 drops the route, while another team in area 3 keeps it.
  if (std::exchange(fromAreaId, team->map_area_id) != team->map_area_id) roadList.clear();
  setInfo("startLocationLab", startPlace(fromAreaId, team->x, team->y));
  sendNeedBattleRes();
}

}  // namespace pelundo
