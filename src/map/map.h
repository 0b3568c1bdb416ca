#pragma once

#include <array>

#include "app/contracts/map.h"
#include "app/window.h"
#include "engine/drift_hold.h"
#include "ui/pinch_zoom.h"

namespace pelundo {

class MapItem;
class MapItemActBox;
class ScrollView;
struct recv_map_ui_get_city_list;
struct recv_map_ui_move_user_city_res;
struct recv_move_user_city_paymoney;

/// The scene that shows one area of the world. The area's records lie in Common::mapDataVo; only those near the view
/// get a widget, one in each frame, and widgets that fall far behind are dropped. Map units are the main layer's space.
class Map final : public PlainWindow<Map>, public IMap {
 public:
  void mapChange() override;
  void moveToXY(float x, float y) override;
  /// False when the object is neither shown nor cached.
  bool moveToTarget(int64_t id, int sortId, bool isLock) override;
  void moveToCity() override;
  /// Puts the view on the player's city at once.
  void gotoMyCityLocation();
  void clearArea() override;
  void requestData(const ServerData& frame) override;

  /// The widget of an object, which for a fleet is found by either of its sorts.
  static Handle<MapItem> selectMapItem(int64_t id, int sortId);
  /// The widget with exactly this sort.
  static Handle<MapItem> findMapItem(int64_t id, int sortId);
  /// The map point under the pointer, held within the area.
  Vec2 pointedSpot() const;
  Vec2 viewCentre() const { return Vec2(nowMapX, nowMapY); }

  /// Starts a loader run over the area's records, unless one is going.
  void getMapResList(const recv_map_ui_get_city_list& area);
  /// Ends the runs over the area that was cached before.
  void stopLoading();

  Handle<Node> mainLayer;
  Handle<Node> rigLayer;
  Handle<Node> roadLayer;
  Handle<MapItemActBox> mapItemActBox;
  Handle<MapItem> myCity;
  Handle<MapItem> nowMapItem;  ///< The selected widget.

  bool isLoadingRes = false;
  bool isChangeArea = false;  ///< The next move of the view is a jump, and no glide.
  bool isFirstLoad = true;    ///< Culling waits for the first run's end.

 private:
  void closing() override;
  using Records = List<Ref<proto_map_info>>;
  static constexpr float kLeastZoom = 1;
  static constexpr float kMostZoom = 8;
  static constexpr Vec2 kNowhere{1e8F};

  void created() override;
  void started() override;
  void onUpdate() override;
  void destroyed() override;

  void showCachedArea();
  void cameraControl();
  void checkMapMove();
  void nowDis();
  void glideTo(Vec2 centre);
  void jumpTo(Vec2 centre);
  void onClickBlack();
  void showMoveCost(const recv_map_ui_move_user_city_res& reply);
  void offerPaidFlight(const recv_move_user_city_paymoney& reply);

  // map_loader.cpp
  Task loadRecords(Records records, Records tasks);
  /// True when that took a full placement, of which a frame has one.
  bool load(const Ref<proto_map_info>& record, const Records& tasks);
  bool isSkipped(const proto_map_info& record, const Records& tasks) const;
  void place(Handle<MapItem> item, const Ref<proto_map_info>& record);
  void noteMyObject(MapItem& item);
  void finishLoading();
  void cull();

  Handle<ScrollView> scroll_;
  Handle<Node> bgLayer;
  /// Where each of its three pictures stands while the player drags the view.
  std::array<DriftHold, 3> backdropHolds_;
  Handle<Node> dragLayer;
  PinchZoom zoom_{PinchZoom::Measure::ViewSize, kLeastZoom, kMostZoom};
  Vec2 lastCulledAt_ = kNowhere;
  bool isFirstLoadyMyCity = true;  ///< The view has yet to be put on the player's city.
};

}  // namespace pelundo
