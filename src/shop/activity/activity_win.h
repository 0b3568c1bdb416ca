#pragma once

#include <cstdint>
#include <string>

#include "app/contracts/shared.h"
#include "app/view.h"
#include "app/window.h"
#include "protocol/proto_activity_info.h"
#include "support/handle.h"

namespace pelundo {

struct proto_activity_type_info;
struct recv_get_activity_list;
struct recv_get_activity_type_list;
class AreaGiftBox;
class CustomizedBox;
class DailyGiftBox;
class Grid;
class LevelBox;
class MonthBox;
class OnceBox;
class SignBox;

/// The kinds of the fixed tabs; a server activity's tab has its activity type, which is positive.
namespace ActivityTab {
inline constexpr int Sign = -1;
inline constexpr int Level = -2;
inline constexpr int Once = -3;
inline constexpr int Daily = -4;
inline constexpr int Month = -5;
inline constexpr int Area = -6;
inline constexpr int Supply = -7;
inline constexpr int Customized = -8;
}  // namespace ActivityTab

/// Not started, running or over, by the server's clock. An activity that begins this very second counts as over, as
/// the server has it.
int activityState(std::int64_t now, std::int64_t beginTime, std::int64_t endTime);

/// The order of a reward or exchange list: the entries that can be taken now, then those not yet reached, then those
/// done (an exchange when it is used up), each group in the server's order.
List<Ref<proto_activity_info>> rewardOrder(const List<Ref<proto_activity_info>>& entries, bool isExchange);
/// The order of an offer list: what can still be bought, then what is sold out, each group in the server's order.
List<Ref<proto_activity_info>> offerOrder(const List<Ref<proto_activity_info>>& entries);

/// A tab of the activity window's column.
class ItemActivityBt final : public View {
 public:
  /// Its red point, and a server tab's name; whether it is the chosen tab stays as it is.
  void initData();
  /// Shown as not chosen: when it is made, and before another tab is chosen.
  void cancelChoose();
  void take(const proto_activity_type_info& record, std::int64_t now);

  std::string _name;
  int _id = 0;
  int _activityTypeId = 0;
  std::string _info;
  std::int64_t _beginTime = 0;
  std::int64_t _endTime = 0;
  bool _isHave = false;
  int _state = 1;
};

/// The activities: the game's own offers in fixed tabs, and one tab per server activity, with its rows.
class ActivityWin final : public Window<ActivityWin>, public IServerClock {
 public:
  /// Its tabs are made after the start, so it refreshes the red points and locks itself, once they stand.
  ActivityWin() { isRefRedFun = false; }
  void requestData(const ServerData& frame) override;
  void refreshData() override;
  void showServerTime(const std::string& text) override;

  /// Chooses a tab as the player does; `byPlayer` plays the sound and scrolls the list back.
  void clickChoose(ItemActivityBt& tab, bool byPlayer);

  int _activityId = 0;
  int _activityTypeId = 0;

 private:
  void created() override;
  void started() override;

  void addFixedTabs();
  void chooseFirstTab();
  void getTabs(const recv_get_activity_type_list& reply);
  void getRows(const recv_get_activity_list& reply);
  void showPanel(const ItemActivityBt& tab);
  void askFor(const ItemActivityBt& tab);
  void startEndTimer();
  void endTimer();
  void showEndTime(const std::string& text);
  Handle<ItemActivityBt> fixedTab(int code) const;
  /// Any data reply ends the wait for the chosen tab.
  void loaded() { _isLoading = false; }

  Handle<Grid> tabList;
  Handle<Grid> activityList;
  Handle<Grid> sellList;
  Handle<SignBox> signBox;
  Handle<LevelBox> levelBox;
  Handle<OnceBox> onceBox;
  Handle<DailyGiftBox> dailyGiftBox;
  Handle<AreaGiftBox> areaGiftBox;
  Handle<MonthBox> monthBox;
  Handle<CustomizedBox> customizedBox;
  std::int64_t _endTimeNum = 0;
  bool _isLoading = false;
  bool _isTimerRunning = false;
};

}  // namespace pelundo
