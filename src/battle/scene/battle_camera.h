#pragma once

#include "engine/component.h"
#include "ui/pinch_zoom.h"

namespace pelundo {

class BattleField;
class Camera;

/// The view of the battle: zoom, dragging, the minimap's frame and the parallax of the background.
/// The node `moveLayer` holds the view's centre, negated, as if the map were moved under the camera.
class BattleCamera final : public Component {
 public:
  static constexpr float defaultMapSize = 1.8F;

  BattleCamera(BattleField& field, Node& miniMap) : field(field), miniMap(miniMap) {}

  /// Shows a map of the field's size in front of this background, from its centre.
  void showMap(const std::string& background);
  /// Takes the background and the minimap's icons away, and returns to the usual zoom.
  void reset();
  void mapChange();
  /// Ignored while an earlier move runs.
  void mapMoveTo(Vec2 point, float seconds);
  void stopMove();
  Vec2 mapPointAt(Vec2 pixel) const;

  float nowMapSize = defaultMapSize;

 private:
  void onCreate() override;
  void onLateUpdate() override;
  void drag(const Gesture& gesture);
  void checkMapMove();
  void placeViewFrame();
  Vec2 mapSize() const;
  Vec2 miniMapScale() const;

  BattleField& field;
  Handle<Node> miniMap;
  Handle<Camera> battleCamera;
  Handle<Node> moveLayer;
  Handle<Node> dragLayer;
  Handle<Node> emptyFrame;
  /// The farthest first.
  List<Handle<Node>> backgrounds;
  PinchZoom zoom{PinchZoom::Measure::ViewSize, 1, 3.3F};
  bool isDragMiniMap = false;
};

}  // namespace pelundo
