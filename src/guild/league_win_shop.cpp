// The guild shop, the guild's planets and the move of the player's base to the leader, in the guild window.

#include "app/amounts.h"
#include "app/colors.h"
#include "app/common.h"
#include "app/constants/goods.h"
#include "app/constants/guild.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/galaxy.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/goods_counts.h"
#include "app/item_goods.h"
#include "app/map_location.h"
#include "app/names.h"
#include "app/names/app.h"
#include "app/navigation.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/tips.h"
#include "app/windows.h"
#include "guild/league_win.h"
#include "protocol/127_bag.h"
#include "protocol/present.h"
#include "protocol/proto_planet_info.h"
#include "tables/eff_config.h"
#include "tables/map_area_config.h"
#include "tables/planet_config.h"
#include "texts/guild/league_shop.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

using Common::userVo;

// Handles buying from the guild shop, listing the guild's planets and moving the base to the
// leader. A shop reply fills rows matched by entry id; a tap on a row makes it the current one,
// and the amount steps and the purchase then work on that row together with the guild record.
// Prices are paid from the player's honour or the guild's funds, and this decides which balance is
// compared, which button is shown and which message is sent. The rows of the shop and of the
// planets are drawn when the server's answer arrives, not on the tap.
constexpr std::string_view kShopGrid = "shopBox/shopListBox/shopGridBox/shopList";
constexpr std::string_view kBuyBox = "shopBox/buyInfoBox";
constexpr std::string_view kAmount = "shopBox/buyInfoBox/inputNum";
constexpr std::string_view kManorGrid = "manorBox/manorListBox/manorListGridBox/manorList";
/// The most that one request can carry.
constexpr int kLargestAmount = 32767;
constexpr int kPaidInHonor = GoodsSort::LeagueHonor;
// An entry priced in neither of the two sorts gets no active button in its row, and buyItem sends
// nothing for it.
constexpr int kPaidInFunds = 15;

bool hasPower(int power) { return IncClass::checkLeaguePower(userVo->guild_post, power, false); }

Ref<Goods> beacon() { return IncClass::getGoodsVo(GoodsSort::Item, GoodsIdEum::LeagueMoveCity); }

std::string areaName(int areaId) {
  const auto area = map_area_config::find(areaId);
  return area ? area->Name() : std::string();
}

/// What the player may spend on an entry: the own honour, or the guild's funds.
std::int64_t balanceFor(const proto_shop_info& entry, const proto_user_guild_info& guild) {
  // Every sort other than honour is weighed against the guild's funds. The result is 64 bits wide,
  // like the costs it is compared with.
  return entry.price_goods_sort == kPaidInHonor ? userVo->guild_honor : guild.now_league_money;
}

}  // namespace

void LeagueWin::bindShop() {
  onTap("AnchorRight/funList/shopBt", [this] { showLeagueShop(); });
  // Plus and minus share addNum, which also keeps the limits, so neither button needs a check of
  // its own.
  onClick("shopBox/buyInfoBox/addBt", [this] { addNum(1); });
  onClick("shopBox/buyInfoBox/reduceBt", [this] { addNum(-1); });
  onTap("shopBox/buyInfoBox/buyMoneyBt", [this] { buyItem(); });
  onClick("shopBox/buyInfoBox/clickBox", [this] { setActive(kBuyBox, false); });
  onTap("AnchorRight/funList/manorBt", [this] { openManorWin(); });
  onTap("AnchorLeft/mainInfoBox/infoList/infoBox1/transportBt", [this] { sendTransport(); });
}

void LeagueWin::showLeagueShop() {
  setActive("shopBox", true);
  // A buy box left open from an earlier visit would still show an entry whose row is about to be
  // cleared.
  setActive(kBuyBox, false);
  Net::send(send_get_exchange_list{});
  get(kShopGrid)->destroyChildren();
}

