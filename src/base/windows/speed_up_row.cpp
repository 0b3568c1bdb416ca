/*
 * Runs one row of a speed-up window, turning the seconds left into a number of items. initData
 * must come first, since refreshData finds its item through goodsVo, which it then fetches anew.
 * Whichever button is tapped, the use goes out through the `use` callback, and the count held is
 * shown again at the next refresh.
 */
#include "base/windows/speed_up_row.h"

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/goods.h"
#include "app/goods_counts.h"
#include "app/hints.h"
#include "app/item_goods.h"
#include "config/texts.h"
#include "support/numbers.h"
#include "texts/hud/goods.h"

namespace pelundo {
namespace {

constexpr char kUseMany[] = "useBt/multipleUseBt";
constexpr int kSmallestItemSeconds = 300;

/// The smallest item finishes the job; of a larger one, little is to be wasted.
int itemsFor(int seconds, int secondsPerItem) {
  // Guards the division; a need of 0 also hides the bulk button.
  if (secondsPerItem <= 0) return 0;
  const double exact = static_cast<double>(seconds) / secondsPerItem;
  // For 700 seconds, items of 300 give 2.33 and so 3. For 5000 seconds, items of 3600 give 1.39
  // and so 1.
  return secondsPerItem == kSmallestItemSeconds ? ceilToInt(exact) : roundToInt(exact);
}

}  // namespace

void ItemBuildingSpeedUpWinChooseList::initData(int itemId, Use useItem) {
  use = useItem;
  goodsVo = IncClass::getGoodsVo(GoodsSort::Item, itemId);
  setText("nameLab", goodsVo->name);
  setText("infoLab", goodsVo->info);
  setText("buyBt/saleNumLab", goodsVo->buyPrice);
  onTap("useBt", [this] { useOne(); });
  onTap(kUseMany, [this] { useMany(); });
  onTap("buyBt", [this] { IncClass::buyAndUse(*goodsVo, {this, [this] { use(goodsVo->goodsId, 1); }}); });
}

void ItemBuildingSpeedUpWinChooseList::refreshData(int lastTimeNum) {
  goodsVo = IncClass::getGoodsVo(GoodsSort::Item, goodsVo->goodsId);
  needItemNum = itemsFor(lastTimeNum, secondsPerItem());
  get("itemGoods")->ensure<ItemGoods>()->initData(goodsVo);
  setText("haveLab", Inter(text::OwnedTotal, IncClass::showGrouped(goodsVo->nowNum)));
  setText("useBt/multipleUseBt/numLab", IncClass::showCount(manyCount()));
  setActive("useBt", goodsVo->nowNum > 0);
  setActive("buyBt", goodsVo->nowNum <= 0);
  // A refresh only hides this button; useOne is what shows it again.
  if (needItemNum <= 1) setActive(kUseMany, false);
}

int ItemBuildingSpeedUpWinChooseList::secondsPerItem() const { return goodsVo->effNum; }

// Holding 3 with 5 needed gives 3; holding 10 gives 5.
int ItemBuildingSpeedUpWinChooseList::manyCount() const { return std::min(goodsVo->nowNum, needItemNum); }

void ItemBuildingSpeedUpWinChooseList::showHint() {
  if (find("useBt/ClickFrame") || find("useBt/multipleUseBt/ClickFrame")) return;
  IncClass::buttonTip(get(get(kUseMany)->active() ? kUseMany : "useBt"));
}

void ItemBuildingSpeedUpWinChooseList::useOne() {
  // Counted down before the next refresh works it out anew: from 3 needed, 2 remain and the bulk
  // button shows; from 2, 1 remains and it is left as it is.
  --needItemNum;
  use(goodsVo->goodsId, 1);
  if (needItemNum > 1) setActive(kUseMany, true);
}

void ItemBuildingSpeedUpWinChooseList::useMany() {
  use(goodsVo->goodsId, manyCount());
  setActive(kUseMany, false);
}

}  // namespace pelundo
