/*
 * Checks the window in which a player picks a camp, by playing the server to it. The tests set the
 * player's camp in the shared Common::userVo first; openWith then opens the window, takes its list
 * request and answers with hand-made camps. After that a test chooses a camp or taps a button, and
 * reads the result from widgets found by their path or from the message sent. Tests that raise
 * Common::civilizationLv put it back to 0 at their end.
 */
#include <limits>

#include "app/colors.h"
#include "app/common.h"
#include "app/item_data.h"
#include "app/names/campwar.h"
#include "app/windows.h"
#include "campwar/choose_world_camp_win.h"
#include "campwar/feature.h"
#include "config/texts.h"
#include "harness/client_test.h"
#include "protocol/108_map.h"
#include "protocol/150_camp_choice.h"
#include "protocol/proto_eff_info.h"
#include "protocol/proto_world_camp_info.h"
#include "tables/world_camp_config.h"
#include "texts/campwar/choose_world_camp_win.h"
#include "ui/button.h"
#include "ui/input.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr int kStartingArea = 1;

// Costs grow with the id, so that a label tells which camp it was drawn from: camp 4 needs 20,000
// money and 400 fame, camp 0 needs nothing. The id must fit the protocol's signed 8 bits.
Ref<proto_world_camp_info> camp(int id, int fame, List<Ref<proto_eff_info>> effects = {}) {
  return makeRef(proto_world_camp_info{.world_camp_id = static_cast<std::int8_t>(id),
                                       .good_num = fame,
                                       .eff_list = effects,
                                       .need_game_money = 5000 * id,
                                       .need_good_num = 100 * id});
}

Ref<proto_eff_info> effect(int id, float value) { return makeRef(proto_eff_info{.eff_id = id, .eff_num = value}); }

struct ChooseWorldCampWinTest : ClientTest {
  ChooseWorldCampWinTest() : ClientTest({registerCampWar}) {}

  // coolDown is in seconds from now, while the protocol carries the absolute time at which it
  // ends, hence the sum with system_time. The default 0 gives a cool-down that ends now. The
  // request is checked with EXPECT, since ASSERT needs a function that returns void.
  ChooseWorldCampWin& openWith(List<Ref<proto_world_camp_info>> camps, int coolDown = 0) {
    auto& window = open<ChooseWorldCampWin>();
    EXPECT_TRUE(takeSent<send_choice_world_camp_list>());
    receive(recv_choice_world_camp_list{
        .world_camp_list = camps, .over_cool_time = static_cast<std::int32_t>(Common::userVo->system_time) + coolDown});
    return window;
  }

  // The fame adds up to 5,100, which the tests on the fame of all camps rely on.
  List<Ref<proto_world_camp_info>> allCamps() const {
    return {camp(0, 0), camp(1, 1200), camp(2, 3400), camp(3, 500), camp(4, 0)};
  }

  std::string info(std::string_view label) const {
    return textAt(concat("ChooseWorldCampWin/toolBox/infoBox/", label));
  }

  bool goShown() const { return isShown("ChooseWorldCampWin/goBt"); }
  bool goEnabled() const { return at<Button>("ChooseWorldCampWin/goBt")->enabled(); }
};

