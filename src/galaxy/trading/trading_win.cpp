/*
 * Lists the goods that can be traded and, for the chosen one, the planets that take it with their
 * prices, then sends a trade run or opens a battle for it. TradingWin asks for its data on start,
 * and showData builds the goods rows and chooses the first. Rows reach the window through
 * TradingWin::Instance, and nowCargo holds the chosen goods that both the price list and the
 * planet rows' buttons work from. A countdown that ends or a server push leads back to showPrice,
 * which rebuilds the planet rows.
 */
#include "galaxy/trading/trading_win.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/map_location.h"
#include "app/names/war.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/windows.h"
#include "protocol/106_dispatch.h"
#include "protocol/137_trading.h"
#include "protocol/present.h"
#include "protocol/proto_team_atk.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "tables/map_area_config.h"
#include "texts/galaxy/trading.h"
#include "texts/results/shop.h"
#include "ui/label.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

constexpr int kRowInset = 10;

// Holding exactly the needed amount is enough: 100 held against 100 needed is not short.
bool isShortOfParticle(const proto_cargo_planet_info& planet) { return Common::userVo->particle < planet.need_par; }

}  // namespace

// Sorts its own copy of the list. As false sorts before true, prices not yet bought come first,
// and within each group the home area leads: home unbought, away unbought, home bought, away
// bought. A planet without a table row counts as away.
List<Ref<proto_planet_price>> orderPrices(List<Ref<proto_planet_price>> prices, int homeAreaId) {
  prices.sortBy([&](const auto& price) {
    const auto planet = planet_config::find(price->planet_id);
    return std::tuple{price->is_buy, !(planet && planet->Map_Area_Id == homeAreaId)};
  });
  return prices;
}

void ItemTradingList::initData(const Ref<proto_goods_info>& goods) {
  _goodsId = goods->goods_id;
  _needLv = goods->need_lv;
  _refreshTime = goods->ref_time;
  _priceList = present(goods->planet_price_list);
  goodsVo = IncClass::getGoodsVo(goods->goods_sort_id, goods->goods_id);
  setSprite("tradingImg", goodsVo->icon);
  setText("tradingName", goodsVo->name);
  // A needed level of 0 means the goods are open. Any higher level shows the lock, and no
  // countdown is started for it.
  const bool isOpen = _needLv == 0;
  setActive("tradingTime", isOpen);
  setActive("tradingReady", isOpen);
  setActive("lockLv", _needLv > 0);
  setText("lockLv", Inter(text::GoodsOpensAtLevel, _needLv));
  setActive("chooseImg", false);
  onTap(node(), [this] {
    auto* window = TradingWin::Instance.get();
    // A tap on the row already chosen is ignored, which spares rebuilding the same planet list.
    if (!window || window->nowCargo.get() == this) return;
    if (_needLv > 0) return IncClass::tipTextWin(text::GoodsLocked);
    window->showPrice(*this);
  });
  if (isOpen) refreshTimer();
}

void ItemTradingList::refreshTimer() {
  // coolDown can restart a row that is still counting, so the old timer has to go first or two
  // would count the same time down.
  cancelTimer("timer");
  const bool isReady = _refreshTime < 1;
  setActive("tradingTime", !isReady);
  setActive("tradingReady", isReady);
  if (isReady) {
    // While showData is building the first rows, nowCargo is still empty and this call has no
    // effect.
    if (TradingWin::Instance) TradingWin::Instance->timerShowTradingBt(true);
    return;
  }
  setText("tradingTime", IncClass::secondToTime(_refreshTime));
  every("timer", 0, 1, [this] { tick(); });
}

// The time reaches zero one tick before the row turns ready: from 2, the ticks show 1, then 0, and
// the third switches the labels and refreshes the window.
void ItemTradingList::tick() {
  if (_refreshTime > 0) {
    --_refreshTime;
    setText("tradingTime", IncClass::secondToTime(_refreshTime));
    return;
  }
  cancelTimer("timer");
  setActive("tradingTime", false);
  setActive("tradingReady", true);
  if (TradingWin::Instance) TradingWin::Instance->timerShowTradingBt(true);
}

void ItemTradingList::choose(bool isChosen) { setActive("chooseImg", isChosen); }

