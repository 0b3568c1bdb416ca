#include <gtest/gtest.h>

#include "protocol/proto_activity_info.h"
#include "shop/activity/activity_win.h"

namespace pelundo {
namespace {

struct Entry {
  int id;
  int state;
  int lastNum = 0;
  int maxNum = 0;
  int nowNum = 0;
};

List<Ref<proto_activity_info>> entries(std::initializer_list<Entry> rows) {
  List<Ref<proto_activity_info>> list;
  for (const Entry& row : rows) {
    list.push_back(makeRef(proto_activity_info{.id = row.id,
                                               .state = static_cast<std::int8_t>(row.state),
                                               .last_num = row.lastNum,
                                               .max_num = row.maxNum,
                                               .now_num = row.nowNum}));
  }
  return list;
}

List<int> ids(const List<Ref<proto_activity_info>>& list) {
  List<int> result;
  for (const auto& entry : list) result.push_back(entry->id);
  return result;
}

// Two taken rows side by side must both sink below the open ones, and each group keep the server's order.
TEST(ActivityOrder, RewardsOpenFirstThenNotYetThenTaken) {
  EXPECT_EQ(ids(rewardOrder(entries({{1, 2}, {2, 2}, {3, 0}, {4, 1}, {5, 2}, {6, 1}}), false)),
            (List<int>{4, 6, 3, 1, 2, 5}));
}

// An exchange is done when used up, whatever state the server gives; one the player cannot afford keeps its place.
TEST(ActivityOrder, UsedUpExchangesEndAtTheBottom) {
  EXPECT_EQ(ids(rewardOrder(entries({{1, 1, 0, 5, 5}, {2, 1, 0, 3, 3}, {3, 1, 0, 5, 1}, {4, 0, 0, 2, 0}}), true)),
            (List<int>{3, 4, 1, 2}));
}

TEST(ActivityOrder, SoldOutOffersComeLast) {
  EXPECT_EQ(ids(offerOrder(entries({{1, 1, 0}, {2, 1, 3}, {3, 0, -1}, {4, 1, 1}}))), (List<int>{2, 4, 1, 3}));
}

TEST(ActivityState, BeginningThisSecondCountsAsOver) {
  struct Case {
    std::int64_t now;
    int state;
  };
  for (const Case& each : {Case{999, 0}, Case{1000, 2}, Case{1001, 1}, Case{1999, 1}, Case{2000, 2}, Case{2500, 2}}) {
    EXPECT_EQ(activityState(each.now, 1000, 2000), each.state) << "at " << each.now;
  }
}

}  // namespace
}  // namespace pelundo
