/*
 * Draws the VIP window with its page for each level, and the popups for daily exp and for a new
 * level. The server's info reply fills the page list and the player's own level, after which
 * paging works from that stored list without further requests. The level being looked at is kept
 * apart from the player's own, and comparing the two decides what is locked, greyed or ready to
 * take. Claiming a free gift updates the stored page, while claiming daily exp asks for the whole
 * info again.
 */
#include "shop/vip/vip_win.h"

#include "app/amounts.h"
#include "app/goods_counts.h"
#include "app/item_goods.h"
#include "app/names.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/text_utils.h"
#include "protocol/130_vip.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "protocol/proto_vip_info.h"
#include "support/log.h"
#include "support/numbers.h"
#include "tables/vip_eff_config.h"
#include "tables/vip_function_config.h"
#include "texts/modes/raid.h"
#include "texts/shop/promotion.h"
#include "texts/shop/vip.h"
#include "texts/social/mailbox.h"
#include "ui/button.h"
#include "ui/sprite.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr float kBarSeconds = 0.5F;
// Opens a colour tag, which showPerks closes with "[-]".
constexpr std::string_view kGreyed = "[7991a3]";

/// The bar of a level's exp, as a fill and as "done/needed".
void showVipBar(View& view, std::string_view bar, std::string_view label, int exp, int vipLv, int next) {
  const int base = vipBase(vipLv);
  tween::fill(*view.get<Sprite>(bar), ratio(exp - base, next - base), kBarSeconds);
  view.setText(label, IncClass::showGroupedOf(exp - base, next - base));
}

}  // namespace

// A level that the table does not hold also gives 0, so its bar would count from the very
// beginning.
int vipBase(int vipLv) {
  if (vipLv < 1) return 0;
  const auto row = vip_function_config::findFirst([&](const auto& each) { return each.VipLv == vipLv; });
  return row ? row->Exp : 0;
}

// The VIP window.

void VipWin::created() {
  onTap("AnchorCenter/freeGetBt", [this] { pickGift(); });
  onTap("AnchorCenter/buyBt", [this] { buyGift(); });
  onTap("AnchorCenter/prevVipBt", [this] {
    // The limits match those by which drawPage hides the arrows, so lookVipLv stays between 0 and
    // maxLv when paging.
    if (lookVipLv > 0) showVipInfo(lookVipLv - 1);
  });
  onTap("AnchorCenter/nextVipBt", [this] {
    if (lookVipLv < maxLv) showVipInfo(lookVipLv + 1);
  });
  onTap("AnchorCenter/getBt", [this] { pickVipExp(); });
}

void VipWin::started() {
  // The daily button stays hidden until the reply tells whether today's exp was taken, and the bar
  // starts empty so that it grows to its value.
  setActive("AnchorCenter/getBt", false);
  setFill("AnchorCenter/vipExpPro", 0);
  Net::send(send_get_vip_info{});
}

void VipWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_vip_info& reply) { getVipInfo(reply); },
      [this](const recv_re_vip_goods& reply) { pickGiftBack(reply); },
      [this](const recv_get_day_vip& reply) { loginGetVipExp(reply); });
}

// Runs on opening and again after the daily exp is claimed, and each time returns the view to the
// player's own level.
void VipWin::getVipInfo(const recv_get_vip_info& reply) {
  nowVipLv = reply.vip_lv;
  lookVipLv = reply.vip_lv;
  setSprite("AnchorCenter/vipIconImg", IncClass::getVipIcon(nowVipLv));
  setActive("AnchorCenter/getBt", true);
  isGetVipExp = reply.is_receive_day_vip;
  setOn("AnchorCenter/getBt", isGetVipExp);
  setText("AnchorCenter/getBt/dayLab", Inter(text::VipLoginDaysLong, reply.login_day));
  setText("AnchorCenter/getBt/nextExpLab", Inter(text::VipNextDayExp, reply.next_day_vip_exp));
  // Pages and goods that the lists hold absent are left out.
  vipList = present(reply.vip_list);
  for (const auto& page : vipList) page->goods_list = present(page->goods_list);
  maxLv = 0;
  // The top level comes from the config table, not from the pages that the server sent.
  for (const auto row : vip_function_config::GetList()) maxLv = std::max(maxLv, row->VipLv);
  setText("AnchorCenter/prevVipLab", IncClass::getVipTitle(nowVipLv));
  // The exp needed for the next level is on that level's page. When there is no such page, as at
  // the top level, the bar and its label are left as they were.
  if (const auto next = pageOf(nowVipLv + 1)) {
    showVipBar(*this, "AnchorCenter/vipExpPro", "AnchorCenter/vipExp", reply.vip_exp, nowVipLv, next->need_vip_exp);
  }
  // Overrides the switch-on above: at the top level there is no daily exp to collect.
  if (nowVipLv >= maxLv) setActive("AnchorCenter/getBt", false);
  // Comes last because drawing a page reads vipList, maxLv and nowVipLv, which are all set above.
  showVipInfo(nowVipLv);
}

