// The two offers of the battle pass: its elite track for real money, and levels for gems.

#include "app/constants/goods.h"
#include "app/dialogs.h"
#include "app/goods_counts.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/time_formats.h"
#include "protocol/119_promotion.h"
#include "protocol/185_battle_pass.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_pay_info.h"
#include "protocol/proto_user_info.h"
#include "protocol/proto_war_order_goods_info.h"
#include "shop/battle_pass/battle_pass_win.h"
#include "tables/pay_game_config.h"
#include "tables/shop_config.h"
#include "tables/war_order_config.h"
#include "texts/shop/battle_pass.h"

namespace pelundo {
namespace {

// Fills the two purchase boxes of the window. The elite track takes a round trip: showbuyPassBox
// asks the server for the pay offers, and getBuyBattlePassInfo draws the box from the reply. The
// level box needs no request, since its offers come from the shop table and the current pass's exp
// per level. Neither box is drawn while no pass is loaded.
constexpr std::string_view kPassBox = "AnchorCenter/buyPassBox";
constexpr std::string_view kLvBox = "AnchorCenter/buyLvBox";
constexpr int kTopLevel = 100;
/// The shop rows that sell pass exp.
constexpr int kPassExpState = 1;
// The level boxes are numbered from 1 to 3, and matching shop rows past the third are left out.
constexpr int kLevelOffers = 3;

}  // namespace

void BattlePassWin::showbuyPassBox() { Net::send(send_get_buy_war_order_list{}); }

void BattlePassWin::getBuyBattlePassInfo(const recv_get_buy_war_order_list& reply) {
  if (!nowPassVo) return;
  const auto& pass = *nowPassVo;
  setActive(kPassBox, true);
  setText(concat(kPassBox, "/passNameLab"), war_order_config::GetObj(pass.war_order_id)->Name());
  setText(concat(kPassBox, "/endTimeLab"), IncClass::secondToDayTime(pass.last_time));
  setActive(concat(kPassBox, "/unlockTipsLab"), pass.lv < kTopLevel);
  const auto ship = topRewardShip(pass);
  // Without a ship in the top reward the picture and both names stay as they were.
  if (ship) {
    const Ref<Goods> goods = IncClass::getGoodsVo(ship);
    setSprite(concat(kPassBox, "/rigBigImg"), goods->bigPic);
    setText(concat(kPassBox, "/rigNameLab"), goods->name);
    setText(concat(kPassBox, "/rigTypeLab"), goods->rigTypeName);
  }
  // The first offer on the left, every later one on the right; those that the list holds absent are left out.
  const auto offers = present(reply.pay_list);
  for (int index = 0; index < offers.size(); ++index) {
    const int payGameId = offers[index]->pay_game_id;
    const std::string side = concat(kPassBox, index == 0 ? "/leftBox" : "/rightBox");
    setText(concat(side, "/payNameLab"), pay_game_config::GetObj(payGameId)->Name());
    setText(concat(side, "/buyBt/priceLab"), IncClass::getPrice(payGameId));
    // The id is captured by value, because the tap comes long after the loop has ended.
    onTap(concat(side, "/buyBt"), [payGameId] { IncClass::gotoPay(payGameId, 0); });
  }
}

void BattlePassWin::showBuyLvBox() {
  if (!nowPassVo) return;
  setActive(kLvBox, true);
  const auto& pass = *nowPassVo;
  const int upExp = war_order_config::GetObj(pass.war_order_id)->UpExp;
  int box = 0;
  for (const auto row : shop_config::GetList()) {
    if (row->State != kPassExpState) continue;
    if (++box > kLevelOffers) break;
    const std::string at = concat(kLvBox, "/buyBox", box);
    // Only whole levels count: 1000 exp at 300 a level makes 3. A pass with 0 exp per level shows
    // 0 levels instead of dividing by zero.
    const int levels = upExp == 0 ? 0 : row->Num / upExp;
    setText(concat(at, "/lvNumLab"), levels);
    setText(concat(at, "/nowLvLab"), Inter(text::PassLevelNow, pass.lv));
    // The promised level stops at the top: from level 98, five more levels show 100.
    setText(concat(at, "/nextLvLab"), Inter(text::PassLevelThen, std::min(kTopLevel, pass.lv + levels)));
    setText(concat(at, "/buyBt/priceLab"), row->Price);
    // Id and price are copied from the same row as the label, so the sum checked and asked about
    // is the sum shown.
    onTap(concat(at, "/buyBt"), [this, id = row->Id, price = row->Price] { sendBuyLv(id, price); });
  }
}

void BattlePassWin::sendBuyLv(int shopId, int price) {
  // Having exactly the price is enough; with less, the player gets the gem purchase tip and no
  // order is sent.
  if (Common::userVo->money < price) return IncClass::tipBuyRmbWin(price);
  IncClass::confirmWin(Inter(text::BuyForGemsAsk, price),
                       {this, [shopId] { Net::send(send_buy_shop{.id = shopId, .num = 1}); }});
}

}  // namespace pelundo
