#pragma once

#include "app/contracts/map.h"
#include "app/window.h"

namespace pelundo {

/// One object of the nearby list.
class ItemNearMapWinNearList final : public View {
 public:
  void initData(Ref<proto_map_info> object);

  Ref<proto_map_info> dataVo;

 private:
  void showEventEffect();
  void viewInfo();
  void goLocation();

  Handle<Node> eventEffect;
};

/// What lies near the player's city, by kind and nearest first. It reads the area's cache, and asks the server nothing.
class NearMapWin final : public Window<NearMapWin>, public INearMapWin {
 public:
  using Window::refreshData;
  void refreshData(Ref<proto_map_info> object) override;
  void deleteMapItem(int64_t id, int sortId) override;

 private:
  void started() override;

  void chooseItemSort(int tab);
  void loadNearItem();
  Handle<ItemNearMapWinNearList> findRow(int64_t id, int sortId) const;

  List<int> mapSortIdList;
};

}  // namespace pelundo
