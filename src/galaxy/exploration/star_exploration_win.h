#pragma once

#include "app/window.h"
#include "protocol/proto_area_x_y_info.h"
#include "protocol/proto_explore_area_info.h"
#include "tables/map_area_config.h"
#include "tables/planet_config.h"

namespace pelundo {

struct recv_get_explore_info;
struct recv_get_explore_planet_info;
struct recv_get_map_treasure_info;
struct recv_receive_explore;

/// An area of the galaxy, with how far its small planets have been explored.
class ItemStarExplorationWinStarList final : public View {
 public:
  void initData(Ref<proto_explore_area_info> area);
  void choose(bool isChosen);

  Ref<proto_explore_area_info> dataVo;
  RowRef<map_area_config> mapAreaConfigVo;
  float proNum = 0;
  bool isMustGift = false;
};

/// A small planet of the chosen area: its progress, its mission's time, and the way to explore it or take its reward.
class ItemStarExplorationWinStarInfoList final : public View {
 public:
  void initData(Ref<proto_explore_planet_info> planet);

  Ref<proto_explore_planet_info> dataVo;
  RowRef<planet_config> planetConfigVo;

 private:
  void openWarWin();
  void sendRewardPlanet();
  void tick();
};

/// Star exploration: the areas of the galaxy and the small planets of the chosen one, which fleets explore for their
/// rewards; and the treasure tab, where four fragments make a chart that shows a hidden cache on the map.
class StarExplorationWin final : public Window<StarExplorationWin> {
 public:
  void requestData(const ServerData& frame) override;
  using BaseUI::refreshData;
  /// Draws the treasure panel from the bag.
  void refreshData() override;
  void chooseAreaItem(ItemStarExplorationWinStarList& row);

  Handle<ItemStarExplorationWinStarList> nowChooseAreaItem;

 private:
  void created() override;
  void started() override;
  void closing() override;
  void showStarBox(bool isClicked);
  void showTreasureBox(bool isClicked);
  void showAreas(const recv_get_explore_info& reply);
  void updatePlanet(const recv_get_explore_planet_info& reply);
  void rewardBack(const recv_receive_explore& reply);
  void showTreasure(const recv_get_map_treasure_info& reply);
  void showBigGiftBox();
  void sendRewardArea();
  void useTreasure();
  void cancelTreasure();
  void gotoTreasure();

  Ref<proto_area_x_y_info> nowTreasureVo;
};

/// An area's progress: the mean of its planets' shares, 0 without planets.
float explorationProgress(const proto_explore_area_info& area);
/// The fleet power an area asks for: its planets' mean, cut to a whole number.
int meanPower(const proto_explore_area_info& area);

}  // namespace pelundo
