/*
 * Draws a Goods record into whichever of the expected child nodes exist, and opens its details on
 * a tap. The initData overloads that take an argument store a record in goodsVo and end in the one
 * without, which does the drawing. The count modes are kept as flags and applied again by
 * drawCount, so they can be set before or after a draw.
 */
#include "app/item_goods.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/openers.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "protocol/proto_user_info.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

using IncClass::conversionResNum;

/// The top left corner of a frame of the usual size.
constexpr Vec2 kClockPlace{-37, 37};
constexpr float kUsualSize = 96;

std::string frameOf(const Goods& goods) {
  if (goods.goodsSortId == GoodsSort::Rig) return "IconShip";
  return goods.goodsId == 0 ? "IconItem_3" : goods.goodsBg;
}

std::string redIfShort(const Goods& goods, const std::string& text) {
  return goods.needNum > 0 && goods.nowNum < goods.needNum ? colored(ColorType::Lacking, text) : text;
}

}  // namespace

void ItemGoods::onCreate() {
  // The icon may have been filled before it was created, and isDrawn then spares a second draw. A
  // click handler that the owner has already set is kept.
  if (!isDrawn) initData();
  if (!isNoListener && !node().hasClickHandler()) onClick("", [this] { showItemInfo(); });
}

void ItemGoods::initData(const Ref<proto_goods_info>& reference) { initData(IncClass::getGoodsVo(reference)); }

void ItemGoods::initData(int goodsSortId, int goodsId) { initData(IncClass::getGoodsVo(goodsSortId, goodsId)); }

void ItemGoods::initData(Ref<Goods> goods) {
  goodsVo = std::move(goods);
  initData();
}

void ItemGoods::initData() {
  isDrawn = true;
  // This writes into the record itself, so a caller that shares the record sees the filled text
  // too.
  if (goodsVo->info.empty()) goodsVo->info = goodsVo->name;
  if (const auto name = find<Label>("goodsName")) name->setText(goodsVo->name);
  if (const auto picture = find<Sprite>("goodsImg")) picture->setSprite(goodsVo->icon);
  if (const auto frame = find<Sprite>("goodsBg")) frame->setSprite(frameOf(*goodsVo));
  if (const auto count = find<Label>("goodsNum")) drawCount(count);
  drawClock();
}

void ItemGoods::drawClock() {
  // A delTime of 0 is never ahead of the clock, so goods without expiry get no clock image.
  const bool willExpire = Common::userVo->system_time < goodsVo->delTime;
  if (willExpire && !timeImg) {
    timeImg = addTemplate("ItemClock", node());
    // The offset grows with the icon: a node 192 wide doubles it to (-74, 74).
    timeImg->setPosition(kClockPlace * (node().size().x / kUsualSize));
  } else if (!willExpire && timeImg) {
    timeImg->destroy();
  }
}

void ItemGoods::drawCount(Label& count) {
  const Goods& goods = *goodsVo;
  if (goods.num != 0) {
    count.setText(conversionResNum(goods.num));
    count.color = goods.num < 0 ? ColorType::RedColor : ColorType::NoColor;
  } else if (goods.nowNum > 0) {
    count.setText(conversionResNum(goods.nowNum));
  }
  // A need replaces the text set above. Holding 3 of 5 shows both amounts with a slash between, in
  // the lacking colour; holding 5 of 5 leaves the text uncoloured.
  if (goods.needNum > 0) {
    count.setText(redIfShort(goods, conversionResNum(goods.nowNum) + "/" + conversionResNum(goods.needNum)));
  }
  const bool hasCount = goods.num != 0 || goods.nowNum != 0 || isShowNum;
  count.setActive((hasCount && !isHideNum) || goods.needNum > 0);

  // These run after setActive because they switch the count on again, even over isHideNum. If both
  // modes are set, `num` wins.
  if (isOnlyShowNum) {
    showTheNum();
  } else if (isOnlyShowNeedNum) {
    showNeedNum();
  }
}

void ItemGoods::showNum() {
  isShowNum = true;
  if (const auto count = find("goodsNum")) count->setActive(true);
}

void ItemGoods::hideNum() {
  isHideNum = true;
  if (const auto count = find("goodsNum")) count->setActive(false);
}

void ItemGoods::showTheNum() {
  isOnlyShowNum = true;
  showAlone(goodsVo->num);
}

void ItemGoods::showNeedNum() {
  isOnlyShowNeedNum = true;
  showAlone(goodsVo->needNum);
}

void ItemGoods::showAlone(int amount) {
  if (const auto count = find<Label>("goodsNum")) count->setText(redIfShort(*goodsVo, conversionResNum(amount)));
  showNum();
}

void ItemGoods::removeEvent() {
  // The flag covers a call made before onCreate, which would otherwise bind the tap; the next line
  // clears a handler that is already bound.
  isNoListener = true;
  node().setOnClick({});
}

void ItemGoods::removeCollider() { node().setHittable(false); }

void ItemGoods::showItemInfo() {
  playButtonSound();
  if (goodsVo->goodsSortId == GoodsSort::Rig && goodsVo->rigInfoVo) {
    IncClass::showShipInfoWin(goodsVo->rigInfoVo, true);
  } else {
    IncClass::showItemInfo(*this, false);
  }
}

Handle<Label> ItemGoodsTween::addNum() const { return get<Label>("addNum"); }

}  // namespace pelundo
