/*
 * Feeds encoded user-info pushes to the running client and checks what they do to the player's
 * record, the open windows, the map, the queued notices and the messages sent. Most tests go
 * through change or set, which build one push of text pairs and hand it straight to Main, while
 * receive is used for login records and lists. Fakes log the calls made on them, and takeCalls,
 * takeQueued and takeFaults empty those logs, so a check covers only what happened since the last
 * take. State lives in the shared userVo and Common values, so the steps within a test depend on
 * their order.
 */
#include "app/constants/battle.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/map.h"
#include "app/contracts/quests.h"
#include "app/contracts/shop.h"
#include "app/names/galaxy.h"
#include "app/names/guild.h"
#include "app/names/hud.h"
#include "app/names/login.h"
#include "app/names/modes.h"
#include "app/names/shop.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "app/time_formats.h"
#include "app/unlock.h"
#include "engine/stage.h"
#include "harness/fake_features.h"
#include "protocol/200_main.h"
#include "protocol/fields.h"
#include "protocol/proto_user_info.h"
#include "tables/map_area_config.h"
#include "texts/app/notices.h"

namespace pelundo {
namespace {

using Common::userVo;
using testing::HasSubstr;

/// Hears Main::refreshWin, as every ordinary window does.
struct OrdinaryWindow final : BaseUI {
  explicit OrdinaryWindow(std::string_view name) : BaseUI(name) {}
  void refreshData() override { ++refreshes; }

  // The key test resets this with std::exchange after every push, so the count belongs to one push
  // alone.
  int refreshes = 0;
};

// A map object that only counts its colour refreshes; the other two handlers are empty because no
// test here looks at them.
struct CampObject final : IMapItem {
  void initData(Ref<proto_map_info>) override {}
  void sendFire(const recv_planet_build_atk_team&) override {}
  void refreshColor() override { ++recolourings; }

  int recolourings = 0;
};

// Stands in for the whole map with a single object. It does not own the pointer, so the object
// must outlive its use through this list.
struct OneMapItem final : IMapItems {
  explicit OneMapItem(IMapItem* item) : item(item) {}
  std::vector<IMapItem*> all() override { return {item}; }

  IMapItem* item;
};

struct PlayerRecord : HelperTest {
  /// Handles the push without running a frame, so that the queue of notices stays as it was filled.
  static void change(const std::vector<std::pair<std::string, std::string>>& pairs, int logType = 0) {
    // Pairs keep the order they are given in, which matters because a bad value stops the pairs
    // behind it.
    recv_ref_user_info push{.log_type = logType};
    for (const auto& [key, value] : pairs) push.ref_list.push_back(makeRef(proto_ref_user_info{key, value}));
    // Going through the encoded form means that decoding the push is exercised along with applying
    // it.
    Main::Instance->requestData({push.kId, proto_config::encode(push)});
  }
  // Numbers travel as text, so set("metal", 150) sends the pair metal and "150".
  static void set(const std::string& key, std::int64_t value, int logType = 0) {
    change({{key, toText(value)}}, logType);
  }

