/*
 * Sells three resources and keeps each box in step with the server's list. started asks for that
 * list, and getBuyResInfoList draws it through showEntry, which also stores the price that buy
 * later checks against the player's money. A purchase switches its button off; the button comes
 * back through buySuccess on a refusal, or through the fresh list that buySuccess requests after a
 * success. The kBoxes table ties a goods sort to its box and icon, and drives taps, drawing and
 * the effect alike.
 */
#include "shop/buy_res_win.h"

#include <algorithm>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/dialogs.h"
#include "app/hints.h"
#include "app/red_points.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "app/store.h"
#include "engine/tween.h"
#include "protocol/151_buy_resources.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "texts/shop/buy_res_win.h"
#include "ui/button.h"
#include "ui/sprite.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr float kBarSeconds = 0.5F;
constexpr float kEffectSeconds = 5.5F;
constexpr float kShakeDegrees = 5;
constexpr float kShakeSpeed = 5;

/// Where one resource is shown, and which price it keeps.
struct ResBox {
  int goodsSortId;
  std::string_view box;
  std::string_view icon;
};

constexpr ResBox kBoxes[] = {
    {GoodsSort::GameMoney, "AnchorCenter/boxList/gameMoneyBox", "ResourcesIcon2"},
    {GoodsSort::Metal, "AnchorCenter/boxList/metalBox", "ResourcesIcon3"},
    {GoodsSort::Particle, "AnchorCenter/boxList/particleBox", "ResourcesIcon4"},
};

// Gives null for a goods sort that has no box, so callers that take the sort from a reply must
// test the result.
const ResBox* boxOf(int goodsSortId) {
  const auto* found = std::ranges::find(kBoxes, goodsSortId, &ResBox::goodsSortId);
  return found == std::end(kBoxes) ? nullptr : found;
}

std::string buttonOf(const ResBox& box) { return concat(box.box, "/buyBt"); }

/// How full the critical counter is. The bar is full from `need_crit_num` - 1 purchases on, also when that is 0.
float critFill(const proto_res_info& entry) {
  // With need_crit_num 5 the bar counts to 4, so 2 purchases fill it to 0.5 and 4 or more to 1.
  // The early return for a need of 1 or 0 also keeps the division below from a zero or negative
  // divisor.
  const int full = entry.need_crit_num - 1;
  if (full <= 0) return 1;
  return std::clamp(static_cast<float>(entry.now_crit_num) / static_cast<float>(full), 0.0F, 1.0F);
}

/// The celebration of a purchase that came with a multiple.
class BuyResEffect final : public View {
 public:
  // buySuccess fills these fields after attaching the view and onStart reads them, so they must be
  // set before the view starts.
  int num = 0;
  int goodsSortId = 0;
  int resNum = 0;

 protected:
  void onStart() override {
    setSprite("multipleImg", concat("Reward_", num));
    if (const ResBox* box = boxOf(goodsSortId)) setSprite("getNumLab/icon", box->icon);
    setText("getNumLab", IncClass::showGrouped(resNum));
    node().destroyAfter(kEffectSeconds);
  }
};

}  // namespace

void BuyResWin::created() {
  // The sort is copied into the handler, so each button keeps its own one after the loop has moved
  // on.
  for (const ResBox& box : kBoxes) onTap(buttonOf(box), [this, sort = box.goodsSortId] { buy(sort); });
  onTap("AnchorCenter/resetBt", [this] { resetBuyTime(); });
}

void BuyResWin::started() {
  setActive("AnchorCenter/resetBt", false);
  for (const ResBox& box : kBoxes) setFill(concat(box.box, "/barImg"), 0);
  if (const ResBox* box = boxOf(buyResSortId)) IncClass::buttonTip(*get(buttonOf(*box)));
  Net::send(send_get_buy_res_info{});
}

void BuyResWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_buy_res& reply) { buySuccess(reply); },
      [this](const recv_get_buy_res_info& reply) { getBuyResInfoList(reply); });
}

void BuyResWin::closing() { IncClass::refreshStockWindows(); }

void BuyResWin::getBuyResInfoList(const recv_get_buy_res_info& reply) {
  setText("AnchorCenter/resetBt/btLab", Inter(text::ResetPurchasesLeft, reply.last_reset_num));
  get<Button>("AnchorCenter/resetBt")->setEnabled(reply.last_reset_num > 0);
  // Hidden before the loop because showEntry shows it again for an entry without a price; hiding
  // it afterwards would undo that.
  setActive("AnchorCenter/resetBt", false);
  // Each entry names its own box, so those that the list holds absent are left out.
  for (const auto& entry : present(reply.res_list)) showEntry(*entry);
}

