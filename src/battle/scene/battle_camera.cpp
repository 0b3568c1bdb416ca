/*
 * Turns one position, that of `moveLayer`, into everything the player sees of the map. Drags,
 * tweens and presses on the minimap merely write that position; once a frame `onLateUpdate`
 * applies the zoom, bounds the position, and derives the camera, the background layers and the
 * minimap's frame from it. The field's width and height must be set before `showMap`, and a width
 * of 0 halts all but the zoom.
 */
#include "battle/scene/battle_camera.h"

#include "app/state/screen.h"
#include "battle/battle_field.h"
#include "engine/camera.h"
#include "engine/input_router.h"
#include "engine/panel.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "support/numbers.h"
#include "support/strings.h"

namespace pelundo {
namespace {

/// How much of the camera's way each layer of the background goes along.
constexpr std::array kParallax{0.99F, 0.95F, 0.9F, 0.85F};
constexpr Vec2 kViewFrameMargin{9, 5};

Vec2 screenSize() { return Vec2(Common::ScreenWidth, Common::ScreenHeight); }

/// Keeps half a screen from the map's origin, unless `farthest` is nearer than that.
Vec2 heldWithin(Vec2 centre, Vec2 farthest) {
  // The minimum comes last so that `farthest` wins, a case for which `glm::clamp` is undefined.
  // With half a screen of 500, a centre of 200 becomes 500, but 300 if `farthest` is 300.
  return glm::min(glm::max(centre, glm::floor(screenSize() / 2.0F)), farthest);
}

}  // namespace

void BattleCamera::onCreate() {
  battleCamera = get<Camera>("battleCamera");
  moveLayer = get("moveLayer");
  dragLayer = get("dragLayer");
  emptyFrame = miniMap->get("emptyFrame");
  get<Panel>()->camera = battleCamera;
  // These two stay with the main camera, which this class neither moves nor zooms.
  for (const auto overlay : {"dragLayer", "BattleWin"}) get<Panel>(overlay)->camera = stage().mainCamera;

  dragLayer->setOnDrag({this, [this](const Gesture& gesture) { drag(gesture); }});
  onPress(*miniMap, [this](bool isDown) { isDragMiniMap = isDown; });
}

void BattleCamera::showMap(const std::string& background) {
  field.miniMapScaleX = ratio(miniMap->size().x, field.mapWidth);
  field.miniMapScaleY = ratio(miniMap->size().y, field.mapHeight);
  // A tween still running would pull the layer away from the centre set next.
  stopMove();
  moveLayer->setPosition(-mapSize() / 2.0F);

  backgrounds.clear();
  get("bgLayer")->destroyChildren();
  const Handle<Node> layers = field.addEffect(background, *get("bgLayer"));
  for (std::size_t number = 1; layers && number <= kParallax.size(); ++number) {
    backgrounds.push_back(layers->get(concat("battleMapBg", number)));
  }
}

void BattleCamera::reset() {
  stopMove();
  isDragMiniMap = false;
  backgrounds.clear();
  get("bgLayer")->destroyChildren();
  for (const Handle<Node>& icon : miniMap->children()) {
    // The frame is looked up once, in `onCreate`, so it has to outlive the icons around it.
    if (icon != emptyFrame) icon->destroy();
  }
  field.mapWidth = field.mapHeight = 0;
  nowMapSize = defaultMapSize;
  mapChange();
}

void BattleCamera::mapChange() {
  battleCamera->size = nowMapSize;
  // The farthest layer almost keeps pace with the camera, so it is scaled with the view to go on
  // filling it.
  if (!backgrounds.empty()) backgrounds.front()->setScale(nowMapSize);
}

void BattleCamera::mapMoveTo(Vec2 point, float seconds) {
  if (tween::isRunning(moveLayer, TweenKind::Move)) return;
  tween::move(moveLayer, -heldWithin(point, mapSize()), seconds, {.ease = Ease::Out});
}

void BattleCamera::stopMove() { tween::stop(moveLayer, TweenKind::Move); }

Vec2 BattleCamera::mapPointAt(Vec2 pixel) const {
  // Whole map units, at least 1 on each axis: (-3.2, 40.7) becomes (1, 40). There is no upper
  // bound here.
  return glm::floor(glm::max(field.rigLayer->fromScreen(pixel), Vec2{1}));
}

void BattleCamera::drag(const Gesture& gesture) {
  if (gesture.kind != Gesture::Kind::Drag) return;
  stopMove();
  // Subtracting the converted origin removes the layer's own offset and leaves the pure distance
  // in map units.
  const Vec2 way = field.rigLayer->fromScreen(gesture.delta) - field.rigLayer->fromScreen({0, 0});
  moveLayer->setPosition(moveLayer->position() + way);
}

// After the tweens, so that a shake or a move shows in the frame that it is made in.
void BattleCamera::onLateUpdate() {
  nowMapSize = zoom.follow(nowMapSize);
  // Keeps a pinch from dragging the map as well.
  dragLayer->setActive(!PinchZoom::isPinching());
  mapChange();
  if (field.mapWidth <= 0) return;
  // The inverse of what `placeViewFrame` does: at a scale of 0.05, a press at 50 on the minimap
  // puts the layer at -1000.
  if (isDragMiniMap) moveLayer->setPosition(-miniMap->fromScreen(stage().input().pointer().position) / miniMapScale());
  checkMapMove();
  placeViewFrame();
}

void BattleCamera::checkMapMove() {
  moveLayer->setPosition(-heldWithin(-moveLayer->position(), mapSize() - screenSize()));
  const Vec2 eye = field.mainLayer->position() - moveLayer->position();
  battleCamera->node().setPosition(eye);
  // With the eye at 1000 the first layer stands at 990 and the last at 850, so nearer layers slide
  // past faster.
  for (int index = 0; index < backgrounds.size(); ++index) backgrounds[index]->setPosition(eye * kParallax[index]);
}

void BattleCamera::placeViewFrame() {
  const float scale = field.mapWidth > field.mapHeight ? field.miniMapScaleX : field.miniMapScaleY;
  const Vec2 centre = -moveLayer->position() * miniMapScale();
  // A scale of 0.125, a zoom of 2 and a screen of 800 by 400 give 200 by 100, with the margin 209
  // by 105, of which half goes to each side.
  const Vec2 half = (glm::floor(scale * nowMapSize * screenSize()) + kViewFrameMargin) / 2.0F;
  // At the minimap's edge the frame is cut, so its centre and size are read from what remains.
  const Rect frame = Rect{centre - half, centre + half}.intersected(miniMap->box());
  emptyFrame->setPosition(frame.centre());
  emptyFrame->setSize(frame.size());
}

Vec2 BattleCamera::mapSize() const { return {field.mapWidth, field.mapHeight}; }

Vec2 BattleCamera::miniMapScale() const { return {field.miniMapScaleX, field.miniMapScaleY}; }

}  // namespace pelundo
