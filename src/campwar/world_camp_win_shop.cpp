// The camp shop of the camp window: a tab for each camp's money, goods locked below the fame they need, and the
// countdown to the next refresh.

#include "app/amounts.h"
#include "app/colors.h"
#include "app/goods.h"
#include "app/item_goods.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "app/windows.h"
#include "campwar/world_camp_win.h"
#include "config/texts.h"
#include "engine/stage.h"
#include "protocol/181_world_camps.h"
#include "protocol/present.h"
#include "protocol/proto_shop_info.h"
#include "protocol/proto_user_info.h"
#include "protocol/proto_world_camp_info.h"
#include "protocol/proto_world_camp_shop_info.h"
#include "support/numbers.h"
#include "support/strings.h"
#include "tables/world_camp_status_config.h"
#include "texts/campwar/world_camp_win.h"
#include "texts/guild/league_shop.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

constexpr std::string_view kTabs = "shopBox/btList";
constexpr std::string_view kShopGrid = "shopBox/shopListBox/shopGridBox/shopList";
// A tab's name is this prefix and its camp's id; clickChooseShop cuts the prefix off again to get
// the id back.
constexpr std::string_view kTabPrefix = "campShopBt";
/// A status's name without the colour tags around it.
std::string bareName(const std::string& name) {
  // For "[00FF00]Ally[-]", open is 7 and close is 12, so the result is the 4 characters from 8 on,
  // "Ally". A name without "]" comes back whole, and one without a later "[" runs to its end.
  const auto open = name.find(']');
  if (open == std::string::npos) return name;
  const auto close = name.find('[', open + 1);
  return name.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

constexpr Color kLockRed = Color::rgb(0xFF0000);

std::string tabOf(int campId) { return concat(kTabPrefix, campId); }

}  // namespace

void WorldCampWin::bindShop() {
  onTap("shopBt", [this] { showShopBox(); });
  for (const int camp : {1, 2, 3, 4}) {
    onTap(concat(kTabs, "/", tabOf(camp)), [this, camp] { clickChooseShop(tabOf(camp)); });
  }
  onTap("shopBox/closeBt", [this] { IncClass::closeMiniWin(*get("shopBox/closeBt")); });
}

// Players of Pirate_Nnion and Coalition see the first three tabs, and only those of Coalition see
// its own. For the other camps every tab is hidden, and the shop on show is the one that
// getShopList picks.
void WorldCampWin::showShopTabs() {
  const int camp = Common::userVo->world_camp_id;
  const bool isRim = camp == world_camp_config_lib::Coalition;
  for (const int tab : {1, 2, 3})
    setActive(concat(kTabs, "/", tabOf(tab)), camp == world_camp_config_lib::Pirate_Nnion || isRim);
  setActive(concat(kTabs, "/", tabOf(world_camp_config_lib::Coalition)), isRim);
  for (const int tab : {1, 2, 3, 4}) {
    setText(concat(kTabs, "/", tabOf(tab), "/campLab"), world_camp_config::GetObj(tab)->Name());
  }
  get<Grid>(kTabs)->reposition();
}

void WorldCampWin::showShopBox() {
  setActive("campInfoBox", false);
  // The box opens only when the reply arrives; this flag tells getShopList that the player asked
  // for it.
  isShopAsked = true;
  requestShop();
}

void WorldCampWin::requestShop() {
  // The time is noted for the player's requests and the timed ones alike, since shopTimer keeps a
  // second's distance from whichever came last.
  lastShopRequest = stage().time();
  Net::send(send_world_camp_shop_list{});
}

// The result is empty when the list has no shop for the camp, which clickChooseShop tests before
// it uses it.
Ref<proto_world_camp_shop_info> WorldCampWin::shopOf(int campId) const {
  return shopVos.find([campId](const auto& each) { return each->world_camp_id == campId; });
}