// The confirm button follows the player's standing, the camp shown and the cool-down; the rows keep the order in
// which the rules are applied, so that a later rule wins.
TEST_F(ChooseWorldCampWinTest, TheConfirmButtonFollowsThePlayerAndTheCampShown) {
  struct Case {
    const char* what;
    bool isNew;
    int myCamp;
    int shown;
    int coolDown;
    bool goShown, goEnabled, tipsShown;
  };
  // Rows 2 and 4 both have 600 seconds to wait, yet only the player who is not new loses the
  // button and gets the tip. Leaving a camp ignores the cool-down too, as the last row shows.
  // Choosing what the player already has, or another camp while in one, leaves the button in sight
  // but disabled.
  const Case cases[] = {
      {"a new player, any camp", true, 0, 2, 0, true, true, false},
      {"a new player during a cool-down", true, 0, 3, 600, true, true, false},
      {"no camp, a camp", false, 0, 1, 0, true, true, false},
      {"no camp, a camp during a cool-down", false, 0, 1, 600, false, true, true},
      {"no camp, the camp-less state", false, 0, 0, 600, true, false, false},
      {"in a camp, another camp", false, 1, 2, 0, true, false, false},
      {"in a camp, the own camp", false, 2, 2, 0, true, false, false},
      {"in a camp, leaving it", false, 3, 0, 600, true, true, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    // A player counts as new by area, not by having no camp: the third row has camp 0 as well but
    // is no new player.
    Common::userVo->my_area_id = each.isNew ? kStartingArea : kHomeAreaId;
    Common::userVo->world_camp_id = static_cast<std::int8_t>(each.myCamp);
    auto& window = openWith(allCamps(), each.coolDown);
    window.chooseCamp(concat("chooseBt", each.shown));
    EXPECT_EQ(goShown(), each.goShown);
    EXPECT_EQ(goEnabled(), each.goEnabled);
    EXPECT_EQ(isShown("ChooseWorldCampWin/tipsLab"), each.tipsShown);
    // The camp-less state is the way out of a camp, and its button says so.
    if (each.goShown) {
      EXPECT_EQ(isShown("ChooseWorldCampWin/goBt/leaveLab"), each.shown == 0);
      EXPECT_EQ(isShown("ChooseWorldCampWin/goBt/joinLab"), each.shown != 0);
    }
    // The next row's openWith expects a new list request, so this window is closed and given a
    // second to go before another opens.
    window.closeWin();
    wait(1);
  }
}

TEST_F(ChooseWorldCampWinTest, ANewPlayerMeetsACampOfTheFirstThreeWithNoWayOutAndNoCost) {
  Common::userVo->my_area_id = kStartingArea;
  Common::userVo->world_camp_id = 0;
  auto& window = openWith(allCamps());
  EXPECT_GE(window.campId(), 1);
  EXPECT_LE(window.campId(), 3);
  EXPECT_FALSE(isShown("ChooseWorldCampWin/closeBt"));
  EXPECT_FALSE(isShown("ChooseWorldCampWin/chooseBox0/chooseBt0"));
  // The list does hold costs for these camps, 5,000 to 15,000 money and 100 to 300 fame, so the
  // dashes come from the player being new and not from absent data.
  EXPECT_EQ(info("moneyLab"), "-");
  EXPECT_EQ(info("fameNeedLab"), "-");
}

TEST_F(ChooseWorldCampWinTest, TheRimCampShowsTheFameOfAllCampsAndTheCostItNeeds) {
  Common::civilizationLv = 1;
  Common::userVo->world_camp_id = 0;
  // One less than the 5000 * 4 that camp 4 costs, so the cost label has to turn red.
  Common::userVo->game_money = 19999;
  openWith(allCamps());
  EXPECT_TRUE(isShown("ChooseWorldCampWin/chooseBox1/chooseBt4/chooseImg"));
  EXPECT_FALSE(isShown("ChooseWorldCampWin/chooseBox0"));
  EXPECT_EQ(info("fameNowLab"), "5,100");
  EXPECT_EQ(info("fameNeedLab"), "400");
  EXPECT_EQ(info("moneyLab"), "20,000");
  EXPECT_EQ(at<Label>("ChooseWorldCampWin/toolBox/infoBox/moneyLab")->color, ColorType::RedColor);
  Common::civilizationLv = 0;
}

// Camps that the list holds absent are left out: the fame of all camps counts those that are there.
TEST_F(ChooseWorldCampWinTest, CampsThatTheListHoldsAbsentAreLeftOut) {
  Common::civilizationLv = 1;
  Common::userVo->world_camp_id = 0;
  auto camps = allCamps();
  camps.insert(2, nullptr);
  openWith(camps);
  EXPECT_EQ(info("fameNowLab"), "5,100");
  Common::civilizationLv = 0;
}

// Effects are kept in percent, truncated as the single-precision value gives them; a fourth has no slot.
TEST_F(ChooseWorldCampWinTest, EffectsShowInPercentAndOnlyThreeHaveSlots) {
  Common::userVo->world_camp_id = 0;
  auto& window =
      openWith({camp(0, 0), camp(1, 10, {effect(600, 0.155F), effect(1, 0.2F), effect(8, 0.05F), effect(601, 0.3F)})});
  window.chooseCamp("chooseBt1");
  const auto icon = at("ChooseWorldCampWin/toolBox/buffBox/buffList/buff1");
  // 0.155 gives 15.5 percent, and truncation keeps 15 where rounding up would give 16.
  EXPECT_EQ(icon->get<ItemData>()->num, 15);
  EXPECT_TRUE(isShown("ChooseWorldCampWin/toolBox/buffBox/buffList/buff3"));
  EXPECT_EQ(at("ChooseWorldCampWin/toolBox/buffBox/buffList")->children().size(), 3U);
  tap(*icon);
  EXPECT_EQ(textAt("ChooseWorldCampWin/ItemChooseWorldCampWinBuff/infoListBox/infoListGridBox/infoLab"),
            "Fleet attack +15%");
}

// Effects that a camp holds absent are left out: the one after them takes the first slot.
TEST_F(ChooseWorldCampWinTest, EffectsThatACampHoldsAbsentAreLeftOut) {
  Common::userVo->world_camp_id = 0;
  auto& window = openWith({camp(0, 0), camp(1, 10, {nullptr, effect(600, 0.155F), nullptr})});
  window.chooseCamp("chooseBt1");
  EXPECT_EQ(at("ChooseWorldCampWin/toolBox/buffBox/buffList/buff1")->get<ItemData>()->num, 15);
  EXPECT_FALSE(isShown("ChooseWorldCampWin/toolBox/buffBox/buffList/buff2"));
}

// A value beyond what a whole percent can hold keeps to the nearest it can, where it was read as the least.
TEST_F(ChooseWorldCampWinTest, AnEffectBeyondAWholePercentKeepsToItsBounds) {
  Common::userVo->world_camp_id = 0;
  const float inf = std::numeric_limits<float>::infinity();
  // 3e9 is 3e11 percent, far above the 2,147,483,647 that 32 bits hold. Converting such a float,
  // or an infinite one, straight to an integer is undefined in C++, so the bounds have to be
  // applied before the conversion.
  auto& window = openWith({camp(0, 0), camp(1, 10, {effect(600, inf), effect(1, -inf), effect(8, 3e9F)})});
  window.chooseCamp("chooseBt1");
  const auto num = [this](int slot) {
    return at(concat("ChooseWorldCampWin/toolBox/buffBox/buffList/buff", slot))->get<ItemData>()->num;
  };
  EXPECT_EQ(num(1), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(num(2), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(num(3), std::numeric_limits<std::int32_t>::max());
}

// A camp that the server left out of its list shows dashes, and the rest of the window is drawn.
TEST_F(ChooseWorldCampWinTest, ACampMissingFromTheListShowsDashes) {
  Common::userVo->world_camp_id = 0;
  // Only camp 1 is in the list and it has an effect, so a buff shown for camp 2 would be one left
  // over from another camp.
  auto& window = openWith({camp(1, 1200, {effect(600, 0.1F)})});
  window.chooseCamp("chooseBt2");
  EXPECT_EQ(info("fameNowLab"), "-");
  EXPECT_EQ(info("leaderLab"), "-");
  EXPECT_EQ(info("moneyLab"), "-");
  EXPECT_FALSE(isShown("ChooseWorldCampWin/toolBox/buffBox/buffList/buff1"));
  EXPECT_EQ(textAt("ChooseWorldCampWin/campNameLab"), world_camp_config::GetObj(2)->Name());
}

TEST_F(ChooseWorldCampWinTest, JoiningAsksForTheTypedWordAndAPlayerInAGuildIsTurnedAway) {
  Common::userVo->world_camp_id = 0;
  Common::userVo->short_guild_info->guild_id = 77;
  auto& window = openWith(allCamps());
  window.chooseCamp("chooseBt2");
  tap("ChooseWorldCampWin/goBt");
  EXPECT_THAT(textsIn("TipWin"), testing::HasSubstr(Inter(text::CampChangeInGuild)));
  EXPECT_EQ(question(), "");
  EXPECT_TRUE(Windows::isOpen(WinName::ChooseWorldCampWin));
  tap("TipWin/confirmBt");

  // A guild_id of 0 means no guild. The same window is still open, so the second tap is judged by
  // the player's state at that moment and not by what it was on opening.
  Common::userVo->short_guild_info->guild_id = 0;
  tap("ChooseWorldCampWin/goBt");
  wait(0.5);
  EXPECT_THAT(textsIn("ConfirmYesWin"), testing::HasSubstr(Inter(text::CampMoveConfirm)));
  EXPECT_FALSE(takeSent<send_new_convey>());
  at<Input>("ConfirmYesWin/inputTxt")->setText("YES");
  tap("ConfirmYesWin/confirmBt");
  const auto sent = takeSent<send_new_convey>();
  ASSERT_TRUE(sent);
  EXPECT_FALSE(sent->is_index);
  EXPECT_EQ(sent->world_camp_id, 2);
  // No reply is fed to the request, so the window closes by itself once it has been sent.
  wait(1);
  EXPECT_FALSE(Windows::isOpen(WinName::ChooseWorldCampWin));
}

// With one second left the button waits for the next tick, and the cool-down text for nothing.
TEST_F(ChooseWorldCampWinTest, TheLastSecondOfTheCoolDownShowsNeitherTextNorButtonUntilTheTick) {
  Common::userVo->world_camp_id = 0;
  auto& window = openWith(allCamps(), 3);
  window.chooseCamp("chooseBt1");
  EXPECT_TRUE(isShown("ChooseWorldCampWin/tipsLab"));
  EXPECT_FALSE(goShown());
  wait(1);
  // Choosing the same camp again redraws text and button from the time now left. The wait after it
  // passes without a choice, so the button's return comes from the tick alone.
  window.chooseCamp("chooseBt1");
  EXPECT_FALSE(isShown("ChooseWorldCampWin/tipsLab"));
  EXPECT_FALSE(goShown());
  wait(1);
  EXPECT_TRUE(goShown());
}

}  // namespace
}  // namespace pelundo
