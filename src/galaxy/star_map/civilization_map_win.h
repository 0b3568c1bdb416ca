#pragma once

#include "app/contracts/galaxy.h"
#include "app/window.h"
#include "dispatch/stars/star_view.h"
#include "protocol/proto_explore_area_info.h"
#include "ui/pinch_zoom.h"

namespace pelundo {

class ItemStargate;
class ItemStellar;
class Sprite;
struct proto_area_info;
struct recv_get_area_detailed_info;
struct recv_get_planet_area_list;
struct recv_ref_planet_area_list;
struct recv_receive_unlock_goods;
struct shop_config;

/// The galaxy of the player's civilization as a star map: its areas on a star layer that pans and zooms, joined by
/// their stargates, with the camps that hold them and the player's home, fleets, planets, fortresses, events and
/// exploration. A tapped area shows its details, whence the player goes there on the world map or opens its planet.
/// The exploration view leads to an area's exploration, the overview to another region of the same level, and the
/// random jump moves the base. Opened to aim a planet's army, a tapped area is the target.
class CivilizationMapWin final : public Window<CivilizationMapWin>, public ICivilizationMapWin, public IStarChart {
 public:
  static constexpr int kPlanetView = 1;
  static constexpr int kExplorationView = 2;
  static constexpr float kMaxSize = 4;

  void requestData(const ServerData& frame) override;
  using BaseUI::refreshData;
  void refreshData(int showType) override;
  void chooseStellar(Node& star, int areaId) override;
  void setStarSizes() override;
  /// Builds the star layer of the given region afresh, and asks for its areas.
  void openMap(const std::string& code);
  void changeInfo(int showType);

  int _nowChooseAreaId = 0;
  Handle<ItemStellar> nowChooseStellar;
  int _showType = kPlanetView;

 private:
  void created() override;
  void started() override;
  void closing() override;
  void destroyed() override;
  void onUpdate() override;

  void forgetStarLayer();
  void addStellars();
  void loadLine();
  void getMapList(const recv_get_planet_area_list& reply);
  void getMapInfo(const recv_get_area_detailed_info& reply);
  void refreshMapItem(const recv_ref_planet_area_list& push);
  void rewardBack(const recv_receive_unlock_goods& reply);
  void checkGateLine();
  void centreOn(const Node& marker);
  void stepView(int step);
  void showPlanet(const proto_area_info* area);
  void enterMap();
  void goMap();
  void openManorWin();
  void randomTransfer();
  void useItem();
  void buyItemAndUse(const shop_config& row);
  void zoom();

  Handle<ItemStellar> stellarOf(int areaId) const;
  Vec2 placeOf(const Node& marker) const;

  StarLayer stars;
  Handle<Node> chooseImg;
  List<Handle<ItemStellar>> stellarItemVos;
  List<Handle<ItemStargate>> gateItemVos;
  List<Handle<Sprite>> allBattleStateIconVos;
  List<Handle<Node>> allBossIconVos;
  List<Handle<Node>> allDiscoverIconVos;
  Handle<ItemStellar> myStellarItem;
  Ref<proto_explore_area_info> nowStellarDiscoverVo;

  bool _isClose = false;
  static constexpr float kLeastPinchedZoom = 0.8F;
  PinchZoom zoom_{PinchZoom::Measure::ViewSize, kLeastPinchedZoom, kMaxSize};
};

}  // namespace pelundo
