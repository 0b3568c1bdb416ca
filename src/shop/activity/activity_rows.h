#pragma once

// The rows of a server activity: a reward for progress, an exchange of goods, and offers sold for gems or for real
// money. Each draws itself from its entry and sends its own request; none waits for an answer, and the tab shows the
// server's truth again when it is chosen again.

#include <cstdint>
#include <string>

#include "app/view.h"
#include "protocol/proto_activity_info.h"

namespace pelundo {

/// An offer's price before its discount, struck through, in a brown that reads on the amber of its buy button where
/// a light grey would fade into it.
std::string oldPriceText(std::int64_t price);

/// What the window hands every row: the entry, its activity and its line of description.
struct ActivityEntry {
  Ref<proto_activity_info> record;
  int activityId = 0;
  std::string info;
  /// Place in the sorted list; the offers' top pictures take turns by it.
  int position = 0;
};

/// A row whose state the window reads when it orders the list.
class IActivityItem {
 public:
  virtual ~IActivityItem() = default;
  int _state = 0;
  int _lastNum = 0;
};

/// A reward for progress: claimed at once, and shown as taken before the server answers.
class ItemActivityList final : public View, public IActivityItem {
 public:
  void initData(const ActivityEntry& entry);
  void rewardGift();

  int _activityId = 0;
  int _id = 0;

 private:
  void onCreate() override;
};

/// An exchange of goods the player owns for others, a number of times.
class ItemActivityChangeList final : public View, public IActivityItem {
 public:
  void initData(const ActivityEntry& entry);

  int _activityId = 0;
  int _id = 0;
  int _maxNum = 0;
  bool _isEnable = true;

 private:
  void onCreate() override;
};

/// An offer of the sell panel, bought for gems or for real money.
class ItemActivityWinSellList final : public View, public IActivityItem {
 public:
  /// `forMoney` makes it a real-money offer, whose price is the store's.
  void initData(const ActivityEntry& entry, bool forMoney);

  int _activityId = 0;
  int _id = 0;
  int _price = 0;
  bool _forMoney = false;
  Ref<proto_pay_info> _payInfoVo;

 private:
  void onCreate() override;
  void buy();
};

}  // namespace pelundo
