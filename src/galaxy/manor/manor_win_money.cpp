// What a held planet earns: the lord's yields, the planet funds that the lord buys and the officers fill from the
// guild funds, and the planet shop.

#include "app/amounts.h"
#include "app/colors.h"
#include "app/common.h"
#include "app/constants/goods.h"
#include "app/contracts/base.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/item_goods.h"
#include "app/navigation.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/tips.h"
#include "galaxy/manor/manor_win.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "texts/base/base.h"
#include "texts/galaxy/manor.h"
#include "texts/results/planets.h"
#include "ui/label.h"
#include "ui/slider.h"

namespace pelundo {
namespace {

constexpr std::string_view kMoneyBox = "AnchorCenter/transferMoneyBox";
constexpr std::string_view kShopBox = "AnchorCenter/shopBox";
constexpr std::string_view kShopList = "AnchorCenter/shopBox/shopListBox/shopGridBox/shopList";

/// A yield box: its goods sort, its sound, the storage that must hold it and the way to enlarge that storage.
struct Yield {
  std::string_view box;
  int goodsSort;
  std::string_view sound;
  int textId;
  // Passed to Common::autoOpenBuildId when the yield does not fit, so that the city window is
  // opened for this building.
  int buildId;
};

constexpr Yield kYields[] = {
    {"gameMoneyBox", GoodsSort::GameMoney, "pickGameMoney", text::CreditStoreFull, 17},
    {"metalBox", GoodsSort::Metal, "pickMetal", text::MetalStoreFull, 10},
    {"particleBox", GoodsSort::Particle, "pickParticle", text::ParticleStoreFull, 11},
};

// Particle storage is the default case, so this fits only the three sorts in kYields. A fourth
// yield needs its own case, or it would be measured against the particle limit.
int storageOf(int goodsSort) {
  const proto_user_info& player = *Common::userVo;
  switch (goodsSort) {
    case GoodsSort::GameMoney: return player.game_money_max;
    case GoodsSort::Metal: return player.metal_max;
    default: return player.particle_max;
  }
}

}  // namespace

// A sort may occur in several entries, so they are added up, and null entries are skipped. Metal
// entries of 300 and 200 give 500; a sort without entries gives 0.
int wageOf(const proto_planet_info& planet, int goodsSort) {
  int sum = 0;
  for (const auto& entry : planet.goods_list_wage) {
    if (entry && entry->goods_sort_id == goodsSort) sum += entry->num;
  }
  return sum;
}

// Fills a shop row and colours its price. The colour depends on the window's nowAllowManorMoney,
// so that must be set before the rows are built, as getShopList does.
void ItemManorWinShopList::initData(Ref<proto_goods_info> entry) {
  dataVo = entry;
  goodsVo = IncClass::getGoodsVo(entry);
  const auto icon = get("itemGoods")->ensure<ItemGoods>();
  icon->initData(goodsVo);
  icon->hideNum();
  setText("goodsName", goodsVo->name);
  const auto* window = ManorWin::Instance.get();
  const int price = entry->need_game_money;
  // Either limit alone turns the price red: at a price of 500, an allowance of 400 is too little
  // even with planet funds of 900. A price equal to both limits is still affordable.
  const bool isShort =
      window && (window->nowAllowManorMoney < price || (window->nowVo && window->nowVo->league_money < price));
  const Handle<Label> cost = get<Label>("buyBt/needNumLab");
  cost->setText(IncClass::showGrouped(price));
  cost->setColor(isShort ? ColorType::RedColor : ColorType::NoColor);
  onTap("buyBt", [this] { buyItem(); });
}

// Tests both limits again at the tap, since they may have changed after the price was coloured. If
// both fall short, the tip is about the allowance. Nothing is deducted here; buyItemBack takes the
// new total from the answer.
void ItemManorWinShopList::buyItem() {
  auto* window = ManorWin::Instance.get();
  if (!window || !window->nowVo) return;
  const int price = dataVo->need_game_money;
  if (window->nowAllowManorMoney < price) return IncClass::tipTextWin(text::PlanetShopAllowance);
  if (window->nowVo->league_money < price) return IncClass::tipTextWin(text::PlanetMoneyShort);
  Net::send(send_planet_buy_goods{.planet_id = window->nowVo->id, .planet_goods_id = dataVo->id});
}

void ManorWin::bindMoney() {
  // The handler keeps just the goods sort, and pickUp finds the matching entry of kYields by it.
  for (const Yield& yield : kYields) {
    const int sort = yield.goodsSort;
    onClick(concat("AnchorCenter/starBox/", yield.box, "/pickUpBox"), [this, sort] { pickUp(sort); });
  }
  onTap("AnchorCenter/infoBox/moneyLab/addBt", [this] { buyMoney(); });
  onTap("AnchorCenter/adminBox/transferMoneyBt", [this] { showTransferMoneyBox(); });
  const Handle<Slider> slider = get(concat(kMoneyBox, "/barImg"))->component<Slider>();
  slider->onChange = {this, [this, slider] { onSetTransferMoneyChange(slider->value()); }};
  onTap(concat(kMoneyBox, "/confirmBt"), [this] { sendTransferMoney(); });
  onTap("AnchorCenter/adminBox/purchaseBt", [this] { showShopBox(); });
}

// Needs nowVo to be set. A yield shows only to the lord himself and only when there is something
// to collect, so an empty one leaves no box to tap.
void ManorWin::showYields() {
  const bool isLord = nowVo->user_id == Common::userId;
  for (const Yield& yield : kYields) {
    const int sum = wageOf(*nowVo, yield.goodsSort);
    const std::string box = concat("AnchorCenter/starBox/", yield.box);
    setActive(box, isLord && sum > 0);
    setText(concat(box, "/pickUpBox/pickUpNum"), IncClass::showGrouped(sum));
  }
}

// goodsSort must be one from kYields, because the search result is used without a test for a miss.
void ManorWin::pickUp(int goodsSort) {
  const Yield& yield = *std::find_if(std::begin(kYields), std::end(kYields),
                                     [&](const Yield& each) { return each.goodsSort == goodsSort; });
  SoundAction::PlayUISound(yield.sound);
  if (!hasPlanet()) return;
  const int amount = wageOf(*nowVo, goodsSort);
  // An amount equal to the limit still passes: with a limit of 1000, a yield of 1000 is requested,
  // while 1001 leads to the question about enlarging the storage.
  if (storageOf(goodsSort) < amount) {
    const int buildId = yield.buildId;
    IncClass::confirmWin(Inter(yield.textId), {this, [this, buildId] {
                                                 // These three are set before autoOpenWin is called,
                                                 // so the target window, the building and the button
                                                 // hint are already in place when it runs.
                                                 Common::autoOpenWin = WinName::CityWin;
                                                 Common::autoOpenBuildId = buildId;
                                                 Common::isTipBuildUpButton = true;
                                                 IncClass::autoOpenWin();
                                                 closeWin();
                                               }});
    return;
  }
  Net::send(send_receive_planet_day{.planet_id = nowVo->id, .goods_sort_id = goodsSort});
  // Hidden without waiting for the answer, so a second tap cannot ask for the same yield again in
  // the meantime.
  setActive(concat("AnchorCenter/starBox/", yield.box), false);
}

// Needs buyMoneyVo to be set. The question ends with the purchases left: with 2 of 5 made it says
// 3, and at 5 of 5 only the tip appears.
void ManorWin::buyMoney() {
  if (buyMoneyVo->now_num >= buyMoneyVo->max_num) return IncClass::tipTextWin(text::PlanetFundsBoughtOut);
  IncClass::confirmWin(
      Inter(text::BuyPlanetFundsAsk, IncClass::showGrouped(buyMoneyVo->need_money),
            IncClass::showGrouped(buyMoneyVo->have_league_money), buyMoneyVo->max_num - buyMoneyVo->now_num),
      {this, [this] {
         // The planet is tested here rather than before the question, because it may be gone by
         // the time the player confirms.
         if (hasPlanet()) Net::send(send_buy_planet_money{.planet_id = nowVo->id});
       }});
}

void ManorWin::showTransferMoneyBox() {
  setActive(kMoneyBox, true);
  get(concat(kMoneyBox, "/barImg"))->component<Slider>()->setValue(0);
  // Called directly so that the labels and nowTransferMoneyNum are right even if the slider
  // already stood at 0 and reports no change.
  onSetTransferMoneyChange(0);
}

// Takes the slider's value as a share of the guild funds and previews both balances. At 0.25 of
// 1001 the cast cuts 250.25 to 250, leaving 751 to the guild; the planet's side gains the same
// 250. Without a planet its balance counts as 0.
void ManorWin::onSetTransferMoneyChange(float value) {
  nowTransferMoneyNum = static_cast<int>(value * static_cast<float>(nowMyLeagueMoney));
  setText(concat(kMoneyBox, "/leagueBox/nowNumLab"), IncClass::showGrouped(nowMyLeagueMoney - nowTransferMoneyNum));
  setText(concat(kMoneyBox, "/leagueBox/outNumLab"), concat("-", IncClass::showGrouped(nowTransferMoneyNum)));
  setText(concat(kMoneyBox, "/manorBox/nowNumLab"),
          IncClass::showGrouped((hasPlanet() ? nowVo->league_money : 0) + nowTransferMoneyNum));
  setText(concat(kMoneyBox, "/manorBox/intoNumLab"), concat("+", IncClass::showGrouped(nowTransferMoneyNum)));
}

void ManorWin::sendTransferMoney() {
  if (!hasPlanet() || nowTransferMoneyNum == 0) return;
  Net::send(send_send_planet_money{.planet_id = nowVo->id, .money = nowTransferMoneyNum});
  // Cleared after sending, so another confirm before the slider is moved again returns at the test
  // above and sends nothing.
  nowTransferMoneyNum = 0;
  setActive(kMoneyBox, false);
}

void ManorWin::showShopBox() {
  if (hasPlanet()) Net::send(send_planet_shop_list{.planet_id = nowVo->id});
}

void ManorWin::getShopList(const recv_planet_shop_list& reply) {
  // The maximum is kept because later purchase answers carry only the sum spent. With 10000
  // allowed and 2500 spent, 7500 remains, and the rows built below colour their prices by it.
  maxAllowManorMoney = reply.max_buy_money;
  nowAllowManorMoney = reply.max_buy_money - reply.now_buy_money;
  setActive(kShopBox, true);
  Node& list = *get(kShopList);
  list.destroyChildren();
  for (const auto& entry : present(reply.goods_list)) {
    // The camp's own offer has its place above the list.
    if (entry->is_camp) {
      get(concat(kShopBox, "/itemGoods"))->ensure<ItemGoods>()->initData(entry);
      continue;
    }
    addRow<ItemManorWinShopList>(list, entry);
  }
  refreshData();
}

void ManorWin::buyItemBack(const recv_planet_buy_goods& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  IncClass::tipTextWin(text::BoughtForPlanet);
  // Worked out from the answer's total instead of taking off one price, so the allowance stays in
  // step with the server even when several purchases overlap.
  nowAllowManorMoney = maxAllowManorMoney - reply.now_buy_money;
  refreshData();
}

}  // namespace pelundo