// Empty when the server's list has no page for that level.
Ref<proto_vip_info> VipWin::pageOf(int vipLv) const {
  return vipList.find([&](const auto& page) { return page->vip_lv == vipLv; });
}

/// A page that cannot be drawn keeps what was drawn of it.
void VipWin::showVipInfo(int vipLv) {
  // Set before drawing, so that the arrows go on from this level even if drawing it throws.
  lookVipLv = vipLv;
  try {
    drawPage(vipLv);
  } catch (const std::exception& failure) {
    logWarning("VIP page {} is not drawn whole: {}", vipLv, failure.what());
  }
}

void VipWin::drawPage(int vipLv) {
  // True for a page that exists, whose level the player has reached and whose free gift is still
  // there. At level 3, looking at page 2, the next arrow gets a red point if the gift of page 3 is
  // not taken.
  const auto hasGiftToTake = [this](int level) {
    const auto page = pageOf(level);
    return page && !page->is_receive && nowVipLv >= page->vip_lv;
  };
  if (vipLv > 0) setActive("AnchorCenter/prevVipBt/redPoint", hasGiftToTake(vipLv - 1));
  if (vipLv < maxLv) setActive("AnchorCenter/nextVipBt/redPoint", hasGiftToTake(vipLv + 1));
  setText("AnchorCenter/vipNum", Inter(text::VipPerksOf, IncClass::getVipTitle(vipLv)));
  // The arrows and title are drawn before the page's contents, so the player can still page on
  // when the contents fail.
  setActive("AnchorCenter/prevVipBt", vipLv > 0);
  setActive("AnchorCenter/nextVipBt", vipLv < maxLv);
  // Kept as a member because buyGift takes the pack to pay for from it.
  nowVipVo = pageOf(vipLv);
  const proto_vip_info& page = *nowVipVo;
  showPerks(page, vipLv);
  showFreeGift(page, vipLv);
  showPaidGift(page, vipLv);
}

void VipWin::showPerks(const proto_vip_info& page, int vipLv) {
  std::string lines;
  // The values come in a list beside the ids: a perk that its value is missing from is not listed.
  for (int index = 0; index < std::min(page.id_list.size(), page.num_list.size()); ++index) {
    const std::string perk = IncClass::stringFormat(vip_eff_config::GetObj(page.id_list[index])->Des(),
                                                    {IncClass::showNumber(page.num_list[index])});
    lines += concat(index + 1, ") ", perk, "\n");
  }
  if (nowVipLv < vipLv) lines = concat(kGreyed, lines, "[-]");
  setText("AnchorCenter/vipPowerListBox/vipPowerGridBox/vipPower", lines);
}

void VipWin::showFreeGift(const proto_vip_info& page, int vipLv) {
  setActive("AnchorCenter/freeGiftGetImg", page.is_receive);
  // A page has one of three states: taken, locked or ready to take. Taken is tested first for the
  // label, so a received gift reads as taken whatever the player's level.
  const bool canTake = nowVipLv >= vipLv && !page.is_receive;
  get<Button>("AnchorCenter/freeGetBt")->setEnabled(canTake);
  setActive("AnchorCenter/freeLockLab", nowVipLv < vipLv);
  const int label = page.is_receive    ? text::MailGoodsTaken
                    : nowVipLv < vipLv ? text::GoalNotReached
                                       : text::MailTakeGoods;
  setText("AnchorCenter/freeGetBt/btLab", Inter(label));
  // The page is const, so the sorting is done on a copy and the stored order is kept.
  auto goods = page.goods_list;
  goods.sortBy([](const auto& each) { return each->goods_id; });
  fillRows<ItemGoods>(get("AnchorCenter/freeGiftList"), goods);
  // A page without goods has no button at all, whichever state was worked out above.
  setActive("AnchorCenter/freeGetBt", !goods.empty());
}

void VipWin::showPaidGift(const proto_vip_info& page, int vipLv) {
  get("AnchorCenter/buyGiftList")->destroyChildren();
  // A gift that comes without its goods is none.
  const auto gift = page.pay_info && page.pay_info->goods_info ? page.pay_info : nullptr;
  // Where there is a gift, exactly one of the two buttons shows: buyBt when it can be bought, or
  // the disabled buyGetBt when it is bought or locked. A player of level 2 on page 3 sees buyGetBt
  // with the locked text.
  const bool isBought = gift && gift->isbuy;
  const bool isLocked = nowVipLv < vipLv;
  setActive("AnchorCenter/buyGiftGetImg", isBought);
  setActive("AnchorCenter/buyBt", gift && !isBought && !isLocked);
  setActive("AnchorCenter/buyGetBt", gift && (isBought || isLocked));
  get<Button>("AnchorCenter/buyGetBt")->setEnabled(false);
  // The lock line tells what the level needs; a bought gift says so on its button.
  setActive("AnchorCenter/buyLockLab", gift && !isBought && isLocked);
  setActive("AnchorCenter/buyGiftNameLab", static_cast<bool>(gift));
  // The icons and buttons were already cleared or hidden above, so nothing of the previous page's
  // pack remains when this one has none.
  if (!gift) return;
  setText("AnchorCenter/buyBt/priceNumLab", IncClass::getPrice(gift->pay_game_id));
  setText("AnchorCenter/buyGiftNameLab", IncClass::getGoodsVo(gift->goods_info)->name);
  if (isBought) setText("AnchorCenter/buyGetBt/btLab", Inter(text::PackBought));
  if (!isBought && isLocked) setText("AnchorCenter/buyGetBt/btLab", Inter(text::GoalNotReached));
  fillRows<ItemGoods>(get("AnchorCenter/buyGiftList"), present(gift->goods_info->goods_list));
}

