// The training box: experience books, used one by one or in a stream while held, reported to the server in batches.

#include "app/amounts.h"
#include "app/colors.h"
#include "app/common.h"
#include "app/constants/goods.h"
#include "app/goods_counts.h"
#include "app/item_goods.h"
#include "app/names.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/store.h"
#include "app/window.h"
#include "fleet/captains/hero_win.h"
#include "protocol/119_promotion.h"
#include "tables/item_config.h"
#include "texts/hud/goods.h"
#include "ui/grid.h"
#include "ui/sprite.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr std::string_view kBox = "useExpBox";
constexpr std::string_view kTop = "useExpBox/topBox/";
constexpr std::string_view kBookList = "useExpBox/useExpListBox/useExpGridBox/useExpList";
/// Steps of a hold before the books start to stream, one a step.
constexpr int kStepsBeforeStream = 30;
constexpr float kBarSeconds = 0.35F;
constexpr float kGainSeconds = 0.2F;
constexpr char kLevelUpSound[] = "heroUpSound";

// A fall in share is not animated backwards: a bar standing at 0.9 that is asked for 0.1 jumps to
// empty and grows to 0.1, which reads as a new level begun. A rise runs on from where the bar
// stands.
void fillBar(Sprite& bar, float share, float seconds) {
  if (bar.fill() > share) bar.setFill(0);
  tween::fill(bar, share, seconds);
}

}  // namespace

void ItemHeroUseExpList::initData(Ref<Goods> goods) {
  itemGoods = get("itemGoods")->ensure<ItemGoods>();
  itemGoods->initData(goods);
  exp = goods->effNum;
  setText("expNum", IncClass::showGrouped(exp));
  setText("itemGoods/goodsNum", Inter(text::OwnedCount, IncClass::showGrouped(goods->nowNum)));
  setActive("itemGoods/goodsNum", true);
  setText("itemName", goods->name);
  setText("buyBt/saleNumLab", IncClass::showGrouped(goods->buyPrice));
  showButtons();
  onPress("useBt", [this](bool isPressed) { useExp(isPressed); });
  onTap("buyBt", [this] { buyItem(); });
}

// A row whose initData has not run answers 0, so the search by book id in getExpBookItemList never
// takes it for the row of a real book.
int ItemHeroUseExpList::goodsId() const { return itemGoods ? itemGoods->goodsVo->goodsId : 0; }

void ItemHeroUseExpList::showButtons() {
  const int owned = itemGoods->goodsVo->nowNum;
  setActive("useBt", owned > 0);
  setActive("buyBt", owned < 1);
}

// Press and release both come here, and both end a running stream and restart its delay. The press
// uses one book, while the release reports all the books counted since the last report as one
// batch.
void ItemHeroUseExpList::useExp(bool isPressed) {
  _timeNum = 0;
  _isAutoUse = false;
  auto* window = opened<HeroWin>();
  if (!window || window->isReporting() || window->chosenMaxExp() <= 0) return;
  if (!isPressed) return window->sendAddExp(goodsId());
  if (itemGoods->goodsVo->nowNum < 1) {
    setActive("useBt", false);
    setActive("buyBt", true);
    return;
  }
  addExp();
  // Set after the first book, and also when that book filled the level. onStep then stands still
  // while the window is reporting and goes on with the same hold afterwards.
  _isAutoUse = true;
}

/// A held button uses one book at the press, then waits, then uses one book a step until it is let go.
void ItemHeroUseExpList::onStep() {
  auto* window = opened<HeroWin>();
  // These checks come before the counter, so steps spent waiting for a reply do not shorten the
  // delay.
  if (!window || window->isReporting() || window->chosenMaxExp() < 1 || !_isAutoUse) return;
  // The counter is compared before it is raised: the values 0 to 29 return, and the 31st step uses
  // the first book of the stream.
  if (_timeNum++ < kStepsBeforeStream) return;
  addExp();
  // The last book ends the stream and sends the batch without waiting for the release. If that
  // book also filled the level, addHeroExp has sent the batch already and this call finds a count
  // of zero.
  if (itemGoods->goodsVo->nowNum < 1) {
    window->sendAddExp(goodsId());
    _isAutoUse = false;
  }
}

void ItemHeroUseExpList::addExp() {
  // The buttons follow the count as it is before this book is taken. After the last book the use
  // button therefore stays until a later press or redraw finds none left.
  showButtons();
  Goods& goods = *itemGoods->goodsVo;
  if (goods.nowNum < 1) return;
  --goods.nowNum;
  itemGoods->initData();
  setText("itemGoods/goodsNum", Inter(text::OwnedCount, IncClass::showGrouped(goods.nowNum)));
  setActive("itemGoods/goodsNum", true);
  if (auto* window = opened<HeroWin>()) window->addHeroExp(goods.goodsId, exp);
}

void ItemHeroUseExpList::buyItem() {
  IncClass::checkBuyItem(*itemGoods->goodsVo, {this, [this](RowRef<shop_config> row) { buyItemAndUse(row); }}, 1,
                         PrefsName::ofPlayer(PrefsName::IsNoTipBuyHeroExpBookUseMoney));
}

