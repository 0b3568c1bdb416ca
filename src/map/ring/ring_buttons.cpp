// The rules run in order, and a later one overrides what an earlier one chose.

#include "map/ring/ring_buttons.h"

#include "app/constants/battle.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "map/item/map_item.h"
#include "protocol/proto_user_info.h"

namespace pelundo {
namespace {

// Tests against map_area_id, while the StarGate rule in applyKind tests against my_area_id.
bool isGuildBuildingArea() { return Common::mapAreaId == Common::userVo->map_area_id; }

// Both builders start from these flags, which depend on nothing but the shown area. The attack
// button starts out on, so the later rules mostly take it away.
RingButtons placeButtons() {
  const bool isNoteworthy = sortOfArea(Common::mapAreaId) != AreaSort::NewGuide;
  return {.positionBt = isNoteworthy, .locationBt = isNoteworthy, .attackArmyBt = true};
}

// The first matching branch wins, so the order matters: an own fleet fails the first test and can
// reach the recall branch. An own object in state Back that is not recallable gets no icon here;
// applyOwnership then drops its attack button unless it is a resource point.
void chooseAttackIcon(RingButtons& ring, const MapItem& item) {
  using namespace MapItemSort;
  const proto_map_info& record = *item.dataVo;
  if (isFleet(item.sortId) && !isMine(record)) {
    ring.attackIcon = "atkTeam";
  } else if (item.sortId == AncientRelicsWarDebris || (isResourcePoint(item.sortId) && item.state == ArmyState::Mine)) {
    ring.attackIcon = "pickMine";
  } else if (isRecallable(item) || (isMine(record) && item.state == ArmyState::Back)) {
    if (isRecallable(item)) ring.attackIcon = "callBack";
    ring.stopBt = item.missionType != MissionType::Exploration_Move &&
                  isAnyOf(item.state, {ArmyState::Move, ArmyState::AtkArmyTeam, ArmyState::Back});
  } else if (item.sortId == Planet) {
    ring.attackIcon = isOfMyGuild(record) ? "standTeam" : "atkCity";
  } else if (item.sortId == SmallPlanet) {
    ring.attackIcon = "discover";
  } else if (item.sortId == SafeGate || (item.sortId == ManorPortal && item.battleId < 1 && isOfMyGuild(record))) {
    ring.attackIcon = "sendTeam";
  } else {
    ring.attackIcon = "atkCity";
  }
}

// Leaves objects of others as they are. An own city in state Free with missionId 5 gets the move
// button as a stop button; with missionId 0 it gets none.
void applyOwnership(RingButtons& ring, const MapItem& item) {
  if (!isMine(*item.dataVo)) return;
  ring.stopsCity = item.sortId == MapItemSort::City && item.missionId > 0 && item.state == ArmyState::Free;
  ring.moveBt = ring.stopsCity;
  ring.attackArmyBt =
      isResourcePoint(item.sortId) || isAnyOf(item.state, {ArmyState::Stand, ArmyState::Move, ArmyState::AtkArmyTeam});
}

// The battle rule comes before the rule for buildings and relic kinds, so an object in state
// Building with battleId 7 offers lookBattleBt but no attack. An Event with a battle gets its
// attack button back, as joinBattle.
void applyKind(RingButtons& ring, const MapItem& item) {
  using namespace MapItemSort;
  ring.eventBt = item.sortId == Event;
  ring.fortressEventBt = item.sortId == FortressEvent;
  if (ring.eventBt || ring.fortressEventBt) ring.attackArmyBt = ring.lookArmyBt = false;
  if (isAnyOf(item.sortId, {Boss, SmallPlanet, StarGate})) ring.lookArmyBt = false;

  if (item.battleId > 0) {
    ring.lookBattleBt = ring.attackArmyBt = true;
    ring.attackIcon = "joinBattle";
  }
  if (item.state == ArmyState::Building ||
      isAnyOf(item.sortId, {AncientRelicsSafeSpace, StarGate, AncientRelicsTransition})) {
    ring.attackArmyBt = false;
  }
  if (item.sortId == AncientRelicsTransition) {
    ring.flyBt = isOfMyGuild(*item.dataVo);
    ring.chantBt = !ring.flyBt;
  }
  if (item.sortId == StarGate && Common::mapAreaId == Common::userVo->my_area_id) ring.moveBt = true;
}

// Runs after applyKind, so a friend loses the attack button even during a battle. In a boss area a
// shared camp makes a friend only if the guild ids match too.
void applyFriendship(RingButtons& ring, const proto_map_info& record) {
  const bool campsCount = !isBossArea(Common::mapAreaId) || guildOf(record) == myGuildId();
  const bool isFriend = isOfMyGuild(record) || (campsCount && isOfMyCamp(record));
  if (isFriend) ring.attackArmyBt = false;
  // The look button is decided here for fleets alone. A fleet that is a friend by camp only hides
  // it, and so does a stranger's fleet from a player guild; a stranger's fleet with a lower guild
  // id keeps what applyKind left.
  if (!isFleet(record.sort_id)) return;
  if (isFriend) {
    ring.lookArmyBt = isOfMyGuild(record) || isMine(record);
  } else if (guildOf(record) >= kFirstPlayerGuildId) {
    ring.lookArmyBt = false;
  }
}

// Has to run last, since it clears buttons that earlier rules may have turned on. It assigns
// lookArmyBt instead of masking it, so an own object in a boss area gets the button back whatever
// its kind.
void applyModeArea(RingButtons& ring, bool isOwnObject) {
  if (!isModeArea(Common::mapAreaId)) return;
  ring.lookArmyBt = isBossArea(Common::mapAreaId) && isOwnObject;
  ring.flyBt = ring.moveBt = ring.positionBt = false;
}

}  // namespace

// The mission type is enough by itself: a fleet on Battle_Walk counts even in state Back. The item
// must have its dataVo.
bool isRecallable(const MapItem& item) {
  return isMine(*item.dataVo) &&
         (isAnyOf(item.state, {ArmyState::Stand, ArmyState::Move, ArmyState::AtkArmyTeam, ArmyState::Trading}) ||
          isAnyOf(item.missionType, {MissionType::Battle_Walk, MissionType::Battle_AtkStar}));
}

RingButtons buttonsForObject(const MapItem& item) {
  RingButtons ring = placeButtons();
  ring.lookArmyBt = true;
  ring.gotoBt = isAnyOf(item.sortId, {MapItemSort::StarGate, MapItemSort::ManorPortal});
  ring.destroyBt = isGuildBuilding(item.sortId) && isGuildBuildingArea();
  chooseAttackIcon(ring, item);
  applyOwnership(ring, item);
  applyKind(ring, item);
  applyFriendship(ring, *item.dataVo);
  applyModeArea(ring, isMine(*item.dataVo));
  return ring;
}

// A relocating city loses the move button but keeps flyBt, outside mode areas. buildBt is not
// touched by applyModeArea, so it depends on the area alone.
RingButtons buttonsForSpot(bool isCityRelocating) {
  RingButtons ring = placeButtons();
  ring.attackIcon = "standTeam";
  ring.moveBt = !isCityRelocating;
  ring.flyBt = true;
  ring.buildBt = isGuildBuildingArea();
  applyModeArea(ring, false);
  return ring;
}

}  // namespace pelundo