void LeagueWin::getShopList(const recv_get_exchange_list& reply) {
  refreshData();
  setActive("shopBox/nowLeagueHonor", true);
  setActive("shopBox/nowLeagueMoney", hasPower(LeaguePower::Shop_Buff));
  auto grid = get(kShopGrid);
  // Entries that the list holds absent, or that come without their goods, are left out.
  for (const auto& entry : present(reply.shop_list)) {
    if (!entry->goods_info) continue;
    const bool isPaidByGuild = entry->price_goods_sort == kPaidInFunds;
    // Entries paid by the guild are left out for players who may not spend its funds, so such a
    // player has no row to tap.
    if (isPaidByGuild && !hasPower(LeaguePower::Shop_Buff)) continue;
    // Looked up again for every entry, so rows added earlier in this loop are found too. An id
    // that comes twice fills one row twice instead of making two.
    const auto rows = rowsOf<ItemLeagueWinShopList>(*grid);
    Handle<ItemLeagueWinShopList> row;
    for (const auto& each : rows) {
      if (each->dataVo && each->dataVo->id == entry->id) row = each;
    }
    if (!row) row = addTemplate("ItemLeagueWinShopList", *grid)->attach<ItemLeagueWinShopList>();
    row->initData(entry);
    // Each such row goes to the very front, so several of them end in reverse order: A followed by
    // B in the reply shows as B, A, and then the entries for honour.
    if (isPaidByGuild) row->node().setSiblingIndex(0);
  }
  get<ScrollView>("shopBox/shopListBox/shopGridBox")->scrollToStart();
}

void LeagueWin::showBuyInfo(ItemLeagueWinShopList& row) {
  // Must be set before addNum is called below, which works on the current row.
  nowShopItem = Handle<ItemLeagueWinShopList>(row);
  setActive(kBuyBox, true);
  const auto& entry = *row.dataVo;
  get("shopBox/buyInfoBox/itemGoods")->ensure<ItemGoods>()->initData(row.goodsVo);
  // The box names what it sells, as the row does.
  setText("shopBox/buyInfoBox/nameLab", IncClass::rankColor(row.goodsVo->name, row.goodsVo->rank));
  const bool isHonor = entry.price_goods_sort == kPaidInHonor;
  setActive("shopBox/buyInfoBox/buyMoneyBt/leagueHonorIcon", isHonor);
  setActive("shopBox/buyInfoBox/buyMoneyBt/exchangeLabel", isHonor);
  setActive("shopBox/buyInfoBox/buyMoneyBt/leagueMoneyIcon", !isHonor);
  setActive("shopBox/buyInfoBox/buyMoneyBt/buyLabel", !isHonor);
  // The box is titled with the act that its button does: an exchange for honour, a purchase for the guild's funds.
  setText("shopBox/buyInfoBox/titleLab",
          get<Label>(isHonor ? "shopBox/buyInfoBox/buyMoneyBt/exchangeLabel" : "shopBox/buyInfoBox/buyMoneyBt/buyLabel")
              ->text());
  setText("shopBox/buyInfoBox/buyMoneyBt/costMoney", IncClass::showGrouped(entry.price));
  setText("shopBox/buyInfoBox/goodsExplain", Inter(text::ShopStockLeft, entry.num));
  setText("shopBox/buyInfoBox/goodsInfo", row.goodsVo->info);
  // Starting from 0, the step of 1 gives an amount of 1 and writes its cost in the right colour.
  // Without a guild record addNum returns at once, the field stays at 0 and buyItem refuses as
  // well.
  get<Input>(kAmount)->setText("0");
  addNum(1);
  // For an effect the two step buttons are hidden, leaving the amount at the 1 just set.
  const bool isEffect = entry.goods_info->goods_sort_id == GoodsSort::Eff;
  setActive("shopBox/buyInfoBox/addBt", !isEffect);
  setActive("shopBox/buyInfoBox/reduceBt", !isEffect);
}

/// The amount keeps to 1 and what the stock and one request allow, and its cost is counted without overflowing.
void LeagueWin::addNum(int step) {
  if (!nowShopItem || !myLeagueInfoVo) return;
  const auto& entry = *nowShopItem->dataVo;
  // The field is the only place where the amount is kept, so a typed number is taken up at the
  // next step. Text that is no number counts as 0.
  const std::int64_t typed = tryParseLong(get<Input>(kAmount)->text()).value_or(0);
  const std::int64_t most = std::min<std::int64_t>(entry.num, kLargestAmount);
  // With a stock of 5, a typed 9 and a step of -1, 8 is cut to 5. An empty field and -1 give -1,
  // which is raised to 1. The lower bound is applied last, so a stock of 0 also shows 1; buyItem
  // then refuses it.
  const std::int64_t amount = std::max<std::int64_t>(1, std::min(typed + step, most));
  // Multiplied in 64 bits: 32767 pieces at 100000 cost 3,276,700,000, which a 32-bit integer could
  // not hold.
  const std::int64_t cost = amount * entry.price;
  const bool isShort = balanceFor(entry, *myLeagueInfoVo) < cost;
  const std::string written = IncClass::showGrouped(cost);
  setText("shopBox/buyInfoBox/buyMoneyBt/costMoney", isShort ? colored(ColorType::LackingOnAmber, written) : written);
  get<Input>(kAmount)->setText(toText(amount));
}

