// How fleets and relocating cities move between the server's records.

#include "app/constants/battle.h"
#include "app/contracts/modes.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/player.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "map/area_data.h"
#include "map/item/map_item.h"
#include "map/map.h"
#include "map/ring/map_item_act_box.h"
#include "protocol/proto_user_info.h"
#include "ui/sprite.h"
#include "ui/stretched_line.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr float kArrivedWithin = 1;
// Caps the distance left of a chase. At a speed of 100 the countdown then shows at most 300
// seconds.
constexpr float kLongestChase = 30000;
constexpr float kPassageGrowSeconds = 0.45F;
constexpr float kPassageSeconds = 0.5F;

/// The way of a fleet or a city, from its record's place.
struct Course {
  // The times are on the clock of serverTime(), in seconds, and the goal is in map units. A
  // default Course has no length and ends at (0, 0).
  int begin = 0;
  int end = 0;
  Vec2 goal{0};
};

// A fleet's data wins over a city's when a record carries both. With neither, the result is the
// empty Course.
Course courseOf(const proto_map_info& record) {
  const auto read = [](const auto& info) { return Course{info.begin_time, info.end_time, Vec2(info.tx, info.ty)}; };
  if (record.team_info) return read(*record.team_info);
  return record.city_info ? read(*record.city_info) : Course{};
}

// A fleet on the march counts by its sort alone, while a city also has to be Free and on a
// mission.
bool isUnderWay(const proto_map_info& record) {
  return record.sort_id == MapItemSort::ArmyTeam ||
         (record.sort_id == MapItemSort::City && record.state == ArmyState::Free && record.mission_id > 0);
}

const char* roadPicture(Relation relation) {
  if (relation == Relation::Own) return "ArmyRoad_1";
  return relation == Relation::Friendly ? "ArmyRoad_2" : "ArmyRoad_0";
}

}  // namespace

/// Reads the march from the record, and gives the place that it has reached by now.
Vec2 MapItem::planMarch(const proto_map_info& record) {
  // A widget whose fleet has come to stand must drop its old target and road here, as the return
  // below skips all the planning that would replace them.
  if (sortId == MapItemSort::StandArmy) stopMove();
  if (!isUnderWay(record)) return placeOf(record);

  // For a march from 100 to 200 seen at 150, gone is 50, whole is 100 and moveNeedTime becomes 50.
  // The place is then 50/101 of the way, just under half. The added 1 keeps the divisor above zero
  // when begin and end are equal, and the clamp holds a late march at its goal.
  const Course course = courseOf(record);
  const int gone = std::max(0, serverTime() - course.begin);
  const int whole = course.end - course.begin;
  endPosition = course.goal;
  moveNeedTime = std::max(0, whole - gone);
  Vec2 place = glm::mix(placeOf(record), course.goal, clamp01(ratio(gone, whole + 1.0)));

  if (sortId == MapItemSort::ArmyTeam && record.team_info) {
    tMapId = record.team_info->tid;
    tSortId = record.team_info->tsort_id;
    // Both ids must be at least 1 to name an object. Without a widget for it, target stays null
    // and the fleet flies to the fixed endPosition instead of following.
    target = tMapId >= 1 && tSortId >= 1 ? Map::selectMapItem(tMapId, tSortId) : nullptr;
    // For a chase or a flight home the times are not used to work out a place, so the record's own
    // place stands. Clearing is_update puts a chaser among those that askForChasers asks about
    // when the area is shown from the cache.
    if (state == ArmyState::AtkArmyTeam || record.team_info->mission_type == MissionType::Back_City) {
      place = placeOf(record);
      dataVo->is_update = false;
    }
  }
  if (course.goal.x != 0) allDistance = glm::distance(place, endPosition);
  // A city that is sent elsewhere while it moves has to set out anew.
  if (sortId == MapItemSort::City && isWalk) aim();
  return place;
}

// Needs endPosition and moveNeedTime from planMarch, and the widget already at its starting place,
// because aim() measures from position().
void MapItem::moveTo() {
  aim();
  isWalk = true;
  showCountdown(moveNeedTime);
  drawNowRoad();
}

// Clears the target along with the distances, since march() would otherwise keep steering by it
// even while isWalk is false.
void MapItem::stopMove() {
  nowDistance = allDistance = 0;
  moveNeedTime = 0;
  isWalk = false;
  target = nullptr;
  tMapId = tSortId = 0;
  if (nowRoadSprite) nowRoadSprite->node().destroy();
}

// Derives heading, distance left and speed from the current position and endPosition, so it has to
// run again whenever either is changed from outside march().
void MapItem::aim() {
  const Vec2 way = endPosition - position();
  heading_ = normalized(way);
  nowDistance = glm::length(way);
  // Only fleets turn their picture. At the goal itself the way has no direction, so the last
  // rotation is kept.
  if (sortId == MapItemSort::ArmyTeam && nowDistance > 0) movieTexture->node().setRotation(angleOf(way));
  if (dataVo->team_info) {
    moveSpeed = dataVo->team_info->speed;
  } else if (dataVo->city_info) {
    moveSpeed = dataVo->city_info->speed;
  }
}

