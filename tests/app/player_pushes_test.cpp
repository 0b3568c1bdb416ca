/*
 * Pushes from the server are fed in as if received, and the tests check what they leave behind:
 * player state, queued notices, tips and calls on fake windows. The bag tests hand their record
 * straight to Main, so that no frame runs and the notice queue can be read as it was filled; the
 * others go through receive. What a push does often depends on which windows are open, so a test
 * opens or destroys them before sending. Calls, notices and tips are taken out as they are read,
 * which separates one step from the next.
 */
#include "app/constants/goods.h"
#include "app/contracts/battle.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/fleet.h"
#include "app/contracts/galaxy.h"
#include "app/contracts/hud.h"
#include "app/contracts/quests.h"
#include "app/contracts/shop.h"
#include "app/contracts/social.h"
#include "app/names/base.h"
#include "app/names/dispatch.h"
#include "app/names/fleet.h"
#include "app/names/guild.h"
#include "app/names/hud.h"
#include "app/names/quests.h"
#include "app/names/shop.h"
#include "app/prefs_name.h"
#include "app/state/battle.h"
#include "app/state/build.h"
#include "app/state/data.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "harness/fake_features.h"
#include "platform/preferences.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "texts/app/notices.h"
#include "texts/app/rules.h"
#include "texts/results/general.h"

namespace pelundo {
namespace {

using Common::userVo;

// The record builders are static so that the tests of received goods further down can use them
// without this fixture.
struct Bag : HelperTest {
  /// Handles the push without running a frame, so that the queue of notices stays as it was filled.
  static void change(const proto_goods_info& record) {
    const recv_ref_user_bag push{{makeRef(record)}};
    // The record is encoded and handed over as bytes, so the change passes through decoding like a
    // real push.
    Main::Instance->requestData({push.kId, proto_config::encode(push)});
  }

  // The bag id is derived from the goods id, so two records of the same goods are one entry to the
  // bag: goods 2 is entry 1002 whatever its sub-sort. The tests of merging depend on this.
  static proto_goods_info goods(int goodsSortId, int goodsId, int subSort, int num = 1, int logType = 0) {
    proto_goods_info record;
    record.user_bag_id = 1000 + goodsId;
    record.goods_sort_id = goodsSortId;
    record.goods_id = goodsId;
    record.sort_id = subSort;
    record.num = num;
    record.log_type = logType;
    return record;
  }
  static proto_goods_info item(int subSort, int num = 1) { return goods(GoodsSort::Item, 2, subSort, num); }