/// A bought book is reported alone, and joins no batch.
void ItemHeroUseExpList::buyItemAndUse(RowRef<shop_config> row) {
  const int price = IncClass::getGoodsVo(row->GoodsSortId, row->GoodsId)->buyPrice;
  if (Common::userVo->money < price) return IncClass::tipBuyRmbWin(price);
  // The purchase goes out before the use, because the book to be used is the one being bought.
  // Neither waits for an answer.
  Net::send(send_buy_shop{.id = row->Id, .num = 1});
  if (auto* window = opened<HeroWin>()) window->sendBoughtBook(row->GoodsId);
}

void HeroWin::showExpBox() { getExpBookItemList(); }

bool HeroWin::isExpBoxOpen() const { return get(kBox)->active(); }

void HeroWin::getExpBookItemList() {
  if (!nowHeroItem) return;
  const auto bar = get<Sprite>(concat(kTop, "heroExpPro"));
  // Asked before the box is made active: a box being opened fills its bar from empty, while a
  // redraw of an open box moves it from its present place.
  if (!isExpBoxOpen()) bar->setFill(0);
  setActive(kBox, true);
  const proto_hero_info& record = *nowHeroItem->dataVo;
  setSprite(concat(kTop, "heroIcon"), record.hero_pic);
  setText(concat(kTop, "heroName"), IncClass::rankColor(IncClass::getHeroName(nowHeroItem->dataVo), record.hero_rank));
  setText(concat(kTop, "heroLv"), IncClass::showLevel(record.hero_lv));
  setText(concat(kTop, "heroExp"), IncClass::showGroupedOf(record.now_exp, record.max_exp));
  fillBar(*bar, ratio(record.now_exp, record.max_exp), kBarSeconds);

  const auto list = get(kBookList);
  const auto rows = rowsOf<ItemHeroUseExpList>(list);
  for (const auto& book : item_config::findAll([](const auto& row) { return row.Item_Sort_Id == ItemSort::ExpBook; })) {
    // Rows are matched by book and reused, so a redraw after a refused report keeps the rows that
    // are there and adds one only for a book without a row.
    auto row = rows.find([&](const auto& each) { return each->goodsId() == book->Id; });
    if (!row) row = addTemplate("ItemHeroUseExpList", list)->attach<ItemHeroUseExpList>();
    row->initData(IncClass::getGoodsVo(GoodsSort::Item, book->Id));
  }
  get<Grid>(kBookList)->reposition();
}

// The gain is added to the row's own numbers and not to the captain's record, which is what lets
// useExpBack restore the old state after a refusal.
void HeroWin::addHeroExp(int goodsId, int exp) {
  if (!nowHeroItem) return;
  HeroRow& row = *nowHeroItem;
  row._nowExp += exp;
  fillBar(*get<Sprite>(concat(kTop, "heroExpPro")), ratio(row._nowExp, row._maxExp), kGainSeconds);
  setText(concat(kTop, "heroExp"), IncClass::showGroupedOf(row._nowExp, row._maxExp));
  ++useExpItemNum;
  // The book is counted before this check, so it belongs to the batch it completes: at 950 of 1000
  // with books of 30, the second reaches 1010 and a batch of 2 is sent. A bound of zero is
  // excluded, since any experience would reach it.
  if (row._nowExp >= row._maxExp && row._maxExp > 0) {
    SoundAction::PlayUISound(kLevelUpSound);
    sendAddExp(goodsId);
  }
}

void HeroWin::sendAddExp(int goodsId) {
  // An empty batch is not sent and does not raise the flag, which matters for the release that
  // follows a batch already sent by a level-up or by the last book.
  if (useExpItemNum < 1 || !nowHeroItem) return;
  isSendAddExp = true;
  // The count does not say which book it stands for, so a batch must hold one kind only. The id
  // passed in speaks for all of it.
  Net::send(send_hero_use_exp_item{nowHeroItem->id, goodsId, useExpItemNum});
  useExpItemNum = 0;
}

// Leaves useExpItemNum and isSendAddExp as they are, so a purchase neither empties a batch being
// counted nor marks the window as waiting.
void HeroWin::sendBoughtBook(int goodsId) {
  if (nowHeroItem) Net::send(send_hero_use_exp_item{nowHeroItem->id, goodsId, 1});
}

/// A refused report undoes what the box showed of it: experience and books come again from the record and the bag.
void HeroWin::useExpBack(const recv_hero_use_exp_item& reply) {
  // Lowered before the result is read, so that a refusal ends the waiting too. An accepted report
  // then returns with nothing redrawn here.
  isSendAddExp = false;
  if (IncClass::getBackResult(reply.result) || !nowHeroItem) return;
  nowHeroItem->initData(nowHeroItem->dataVo);
  showHeroInfo();
  if (isExpBoxOpen()) getExpBookItemList();
}

}  // namespace pelundo