void BuyResWin::showEntry(const proto_res_info& entry) {
  const ResBox* box = boxOf(entry.goods_sort_id);
  if (!box) return;
  // priceOf returns a reference, so this writes the very member that buy reads.
  priceOf(entry.goods_sort_id) = entry.price;
  auto* boxNode = get(box->box).get();
  const auto at = [&](std::string_view child) { return concat(box->box, "/", child); };
  const bool isOnSale = entry.price > 0;
  // The same threshold as the bar's: with need_crit_num 5 the box counts as full from 4 purchases
  // on.
  const bool isFull = entry.now_crit_num >= entry.need_crit_num - 1;

  setText(at("buyBt/needNumLab"), entry.price);
  const std::string base = IncClass::showGrouped(entry.base_res_num);
  setText(at("getNumLab"),
          entry.add_res_num == 0
              ? base
              : concat(base, colored(ColorType::Green, concat(" +", IncClass::showGrouped(entry.add_res_num)))));
  setText(at("rewardTimesLab"), concat(entry.now_crit_num, "/", entry.need_crit_num - 1));
  setActive(at("rewardTimesLab"), isOnSale);
  tween::fill(get<Sprite>(at("barImg")), critFill(entry), kBarSeconds);
  setActive(at("maxTipsImg"), isFull);
  get<Button>(at("buyBt"))->setEnabled(isOnSale);
  setActive(at("buyBt/needNumLab"), isOnSale);
  setActive(at("buyBt/noTips"), !isOnSale);

  Node& resBg = *boxNode->get("resBg");
  // A list arrives after each successful purchase, so a box that is already shaking is left alone
  // instead of starting over. One that is no longer full is also turned back to 0, since a stopped
  // tween can leave it tilted.
  if (!isFull) {
    tween::stop(resBg, TweenKind::Rotate);
    resBg.setRotation(0);
  } else if (!tween::isRunning(resBg, TweenKind::Rotate)) {
    // Starting at one end makes the swing span -5 to 5 degrees, with 1 / 5 = 0.2 passed as the
    // duration.
    resBg.setRotation(-kShakeDegrees);
    tween::rotate(resBg, kShakeDegrees, 1 / kShakeSpeed, {.ease = Ease::InOut, .repeat = Repeat::BackAndForth});
  }
  if (!isOnSale) setActive("AnchorCenter/resetBt", true);
}

// Any sort other than Metal and Particle falls through to needMoneyGame. showEntry therefore has
// to reject sorts without a box before it writes a price here.
int& BuyResWin::priceOf(int goodsSortId) {
  if (goodsSortId == GoodsSort::Metal) return needMoneyMetal;
  if (goodsSortId == GoodsSort::Particle) return needMoneyPartical;
  return needMoneyGame;
}

void BuyResWin::buy(int goodsSortId) {
  const int price = priceOf(goodsSortId);
  if (Common::userVo->money < price) return IncClass::tipBuyRmbWin(price);
  // Switched off before the request goes out, so a second tap cannot send another purchase while
  // the reply is awaited. boxOf cannot give null here, as buy is called only with sorts from
  // kBoxes.
  get<Button>(buttonOf(*boxOf(goodsSortId)))->setEnabled(false);
  Net::send(send_buy_res{.goods_sort_id = static_cast<std::int8_t>(goodsSortId)});
}

void BuyResWin::buySuccess(const recv_buy_res& reply) {
  if (!IncClass::getBackResult(reply.result)) {
    // A refused purchase leaves the resource as it was, so its button may be tried again.
    if (const ResBox* box = boxOf(reply.goods_sort_id)) {
      get<Button>(buttonOf(*box))->setEnabled(priceOf(box->goodsSortId) > 0);
    } else {
      // The reply names no known box, so the button that buy switched off cannot be told from the
      // others; each one gets its state back from its stored price.
      for (const ResBox& each : kBoxes) get<Button>(buttonOf(each))->setEnabled(priceOf(each.goodsSortId) > 0);
    }
    return;
  }
  if (reply.num > 1) {
    SoundAction::PlayUISound("openCardBox");
    auto effect = addTemplate("ItemBuyResWinGetTips", *get("AnchorCenter"))->attach<BuyResEffect>();
    effect->num = reply.num;
    effect->goodsSortId = reply.goods_sort_id;
    effect->resNum = reply.buy_num;
  }
  // The list that answers this brings the new price and counter, and through showEntry switches
  // the bought resource's button on again if it still has a price.
  Net::send(send_get_buy_res_info{});
}

void BuyResWin::resetBuyTime() {
  IncClass::confirmWin(Inter(text::ResetPurchasesAsk), {this, [] { Net::send(send_reset_buy_res{}); }});
}

}  // namespace pelundo
