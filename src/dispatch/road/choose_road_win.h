#pragma once

#include "app/contracts/galaxy.h"
#include "app/window.h"
#include "dispatch/stars/star_view.h"
#include "protocol/120_star_map.h"
#include "ui/pinch_zoom.h"

namespace pelundo {

class Button;
class ItemStellar;

/// The route picker: on a star layer of areas joined by lanes, the player taps the areas that a fleet passes through,
/// from the start area to the target's, one lane at a time. The finished route goes to the dispatch window, which
/// prices it again, or, without one, to the trading window. The server lists the areas that may be passed through;
/// every other rule is applied here, as an area is tapped.
class ChooseRoadWin final : public Window<ChooseRoadWin>, public IStarChart {
 public:
  static constexpr float kMostZoom = 4;

  /// Adds the node's area to the route, when the rules allow it.
  void chooseStellar(ItemStellar& item);
  void setStarSizes() override;

  /// The two ends, read from the dispatch window at the start and on every reset; without it, as the opener set them.
  int fromAreaId = 0;
  int toAreaId = 0;
  /// The route so far, from the start area.
  List<int> areaIdVos;
  /// The areas that the server lets the fleet pass through.
  List<Ref<proto_area_info>> areaVos;

 private:
  void closing() override;
  void created() override;
  void started() override;
  void onUpdate() override;
  void destroyed() override;
  void requestData(const ServerData& frame) override;

  void copyEnds();
  void makeStarLayer();
  void addStellars();
  void addLanes();
  void getAreaList(const recv_get_planet_area_list& reply);
  void openLanesOf(const proto_area_info& area);
  void initRoad();
  void loadAllowLine();
  void stopBlinking();
  void confirm();
  void reset();
  void zoom();

  bool isComplete() const;
  bool isClosedToPlayer(const ItemStellar& item) const;
  Handle<Node> markerOf(int areaId) const;
  Handle<ItemStellar> stellarOf(int areaId) const;
  Handle<Node> laneBetween(int oneAreaId, int otherAreaId) const;
  /// A point of a marker, in the moving panel's space.
  Vec2 placeOf(const Node& marker) const;
  void putTip(Handle<Node>& tip, std::string_view templateName, int areaId);
  void markArea(int areaId);

  Handle<Button> confirmBt;
  Handle<Button> resetBt;
  StarLayer stars;
  Handle<Node> fromTip;
  Handle<Node> toTip;
  List<Handle<ItemStellar>> stellarItemVos;

  /// Two fingers may go a little beyond the closest zoom, which returns when they lift.
  static constexpr float kLeastPinchedZoom = 0.8F;
  static constexpr float kLeastZoom = 1;

  PinchZoom zoom_{PinchZoom::Measure::ViewSize, kLeastPinchedZoom, kMostZoom};
};

}  // namespace pelundo
