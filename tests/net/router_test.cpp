/*
 * Checks how chooseReceivers maps a message id and the set of open windows to the names that get
 * the frame. An empty result means that the frame is dropped, and "Main" stands for ids that need
 * no window of their own. The first test covers ids with at most one receiver, the second a group
 * whose open windows all receive.
 */
#include "net/router.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace pelundo {
namespace {

TEST(Router, ChoosesTheFirstOpenWindowOfTheIdOrItsGroup) {
  // Order of preference belongs to the id: with BoxWin, AutoShopWin and EtherGiftWin all open,
  // 10900 goes to BoxWin but 10910 to EtherGiftWin. Neighbouring ids mark the edges of a rule:
  // LeagueHelpWin takes 17000, while 17001 goes to Main even when that window is open.
  const struct {
    MessageId id;
    std::set<std::string_view> open;
    std::string_view receiver;
  } cases[] = {
      {10000, {"LoginWin"}, "LoginWin"},
      {10000, {"CityWin"}, "dropped"},
      {10305, {"CityWin", "BuildingSpeedUpWin"}, "CityWin"},
      {10307, {"CityWin", "BuildingSpeedUpWin"}, "BuildingSpeedUpWin"},
      {10311, {"CityWin"}, "dropped"},
      {10311, {"RepairSpeedUpWin"}, "RepairSpeedUpWin"},
      {11701, {"CivilizationMapWin"}, "dropped"},
      {11707, {"CivilizationMapWin", "StarExplorationWin"}, "CivilizationMapWin"},
      {11708, {"StarExplorationWin"}, "dropped"},
      {12214, {"CodeNameWin"}, "CodeNameWin"},
      {12214, {"CodeNameWin", "LeagueWin"}, "LeagueWin"},
      {12215, {"CodeNameWin"}, "dropped"},
      {12236, {"LeagueWin"}, "dropped"},
      {12236, {"LeagueInfoChangeWin"}, "LeagueInfoChangeWin"},
      {12800, {"ManorWin", "UserInfoWin"}, "UserInfoWin"},
      {10900, {"BoxWin", "AutoShopWin", "EtherGiftWin"}, "BoxWin"},
      {10904, {"BoxWin", "AutoShopWin"}, "AutoShopWin"},
      {10905, {"BoxWin"}, "dropped"},
      {10909, {"BoxWin", "EtherGiftWin"}, "EtherGiftWin"},
      {10910, {"BoxWin", "AutoShopWin", "EtherGiftWin"}, "EtherGiftWin"},
      {10914, {"EtherGiftWin", "BoxWin"}, "BoxWin"},
      {19499, {"BossCrossSysWin"}, "BossCrossSysWin"},
      {17000, {"LeagueHelpWin"}, "LeagueHelpWin"},
      {10308, {"CityWin", "SysWin"}, "CityWin"},
      {10308, {"SysWin"}, "Main"},
      {17001, {}, "Main"},
      {17001, {"LeagueHelpWin"}, "Main"},
      {0, {}, "Main"},
      {12600, {"ChatWin"}, "Main"},
      {19500, {}, "Main"},
      {20001, {}, "Main"},
      {25000, {}, "Main"},
  };
  for (const auto& test : cases) {
    const auto isOpen = [&](std::string_view window) { return test.open.contains(window); };
    const auto receivers = chooseReceivers(test.id, isOpen);
    EXPECT_EQ(receivers.empty() ? "dropped" : receivers.front(), test.receiver) << test.id;
    // Comparing the front alone would let a second receiver pass unnoticed.
    EXPECT_LE(receivers.size(), 1) << test.id;
  }
}

// The windows of a map object's task ask alike, and each keeps the replies about its own object: each open one takes
// every reply.
TEST(Router, GivesEveryOpenWindowOfASharedGroupTheFrame) {
  const auto isOpen = [](std::set<std::string_view> open) {
    // The set is copied into the inner lambda, since the parameter is gone when chooseReceivers
    // calls it.
    return [open](std::string_view window) { return open.contains(window); };
  };
  using Names = std::vector<std::string_view>;
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(chooseReceivers(13400, isOpen({"EventWin", "FortressEventWin"})), (Names{"EventWin", "FortressEventWin"}));
  EXPECT_EQ(chooseReceivers(13400, isOpen({"FortressEventWin"})), (Names{"FortressEventWin"}));
  EXPECT_EQ(chooseReceivers(13400, isOpen({"ChatWin"})), Names{});
}

}  // namespace
}  // namespace pelundo