  // Emptying the bag first makes the record a gain from nothing; otherwise an equal count left by
  // an earlier call would be no gain. Reading the queue also clears it for the next call.
  static bool isAnnounced(const proto_goods_info& record) {
    Data::userBagGoodsVos.clear();
    change(record);
    return !takeQueued().empty();
  }
};

TEST_F(Bag, ChangesAreMergedAndOnlyGainsAnnounced) {
  auto& bag = Data::userBagGoodsVos;
  openFake(WinName::BagWin);
  change(item(2, 3));
  EXPECT_EQ(takeQueued(), Calls{"2x3"});
  EXPECT_EQ(takeCalls(), Calls{"BagWin.refreshData"});

  // A push carries the new total and not the difference: the entry goes from 3 to 5, so the notice
  // says 2. The number before the x is the goods id.
  change(item(7, 5));
  EXPECT_EQ(takeQueued(), Calls{"2x2"});
  // Going from 5 down to 4 is a loss, so it is stored silently, and the sub-sort is replaced along
  // with the count.
  change(item(2, 4));
  ASSERT_EQ(bag.size(), 1);
  EXPECT_EQ(bag[0]->num, 4);
  EXPECT_EQ(bag[0]->sort_id, 2);

  // Goods that the bag doesn't hold are not added at a count of 0 or below, while an entry it does
  // hold is removed at 0.
  change(goods(GoodsSort::Item, 3, 2, 0));
  change(goods(GoodsSort::Item, 3, 2, -4));
  EXPECT_EQ(bag.size(), 1);
  change(item(2, 0));
  EXPECT_TRUE(bag.empty());
  EXPECT_EQ(takeQueued(), Calls{});
}

// The bag and its changes leave out the entries that their pushes hold absent.
TEST_F(Bag, EntriesThatThePushesHoldAbsentAreLeftOut) {
  auto& bag = Data::userBagGoodsVos;
  receive(recv_get_bag_list{{nullptr, makeRef(item(2, 3))}});
  ASSERT_EQ(bag.size(), 1);
  receive(recv_ref_user_bag{{nullptr, makeRef(item(2, 5))}});
  ASSERT_EQ(bag.size(), 1);
  EXPECT_EQ(bag[0]->num, 5);
}

TEST_F(Bag, AGainIsNotAnnouncedUnderTheWindowThatShowsIt) {
  const auto material = [](int goodsId, int subSort) { return goods(GoodsSort::Material, goodsId, subSort); };
  // Rows built with item() have goods id 2; those where the id matters spell it out, such as 91
  // and 92, which share sub-sort 16 but belong to different windows.
  const std::pair<std::string_view, proto_goods_info> cases[] = {
      {WinName::GeneralWin, item(13)},
      {WinName::BuildingSpeedUpWin, item(17)},
      {WinName::RepairSpeedUpWin, item(17)},
      {WinName::BattleListWin, item(32)},
      {WinName::BoxWin, goods(GoodsSort::Item, 1, 1)},
      {WinName::ChangeUserNameWin, goods(GoodsSort::Item, 91, 16)},
      {WinName::CivilizationMapWin, item(5)},
      {WinName::HeroWin, item(4)},
      {WinName::HeroWin, item(21)},
      {WinName::UserInfoWin, item(6)},
      {WinName::LeagueWin, item(24)},
      {WinName::LeagueWin, goods(GoodsSort::Item, 92, 16)},
      {WinName::EtherGiftWin, item(37)},
      {WinName::EtherGiftWin, item(38)},
      {WinName::EtherGiftWin, material(2, 1)},
      {WinName::FormationWin, material(2, 8)},
      {WinName::ScienceCivilizedWin, material(600, 7)},
      {WinName::CoreDeviceWin, material(301, 5)},
      {WinName::CoreDeviceWin, material(513, 6)},
  };
  for (const auto& [name, record] : cases) {
    SCOPED_TRACE(concat(name, ", sub-sort ", record.sort_id));
    // The same record is announced without the window and silent with it. A shield under the open
    // window, and equipment with the same id and sub-sort, are still announced, so the silence
    // depends on window, goods sort and sub-sort together.
    EXPECT_TRUE(isAnnounced(record));
    FakeWindow& window = openFake(name);
    EXPECT_FALSE(isAnnounced(record));
    EXPECT_TRUE(isAnnounced(item(ItemSort::Shield)));
    EXPECT_TRUE(isAnnounced(goods(GoodsSort::Equip, record.goods_id, record.sort_id)));
    // The window must go before the next case, whose first check expects nothing to be suppressed.
    window.node().destroy();
  }
}

TEST_F(Bag, SomeReasonsAndGuildGiftsAreNeverAnnouncedButTheFreeEtherKeyIs) {
  for (const int reason : {1, 5, 14, 29, 73, 157}) EXPECT_FALSE(isAnnounced(goods(2, 2, 2, 1, reason))) << reason;
  // The record is the same as in the loop but for its reason, so it is the reason alone that
  // silences those.
  EXPECT_TRUE(isAnnounced(goods(2, 2, 2, 1, 13)));
  EXPECT_FALSE(isAnnounced(item(ItemSort::LeagueGift)));
  openFake(WinName::EtherGiftWin);
  // This window hides some gains, as tested above, yet the key given for reason 138 is announced
  // under it.
  EXPECT_TRUE(isAnnounced(goods(GoodsSort::Item, 19, ItemSort::EtherGiftKey, 1, 138)));
}

TEST_F(Bag, AGiftGainedIsTippedEvenWithoutANotice) {
  for (const int giftSort : {3, 18, 19, 23}) {
    // Gains from battle raise no notice, but a gift among them still gets its tip. The tip is
    // taken in each round, so a later gift can't pass on an earlier one's.
    EXPECT_FALSE(isAnnounced(goods(GoodsSort::Item, 2, giftSort, 2, GetItemWayType::Battle)));
    EXPECT_EQ(takeTip(), Inter(text::GiftInBag)) << giftSort;
  }
  // None of these may tip. The loop left entry 1002 at 2, so a count of 1 is a loss; the next has
  // a count of 0, and the third is a material and no item. The last is a real gain, from 1 to 9,
  // but the open gift window keeps it quiet.
  change(item(ItemSort::Gift, 1));
  change(goods(GoodsSort::Item, 3, ItemSort::Gift, 0));
  change(goods(GoodsSort::Material, 3, ItemSort::Gift));
  openFake(WinName::EtherGiftWin);
  change(item(ItemSort::Gift, 9));
  EXPECT_EQ(takeTip(), "");
}

using PlayerPushes = HelperTest;

TEST_F(PlayerPushes, ServerMessagesAreFilledAndShownByTheirKind) {
  // An empty parameter is filled in as "None".
  receive(recv_show_message{.result = text::NeedsBuildingLevel, .parameter_list = {"Dock", ""}});
  EXPECT_EQ(takeTip(), Inter(text::NeedsBuildingLevel, "Dock", "None"));
  // The text needs two parameters and gets one, so it is shown unfilled rather than half filled.
  receive(recv_show_message{.language_id = text::NeedsBuildingLevel, .parameter_list = {"too few"}});
  EXPECT_EQ(takeTip(), Inter(text::NeedsBuildingLevel));
  receive(recv_show_message{.result = text::ServerOpensIn, .parameter_list = {"1:00"}});
  // This text opens as a modal tip, where the ones before it float.
  EXPECT_EQ(takeModalTip(), Inter(text::ServerOpensIn, "1:00"));
  // A refusal with no text of its own is a general one, not its number.
  receive(recv_show_message{.result = 2147483647, .parameter_list = {"1:00"}});
  EXPECT_EQ(takeTip(), Inter(text::RequestRefused));

  for (const bool isTest : {false, true}) {
    Common::IsTest = isTest;
    // This text reaches the player only in test mode; otherwise the message is swallowed.
    receive(recv_show_message{.language_id = text::BadRequest});
    EXPECT_EQ(takeTip(), isTest ? Inter(text::BadRequest) : "");
  }
}

TEST_F(PlayerPushes, ABattleThatBeginsIsEnteredWarnedOfOrIgnored) {
  struct Case {
    int homeArea;
    int serverType;
    std::int64_t camps;
    std::string outcome;
  };
  const std::string warned = "BattleWarningWin.initData";
  registerFake<WinName::BattleWarningWin, BattleWarningFake>();
  // An entered battle is recognised by the scene it asks to load, so that is cleared first, lest
  // the previous case count again. Otherwise the first noted call is the outcome, and no call
  // means the push was ignored.
  const auto outcomeOf = [this](int serverType, std::int64_t camps) {
    Common::ReadyLoadScene = "";
    receive(recv_battle_open{.battle_id = 50, .battle_type_id = serverType, .camps = camps});
    const Calls calls = takeCalls();
    if (Common::ReadyLoadScene == "Battle") return concat("type ", Common::battleTypeClient);
    return calls.empty() ? "" : calls[0];
  };
  // Server types 7 and 18 both become client type 10, and 3 becomes 1. For type 3 the camps and
  // the home area decide between entering and the warning.
  for (const Case& each :
       {Case{kStartArea, 21, -5, ""}, Case{kFightArea, 7, 12, "type 10"}, Case{kFightArea, 18, 12, "type 10"},
        Case{kFightArea, 3, -5, "type 1"}, Case{kStartArea, 3, 12, "type 1"}, Case{kFightArea, 3, -1'000'000, warned},
        Case{kFightArea, 3, 0, warned}}) {
    userVo->my_area_id = each.homeArea;
    EXPECT_EQ(outcomeOf(each.serverType, each.camps), each.outcome) << each.serverType << ", " << each.camps;
  }

  // With this preference set the warning window stays shut. The HUD is told instead, and if it
  // isn't open nothing happens.
  platform::preferences().setInt(PrefsName::BattleWarning, 1);
  EXPECT_EQ(outcomeOf(3, 12), "");
  openFake<HudFake>(WinName::SysWin);
  EXPECT_EQ(outcomeOf(3, 12), "SysWin.pushBattleWarning");
  // The push is for battle 50, which the player is now already in.
  userVo->battle_id = 50;
  EXPECT_EQ(outcomeOf(7, 12), "");
}

TEST_F(PlayerPushes, ALiveBattleIsIgnoredOnlyWhileAnotherLoads) {
  receive(recv_battle_id{.battle_id = 1});
  // The first id has started loading a battle whose window isn't open yet, so the second is
  // dropped. Once the window stands, a new id is taken over.
  receive(recv_battle_id{.battle_id = 2});
  EXPECT_EQ(Common::battleId, 1);
  openFake(WinName::Battle);
  receive(recv_battle_id{.battle_id = 3});
  EXPECT_EQ(Common::battleId, 3);
  EXPECT_EQ(Common::battleTypeClient, 0);
}

TEST_F(PlayerPushes, ATutorialStepWaitsForATalkAndEndsForAPlayerWhoLeft) {
  openFake<GuideFake>(WinName::NewGuideWin);
  openFake(WinName::TaskWin);
  FakeWindow& talk = openFake(WinName::TalkWin);
  receive(recv_send_step{.new_step = 4, .new_step_sort_id = 2});
  // The step is stored even while the talk is open; only the guide's reaction is held back.
  EXPECT_EQ(userVo->new_step, 4);
  EXPECT_EQ(takeCalls(), Calls{});

  talk.node().destroy();
  receive(recv_send_step{.new_step = 5, .new_step_sort_id = 2});
  // With the talk gone, the guide asks for the next step before the task window is closed.
  EXPECT_EQ(takeCalls(), (Calls{"NewGuideWin.sendGetNextSetp", "TaskWin.closeWin"}));

  platform::preferences().setInt(concat("IsNoTipExitNewGuide_", kUserId), 1);
  receive(recv_send_step{.new_step = 6, .new_step_sort_id = 2});
  // For a player who left the tutorial, the step that was just sent is wiped instead of stored,
  // and the guide isn't called.
  EXPECT_EQ(userVo->new_step + userVo->new_step_sortid, 0);
  EXPECT_EQ(takeCalls(), Calls{});
}

TEST_F(PlayerPushes, NewCaptainsAndShipsWaitForTheOneBeingPresented) {
  constexpr int kRareCaptain = 4;
  registerFake<WinName::NewHeroWin, NewHeroFake>();
  receive(recv_goods_list_message{{makeRef(Bag::item(2)), makeRef(Bag::goods(GoodsSort::Hero, kRareCaptain, 0)),
                                   makeRef(Bag::goods(GoodsSort::Hero, kRareCaptain, 0)),
                                   makeRef(Bag::goods(GoodsSort::Rig, 101, 0))}});
  EXPECT_EQ(takeCalls(), Calls{"NewHeroWin.initData 4"});
  // The first captain is shown at once and only the second is queued. The ship waits in a list of
  // its own as name, picture and a count, joined by bars.
  EXPECT_EQ(Common::newHeroList.size(), 1);
  const auto ship = IncClass::getGoodsVo(GoodsSort::Rig, 101);
  EXPECT_EQ(Common::newRigList, List<std::string>{ship->name + "|" + ship->bigPic + "|1"});
  EXPECT_EQ(Main::Instance->tipsGoodsList->childCount(), 0);
}

TEST_F(PlayerPushes, ReceivedGoodsThatThePushHoldsAbsentAreLeftOut) {
  registerFake<WinName::NewHeroWin, NewHeroFake>();
  receive(recv_goods_list_message{
      {nullptr, makeRef(Bag::goods(GoodsSort::Hero, 4, 0)), nullptr, makeRef(Bag::goods(GoodsSort::Rig, 101, 0))}});
  EXPECT_EQ(takeCalls(), Calls{"NewHeroWin.initData 4"});
  EXPECT_EQ(Common::newRigList.size(), 1);
}

TEST_F(PlayerPushes, RedTipsAreMergedById) {
  const auto button = [](int id, int num) { return makeRef(proto_button_info{.id = id, .num = num}); };
  receive(recv_get_button_list{{button(1, 2), button(3, 1)}});
  receive(recv_get_button_list{{button(3, 0)}});
  // A push updates only the buttons it names: 1 keeps its count of 2, and 3 stays in the list with
  // a count of 0 instead of being removed.
  ASSERT_EQ(Common::redTipList.size(), 2);
  EXPECT_EQ(Common::redTipList[0].Num, 2);
  EXPECT_EQ(Common::redTipList[1].Num, 0);
  // A button that the list holds absent is left out.
  receive(recv_get_button_list{{nullptr, button(5, 4)}});
  ASSERT_EQ(Common::redTipList.size(), 3);
  EXPECT_EQ(Common::redTipList[2].Num, 4);
}

TEST_F(PlayerPushes, ARefusedNameLeavesItsWindowOpen) {
  openFake(WinName::ChangeUserNameWin);
  receive(recv_update_user_name{.result = text::ServerOpensIn});
  EXPECT_TRUE(Windows::isOpen(WinName::ChangeUserNameWin));
  // The default result is 0, which means success and closes the window; after a refusal it stays
  // for another try.
  receive(recv_update_user_name{});
  EXPECT_FALSE(Windows::isOpen(WinName::ChangeUserNameWin));
}

}  // namespace
}  // namespace pelundo
