#pragma once

#include "app/window.h"
#include "hud/bag/bag_rows.h"

namespace pelundo {

class Button;
class Input;
struct BagTab;

/// The player's goods under four tabs, with the details of the chosen one and the means to use it.
/// It only reads the bag: the server's pushes change that, and the window is then refreshed.
class BagWin final : public Window<BagWin> {
 public:
  void refreshData() override;

 private:
  void closing() override;
  using Row = ItemBagWinBagList;

  void created() override;
  void requestData(const ServerData& frame) override;

  // The list: bag_win.cpp
  void matchRowsToBag();
  void clickGetItemList(const BagTab& tab);
  void showTab();
  Handle<Row> firstShownRow() const;
  void select(Handle<Row> row);

  // The chosen goods: bag_win_use.cpp
  void bindDetails();
  void showItemInfo();
  void setUseNum(int amount);
  void onInputChange();
  void useItem();
  void sendUseItem(int amount);

  Handle<Node> bagList;
  Handle<View> goodsInfoBox;
  Handle<Input> inputNum;
  Handle<Button> useBt;

  const BagTab* nowTab = nullptr;
  /// In the order of the last sort. The grid follows it only when a tab is tapped, so a push moves nothing.
  List<Handle<Row>> allGoodsVos;
  Handle<Row> nowItem;
  int nowUseNum = 1;
};

}  // namespace pelundo