void MapItem::drawNowRoad() {
  // In a mode area, only marches of the player's own guild get a road.
  if (isModeArea(dataVo->map_area_id) && guildOf(*dataVo) != myGuildId()) return;
  if (!nowRoadSprite) nowRoadSprite = addTemplate("ArmyRoad", Map::Instance->roadLayer)->get<Sprite>();
  colorRoad();
  stretchLine(nowRoadSprite->node(), position(), endPosition, areaDiagonal());
}

void MapItem::colorRoad() {
  if (nowRoadSprite) nowRoadSprite->setSprite(roadPicture(checkFriendState()));
}

// Takes one frame's step along the heading. It follows a moving target, then brings the widget,
// the countdown, the road and the player's stored place up to date.
void MapItem::march() {
  // A target can move between frames, so goal and heading are taken anew each time. Once there is
  // no target, the last endPosition stays the goal.
  if (target) {
    endPosition = target->position();
    aim();
    nowDistance = std::min(nowDistance, kLongestChase);
  }
  if (!isWalk) return;

  // The stride never exceeds what is left, so the widget cannot overshoot and turn back. At speed
  // 200 and 0.02 seconds a step is 4 units, but with 3 left it is 3, which ends the march.
  const float stride = std::min(moveSpeed * stage().frameSeconds(), nowDistance);
  node().setPosition(position() + heading_ * stride);
  nowDistance -= stride;
  const int secondsLeft = toInt(ratio(nowDistance, moveSpeed));
  // The label is touched only when the whole number of seconds changes, not in every frame.
  if (std::exchange(moveNeedTime, secondsLeft) != secondsLeft) showCountdown(secondsLeft);
  if (nowRoadSprite) stretchLine(nowRoadSprite->node(), position(), endPosition, areaDiagonal());

  mapX = position().x;
  mapY = position().y;
  if (MapItemActBox& ring = Map::Instance->mapItemActBox; ring.isOn(*this)) ring.node().setPosition(position());
  // Map::moveToCity falls back on these coordinates when the city has no widget.
  if (isMyCity(*dataVo)) {
    Common::userVo->my_x = toInt(mapX);
    Common::userVo->my_y = toInt(mapY);
  } else if (sortId == MapItemSort::ArmyTeam && state == ArmyState::AtkArmyTeam) {
    // planMarch places a chaser by its record alone, so the record has to keep up with the widget.
    dataVo->x = toInt(mapX);
    dataVo->y = toInt(mapY);
  }
  // Comes last because walkEnd may destroy this item.
  if (nowDistance <= kArrivedWithin) walkEnd();
}

void MapItem::walkEnd() {
  isWalk = false;
  // A tid of 0 means that the fleet was sent to open space. Such a fleet stays on the map, as does
  // a city, while others vanish into the object they reached or on coming home.
  const bool wentToASpot = state != ArmyState::Back && dataVo->team_info && dataVo->team_info->tid == 0;
  if (wentToASpot || sortId == MapItemSort::City) {
    arrangedZoom_ = 0;
    return applyZoom();
  }
  // A chaser that reaches its prey takes the prey's widget off the map before its own.
  if (state == ArmyState::AtkArmyTeam && target) target->destroyItem();
  destroyClearData();
}

void MapItem::destroyClearData() {
  // The passage comes before destroyItem because it still reads this widget's record and the depth
  // of mapItemLvBg.
  guard("a fleet's passage", [this] { showPassage(); });
  destroyItem();
  if (sortId == MapItemSort::ArmyTeam) uncache(id, sortId);
}

/// The flash of a gate that the fleet flies into.
void MapItem::showPassage() {
  using namespace MapItemSort;
  const Ref<proto_map_team_info>& fleet = dataVo->team_info;
  if (!fleet || !isAnyOf(fleet->tsort_id, {StarGate, ManorPortal, AncientRelicsTransition, SafeGate})) return;
  const Handle<MapItem> gate = Map::findMapItem(fleet->tid, fleet->tsort_id);
  if (!gate || !gate->active()) return;
  // A transition flashes only for fleets of the guild that holds it.
  if (gate->sortId == AncientRelicsTransition && guildOf(*gate->dataVo) != guildOf(*dataVo)) return;

  // The flash hangs on the gate, not on the fleet, whose widget is destroyed right after. It grows
  // for 0.45 seconds and goes at 0.5.
  Node& flash = addTemplate("Eff_Send1", gate);
  flash.depth = mapItemLvBg->node().depth;
  flash.setScale(0);
  tween::scale(flash, 1.0F, kPassageGrowSeconds);
  flash.destroyAfter(kPassageSeconds);
  SoundAction::PlayAudio(SoundName::Disappear, gate->node());
}

void MapItem::followOnMiniMap() {
  if (const auto* hud = opened<IBossCrossSysWin>()) {
    miniIcon->setPosition(position() * Vec2{hud->miniMapScaleX, hud->miniMapScaleY});
  }
}

}  // namespace pelundo
