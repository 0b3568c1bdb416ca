// The requests that send a fleet which is already on the map. Their effect comes back as pushes of the area.

#include "app/contracts/modes.h"
#include "app/contracts/quests.h"
#include "app/dialogs.h"
#include "app/hints.h"
#include "app/rules.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "app/window.h"
#include "map/item/map_item.h"
#include "protocol/106_dispatch.h"
#include "protocol/108_map.h"
#include "protocol/194_event_huds.h"
#include "protocol/200_main.h"
#include "support/random.h"
#include "tables/new_guide_config.h"
#include "texts/map/orders.h"

namespace pelundo {
namespace {

using IncClass::checkIsIndexArea;

/// A tutorial step that names a kind of object lets only orders to that kind through, and goes on with them.
bool passesTutorial(const Ref<proto_map_info>& goal) {
  // More than a test: a match also asks the guide for its next step. An order to empty space has
  // no goal and so fails while the step names a kind.
  auto* guide = opened<INewGuideWin>();
  if (!guide || !guide->newGuideConfigVo) return true;
  const new_guide_config& step = *guide->newGuideConfigVo;
  if (step.Step <= 0 || step.MapSort_Id <= 0) return true;
  if (!goal || goal->sort_id != step.MapSort_Id) return false;
  guide->sendGetNextSetp();
  return true;
}

// True while the player holds a transition in the relic area, which doGoBattle takes as a reason
// to ask before giving any order.
bool holdsATransition() {
  return Common::mapAreaId == MapAreaId::AncientRelic && Common::mapDataVo &&
         Common::mapDataVo->map_list.any([](const auto& object) {
           return object->sort_id == MapItemSort::AncientRelicsTransition && isMine(*object);
         });
}

// The count matters only in the relic area. With 0 left, this tells the player so and points at
// the attack button, so it should be called only when an attack is really about to be sent.
bool hasAttacksLeft() {
  if (Common::mapAreaId != MapAreaId::AncientRelic || Common::ancientRelicVo->num != 0) return true;
  IncClass::tipTextWin(text::NoRelicAttacksLeft);
  if (auto* hud = opened<IAncientRelicSysWin>(); hud && hud->atkBt) IncClass::buttonTip(hud->atkBt);
  return false;
}

// Picks the request by the goal's sort. In all of them one2 names the goal, and is_garrison is
// false for cities alone.
void sendAttack(int64_t fleetId, const proto_map_info& goal) {
  const bool isIndex = checkIsIndexArea(goal.map_area_id);
  const auto order = makeRef(proto_team_atk{.one2 = goal.id,
                                            .map_area_id = goal.map_area_id,
                                            .team_id = fleetId,
                                            .is_garrison = goal.sort_id != MapItemSort::City});
  if (goal.sort_id == MapItemSort::City) {
    Net::send(send_team_atk_city{.is_index = isIndex, .atk_info = order});
  } else if (goal.sort_id == MapItemSort::Battle) {
    // A battle is joined by the id of the battle, not of the map object, so one2 is replaced
    // before the order goes out.
    order->one2 = goal.battle_info->battle_id;
    Net::send(send_team_add_battle{.atk_info = order});
  } else if (isFleet(goal.sort_id)) {
    Net::send(send_team_atk_head_off{.is_index = isIndex, .atk_info = order});
  } else if (hasAttacksLeft()) {
    Net::send(send_team_atk_map_goods{.is_index = isIndex, .atk_info = order});
  }
}

// The destination is read from the fleet's dragX and dragY, so callers set these first. A goalId
// of 0 stands for a move to open space.
void sendMove(const MapItem& fleet, int areaId, int64_t goalId) {
  const proto_team_atk order{
      .one2 = goalId, .one3 = toInt(fleet.dragX), .one4 = toInt(fleet.dragY), .team_id = fleet.id};
  Net::send(send_team_move{.is_index = checkIsIndexArea(areaId), .atk_info = makeRef(order)});
}

/// Somewhere well within the object's range, so that fleets do not pile up on it.
Vec2 berthAt(const proto_map_info& goal) {
  Random& random = Random::shared();
  // One sign serves both axes, so berths lie in two opposite quarters. With an atk_area of 100
  // each offset is between 20 and 50, at most about 71 units from the centre, which is inside the
  // range that approach() tests.
  const float side = random.chance(0.5F) ? 1 : -1;
  const auto offset = [&] { return random.range(goal.atk_area / 5, goal.atk_area / 2); };
  return placeOf(goal) + side * Vec2{offset(), offset()};
}

}  // namespace

/// Attacking a player ends the attacker's shields, so that is asked first.
void MapItem::doMove(Ref<proto_map_info> goal) {
  // The goal may be null, for a move to open space, and is captured by value because the answer to
  // a question comes later.
  const Callback<> go{this, [this, goal] { doGoBattle(goal); }};
  const bool isPlayer = goal && goal->user_id > 0 && (goal->sort_id == MapItemSort::City || isFleet(goal->sort_id));
  // Shields are not asked about in the relic area. Elsewhere the fleet's own shield is asked about
  // first, and the city's only if the fleet has none, so the player answers one question at most
  // here.
  if (isPlayer && dataVo->map_area_id != MapAreaId::AncientRelic) {
    if (fleetShieldSeconds(*dataVo) > 0) return IncClass::confirmWin(Inter(text::AttackEndsFleetShield), go);
    if (Common::myCityVo && cityShieldSeconds(*Common::myCityVo) > 0) {
      return IncClass::confirmWin(Inter(text::AttackEndsCityShield), go);
    }
  }
  doGoBattle(goal);
}

// The tutorial is checked before the question about the held transition, so an order it refuses
// raises no window.
void MapItem::doGoBattle(Ref<proto_map_info> goal) {
  if (!passesTutorial(goal)) return;
  if (!holdsATransition()) return todoGoBattle(goal);
  IncClass::confirmWin(Inter(text::OrderEndsChannelling), {this, [this, goal] { todoGoBattle(goal); }});
}

void MapItem::todoGoBattle(Ref<proto_map_info> goal) {
  if (!goal) {
    // A spot of (0, 0) counts as none. Map::pointedSpot gives at least 1 on each axis, so a
    // pointed place is not mistaken for it.
    if (dragX != 0 || dragY != 0) sendMove(*this, Common::mapAreaId, 0);
    return;
  }
  const Ref<proto_map_team_info>& fleet = dataVo->team_info;
  // A fleet already bound for this very object, by id and sort, sends nothing.
  if (fleet && fleet->tid == goal->id && fleet->tsort_id == goal->sort_id) return;

  if (isResourcePoint(goal->sort_id) ||
      isAnyOf(goal->sort_id, {MapItemSort::AncientRelicsTransition, MapItemSort::AncientRelicsWarDebris})) {
    gatherAt(*goal);
  } else {
    sendAttack(id, *goal);
  }
}

// Lets a fleet go straight to its goal unless it is gathering somewhere and the goal is a
// transition.
void MapItem::gatherAt(const proto_map_info& goal) {
  const auto worked =
      Common::mapDataVo->map_list.find([&](const auto& each) { return each->pick_id_list.contains(id); });
  if (!worked || goal.sort_id != MapItemSort::AncientRelicsTransition) return approach(goal);
  if (guildOf(*worked) == myGuildId()) return IncClass::tipTextWin(text::BusyGathering);
  // Agreeing gives an order for the object being worked, not for the transition, which has to be
  // ordered again afterwards.
  IncClass::confirmWin(Inter(text::FinishGatheringFirst), {this, [this, worked] { doGoBattle(worked); }});
}

// Only a fleet that stands within range sends the gathering or occupying request. The others send
// a move that names the goal, so at an atk_area of 100 a fleet 120 away first flies to a berth.
void MapItem::approach(const proto_map_info& goal) {
  const bool isInRange = glm::distance(position(), placeOf(goal)) < static_cast<float>(goal.atk_area);
  if (!isInRange || isWalk) {
    // A fleet already in range but still flying is told to stop where it is, at the mapX and mapY
    // that march() keeps up to date.
    const Vec2 stop = isInRange ? Vec2{mapX, mapY} : berthAt(goal);
    dragX = stop.x;
    dragY = stop.y;
    sendMove(*this, goal.map_area_id, goal.id);
  } else if (goal.sort_id == MapItemSort::AncientRelicsTransition) {
    Net::send(send_ancient_occupy_delivery{.map_goods_id = goal.id});
  } else {
    Net::send(send_map_pick{.is_index = checkIsIndexArea(goal.map_area_id), .map_goods_id = goal.id, .team_id = id});
  }
}

}  // namespace pelundo