void WorldCampWin::getShopList(const recv_world_camp_shop_list& reply) {
  // Only the player's own opening shows the box: a timed refresh leaves a closed shop closed.
  if (isShopAsked) setActive("shopBox", true);
  isShopAsked = false;
  // Shops and offers that the lists hold absent are left out, and so are offers that come without their goods.
  shopVos = present(reply.world_shop_list);
  for (const auto& shop : shopVos) {
    // The filtered list replaces the shop's own, so the code that later walks shop_list can use
    // each offer and its goods without a check.
    shop->shop_list = present(shop->shop_list).filter([](const auto& offer) { return bool(offer->goods_info); });
  }
  // Only the first reply picks a tab; later ones keep the player's. Camps from Trade_Nnion to
  // Holy_Empire start at their own shop, the others at Trade_Nnion's.
  if (nowShopBt.empty()) {
    const int camp = Common::userVo->world_camp_id;
    const bool isFirstCamps = camp >= world_camp_config_lib::Trade_Nnion && camp <= world_camp_config_lib::Holy_Empire;
    nowShopBt = tabOf(isFirstCamps ? camp : world_camp_config_lib::Trade_Nnion);
  }
  // Choosing the tab again is needed even when it stays the same: nowShopVo still refers to the
  // previous list until it is looked up in the new one.
  clickChooseShop(nowShopBt);
  _shopRefreshTimeNum = reply.last_time;
  // A countdown that is still running goes on from the new number by itself, so a timer is started
  // only when none is pending.
  if (!isTimerPending("shopTimer")) every("shopTimer", 0, 1, [this] { shopTimer(); });
}

void WorldCampWin::clickChooseShop(std::string_view tabName) {
  nowShopBt = std::string(tabName);
  for (const int tab : {1, 2, 3, 4}) setOn(concat(kTabs, "/", tabOf(tab)), tabOf(tab) == tabName);
  // "campShopBt3" without its 10 letters of prefix leaves "3", so the camp is 3. The name must
  // therefore come from tabOf.
  const int campId = parseInt(tabName.substr(kTabPrefix.size()));
  setActive("shopBox/campMoneyNumLab/showChangeBt", campId == world_camp_config_lib::Coalition);

  nowCampInfoVo = campEntry(campId);
  nowShopVo = shopOf(campId);
  auto grid = get(kShopGrid);
  if (!nowShopVo) {
    // A camp that the server sent no shop for: no money to show and nothing on sale.
    setText("shopBox/campMoneyNumLab", "-");
    setActive("shopBox/noTipsBox", true);
    grid->destroyChildren();
    return;
  }
  setText("shopBox/campMoneyNumLab", IncClass::showGrouped(nowShopVo->money));
  setSprite("shopBox/campMoneyNumLab/campMoneyIcon", concat("CampMoney", campId));
  setActive("shopBox/noTipsBox", nowShopVo->shop_list.empty());

  grid->destroyChildren();
  // Without a camp entry the fame counts as 0, which locks every offer that needs some.
  const int fame = nowCampInfoVo ? nowCampInfoVo->good_num : 0;
  for (const auto& entry : nowShopVo->shop_list) {
    // The row gets money and fame as plain numbers, so a later change does not reach it by itself;
    // buyItemBack passes the new money on.
    addRow<ItemWorldCampWinShopList>(grid, entry, static_cast<std::int8_t>(campId), nowShopVo->money, fame);
  }
  get<ScrollView>("shopBox/shopListBox/shopGridBox")->scrollToStart();
  get<Grid>(kShopGrid)->reposition();
}

// Runs once per tick. From 2, the label shows 2, then 1, and the third tick finds 0 and asks for
// the shop again.
void WorldCampWin::shopTimer() {
  if (_shopRefreshTimeNum >= 1) {
    setText("shopBox/retimeLab", IncClass::secondToTime(_shopRefreshTimeNum));
    --_shopRefreshTimeNum;
    return;
  }
  // A shop that is due again at once is asked for on the next tick, not at the speed of its replies.
  if (stage().time() - lastShopRequest < 1) return;
  // Stopping the timer keeps further ticks from asking again while the reply is on its way;
  // getShopList then finds no pending timer and starts a new one.
  cancelTimer("shopTimer");
  requestShop();
}

