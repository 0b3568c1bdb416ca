#include "shop/go_buy_rmb_win.h"

#include "app/constants/platform.h"
#include "app/state/build.h"
#include "app/state/navigation.h"
#include "texts/shop/go_buy_rmb_win.h"

namespace pelundo {
namespace {

/// The shop's top-up tab.
constexpr int kTopUpTab = 1;

std::string_view hostessOf(const std::string& appKeyId) {
  if (AppKey::Pelundo_JP.contains(appKeyId)) return "npc0_1";
  if (AppKey::Pelundo_Inter.contains(appKeyId)) return "npc13";
  return "npc0";
}

}  // namespace

void GoBuyRmbWin::started() {
  onTap("confirmBt", [this] { openShopWin(); });
  setText("info", Inter(text::GemsShortTopUp, needBuyMoney));
  setSprite("bg/npcImg", hostessOf(Common::AppKeyId));
}

void GoBuyRmbWin::openShopWin() {
  Common::shopType = kTopUpTab;
  // The shop loads in the background, so it opens after the others have been closed.
  openWindow(WinName::PromotionWin);
  IncClass::closeAllWin();
  closeWin();
}

}  // namespace pelundo
