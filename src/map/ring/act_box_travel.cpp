// Moving and jumping the player's city, and looking through gates.

#include "app/dialogs.h"
#include "app/navigation.h"
#include "app/rules.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "map/item/map_item.h"
#include "map/map.h"
#include "map/ring/map_item_act_box.h"
#include "protocol/108_map.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "tables/map_area_config.h"
#include "tables/planet_line_config.h"
#include "texts/hud/goods.h"
#include "texts/map/ring.h"

namespace pelundo {
namespace {

using Common::mapAreaId;
using Common::nowMapItem;
using Common::userVo;
using IncClass::checkIsIndexArea;

// Goes by the first planet in the area's list. A planet without a camp or a player without one
// bars nothing, and neither does an area whose data is not there yet.
bool isHeldByAnotherCamp() {
  if (!Common::mapDataVo) return false;
  const auto planet =
      Common::mapDataVo->map_list.find([](const auto& object) { return object->sort_id == MapItemSort::Planet; });
  return planet && campOf(*planet) > 0 && userVo->world_camp_id > 0 && !isOfMyCamp(*planet);
}

// True when exactly one of the two areas is Safe, so leaving and entering are both barred.
bool crossesSafeBorder() {
  return (sortOfArea(userVo->my_area_id) == AreaSort::Safe) != (sortOfArea(mapAreaId) == AreaSort::Safe);
}

bool hasGateOpenToExiles() {
  return Common::nowAreaGateVos.any([](const auto& gate) { return gate->planet_line_info->last_red_pass_time > 0; });
}

// The first listed end that lies in another area is the far one. The result is null if there is
// none, which callers must test.
Ref<proto_area_x_y_info> farEndOf(const proto_map_info& gate) {
  return gate.area_x_y_list.find([&](const auto& end) { return end->map_area_id != gate.map_area_id; });
}

}  // namespace

void MapItemActBox::askMoveCost(Vec2 place) {
  Net::send(send_map_ui_move_user_city_res{
      .is_index = checkIsIndexArea(mapAreaId), .map_area_id = mapAreaId, .x = toInt(place.x), .y = toInt(place.y)});
}

// The move button's handler does not hide the ring, so the branches decide: a city under way is
// told to stop and the ring closes, while a refusal such as too few particles leaves it open.
void MapItemActBox::moveCity() {
  const Handle<MapItem> city = Map::Instance->myCity;
  if (city && city->missionId > 0) {
    Net::send(send_user_city_move_stop{.is_index = checkIsIndexArea(userVo->my_area_id)});
    return hideActBox();
  }
  if (mapAreaId == userVo->my_area_id) return moveWithinHome();
  if (IncClass::checkIsNearArea(userVo->my_area_id, mapAreaId)) return moveToNeighbour();
  IncClass::tipTalkWin(text::TooFarToMove);
  hideActBox();
}

void MapItemActBox::moveWithinHome() {
  if (userVo->particle < moveCityNeedParticle) return IncClass::tipTextWin(text::ShortOfParticles);
  hideActBox();
  // A cost of 0 means that no quote is held, so nothing is sent. Sending a move sets it back to 0,
  // and the next move needs a new figure from setMoveCost.
  if (moveCityNeedParticle == 0) return;
  if (nowMapItem && nowMapItem->sortId == MapItemSort::StarGate) return moveThroughGate(*nowMapItem->dataVo);
  IncClass::confirmWin(Inter(text::MoveBaseHere), {this, [this] { sendMoveToSpot(); }});
}

void MapItemActBox::moveThroughGate(const proto_map_info& gate) {
  const auto farEnd = farEndOf(gate);
  if (!farEnd) return;
  const send_map_ui_move_user_city request{.is_index = checkIsIndexArea(gate.map_area_id), .map_goods_id = gate.id};
  const auto go = [this, request] {
    Net::send(request);
    moveCityNeedParticle = 0;
  };
  const std::string farArea = map_area_config::GetObj(farEnd->map_area_id)->Name();
  IncClass::confirmWin(Inter(text::MoveBaseThroughGate, planet_line_config::GetObj(gate.id)->Name(), farArea),
                       {this, go});
}

void MapItemActBox::moveToNeighbour() {
  if (isHeldByAnotherCamp()) return IncClass::tipTextWin(text::AreaOfAnotherCamp);
  if (crossesSafeBorder()) {
    IncClass::tipTalkWin(text::SafeBorderClosed);
    return hideActBox();
  }
  if (moveCityNeedParticle == 0) return;
  const auto go = [this] {
    sendMoveToSpot();
    playButtonSound();
    Map::Instance->moveToCity();
  };
  IncClass::confirmWin(Inter(text::MoveBaseHere), {this, go});
  hideActBox();
}

void MapItemActBox::sendMoveToSpot() {
  Net::send(send_map_ui_move_user_city{
      .is_index = checkIsIndexArea(mapAreaId), .x = moveX, .y = moveY, .map_area_id = mapAreaId});
  moveCityNeedParticle = 0;
}

// The button also serves transitions, which go to chant. For the base, the first rule that fails
// gives its tip and ends the call. A jump from one Exile area to another skips the gate test,
// while one out of Exile needs a noted gate whose last_red_pass_time is above 0.
void MapItemActBox::fly() {
  if (nowMapItem && nowMapItem->sortId == MapItemSort::AncientRelicsTransition) return chant(true);
  const int from = sortOfArea(userVo->my_area_id);
  const int to = sortOfArea(mapAreaId);
  if (from == AreaSort::NewGuide && to == AreaSort::NewGuide) return IncClass::tipTextWin(text::NoJumpInStartingArea);
  if (from == AreaSort::Exile && to != AreaSort::Exile && !hasGateOpenToExiles()) {
    return IncClass::tipTextWin(text::NoJumpOutOfExile);
  }
  if (isHeldByAnotherCamp()) return IncClass::tipTextWin(text::AreaOfAnotherCamp);
  if (crossesSafeBorder()) return IncClass::tipTalkWin(text::SafeBorderClosed);
  IncClass::confirmWin(Inter(text::JumpBaseHere), {this, [this] { sendFly(false); }});
}

void MapItemActBox::sendFly(bool isMoney) const {
  Net::send(send_move_user_city_paymoney{
      .is_index = checkIsIndexArea(mapAreaId), .map_area_id = mapAreaId, .x = moveX, .y = moveY, .is_money = isMoney});
}

// A portal's far end comes from its own record, as a place. A star gate's comes from its lane: for
// one from area 3 to area 7, looking from 3 gives 7 and from 7 gives 3, and the jump then names
// the same gate id there. A gate with no lane does nothing.
void MapItemActBox::goThroughGate() {
  if (!nowMapItem) return;
  const Ref<proto_map_info> gate = nowMapItem->dataVo;
  if (gate->sort_id == MapItemSort::ManorPortal) {
    if (const auto farEnd = farEndOf(*gate)) IncClass::gotoMoveToMap(farEnd->map_area_id, farEnd->x, farEnd->y);
  } else if (const auto lane = planet_line_config::find(gate->id)) {
    const int farAreaId = mapAreaId == lane->FromAreaId ? lane->ToAreaId : lane->FromAreaId;
    IncClass::gotoMoveToMap(farAreaId, MapItemSort::StarGate, gate->id);
  }
}

}  // namespace pelundo