void ItemTradingWinPlanetList::initData(Ref<proto_cargo_planet_info> planet, int gameMoney, bool isBuy) {
  dataVo = planet;
  planetConfigVo = planet_config::GetObj(planet->id);
  _gameMoney = gameMoney;
  _isBuy = isBuy;
  if (TradingWin::Instance) {
    IncClass::setAutoAnchor(node(), *TradingWin::Instance->get("AnchorTopRight/planetBox"), kRowInset);
  }
  const bool isShort = isShortOfParticle(*planet);
  const bool isHome = planetConfigVo->Map_Area_Id == Common::userVo->my_area_id;
  setText("AnchorLeft/campTaxRate", IncClass::showPercent(toText(planet->trading_pro)));
  // A price already bought shows the tips box in place of the info box, and with it the buttons
  // and hints below disappear.
  setActive("AnchorRight/tipsBox", isBuy);
  setActive("AnchorRight/infoBox", !isBuy);
  setText("AnchorRight/infoBox/tradingTime", IncClass::secondToTime(planet->time));
  // The time appears only when there is one and the player can pay the particles; otherwise the
  // shortage hint is what counts.
  setActive("AnchorRight/infoBox/tradingTime", planet->time > 0 && !isShort);
  setText("AnchorLeft/tradingPrice", IncClass::showGrouped(gameMoney));
  const Handle<Label> cost = get<Label>("AnchorLeft/moveNeedNumLab");
  cost->setText(planet->need_par < 1 ? std::string("-") : IncClass::showGrouped(planet->need_par));
  cost->setColor(isShort ? ColorType::RedColor : ColorType::NoColor);
  setText("AnchorLeft/planetNameLab", planetConfigVo->Name());
  setText("AnchorLeft/areaNameLab",
          isHome ? concat(ColorType::Green, Inter(text::OwnArea), "[-]")
                 : concat(ColorType::Yellow, map_area_config::GetObj(planetConfigVo->Map_Area_Id)->Name(), "[-]"));
  // With too few particles only the shortage hint shows. With enough, a home planet offers both
  // trading and battle, while a planet elsewhere offers battle and its own hint.
  setActive("AnchorRight/infoBox/btList/goTradingBt", isHome && !isShort);
  setActive("AnchorRight/infoBox/btList/battleRigBt", !isShort);
  setActive("AnchorRight/infoBox/tipsLab2", !isHome && !isShort);
  setActive("AnchorRight/infoBox/tipsLab", isShort);
  setText("AnchorRight/infoBox/tipsLab", Inter(text::TooLittleParticle));
  setSprite("AnchorLeft/planetImg", planetConfigVo->Pic);
  onTap("AnchorRight/infoBox/btList/goTradingBt", [this] { goTrading(); });
  onTap("AnchorRight/infoBox/btList/battleRigBt", [this] { battleTrading(); });
}

void ItemTradingWinPlanetList::goTrading() {
  auto* window = TradingWin::Instance.get();
  // The window is tested first because hasFreeShip is called on it, and that call also shows a tip
  // when no ship is free.
  if (!window || !window->hasFreeShip() || !window->nowCargo) return;
  // The planet comes from this row but the goods from the window's chosen row. The area can be the
  // player's own, since the button shows only for home planets.
  Net::send(send_team_atk_cargo{
      .atk_info = makeRef(proto_team_atk{
          .one2 = dataVo->id, .one3 = window->nowCargo->_goodsId, .map_area_id = Common::userVo->my_area_id})});
}

void ItemTradingWinPlanetList::battleTrading() {
  auto* window = TradingWin::Instance.get();
  if (!window || !window->hasFreeShip() || !window->nowCargo) return;
  // The battle's target is handed over through these shared values, so all of them are written
  // before the war window opens.
  Common::battleTypeClient = BattleType::Trading;
  Common::battleTradingGoodsId = window->nowCargo->_goodsId;
  Common::battleMapId = dataVo->id;
  Common::battleMapSortId = MapItemSort::Planet;
  Common::battleMapX = IncClass::showMapLocationX(static_cast<float>(dataVo->x));
  Common::battleMapY = IncClass::showMapLocationY(static_cast<float>(dataVo->y));
  Common::battleTUserName = planetConfigVo->Name();
  Common::battleAreaId = planetConfigVo->Map_Area_Id;
  openWindow(WinName::WarWin);
}

void TradingWin::created() {
  onTap("AnchorTopRight/addTradingRigBt", [this] { buyTradingRig(); });
}

void TradingWin::started() {
  setActive("AnchorTopRight/noTipsImg", false);
  // The text holds several tips parted by '|'. The first shows until goods are chosen, then
  // showPrice puts up the second if there is one.
  tipInfoArr = split(Inter(text::TradingTips), '|');
  setText("AnchorTopRight/tip", tipInfoArr.empty() ? "" : tipInfoArr.front());
  Net::send(send_get_cargo_info{});
}

void TradingWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_cargo_info& reply) { showData(reply); },
      [this](const recv_buy_cargo& reply) { buyBack(reply); },
      [this](const recv_ref_cargo_info& push) { coolDown(push); });
}

void TradingWin::showData(const recv_get_cargo_info& reply) {
  nowTradingRigNum = reply.now_cargo_rig_num;
  maxTradingRigNum = reply.max_cargo_rig_num;
  showShips();
  addRigNeedMoney = reply.add_cargo_need_money;
  // The planets must be stored before showPrice runs, as it looks up each price's planet in this
  // list.
  planetVos = present(reply.planet_list);
  const Handle<Node> list = get("AnchorTopLeft/tradingListBox/tradingGridBox/tradingList");
  for (const auto& goods : present(reply.cargo_list)) {
    const auto row = addRow<ItemTradingList>(list);
    // The row is named before it joins the list, so the size plus one numbers the rows from 1.
    row->node().setName(concat("ItemTradingList", cargoVos.size() + 1));
    row->initData(goods);
    cargoVos.push_back(row);
  }
  if (!cargoVos.empty()) showPrice(*cargoVos.front());
}

void TradingWin::showShips() {
  // The server counts ships in use, the label shows free ones: 1 in use of 4 reads "3/4".
  setText("AnchorTopRight/tradingRigNum", concat(maxTradingRigNum - nowTradingRigNum, "/", maxTradingRigNum));
}

// Also tells the player when no ship is free, so it suits a button press rather than a silent
// check.
bool TradingWin::hasFreeShip() const {
  if (nowTradingRigNum < maxTradingRigNum) return true;
  IncClass::tipTextWin(text::NoCargoShips);
  return false;
}

void TradingWin::showPrice(ItemTradingList& row) {
  // The old mark is cleared before the new one is set. When the same row is shown again, the
  // reverse order would leave it unmarked.
  if (nowCargo) nowCargo->choose(false);
  nowCargo = row;
  row.choose(true);
  if (tipInfoArr.size() > 1) setText("AnchorTopRight/tip", tipInfoArr[1]);
  const bool isCooling = row._refreshTime >= 1;
  // The notice covers two cases, goods still cooling down and goods without buyers; when both
  // hold, the cooling text wins.
  setActive("AnchorTopRight/noTipsImg", isCooling || row._priceList.empty());
  setText("AnchorTopRight/noTipsImg/tipsLab", Inter(isCooling ? text::GoodsCoolingDown : text::NoBuyers));
  const Handle<Node> list = get("AnchorTopRight/planetBox/planetGridBox/planetList");
  // Old rows are removed before the return below, so goods that are cooling down do not keep the
  // planets of the previous choice.
  list->destroyChildren();
  if (isCooling) return;
  row._priceList = orderPrices(row._priceList, Common::userVo->my_area_id);
  for (const auto& price : row._priceList) {
    // A price whose planet is not among the stored planets gets no row.
    const auto planet = planetVos.find([&](const auto& each) { return each->id == price->planet_id; });
    if (planet) addRow<ItemTradingWinPlanetList>(list, planet, price->game_money, price->is_buy);
  }
}

// Refreshes the chosen goods, whichever row's countdown ended; false does nothing.
void TradingWin::timerShowTradingBt(bool isShow) {
  if (isShow && nowCargo) showPrice(*nowCargo);
}

void TradingWin::buyTradingRig() {
  // The purchase is sent only once the player confirms the price shown.
  IncClass::confirmWin(Inter(text::AskBuyFreighter, addRigNeedMoney), {this, [] { Net::send(send_buy_cargo{}); }});
}

void TradingWin::buyBack(const recv_buy_cargo& reply) {
  // After a refused purchase the ship counts and the next price stay as they were.
  if (!IncClass::getBackResult(reply.result)) return;
  nowTradingRigNum = reply.now_cargo_rig_num;
  maxTradingRigNum = reply.max_cargo_rig_num;
  addRigNeedMoney = reply.add_cargo_need_money;
  showShips();
}

void TradingWin::coolDown(const recv_ref_cargo_info& push) {
  IncClass::tipTalkWin(text::TradeRunUnderWay);
  if (!push.goods_info) return;
  const auto row = cargoVos.find([&](const auto& each) { return each && each->_goodsId == push.goods_info->goods_id; });
  if (!row) return;
  row->_refreshTime = push.goods_info->ref_time;
  row->refreshTimer();
  // The planet list is redrawn only if these goods are the chosen ones; for other rows the
  // restarted countdown is enough.
  if (row == nowCargo) showPrice(*row);
}

}  // namespace pelundo
