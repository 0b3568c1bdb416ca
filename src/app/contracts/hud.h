#pragma once

#include <string>
#include <string_view>

#include "app/contract.h"
#include "support/ref.h"

namespace pelundo {

namespace WinName {
inline constexpr std::string_view DesTipWin = "DesTipWin";
inline constexpr std::string_view GetResTipsWin = "GetResTipsWin";
inline constexpr std::string_view HelpWin = "HelpWin";
inline constexpr std::string_view ItemGoodsWin = "ItemGoodsWin";
inline constexpr std::string_view MapTipWin = "MapTipWin";
inline constexpr std::string_view OperationWin = "OperationWin";
inline constexpr std::string_view SysWin = "SysWin";
}  // namespace WinName

class ItemGoods;
struct Goods;
struct proto_task_info;
struct recv_battle_open;

/// The HUD. It is an IServerClock and an IChatLine too.
struct ISysWin : Contract {
  static constexpr auto window = WinName::SysWin;
  virtual void initData() = 0;
  /// The base button shows on the map, and the map button in the base.
  virtual void showTravelButtons(bool isCityBtShown, bool isMapBtShown) = 0;
  virtual void showActiveCenterRedPoint(bool isShown) = 0;
  virtual void showBagRedPoint(bool isShown) = 0;
  /// Lays out the pay and activity buttons again, after some were hidden or shown.
  virtual void showSystemButton() = 0;
  virtual void startDestroyTimer() = 0;
  virtual void pushBattleWarning(Ref<recv_battle_open> push) = 0;
  virtual void goCity() = 0;
  /// Starts the journey to the map and keeps the pending map target.
  virtual void goMap() = 0;
  /// The task of the main task row, if it shows one.
  virtual Ref<proto_task_info> mainTask() const { return nullptr; }
  /// Opens the main task row, as its button does.
  virtual void showTaskBox() {}
  /// Shows the second row of function buttons.
  virtual void showFunctionSecondList() {}
};

struct IOperationWin : Contract {
  static constexpr auto window = WinName::OperationWin;
  virtual void bindAccountCallBack(const std::string& account, const std::string& password, int type) = 0;
  /// Shows the entries that fit the account as it is now.
  virtual void refOperation() = 0;
  /// Shows the box that binds a visitor account to a lasting one.
  virtual void showAccountBox() = 0;
};

struct IHelpWin : Contract {
  static constexpr auto window = WinName::HelpWin;
  virtual void initData(const std::string& text) = 0;
  virtual void initData(const std::string& winName, const std::string& boxName) = 0;

  bool isNoCheck = true;  ///< Cleared for the help that a window shows by itself when first opened.
};

struct IDesTipWin : Contract {
  static constexpr auto window = WinName::DesTipWin;
  virtual void initData(const std::string& name, const std::string& description) = 0;
};

struct IMapTipWin : Contract {
  static constexpr auto window = WinName::MapTipWin;
  virtual void initData() = 0;
};

struct IGetResTipsWin : Contract {
  static constexpr auto window = WinName::GetResTipsWin;
  virtual void initData(int goodsSortId, bool isTip, int goodsId) = 0;
  /// Rebuilds the rows of ways to get.
  virtual void refresData() = 0;
};

struct IItemGoodsWin : Contract {
  static constexpr auto window = WinName::ItemGoodsWin;
  virtual void show(Ref<Goods> goods) = 0;
  virtual void show(ItemGoods& item) = 0;
  virtual void showGetWayBox() = 0;
};

}  // namespace pelundo