void LeagueWin::buyItem() {
  if (!nowShopItem || !myLeagueInfoVo) return;
  const auto& entry = *nowShopItem->dataVo;
  // Read afresh, because the player may have typed since the last step and addNum has then not
  // limited the number.
  const std::int64_t amount = tryParseLong(get<Input>(kAmount)->text()).value_or(0);
  if (amount < 1) return IncClass::tipTextWin(Inter(text::ShopAmountNeeded));
  // The stock may exceed what one request carries, so both limits are tested. This also keeps the
  // amount within 16 bits for the cast further down.
  if (entry.num < amount || amount > kLargestAmount) return IncClass::tipTextWin(Inter(text::ShopNotEnoughStock));
  const std::int64_t cost = amount * entry.price;
  const bool isHonor = entry.price_goods_sort == kPaidInHonor;
  // Spending the guild's funds needs the power at the moment of buying; paying with one's own
  // honour needs none.
  if (nowShopItem->isPaidByGuild() && !IncClass::checkLeaguePower(userVo->guild_post, LeaguePower::Shop_Buff, true)) {
    return;
  }
  if (balanceFor(entry, *myLeagueInfoVo) < cost) {
    return IncClass::tipTextWin(Inter(isHonor ? text::ShopNotEnoughHonor : text::ShopNotEnoughFunds));
  }
  // Closed only after every check has passed, so a refused purchase leaves the box open for
  // another amount.
  setActive(kBuyBox, false);
  const auto num = static_cast<std::int16_t>(amount);
  if (isHonor) {
    Net::send(send_guild_exchange_goods{.id = entry.id, .num = num});
  } else if (entry.price_goods_sort == kPaidInFunds) {
    Net::send(send_guild_buy_shop{.id = entry.id, .num = num});
  }
}

// Brings one row up to date with its new stock, for instance to show it as sold out. Rows are
// found by entry id, and the others stay untouched.
void LeagueWin::refreshShopRow(int result, const Ref<proto_shop_info>& entry) {
  // An answer without the entry's goods leaves its row as it was.
  if (!IncClass::getBackResult(result) || !entry || !entry->goods_info) return;
  for (const auto& row : rowsOf<ItemLeagueWinShopList>(get(kShopGrid))) {
    if (row->dataVo->id == entry->id) row->initData(entry);
  }
}

void LeagueWin::openManorWin() {
  // With a camp, the box opens once the list has come, in getManorList. Without one there is no
  // request, and the player is taken from the guild window to the map.
  if (userVo->world_camp_id != 0) return Net::send(send_get_guild_planet_list{});
  closeWin();
  openWindow(WinName::CivilizationMapWin);
  Common::autoOpenMapType = 1;
}

void LeagueWin::getManorList(const recv_get_guild_planet_list& reply) {
  setActive("manorBox", true);
  auto grid = get(kManorGrid);
  grid->destroyChildren();
  const std::int64_t guildId = userVo->short_guild_info->guild_id;
  // Planets that the list holds absent are left out, as are those of no guild.
  for (const auto& planet : present(reply.planet_list)) {
    // A planet may come without a guild, so the reference is tested before the id is read through
    // it.
    if (static_cast<const Ref<proto_short_guild_info>&>(planet->short_guild_info) &&
        planet->short_guild_info->guild_id == guildId) {
      addRow<ItemLeagueWinManorList>(grid, planet);
    }
  }
  // Judged by the rows made, not by the reply: a list holding just other guilds' planets shows the
  // note too.
  setActive("manorBox/noTipsLab", grid->children().empty());
}

void LeagueWin::sendTransport() {
  // Nothing is asked and no beacon is spent when the base already lies in the leader's area.
  if (userVo->my_area_id == leaderMapAreaId) return IncClass::tipTextWin(Inter(text::AlreadyByLeader));
  IncClass::confirmWin(Inter(text::MoveToLeaderAsk, beacon()->name, areaName(leaderMapAreaId)),
                       {this, [this] { useItem(); }});
}

/// Waits for the question to have gone, then uses a beacon, or offers to buy one.
void LeagueWin::useItem() {
  // Looks again every 0.2 seconds while the question is open, and the steps below run on the first
  // call that finds it closed.
  if (Windows::isOpen(WinName::ConfirmWin)) return after("useItemTimer", 0.2F, [this] { useItem(); });
  // Fetched after the wait, so the count tested below is not one taken before the question was
  // answered.
  const auto item = beacon();
  const auto send = [item] {
    Net::send(send_use_goods{.goods_id = static_cast<std::int16_t>(item->goodsId), .num = 1});
  };
  // With a beacon in stock it is used directly; otherwise the same send is handed to buyAndUse.
  if (item->nowNum != 0) return send();
  IncClass::buyAndUse(*item, {this, send});
}

