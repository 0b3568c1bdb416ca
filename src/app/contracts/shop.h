#pragma once

#include <string_view>

#include "app/contract.h"

namespace pelundo {

namespace WinName {
inline constexpr std::string_view BattlePassWin = "BattlePassWin";
inline constexpr std::string_view BoxWin = "BoxWin";
inline constexpr std::string_view BuyResWin = "BuyResWin";
inline constexpr std::string_view BuyRmbWin = "BuyRmbWin";
inline constexpr std::string_view GoBuyRmbWin = "GoBuyRmbWin";
inline constexpr std::string_view PromotionWin = "PromotionWin";
inline constexpr std::string_view VipUpgradeWin = "VipUpgradeWin";
}  // namespace WinName

struct IBoxWin : Contract {
  static constexpr auto window = WinName::BoxWin;
  virtual void showCardNum(int count) = 0;
};

struct IBattlePassWin : Contract {
  static constexpr auto window = WinName::BattlePassWin;
  virtual void sendRefreshBattlePassInfo() = 0;
};

struct IBuyResWin : Contract {
  static constexpr auto window = WinName::BuyResWin;
  int buyResSortId = 0;  ///< The goods sort whose buy button is hinted.
};

struct IPromotionWin : Contract {
  static constexpr auto window = WinName::PromotionWin;
  /// Remembers how far the pack list is scrolled.
  virtual void recordMoveY() = 0;
};

struct IGoBuyRmbWin : Contract {
  static constexpr auto window = WinName::GoBuyRmbWin;
  int needBuyMoney = 0;
};

struct IVipUpgradeWin : Contract {
  static constexpr auto window = WinName::VipUpgradeWin;
  virtual void initData(int oldLv, int newLv) = 0;
};

/// Holds a purchase in the App Store from its start to its receipt.
struct IBuyRmbWin : Contract {
  static constexpr auto window = WinName::BuyRmbWin;
  virtual void showPaying() = 0;
  /// Ends the purchase. True when it left a receipt that is now safely stored.
  virtual bool paySuccessBack() = 0;
};

/// The service that keeps store receipts until the server confirms them.
struct IReceipts : Contract {
  /// Sends the unconfirmed ones again.
  virtual void payTimer() = 0;
};

}  // namespace pelundo
