// Holding an own fleet and dragging it to where it should go. A press that moves at once pans the map instead.

#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "engine/input_router.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "hud/sys_win.h"
#include "map/effects/item_map_mark_target_choose.h"
#include "map/item/map_item.h"
#include "map/map.h"
#include "map/ring/map_item_act_box.h"
#include "platform/device.h"
#include "texts/map/orders.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/stretched_line.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr std::string_view kHoldTimer = "setStartDrag";
constexpr float kHoldSeconds = 0.2F;
/// How far a hold may stray, in map units.
constexpr float kHoldSlack = 20;
constexpr float kDropRadius = 80;
constexpr float kPlanetDropRadius = 160;
constexpr float kFaintestLine = 0.3F;
constexpr float kLinePulseSeconds = 0.5F;

// A standing army takes orders whatever its state; trading and business tasks bar only an
// ArmyTeam.
bool takesOrders(const proto_map_info& record) {
  const bool isOnBusiness = record.state == ArmyState::Trading || record.state == ArmyState::BusinessTask;
  return isMine(record) &&
         (record.sort_id == MapItemSort::StandArmy || (record.sort_id == MapItemSort::ArmyTeam && !isOnBusiness));
}

/// Whether the drag line snaps to the object, or at least has something to say about it.
bool drawsTheLine(const proto_map_info& record) {
  if (isMine(record) || record.sort_id == MapItemSort::AncientRelicsSafeSpace) return false;
  return !isOfMyGuild(record) || record.sort_id == MapItemSort::ManorPortal;
}

bool takesADrop(const proto_map_info& record) {
  using namespace MapItemSort;
  // Asked before ownership, so that the player's own and friendly sites under construction accept
  // fleets too.
  if (record.state == ArmyState::Building) return true;
  if (isMine(record) || IncClass::checkIsFriend(record.short_guild_info)) {
    return isAnyOf(record.sort_id, {ManorPortal, SafeGate});
  }
  return !isAnyOf(record.sort_id, {StarGate, SmallPlanet, AncientRelicsSafeSpace});
}

/// The text 0 hides the hint.
void showHint(int textId) {
  if (!SysWin::Instance) return;
  SysWin::Instance->moveTipsBox->setActive(textId != 0);
  if (textId != 0) SysWin::Instance->moveTipsLab->setText(Inter(textId));
}

}  // namespace

// Claims drag gestures once the fleet is being dragged; during the hold they pass on, so the map
// can still pan.
bool MapItem::onGesture(const Gesture& gesture) { return isStartDrag && gesture.isDrag(); }

void MapItem::onPressItem(bool isPressed) {
  if (!isPressed) {
    // Read before stopDrag(), which clears the flag. dragX and dragY survive that call, so drop()
    // can still use them. A release may be reported twice, by the press callback and by
    // onDragCheck(); the second finds the flag cleared and gives no order.
    const bool wasDragged = isStartDrag;
    stopDrag();
    if (wasDragged) drop();
  } else if (takesOrders(*dataVo)) {
    if (!isTimerPending(kHoldTimer)) after(kHoldTimer, kHoldSeconds, [this] { setStartDrag(); });
    pressedAt_ = Map::Instance->pointedSpot();
  }
}

void MapItem::setStartDrag() {
  pressedAt_.reset();
  isStartDrag = true;
  // Without this the release at the end of the drag would also count as a click and open the
  // action ring.
  stage().input().cancelClick();
  Map::Instance->mapItemActBox->hideActBox();
  dragRoadSprite = addTemplate("ArmyRoad", Map::Instance->roadLayer)->get<Sprite>();
  dragRoadSprite->color = ColorType::YellowColor;
  tween::fade(dragRoadSprite->node(), kFaintestLine, kLinePulseSeconds, {.repeat = Repeat::BackAndForth});
  showPart(myChooseImg, "ItemMapMarkMyChoose");
  // Sets dragX and dragY at once, so that a release before the next frame does not use the goal of
  // an earlier drag.
  followPointer();
}

