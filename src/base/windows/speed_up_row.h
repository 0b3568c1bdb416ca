#pragma once

#include "app/view.h"
#include "support/ref.h"

namespace pelundo {

struct Goods;

/// An item that takes time off a job, with its three actions: use one, use as many as the job needs, buy and use one.
class ItemBuildingSpeedUpWinChooseList final : public View {
 public:
  /// Asks the server to use some of an item.
  using Use = Callback<int /*itemId*/, int /*count*/>;

  void initData(int itemId, Use use);
  /// Shows how many the player holds, and how many these seconds need.
  void refreshData(int lastTimeNum);
  int secondsPerItem() const;
  /// Points at the button that uses the item.
  void showHint();

 private:
  void useOne();
  void useMany();
  int manyCount() const;

  Ref<Goods> goodsVo;
  Use use;
  int needItemNum = 0;
};

}  // namespace pelundo