void WorldCampWin::buyItemBack(const recv_buy_world_shop& reply) {
  // A purchase that failed changes neither the rows nor the money.
  if (!IncClass::getBackResult(reply.result)) return;
  const auto& bought = reply.shop_info;
  for (const auto& row : rowsOf<ItemWorldCampWinShopList>(get(kShopGrid))) {
    // What the player can still afford follows the money that the purchase left.
    if (row->campId == reply.world_camp_id) row->nowCampMoney = reply.money;
    // Every row is drawn again, not just the bought one, because the smaller sum may put other
    // offers out of reach. The bought row takes over the offer from the reply, with its new stock.
    row->initData(bought && row->dataVo->id == bought->id ? bought : row->dataVo);
  }
  if (!nowShopVo) return;
  if (bought) {
    for (const auto& entry : nowShopVo->shop_list) {
      // The stored offer gets the new stock too, so that the tab shows it when it is drawn again
      // from the list.
      if (entry->id == bought->id) entry->num = bought->num;
    }
  }
  // The player may have changed tabs before the reply came, so the money on show changes only if
  // the purchase was made in the shop on show.
  if (nowShopVo->world_camp_id == reply.world_camp_id) {
    nowShopVo->money = reply.money;
    setText("shopBox/campMoneyNumLab", IncClass::showGrouped(reply.money));
    setSprite("shopBox/campMoneyNumLab/campMoneyIcon", concat("CampMoney", reply.world_camp_id));
  }
}

// The rows.

void ItemWorldCampWinShopList::initData(Ref<proto_shop_info> entry, std::int8_t camp, int money, int fame) {
  // These three come first because the other initData reads them to decide the lock, the price's
  // colour and the button.
  campId = camp;
  nowCampMoney = money;
  nowFameNum = fame;
  initData(std::move(entry));
}

// Here timer_num is the fame that the offer needs, and 0 means none. With a need of 500, a fame of
// 499 is locked and 500 is not.
bool ItemWorldCampWinShopList::isLocked() const { return dataVo->timer_num > 0 && nowFameNum < dataVo->timer_num; }

// Also runs on a row already on show, after a purchase, so the states of labels and buttons are
// set both ways rather than only switched on.
void ItemWorldCampWinShopList::initData(Ref<proto_shop_info> entry) {
  dataVo = std::move(entry);
  auto icon = get("itemGoods")->ensure<ItemGoods>();
  icon->initData(dataVo->goods_info);
  icon->hideNum();
  setText("nameLab", IncClass::getGoodsVo(dataVo->goods_info)->name);

  const bool locked = isLocked();
  setActive("lockLab", locked);
  // Having exactly the price is enough.
  const bool isShort = nowCampMoney < dataVo->price;
  auto price = get<Label>("buyBt/priceNumLab");
  price->setText(IncClass::showGrouped(dataVo->price));
  price->setColor(isShort ? ColorType::RedColor : ColorType::NoColor);
  // The red of a price out of reach shows through the disabled button.
  price->keepsColorWhenDisabled = isShort;
  setSprite("buyBt/priceNumLab/moneyIconImg", concat("CampMoney", campId));
  get<Button>("buyBt")->setEnabled(!locked && !isShort);

  if (locked) {
    // Takes the camp's first status, in table order, whose MinNum reaches the needed fame. With
    // rows of 100, 500 and 1000 in that order, a need of 400 names the status of 500.
    const auto status = world_camp_status_config::findFirst(
        [this](const auto& row) { return row.World_Camp_Id == campId && row.MinNum >= dataVo->timer_num; });
    if (status) {
      auto lock = get<Label>("lockLab");
      // The name loses its own colour tags because the whole label is coloured with kLockRed.
      lock->setText(Inter(text::CampStatusNeeded, bareName(status->Name())));
      lock->setColor(kLockRed);
    }
  }
  setText("buyNumLab", Inter(text::ShopStockLeft, dataVo->num));
  // A sold-out offer shows a tip in place of the button, whatever the player's money or fame.
  setActive("buyBt", dataVo->num > 0);
  setActive("tipsLab", dataVo->num == 0);
  onTap("buyBt", [this] { buyItem(); });
}

void ItemWorldCampWinShopList::buyItem() {
  // Each tap buys one piece. Nothing is deducted here; stock and money change when buyItemBack
  // gets the reply.
  Net::send(send_buy_world_shop{.id = dataVo->id, .num = 1, .world_camp_id = campId});
}

}  // namespace pelundo