void MapItem::onDragCheck() {
  const InputRouter& input = stage().input();
  // The release is polled too, because the ship that was pressed may have gone since.
  if (!input.pointer().down) return onPressItem(false);
  // A second finger or Escape gives the drag up without an order, as drop() is not called.
  if (input.secondTouch().down || input.keyHeld(platform::Key::Escape)) return stopDrag();
  if (isStartDrag) return followPointer();
  // Once the map pans it moves with the pointer, so the distance alone would never tell.
  if (input.pointer().dragged || glm::distance(*pressedAt_, Map::Instance->pointedSpot()) > kHoldSlack) stopDrag();
}

bool MapItem::liesUnder(Vec2 point) const {
  // Hidden objects are never hit. A point 120 units away hits a planet, whose radius is 160, but
  // misses a city, whose radius is 80.
  return active() &&
         glm::distance(position(), point) < (sortId == MapItemSort::Planet ? kPlanetDropRadius : kDropRadius);
}

void MapItem::followPointer() {
  const bool hasKeyboard = platform::device().kind == platform::DeviceKind::Desktop;
  int hint = hasKeyboard ? text::DragHintMouse : text::DragHintTouch;
  Vec2 point = Map::Instance->pointedSpot();
  Handle<MapItem> goal;
  for (const Handle<MapItem>& item : Common::allMapItemVos) {
    if (!item || !item->liesUnder(point) || !drawsTheLine(*item->dataVo)) continue;
    // A small planet or star gate changes the hint but does not end the search, so an object later
    // in the list can still catch the line.
    if (!isAnyOf(item->sortId, {MapItemSort::SmallPlanet, MapItemSort::StarGate})) {
      goal = item;
      // The line snaps to the object's middle, and dragX and dragY with it, so drop() measures
      // from there and not from the pointer.
      point = item->position();
      break;
    }
    hint = text::NoDropHere;
  }

  if (goal) {
    markTarget(goal);
  } else if (targetChooseImg) {
    targetChooseImg->setActive(false);
  }
  // stopDrag() destroys this mark, which empties the handle, so the next drag makes a new one.
  if (!targetPlaceImg) targetPlaceImg = addTemplate("ItemMapMarkClearingChoose", Map::Instance->roadLayer);
  targetPlaceImg->setActive(!goal);
  targetPlaceImg->setPosition(point);
  dragX = point.x;
  dragY = point.y;
  stretchLine(dragRoadSprite->node(), position(), point, areaDiagonal());
  showHint(hint);
}

void MapItem::markTarget(MapItem& goal) {
  if (!targetChooseImg) targetChooseImg = addRow<ItemMapMarkTargetChoose>(goal);
  targetChooseImg->showOn(goal.node(), goal.movieTexture->node().size());
}

void MapItem::stopDrag() {
  // The timer and the pressed spot are cleared before the flag is tested, because a hold that has
  // not become a drag must end too. The rest undoes what a real drag has put on the map.
  cancelTimer(kHoldTimer);
  pressedAt_.reset();
  if (!std::exchange(isStartDrag, false)) return;
  showHint(0);
  if (myChooseImg) myChooseImg->setActive(false);
  if (dragRoadSprite) dragRoadSprite->node().destroy();
  if (targetChooseImg) targetChooseImg->node().destroy();
  if (targetPlaceImg) targetPlaceImg->destroy();
}

/// Of several objects under the point, the one that was loaded first takes the drop.
void MapItem::drop() {
  const auto goal = Common::allMapItemVos.find([this](const Handle<MapItem>& item) {
    // The fleet itself is left out, or a drop close to where it stands would make it its own goal.
    return item && item.get() != this && item->liesUnder({dragX, dragY});
  });
  if (goal && !takesADrop(*goal->dataVo)) return IncClass::tipTextWin(text::FleetCannotGoThere);
  // With no object under the point the goal is null, and the order leads to (dragX, dragY). An
  // object that refuses the drop has ended the method above, so the fleet is not sent to the bare
  // spot instead.
  doMove(goal ? goal->dataVo : nullptr);
}

}  // namespace pelundo
