#pragma once

#include "app/contracts/galaxy.h"
#include "app/window.h"
#include "tables/map_res_config.h"
#include "tables/planet_build_config.h"

namespace pelundo {

struct proto_planet_build_info;
struct recv_get_planet_build_list;
class ScrollView;

/// One building on offer: its cost, time and count to place it, or its description and attributes.
class ItemManorBuildWinBuildList final : public View {
 public:
  void initData(Ref<proto_planet_build_info> offer);

  Ref<proto_planet_build_info> dataVo;
  RowRef<map_res_config> mapResConfigVo;
  RowRef<planet_build_config> planetBuildConfigVo;

 private:
  void switchBoxes();
  void build();
  void gotoPlanet();
};

/// The buildings that a guild may put up in an area, paid from the planet's funds: placed at a spot of the map
/// (type 1), or described for the planet window (type 2).
class ManorBuildWin final : public Window<ManorBuildWin>, public IManorBuildWin {
 public:
  void requestData(const ServerData& frame) override;

  /// The area of the list: the one shown when the window opened, or the planet's.
  int mapAreaId = 0;
  int nowManorMoney = 0;
  Handle<ScrollView> buildListGridBox;
  Handle<Node> buildList;

 private:
  void created() override;
  void started() override;
  void showList(const recv_get_planet_build_list& reply);
  int areaOfList() const;
};

}  // namespace pelundo