  // Encoding the whole record lets two records be compared at once, so a field changed by mistake
  // shows up without being named in the test.
  static auto bytesOf(const proto_user_info& record) {
    return proto_config::encode(recv_user_info{makeRef(record)}, proto_config::Texts::Stored);
  }
};

TEST_F(PlayerRecord, LoginTakesTheWholeRecord) {
  // Registered before the push, because handling the login opens this window by itself.
  registerFake<WinName::CancelAccountWin>();
  const auto player = makeRef<proto_user_info>();
  player->user_id = 77;
  player->my_user_name = "Lyra";
  player->my_area_id = kCampArea;
  // 3600 seconds after the epoch is 01:00 UTC, so the hour 9 expected below puts the game clock
  // eight hours ahead of UTC.
  player->system_time = 3600;
  player->log_out_time = 5;
  player->friend_id_list = {8, 9};
  player->fun_list = {makeRef(proto_fun_info{.fun_id = FunId::isOpenRaid, .state = 0})};

  receive(recv_user_info{player});
  frames(4);

  EXPECT_EQ(Common::userId, 77);
  EXPECT_EQ(Common::userName, "Lyra");
  EXPECT_EQ(Common::mapAreaId, kCampArea);
  EXPECT_EQ(Common::areaName, map_area_config::GetObj(kCampArea)->Name());
  EXPECT_EQ(Common::myFriendVos, (List<int64_t>{8, 9}));
  EXPECT_EQ(Common::systemTime.hour, 9);
  EXPECT_FALSE(isFunOpen(FunId::isOpenRaid));
  EXPECT_TRUE(Windows::isOpen(WinName::CancelAccountWin));
}

// A login push without the record keeps the one held; the tasks, functions and changes that the pushes hold absent are
// left out, and the rest taken, as are the functions of a later change.
TEST_F(PlayerRecord, WhatThePushesHoldAbsentIsLeftOut) {
  const auto player = makeRef(proto_user_info{.user_id = 77, .my_user_name = "Lyra"});
  player->special_task_list = {nullptr};
  player->fun_list = {nullptr, makeRef(proto_fun_info{.fun_id = FunId::isOpenRaid, .state = 1})};
  receive(recv_user_info{player});
  // This push has no record at all; the checks that follow must still find the one from the push
  // before.
  receive(recv_user_info{});
  EXPECT_EQ(userVo->user_id, 77);
  EXPECT_EQ(Common::userName, "Lyra");
  EXPECT_TRUE(isFunOpen(FunId::isOpenRaid));
  // The absent task is dropped from the list, not kept as an empty entry that later code would
  // have to test for.
  EXPECT_EQ(userVo->special_task_list.size(), 0);

  receive(recv_ref_user_info{.ref_list = {nullptr, makeRef(proto_ref_user_info{"metal_max", "9"})}});
  EXPECT_EQ(userVo->metal_max, 9);
  // State 0 closes the function that state 1 opened at login, so the check proves that the entry
  // behind the absent one was applied.
  receive(recv_ref_fun_list{.fun_list = {nullptr, makeRef(proto_fun_info{.fun_id = FunId::isOpenRaid, .state = 0})}});
  EXPECT_FALSE(isFunOpen(FunId::isOpenRaid));
}

// Sends one key at a time and compares the record with a copy in which only that key's field was
// set, then compares what was redrawn with the group's expectation.
TEST_F(PlayerRecord, EveryKeySetsItsFieldAloneAndRedrawsWhatShowsIt) {
  struct Group {
    // What a push of one of these keys must redraw: "windows" for ordinary windows, "map" for map
    // objects, or the name of a single window. Empty means that nothing may be redrawn.
    std::string redraws;
    std::string keys;
  };
  const Group groups[] = {
      {"",
       "user_id world_camp_id my_x my_y power_gift server_language free_build_time free_repair_time battle_id "
       "last_user_code_time now_build_line estimate_time world_camp_guild_id exp_add system_time"},
      {"windows",
       "my_area_id game_money money my_user_name user_nickname user_pic metal particle metal_max "
       "particle_max game_money_max exp exp_max vip_lv now_vip_exp next_vip_exp card_ref_time card_time "
       "is_frist_pay fire_power wanted_num exile_last_time map_area_id destroy_time"},
      {"map", "trade_good free_good holy_good"},
      {"ArenaWin", "arena_money"},
      {"RaidTeamWin", "raid_money"},
      {"LeagueWin", "guild_honor"},
      {"BoxWin", "score prize_speed"},
      {"AutoShopWin", "card_game_ref_time card_game_money card_game_now_num card_game_max_num"},
      {"BattleListWin", "battle_over"},
  };
  const List<std::string> flags = {"power_gift", "is_frist_pay"};
  // These keys have no field in the record, so the record must come out of their push unchanged.
  const List<std::string> storedNowhere = {"exp_add", "system_time", "battle_over"};

  // With no home set, the move to area 7 counts as a first home and not as a move between areas.
  userVo->my_area_id = 0;
  // The windows named in the groups have to be open, since their refreshes are logged by the
  // fakes.
  for (const auto name : {WinName::ArenaWin, WinName::RaidTeamWin, WinName::LeagueWin, WinName::BoxWin,
                          WinName::AutoShopWin, WinName::BattleListWin}) {
    openFake(name);
  }
  auto& window = openFake<OrdinaryWindow>(WinName::BagWin);
  const auto object = stage().root().addChild("object")->attach<CampObject>();
  object->worldCampId = 1;
  provide<IMapItems>(std::make_unique<OneMapItem>(object.get()));

  int keyCount = 0;
  for (const Group& group : groups) {
    for (const std::string& key : split(group.keys, ' ')) {
      const std::string value = flags.contains(key) ? "True" : "7";
      // Copied afresh for every key, so the values left by earlier keys are on both sides of the
      // comparison.
      proto_user_info expected = *userVo;
      // The first half short-circuits for keys without a field; for the others a key or value that
      // cannot be set ends the test here, before the push.
      ASSERT_TRUE(storedNowhere.contains(key) || setFieldFromText(expected, key, value)) << key;

      change({{key, value}});

      EXPECT_EQ(bytesOf(*userVo), bytesOf(expected)) << key;
      // Exactly one refresh counts, so a push that refreshes the windows twice fails in the
      // "windows" group. For the map any number above zero will do.
      std::string redrawn = std::exchange(window.refreshes, 0) == 1 ? "windows" : "";
      if (std::exchange(object->recolourings, 0) > 0) redrawn += "map";
      // A logged "ArenaWin.refreshData" is cut to "ArenaWin", the form used in the groups.
      for (const std::string& call : takeCalls()) redrawn += replaceAll(call, ".refreshData", "");
      EXPECT_EQ(redrawn, group.redraws) << key;
      ++keyCount;
    }
  }
  // The groups hold 15, 24, 3, 1, 1, 1, 2, 4 and 1 keys. The total catches a key lost from the
  // strings above, which the loop itself would not notice.
  EXPECT_EQ(keyCount, 52);
  // The user_id key changes the record but not the id in Common, whereas the name and the clock in
  // Common do follow their keys.
  EXPECT_EQ(Common::userId, kUserId);
  EXPECT_EQ(Common::userName, "7");
  EXPECT_EQ(Common::systemTime, IncClass::LiunxTimeToDateTime(7));
}

TEST_F(PlayerRecord, OtherKeysAreIgnoredAndABadValueEndsThePush) {
  auto& window = openFake<OrdinaryWindow>(WinName::BagWin);
  change({{"guild_post", "3"}, {"no_such_key", "x"}, {"metal_max", "9"}, {"exp_max", "4"}});
  EXPECT_EQ(userVo->guild_post, 0);
  // Both metal_max and exp_max redraw the windows, yet one push refreshes them once, however many
  // of its keys ask for it.
  EXPECT_EQ(window.refreshes, 1);

  // The value 300 for world_camp_id fails. What came before it stays applied, so metal_max is 10,
  // while exp_max behind it keeps the 4 of the first push.
  guard("push", [] { change({{"metal_max", "10"}, {"world_camp_id", "300"}, {"exp_max", "5"}}); });
  EXPECT_EQ(takeFaults().size(), 1U);
  EXPECT_EQ(userVo->metal_max, 10);
  EXPECT_EQ(userVo->exp_max, 4);
  // Still the one refresh from the first push: the redraw comes after the pairs, and the failed
  // push never got that far.
  EXPECT_EQ(window.refreshes, 1);
}

TEST_F(PlayerRecord, ARiseIsAnnouncedUnlessItsReasonShowsItAlready) {
  struct Currency {
    std::string key;
    // The number in front of the "x" in a notice; a rise of 50 in metal reads "8x50".
    int goodsSortId;
    // Values of the push's log type for which a rise in this currency queues no notice.
    List<int> quietReasons;
  };
  const Currency currencies[] = {
      {"game_money", 4, {13, 14, 157}}, {"money", 6, {5, 73}},    {"metal", 8, {1, 13, 14, 157}},
      {"particle", 9, {1, 13}},         {"guild_honor", 18, {1}}, {"arena_money", 12, {}},
      {"raid_money", 41, {}},
  };
  for (const auto& [key, goodsSortId, quietReasons] : currencies) {
    // Holds the quiet reasons of all the currencies, so each currency is also tried with reasons
    // that silence only others; 0, 8 and 29 silence none.
    for (const int reason : {0, 1, 5, 8, 13, 14, 29, 73, 157}) {
      set(key, 100, reason);
      // Drops whatever the step to 100 queued, leaving only the rise from 100 to 150 to be
      // checked.
      takeQueued();
      set(key, 150, reason);
      EXPECT_EQ(takeQueued(), quietReasons.contains(reason) ? Calls{} : Calls{concat(goodsSortId, "x50")})
          << key << " for reason " << reason;
    }
    set(key, 20);
    // Going from 150 to 20 is a loss, and losses are not announced.
    EXPECT_EQ(takeQueued(), Calls{}) << key;
  }
  set("exp_add", -30);
  // exp_add carries the change itself and not a new total, so -30 is announced as it stands,
  // unlike a fall in a currency.
  EXPECT_EQ(takeQueued(), Calls{"5x-30"});
}

TEST_F(PlayerRecord, ARiseInPowerShowsOneBannerOutsideTheFirstLessons) {
  set("fire_power", 500);
  // At step 2 a rise in power stays silent; from the next check on, step 3 lets the banner appear.
  userVo->new_step_sortid = 2;
  set("fire_power", 600);
  EXPECT_FALSE(isShown("ItemChangePower"));

  userVo->new_step_sortid = 3;
  set("fire_power", 900);
  wait(1);
  set("fire_power", 940);
  set("fire_power", 100);
  wait(1);
  // The rise from 900 to 940 has replaced the earlier +300, and the fall to 100 neither hid nor
  // changed the banner. It still shows a second after that rise and is gone 0.6 seconds later.
  EXPECT_EQ(textAt("ItemChangePower/changeNumLab"), "+40");
  wait(0.6);
  EXPECT_FALSE(isShown("ItemChangePower"));
}

TEST_F(PlayerRecord, ANewVipLevelAndATransferOpenTheirWindows) {
  registerFake<WinName::VipUpgradeWin, VipUpgradeFake>();
  registerFake<WinName::CivilizationTransferWin>();
  userVo->vip_lv = 2;
  // Neither pair opens a window: level 2 is the level already held, and an estimate time of 0
  // stands for no transfer.
  change({{"vip_lv", "2"}, {"estimate_time", "0"}});
  EXPECT_FALSE(Windows::isOpen(WinName::CivilizationTransferWin));
  change({{"vip_lv", "4"}, {"estimate_time", "1"}});
  // The window is given the old level and the new one, so the old value must be read before the
  // record is overwritten.
  EXPECT_EQ(takeCalls(), Calls{"VipUpgradeWin.initData 2 4"});
  EXPECT_TRUE(Windows::isOpen(WinName::CivilizationTransferWin));
}

TEST_F(PlayerRecord, ABattleAtHomeIsOfferedOutsideTheStartingArea) {
  set("battle_id", 0);
  userVo->my_area_id = kStartArea;
  set("battle_id", 5);
  EXPECT_EQ(question(), "");

  userVo->my_area_id = kFightArea;
  set("battle_id", 6);
  wait(0.4);
  EXPECT_THAT(question(), HasSubstr(Inter(text::WatchBaseBattle)));
  // Changed while the question is open: confirming takes the battle id held at the tap, 7, and not
  // the 6 that raised the question.
  userVo->battle_id = 7;
  tap("ConfirmWin/confirmBt");
  EXPECT_EQ(Common::ReadyLoadScene, "Battle");
  EXPECT_EQ(Common::battleId, 7);
  EXPECT_EQ(Common::battleTypeClient, BattleType::Sigle);
}

TEST_F(PlayerRecord, AMoveIsToldAndTheViewFollowsOutOfExileOrIntoACamp) {
  struct Move {
    int from;
    int to;
    bool viewFollows;
  };
  openFake<TalkFake>(WinName::TalkWin);
  openFake<MapFake>(WinName::Map);
  // Entering a camp moves the view from the starting area but not from the fight area, and leaving
  // the starting area for the fight area does not move it either.
  for (const auto [from, to, viewFollows] : {Move{kFightArea, kCampArea, false}, Move{kStartArea, kFightArea, false},
                                             Move{kStartArea, kCampArea, true}, Move{kExileArea, kFightArea, true}}) {
    // View and home start in the same area, so the last check can tell whether the view stayed
    // behind or followed.
    Common::mapAreaId = userVo->my_area_id = from;
    set("my_area_id", to);

    Calls expected{"TalkWin.initData " + Inter(text::BaseMoved, map_area_config::GetObj(to)->Name())};
    // The order counts: the move is told first, then the old area is cleared before the map goes
    // to the city.
    if (viewFollows) expected.insert(expected.end(), {"Map.clearArea", "Map.moveToCity"});
    EXPECT_EQ(takeCalls(), expected) << from << " to " << to;
    EXPECT_EQ(Common::mapAreaId, viewFollows ? to : from);
  }
}

TEST_F(PlayerRecord, AFirstHomeIsAskedForWithoutAWord) {
  openFake<TalkFake>(WinName::TalkWin);
  Common::mapAreaId = userVo->my_area_id = 0;
  set("my_area_id", kFightArea);
  EXPECT_EQ(takeCalls(), Calls{});
  // With no earlier home there is no move to tell; the client asks for the new area's city list
  // instead.
  EXPECT_EQ(takeSent<send_map_ui_get_city_list>()->map_area_id, kFightArea);
}

}  // namespace
}  // namespace pelundo