// The rows.

bool ItemLeagueWinShopList::isPaidByGuild() const { return dataVo->price_goods_sort == kPaidInFunds; }

void ItemLeagueWinShopList::initData(Ref<proto_shop_info> entry) {
  dataVo = std::move(entry);
  const auto& data = *dataVo;
  // The entry must have its goods here; getShopList and refreshShopRow both turn away entries
  // without them.
  goodsVo = IncClass::getGoodsVo(data.goods_info);
  goodsVo->num = data.num;
  const auto icon = get("itemGoods")->ensure<ItemGoods>();
  if (isPaidByGuild()) {
    // The effect's name replaces that of the goods before the icon and the label are filled.
    // showBuyInfo takes its name from the same goodsVo, so the box and the row agree.
    if (const auto effect = eff_config::find(data.goods_info->goods_id)) goodsVo->name = effect->Name();
    goodsVo->goodsBg = "goodsBg_2_5";
    icon->removeEvent();
  }
  icon->initData(goodsVo);
  icon->showTheNum();
  setText("goodsName", IncClass::rankColor(goodsVo->name, goodsVo->rank));
  const bool isHonor = data.price_goods_sort == kPaidInHonor;
  const auto* guild = LeagueWin::Instance ? LeagueWin::Instance->myLeagueInfoVo.get() : nullptr;
  // Without a guild record the balance counts as 0, so any price above 0 is written in red.
  const std::int64_t balance = guild ? balanceFor(data, *guild) : 0;
  const bool isSoldOut = data.num == 0;
  // At most one of the two buttons shows, by the way of paying, and at a stock of 0 neither does.
  setActive("exchangeBt", isHonor && !isSoldOut);
  setActive("buyBt", data.price_goods_sort == kPaidInFunds && !isSoldOut);
  auto price = get<Label>(isHonor ? "exchangeBt/costLeagueHonor" : "buyBt/costLeagueMoney");
  price->setText(IncClass::showGrouped(data.price));
  // Compares the price of one piece: 250 against a price of 300 gives red. The cost of a larger
  // amount is judged in addNum.
  price->setColor(balance < data.price ? ColorType::RedColor : ColorType::NoColor);
  setActive("soldOutLab", isSoldOut);
  for (const std::string_view button : {"buyBt", "exchangeBt"}) {
    onClick(button, [this] {
      if (LeagueWin::Instance) LeagueWin::Instance->showBuyInfo(*this);
    });
  }
}

void ItemLeagueWinManorList::initData(Ref<proto_planet_info> planet) {
  dataVo = std::move(planet);
  const auto& data = *dataVo;
  const auto row = planet_config::GetObj(data.id);
  setSprite("starImg", row->Pic);
  setText("nameLab", concat(areaName(row->Map_Area_Id), "-", row->Name()));
  setText("gloryLab", Inter(text::PlanetGlory, IncClass::showGrouped(data.glory)));
  // A user id of 0 marks a planet without a lord, so no name is read for it.
  setText("leaderLab", data.user_id == 0 ? Inter(text::PlanetNoLord) : IncClass::getUserName(data.short_user_name));
  setText("positionLab",
          concat("[u]", IncClass::showMapLocationX(data.x), ",", IncClass::showMapLocationY(data.y), "[/u]"));
  setActive("redPoint", data.shop_task_num > 0);
  // Copied out so that the handler keeps the id itself and need not reach back into the row or its
  // data.
  const int planetId = data.id;
  onTap("", [planetId] {
    // Set before the window opens, in the same order as doLeave does it for a title holder's
    // planet.
    Common::autoOpenManorPlanetId = planetId;
    openWindow(WinName::ManorWin);
    if (LeagueWin::Instance) LeagueWin::Instance->setActive("manorBox", false);
  });
  // Area and coordinates are captured by value, so the tap goes to the place that the label showed
  // when the row was filled.
  onTap("positionLab", [areaId = row->Map_Area_Id, x = data.x, y = data.y] {
    IncClass::gotoMoveToMap(areaId, x, y);
    if (LeagueWin::Instance) LeagueWin::Instance->closeWin();
  });
}

}  // namespace pelundo