// The button is switched off and relabelled before the answer, which prevents a second tap on it.
// The level is remembered because the reply handler must find the page even after the player has
// moved on.
void VipWin::pickGift() {
  get<Button>("AnchorCenter/freeGetBt")->setEnabled(false);
  setText("AnchorCenter/freeGetBt/btLab", Inter(text::MailGoodsTaken));
  claimedVipLv = lookVipLv;
  Net::send(send_re_vip_goods{.vip_lv = static_cast<std::int16_t>(lookVipLv)});
}

/// The level asked for is marked, whichever page shows now.
void VipWin::pickGiftBack(const recv_re_vip_goods& reply) {
  if (IncClass::getBackResult(reply.result)) {
    // Changes the page held in vipList, so later drawings and the arrows' red points see the gift
    // as taken without a new request.
    if (const auto page = pageOf(claimedVipLv)) page->is_receive = true;
    return;
  }
  // Refused: the gift is not taken, though its button stays off until the page is drawn again.
  if (lookVipLv == claimedVipLv) setText("AnchorCenter/freeGetBt/btLab", Inter(text::MailTakeGoods));
}

void VipWin::buyGift() {
  // nowVipVo is empty until a page has been drawn, and a page may come without a pack.
  if (nowVipVo && nowVipVo->pay_info) IncClass::gotoPay(nowVipVo->pay_info->pay_game_id, 0);
}

void VipWin::pickVipExp() {
  // The flag holds the server's word from the last info reply that today's exp was already taken.
  if (isGetVipExp) return;
  Net::send(send_get_day_vip{});
  setOn("AnchorCenter/getBt", true);
}

void VipWin::loginGetVipExp(const recv_get_day_vip& reply) {
  // The popup is filled only if it opened, but the info is asked for either way, so that the
  // level, bar and daily button behind it are brought up to date.
  if (auto* popup = openWindow<VipExpWin>()) popup->initData(reply);
  Net::send(send_get_vip_info{});
}

// The daily popup.

void VipExpWin::created() {
  const auto& player = *Common::userVo;
  const int base = vipBase(player.vip_lv);
  // Sets the fill directly, without a tween, so the bar already has a value before initData runs.
  setFill("nowVipExpBar", ratio(player.now_vip_exp - base, player.next_vip_exp - base));
  onClick("clickBox", [this] { clickCloseWin(); });
}

// The daily amounts and the login count come from the reply, while the level, icon and exp totals
// come from the shared player data, which must be loaded by then.
void VipExpWin::initData(const recv_get_day_vip& reply) {
  const auto& player = *Common::userVo;
  setSprite("vipIconImg", IncClass::getVipIcon(player.vip_lv));
  setText("nameLab", IncClass::getVipTitle(player.vip_lv));
  setText("todayVipExp", Inter(text::VipExpToday, concat("+", reply.day_vip_exp)));
  setText("tomorrowVipExp", Inter(text::VipExpTomorrow, concat("+", reply.next_day_vip_exp)));
  setText("loginNumLab", Inter(text::VipLoginDays, reply.login_day));
  // If the table has no row for the new level, the exp label is not written and the bar keeps the
  // fill that created gave it.
  const bool hasLevel =
      static_cast<bool>(vip_function_config::findFirst([&](const auto& row) { return row.VipLv == reply.new_vip_lv; }));
  if (hasLevel)
    showVipBar(*this, "nowVipExpBar", "vipExpNumLab", player.now_vip_exp, player.vip_lv, player.next_vip_exp);
  SoundAction::PlayUISound("cardLightSound");
}

// The level-up popup.

void VipUpgradeWin::created() {
  onClick("clickBox", [this] { clickCloseWin(); });
}

// Both levels are shown as titles, but the icon is that of the new level only.
void VipUpgradeWin::initData(int oldLv, int newLv) {
  setText("vipName1", IncClass::getVipTitle(oldLv));
  setText("vipName2", IncClass::getVipTitle(newLv));
  setSprite("vipIconImg", IncClass::getVipIcon(newLv));
  SoundAction::PlayUISound("lvUpTip");
}

}  // namespace pelundo
