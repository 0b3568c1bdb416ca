#include "dispatch/war/war_win.h"

#include <optional>
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/fleet.h"
#include "app/contracts/quests.h"
#include "app/contracts/shop.h"
#include "app/names/app.h"
#include "app/names/campwar.h"
#include "app/names/fleet.h"
#include "app/names/galaxy.h"
#include "app/names/modes.h"
#include "app/names/war.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/state/battle.h"
#include "app/state/data.h"
#include "app/state/limits.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "dispatch/feature.h"
#include "dispatch/war/order.h"
#include "engine/main_loop.h"
#include "harness/fake_features.h"
#include "harness/fleet_records.h"
#include "platform/preferences.h"
#include "protocol/106_dispatch.h"
#include "protocol/108_map.h"
#include "protocol/117_exploration.h"
#include "protocol/119_promotion.h"
#include "protocol/164_manors.h"
#include "protocol/168_defence.h"
#include "protocol/180_arena.h"
#include "protocol/200_main.h"
#include "protocol/proto_active_remind_type_info.h"
#include "protocol/proto_formation_info.h"
#include "protocol/proto_formation_posi_info.h"
#include "protocol/proto_formation_set_info.h"
#include "protocol/proto_map_city_info.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_rig_repair_info.h"
#include "protocol/proto_user_info.h"
#include "tables/formation_config.h"
#include "tables/map_area_config.h"
#include "tables/planet_config.h"
#include "texts/dispatch/war.h"
#include "texts/map/orders.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

using namespace BattleType;
using namespace MapItemSort;
using Captains = List<Ref<proto_hero_info>>;
using Ids = List<std::int64_t>;

struct FortressFake final : FakeWindow, IBaseBattleWin {
  using FakeWindow::FakeWindow;
};
struct ShipInfoFake final : FakeWindow, IShipInfoWin {
  using FakeWindow::FakeWindow;
  void showRigInfo(Ref<proto_rig_info> rig) override { note("showRigInfo", rig->user_rig_id); }
};
struct RechargeFake final : FakeWindow, IGoBuyRmbWin {
  using FakeWindow::FakeWindow;
};
struct ManorFake final : FakeWindow, IManorWin {
  using FakeWindow::FakeWindow;
  bool showsBusiness() const override { return isBusiness; }
  bool showsUserArmy() const override { return !isBusiness; }
  bool isBusiness = true;
};

constexpr std::int64_t kTarget = 70;
constexpr int kFullFleetRaiders = 111;

/// Captain `id` in ship 10 + `id`, free and whole.
Ref<proto_hero_info> captain(std::int64_t id, int power = 1000, int rank = 2) {
  return makeCaptain({.heroId = id, .shipId = 10 + id, .power = power, .rank = rank, .speed = 10});
}

Ref<proto_hero_info> repairing(std::int64_t id) {
  auto record = captain(id);
  record->user_rig_info->repair_info =
      makeRef(proto_rig_repair_info{.rig_need_time = 900, .rig_time = 600, .is_repair = true});
  return record;
}

Ref<proto_hero_info> destroyed(std::int64_t id) {
  auto record = captain(id);
  record->user_rig_info->is_kill = true;
  return record;
}

Ref<proto_hero_info> busy(std::int64_t id) {
  auto record = captain(id);
  record->state = record->team_state = 1;
  return record;
}

Captains five() { return {captain(1, 5000), captain(2, 4000), captain(3, 3000), captain(4, 2000), captain(5, 1000)}; }

struct WarWinTest : ClientTest {
  static constexpr char kRows[] = "WarWin/heroBox/listBox/gridBox/heroList/";
  static constexpr char kStart[] = "WarWin/AnchorBottomRight/startBt";

  WarWinTest() : ClientTest({registerDispatch}) {}

  void SetUp() override {
    ClientTest::SetUp();
    registerFake<WinName::TalkWin, TalkFake>();
    registerFake<WinName::RepairWin>();
    registerFake<WinName::ShipInfoWin, ShipInfoFake>();
    registerFake<WinName::GoBuyRmbWin, RechargeFake>();
    Common::userVo->particle = 1000;
    Common::userVo->game_money = 1000;
    Common::userVo->money = 100;
    Common::userVo->civilization_min_rank = 1;
    Common::userVo->civilization_max_rank = 9;
    aim(Sigle, NPC);
  }

  static void aim(int type, int sort = 0) {
    Common::battleTypeClient = type;
    Common::battleMapSortId = sort;
    Common::battleMapId = kTarget;
    Common::battleAreaId = kHomeAreaId;
  }

  WarWin& openWar(const Captains& captains = five(), int now = 0, int max = 10) {
    auto& window = open<WarWin>();
    receive(recv_team_hero_list{.hero_list = captains, .now_num = now, .max_num = max});
    takeSentIds();
    return window;
  }

  /// The box on the right, whichever kind it is.
  std::string infoPart(std::string_view name) const {
    const Handle<Node> box = at("WarWin/AnchorTopRight/infoBox")->children().front();
    return concat("WarWin/AnchorTopRight/infoBox/", box->name(), "/", name);
  }

  /// How far the middle of what a button shows, its icon and the text of its labels, lies from the button's middle.
  float offCentre(std::string_view button) const {
    const Handle<Node> pressed = at(button);
    std::optional<Rect> shown;
    for (const Handle<Node>& part : pressed->children()) {
      if (!part->activeInTree()) continue;
      const auto label = part->component<Label>();
      if (label && label->text().empty()) continue;
      const Rect box = label ? part->toScreen().apply(label->textBox()) : part->screenBox();
      shown = shown ? shown->united(box) : box;
    }
    return shown ? shown->centre().x - pressed->screenBox().centre().x : 0;
  }

  /// The list's card of the captain, wherever the order has put it.
  std::string card(std::int64_t captainId) const {
    for (const auto& each : rowsOf<ItemWarHeroList>(at("WarWin/heroBox/listBox/gridBox/heroList"))) {
      if (each->dataVo->user_hero_id == captainId) return concat(kRows, each->node().name());
    }
    ADD_FAILURE() << "no row of captain " << captainId;
    return "";
  }
  std::string row(std::int64_t captainId) const { return card(captainId) + "/heroRig"; }

  void showFormations() {
    List<Ref<proto_formation_posi_info>> places;
    for (int position = 0; position < 5; ++position) {
      places.push_back(makeRef(proto_formation_posi_info{.position = position, .x = position * 120 - 240}));
    }
    receive(recv_get_team_formation_list{
        .formation_list = {makeRef(proto_formation_info{.id = 1, .posi_list = places})}, .num = 1});
  }
  void choose(std::initializer_list<std::int64_t> captainIds) {
    for (const auto id : captainIds) tap(row(id));
    wait(0.5);
  }
  void usePreset(int number, const std::string& ids) {
    platform::preferences().setString(concat(PrefsName::ofPlayer(PrefsName::TeamNum), "_", number), ids);
    tap(concat("WarWin/teamBtBox/teamBt", number));
  }

  /// A press, a slow move and a release, as a finger drags.
  void drag(std::string_view from, std::string_view to) {
    const Vec2 start = at(from)->screenBox().centre();
    const Vec2 end = at(to)->screenBox().centre();
    loop().send(platform::PointerEvent{.phase = platform::PointerPhase::Down, .position = start});
    frames();
    for (int step = 1; step <= 10; ++step) {
      loop().send(platform::PointerEvent{.phase = platform::PointerPhase::Move,
                                         .position = glm::mix(start, end, step / 10.0F)});
      frames();
    }
    loop().send(platform::PointerEvent{.phase = platform::PointerPhase::Up, .position = end});
    frames();
  }

  /// The order that a tap on the start button sends.
  Ref<proto_team_atk> launch() {
    takeSentIds();
    tap(kStart);
    const auto order = takeSent<send_team_atk_map_goods>();
    return order ? order->atk_info : nullptr;
  }

  /// Everything that the player was told: tips, questions and the captain's lines.
  std::string told() {
    std::string all = tip() + question() + textsIn(WinName::TipWin);
    for (const auto& call : FakeWindow::takeCalls()) all += call;
    return all;
  }

  void closeEverything() {
    IncClass::closeAllWin();
    // The talk line of a refusal now has a window of its own, which would stand over the next taps.
    for (const auto name : {WinName::ConfirmWin, WinName::TipWin, WinName::WordTipWin, WinName::TalkWin}) {
      Windows::close(name);
    }
    wait(0.5);
  }

  void answer(bool yes) {
    tap(yes ? "ConfirmWin/confirmBt" : "ConfirmWin/cancelBt");
    wait(0.3);
  }
};

TEST_F(WarWinTest, EachCheckRefusesWithItsTextAndSendsNothing) {
  struct Refusal {
    const char* what;
    std::function<void()> setUp;
    std::string text;
  };
  const auto cityWithShield = [] {
    Common::myCityVo = makeRef(proto_map_info{.sort_id = City});
    Common::myCityVo->city_info = makeRef(proto_map_city_info{.shield_time = Common::userVo->system_time + 60});
  };
  const auto raidersOfFive = [] {
    aim(Sigle, NPC);
    Common::mapDataVo = makeRef<recv_map_ui_get_city_list>();
    Common::mapDataVo->map_list.push_back(makeRef(proto_map_info{.id = kTarget, .res_id = kFullFleetRaiders}));
  };
  // One captain chosen, and a march that costs more than the player holds.
  const auto costing = [this](recv_team_get_battle_res cost) {
    return [this, cost] {
      openWar();
      choose({1});
      receive(cost);
    };
  };
  const Refusal refusals[] = {
      {"no captain", [this] { openWar(); }, Inter(text::ChooseACaptain)},
      {"too little power",
       [this] {
         aim(Discover);
         Common::needBattlePoint = 9000;
         openWar();
         choose({1});
       },
       Inter(text::FirePowerTooLow, 9000)},
      {"too much power for the fortress",
       [this] {
         aim(BaseBattle);
         auto& fortress = openFake<FortressFake>(WinName::BaseBattleWin);
         fortress.allowPower = 4000;
         fortress.maxRank = 9;
         openWar();
         choose({1});
       },
       Inter(text::FirePowerTooHigh, 4000)},
      {"too much power for the arena division",
       [this] {
         aim(ArenaSet);
         Common::battleArenaIntervalId = 1;
         openWar({captain(1, 9000), captain(2, 9000), captain(3, 9000), captain(4, 9000), captain(5, 9000)});
         tap("WarWin/autoBt");
         wait(0.5);
       },
       Inter(text::FirePowerTooHigh, 30000)},
      {"a locked captain placed by a preset",
       [this] {
         aim(Sigle, NPC);
         Common::userVo->civilization_max_rank = 3;
         openWar({captain(1), captain(2, 1000, 6)});
         usePreset(1, "1,2");
       },
       Inter(text::RankOutsideCivilization, "0~2")},
      {"too few particles", costing({.need_particle = 1001}), Inter(text::TooFewParticlesToMarch)},
      {"too few credits", costing({.need_game_money = 1001}), Inter(text::TooFewCreditsToMarch)},
      {"too many captains out",
       [this] {
         openWar(five(), 9, 10);
         usePreset(1, "1,2");
       },
       Inter(text::TooManyCaptainsOut)},
      {"a line-up of four",
       [this] {
         aim(RaidTeam);
         Common::raidId = 1;
         openWar();
         choose({1, 2, 3, 4});
       },
       Inter(text::LineUpNeedsFive)},
      {"raiders that want five ships, while one is damaged",
       [=, this] {
         raidersOfFive();
         openWar({captain(1), repairing(2), busy(3)});
         choose({1});
       },
       Inter(text::AskRepairBeforeAttack)},
      {"raiders that want five ships, while one is away",
       [=, this] {
         raidersOfFive();
         openWar({captain(1), busy(3)});
         choose({1});
       },
       Inter(text::AskRecallBeforeAttack)},
      {"an own shield that an attack would end",
       [=, this] {
         aim(Sigle, City);
         cityWithShield();
         openWar();
         choose({1});
       },
       Inter(text::AttackEndsCityShield)},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    refusal.setUp();
    FakeWindow::takeCalls();
    takeSentIds();
    tap(kStart);
    EXPECT_THAT(told(), testing::HasSubstr(refusal.text));
    EXPECT_THAT(takeSentIds(), testing::IsEmpty());
    closeEverything();
    wait(0.5);
    Common::mapDataVo = nullptr;
    Common::myCityVo = nullptr;
    Common::userVo->civilization_max_rank = 9;
  }
}

TEST_F(WarWinTest, TheShieldQuestionSendsTheAttackOnlyOnYes) {
  aim(Sigle, City);
  Common::myCityVo = makeRef(proto_map_info{.sort_id = City});
  Common::myCityVo->city_info = makeRef(proto_map_city_info{.shield_time = Common::userVo->system_time + 60});
  openWar();
  choose({1});
  tap(kStart);
  takeSentIds();
  answer(true);
  const auto order = takeSent<send_team_atk_city>();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->atk_info->hero_id_list, Ids{1});
  EXPECT_TRUE(takeSent<send_team_log_out>());
  EXPECT_FALSE(Windows::isOpen(WinName::WarWin));
}

// What the formation list holds absent is left out, and so is a place off the board's five: the formation is still
// drawn, with each place where the reply puts it.
TEST_F(WarWinTest, AFormationListLeavesOutWhatItHoldsAbsentAndPlacesOffTheBoard) {
  openWar({captain(1)});
  List<Ref<proto_formation_posi_info>> places = {nullptr, makeRef(proto_formation_posi_info{.position = 7, .x = 400})};
  for (int position = 0; position < 5; ++position) {
    places.push_back(makeRef(proto_formation_posi_info{.position = position, .x = position * 100}));
  }
  receive(recv_get_team_formation_list{
      .formation_list = {nullptr, makeRef(proto_formation_info{.id = 1, .posi_list = places})},
      .num = 1,
      .set_list = {nullptr, makeRef(proto_formation_set_info{.num = 3, .eff_num = 10})}});
  tap(infoPart("formationBt"));
  wait(0.5);
  EXPECT_FLOAT_EQ(at("WarWin/formationBox/formationPanel/position1")->position().x, 0);
  EXPECT_FLOAT_EQ(at("WarWin/formationBox/formationPanel/position4")->position().x, 240);
  EXPECT_EQ(textAt("WarWin/formationBox/typeBox/typeBt/btLab"), formation_config::GetObj(1)->Name());
}

TEST_F(WarWinTest, PresetsAndSwapsKeepWhatMakesAShipUnfitToGo) {
  openWar({captain(1), destroyed(2), repairing(3), busy(4), captain(5)});
  showFormations();
  usePreset(1, "2,3,4,1");
  wait(0.5);
  for (const int slot : {1, 2, 3, 4}) EXPECT_TRUE(isShown(concat("WarWin/slotBox/itemWarHeroList", slot))) << slot;
  EXPECT_TRUE(isShown("WarWin/slotBox/itemWarHeroList2/repairTip"));

  // The repairing ship moves to slot 4, and the whole one to slot 2.
  tap(infoPart("formationBt"));
  drag("WarWin/formationBox/formationPanel/position2/rigBt", "WarWin/formationBox/formationPanel/position4/rigBt");
  tap("WarWin/formationBox/confirmBt");
  wait(0.5);
  EXPECT_TRUE(isShown("WarWin/slotBox/itemWarHeroList4/repairTip"));
  EXPECT_FALSE(isShown("WarWin/slotBox/itemWarHeroList2/repairTip"));
  const auto order = launch();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->hero_id_list, Ids{1});
}

TEST_F(WarWinTest, TheFormationBoardOpensClearOfATipThatStillShows) {
  // The tip that names the fleet's leader stands where the board's formation list and its top slots come.
  openWar({captain(1), captain(2)});
  showFormations();
  usePreset(1, "1,2");
  wait(0.5);
  IncClass::tipTextWin("Slot 1 leads the fleet.");
  ASSERT_TRUE(Windows::isOpen(WinName::WordTipWin));
  tap(infoPart("formationBt"));
  wait(0.5);  // the tip would stay for three seconds
  EXPECT_TRUE(isShown("WarWin/formationBox"));
  EXPECT_FALSE(Windows::isOpen(WinName::WordTipWin));
}

TEST_F(WarWinTest, ARefusedQuickRepairGivesTheGemsBackAndLeavesTheShipUnderRepair) {
  openWar({captain(1), repairing(2)});
  const auto repairWithItems = [&] {
    tap(row(2));
    if (Windows::isOpen(WinName::ConfirmWin)) answer(true);
    return takeSent<send_team_over_repair_rig>();
  };
  auto request = repairWithItems();
  ASSERT_TRUE(request);
  EXPECT_FALSE(request->is_money);
  receive(recv_team_over_repair_rig{.user_rig_id = 12, .need_money = 40});
  answer(true);
  request = takeSent<send_team_over_repair_rig>();
  ASSERT_TRUE(request);
  EXPECT_TRUE(request->is_money);
  EXPECT_EQ(Common::userVo->money, 60);

  receive(recv_team_over_repair_rig{.user_rig_id = 12, .result = 502});
  EXPECT_EQ(Common::userVo->money, 100);
  EXPECT_THAT(tip(), testing::HasSubstr(Inter(502)));
  EXPECT_TRUE(isShown(card(2) + "/repairTip"));

  // A repair that goes through ends the mark and sounds.
  receive(recv_team_over_repair_rig{.user_rig_id = 12});
  EXPECT_FALSE(isShown(card(2) + "/repairTip"));
}

TEST_F(WarWinTest, AParkedTeamGoesByItsIdAndAStartInAnotherAreaForgetsTheRoute) {
  aim(Sigle, NPC);
  auto& window = openWar();
  tap("WarWin/switchTeamBt");
  ASSERT_TRUE(takeSent<send_get_team_list>());
  const auto parked = [](std::int64_t id, int area, int missionType = MissionType::Battle_Stand) {
    return makeRef(proto_team_info{.team_id = id,
                                   .team_num = static_cast<int>(id),
                                   .mission_type = missionType,
                                   .map_area_id = area,
                                   .x = 2000,
                                   .y = 2000,
                                   .hero_list = {captain(id, 700)}});
  };
  receive(recv_get_team_list{.team_list = {parked(1, 7), parked(2, 3), parked(3, 3, 8012)}});
  const std::string list = "WarWin/mapTeamBox/listBox/gridBox/teamList/";
  EXPECT_FALSE(isShown(list + "ItemWarWinTeamList3/chooseBt"));
  EXPECT_THAT(textAt(list + "ItemWarWinTeamList1/locationLab"), testing::EndsWith("(10,10)[-]"));

  tap(list + "ItemWarWinTeamList1/chooseBt");
  auto price = takeSent<send_team_get_battle_res>();
  ASSERT_TRUE(price);
  EXPECT_EQ(price->team_atk->team_id, 1);
  EXPECT_TRUE(price->team_atk->hero_id_list.empty());
  receive(recv_team_get_battle_res{.need_particle = 10, .to_map_area_id_list = {kHomeAreaId}});
  EXPECT_EQ(window.roadList, (List<int>{kHomeAreaId}));
  wait(1);  // the hint that points at the route button arrives

  tap(list + "ItemWarWinTeamList2/chooseBt");
  price = takeSent<send_team_get_battle_res>();
  ASSERT_TRUE(price);
  EXPECT_TRUE(price->team_atk->to_map_area_id_list.empty());
  receive(recv_team_get_battle_res{.need_particle = 10, .to_map_area_id_list = {kHomeAreaId}});
  const auto order = launch();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->team_id, 2);
  EXPECT_TRUE(order->hero_id_list.empty());
}

// Teams and their captains that the list holds absent are left out: the one team there shows its one captain, and
// chosen, its fire power is that captain's.
TEST_F(WarWinTest, ParkedTeamsAndCaptainsThatTheListHoldsAbsentAreLeftOut) {
  aim(Sigle, NPC);
  openWar();
  tap("WarWin/switchTeamBt");
  ASSERT_TRUE(takeSent<send_get_team_list>());
  const auto team = makeRef(proto_team_info{.team_id = 4,
                                            .team_num = 4,
                                            .mission_type = MissionType::Battle_Stand,
                                            .map_area_id = kHomeAreaId,
                                            .hero_list = {nullptr, captain(1, 700), nullptr}});
  receive(recv_get_team_list{.team_list = {nullptr, team, nullptr}});
  const std::string list = "WarWin/mapTeamBox/listBox/gridBox/teamList";
  EXPECT_EQ(at(list)->childCount(), 1);
  EXPECT_EQ(textAt(list + "/ItemWarWinTeamList1/powerLab"), "700");
  EXPECT_FALSE(isShown(list + "/ItemWarWinTeamList1/itemRigHero2"));
  tap(list + "/ItemWarWinTeamList1/chooseBt");
  EXPECT_THAT(textAt("WarWin/AnchorBottomRight/myPowerLab"), testing::StartsWith("700"));

  // A sound list after it lists every team.
  receive(recv_get_team_list{.team_list = {team, makeRef(proto_team_info{.team_id = 5, .hero_list = {captain(2)}})}});
  EXPECT_EQ(at(list)->childCount(), 2);
  EXPECT_EQ(textAt(list + "/ItemWarWinTeamList2/powerLab"), "1000");
}

TEST_F(WarWinTest, StartAndTargetReadAsTheAreaFollowedByItsCoordinates) {
  Common::userVo->my_area_id = kHomeAreaId;
  Common::userVo->my_x = 4000;
  Common::userVo->my_y = 6001;
  Common::battleMapX = 12;
  Common::battleMapY = 34;
  openWar();
  const std::string area = map_area_config::GetObj(kHomeAreaId)->Name();
  EXPECT_EQ(textAt(infoPart("startLocationLab")), area + "(20,31)");
  EXPECT_EQ(textAt(infoPart("targetLocationLab")), area + "(12,34)");
  receive(recv_team_get_battle_res{.x = 2000, .y = 2201});
  EXPECT_EQ(textAt(infoPart("targetLocationLab")), area + "(10,12)");
}

TEST_F(WarWinTest, ADeclinedOrFailedPurchaseLeavesNoQuickMarchItem) {
  openWar();
  choose({1});
  const auto pick = [&] {
    tap(infoPart("quickWarBt"));
    tap("WarWin/quickWarBox/goodsBox1/useBt");
  };
  pick();
  answer(false);
  EXPECT_TRUE(isShown("WarWin/quickWarBox"));
  tap("WarWin/quickWarBox/closeBt");
  EXPECT_EQ(textAt(infoPart("quickWarBt/itemNameLab")), "");
  auto order = launch();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->item_id, 0);
}

TEST_F(WarWinTest, APurchaseChoosesTheItemAndTooFewGemsClearTheChoice) {
  openWar();
  choose({1});
  const auto pick = [&](int box) {
    tap(infoPart("quickWarBt"));
    tap(concat("WarWin/quickWarBox/goodsBox", box, "/useBt"));
    answer(true);
  };
  Common::userVo->money = 100000;
  takeSentIds();
  // With no booster chosen, the button's wording stands in its middle, as its neighbours' do.
  EXPECT_NEAR(offCentre(infoPart("quickWarBt")), 0, 2);
  pick(1);
  EXPECT_TRUE(takeSent<send_buy_shop>());
  EXPECT_EQ(textAt(infoPart("quickWarBt/itemNameLab")), "Booster Fuel");
  EXPECT_TRUE(isShown(infoPart("quickWarBt/itemNameLab")));
  EXPECT_EQ(takeSent<send_team_get_battle_res>()->team_atk->item_id, 50);

  Common::userVo->money = 0;
  pick(2);
  EXPECT_FALSE(takeSent<send_buy_shop>());
  EXPECT_TRUE(Windows::isOpen(WinName::GoBuyRmbWin));
  EXPECT_EQ(textAt(infoPart("quickWarBt/itemNameLab")), "");
  EXPECT_NEAR(offCentre(infoPart("quickWarBt")), 0, 2);
  Windows::close(WinName::GoBuyRmbWin);
  tap("WarWin/quickWarBox/closeBt");
  EXPECT_EQ(launch()->item_id, 0);
}

TEST_F(WarWinTest, AnItemInTheBagIsTakenAtOnceAndCanBeTakenOffAgain) {
  Data::userBagGoodsVos.push_back(
      makeRef(proto_goods_info{.goods_id = 52, .goods_sort_id = GoodsSort::Item, .num = 1}));
  openWar();
  choose({1});
  takeSentIds();
  tap(infoPart("quickWarBt"));
  EXPECT_EQ(textAt("WarWin/quickWarBox/goodsBox3/nameLab"), "Rift Fuel");
  tap("WarWin/quickWarBox/goodsBox3/useBt");
  EXPECT_FALSE(Windows::isOpen(WinName::ConfirmWin));
  EXPECT_FALSE(isShown("WarWin/quickWarBox"));
  EXPECT_EQ(textAt(infoPart("quickWarBt/itemNameLab")), "Rift Fuel");
  EXPECT_EQ(takeSent<send_team_get_battle_res>()->team_atk->item_id, 52);

  tap(infoPart("quickWarBt"));
  EXPECT_FALSE(isShown("WarWin/quickWarBox/goodsBox3/useBt"));
  tap("WarWin/quickWarBox/goodsBox3/cancelBt");
  EXPECT_EQ(textAt(infoPart("quickWarBt/itemNameLab")), "");
  EXPECT_EQ(takeSent<send_team_get_battle_res>()->team_atk->item_id, 0);
}

TEST_F(WarWinTest, EveryDepositShowsWhatItsFleetCarriesAndCollects) {
  for (const int sort : {Metal, Particle, Money}) {
    SCOPED_TRACE(sort);
    aim(Sigle, sort);
    openWar();
    EXPECT_EQ(at("WarWin/AnchorTopRight/infoBox")->children().front()->name(), "ItemWarWinInfoBox_4");
    choose({1});
    receive(recv_team_get_battle_res{.max_pick_num = 6000, .pick_speed_num = 12.54F});
    EXPECT_EQ(textAt(infoPart("capacityLab")), Inter(text::CarryCapacity, 6000));
    EXPECT_EQ(textAt(infoPart("collectionLab")), Inter(text::CollectionSpeed, "12.5/s"));
    EXPECT_FALSE(isShown("WarWin/AnchorBottomRight/myPowerLab"));
    closeEverything();
    wait(0.5);
  }
}

TEST_F(WarWinTest, EachBattleTypeGetsItsInformationBox) {
  const std::pair<int, int> kinds[] = {{Trading, 2},
                                       {LeagueBusiness, 2},
                                       {BattleType::FortressEvent, 2},
                                       {BattleType::Event, 2},
                                       {March, 3},
                                       {Raid, 3},
                                       {Arena, 3},
                                       {Challenge, 3},
                                       {Story, 3},
                                       {ArenaSet, 3},
                                       {BaseBattle, 3},
                                       {CityDef, 3},
                                       {Invade, 3},
                                       {Chess, 3},
                                       {Sneak, 3},
                                       {LeagueBase, 3},
                                       {RaidTeam, 3},
                                       {RaidTeamEdit, 3},
                                       {AncientRelic, 3},
                                       {CampKnockout, 3},
                                       {BossCross, 5},
                                       {Sigle, 1},
                                       {Stand, 1},
                                       {CampKnockoutSupport, 1}};
  for (const auto& [type, kind] : kinds) {
    aim(type, NPC);
    open<WarWin>();
    EXPECT_EQ(at("WarWin/AnchorTopRight/infoBox")->children().front()->name(), concat("ItemWarWinInfoBox_", kind))
        << "battle type " << type;
    closeEverything();
    wait(0.5);
  }
}

TEST_F(WarWinTest, BanMarksStayBehindFilledSlotsAndTheLeaderIsTheFirstFilledSlot) {
  const auto banned = [&] {
    std::string marks;
    for (int slot = 1; slot <= 5; ++slot) marks += isShown(concat("WarWin/slotBox/banTips", slot)) ? "x" : ".";
    return marks;
  };
  openWar(five(), 8, 10);
  EXPECT_EQ(banned(), "..xxx");
  choose({2});
  receive(recv_team_get_battle_res{});
  EXPECT_EQ(banned(), "x.xxx");
  EXPECT_TRUE(isShown("WarWin/slotBox/teamLeaderTips1"));
  EXPECT_EQ(tip(), Inter(text::LeaderSlot, 1));
  // The card covers its slot's mark.
  const auto& slot = *at("WarWin/slotBox/itemWarHeroList1");
  EXPECT_GT(slot.siblingIndex(), at("WarWin/slotBox/banTips1")->siblingIndex());
}

TEST_F(WarWinTest, CardsInFlightNeverOutliveAPresetAModeSwitchOrTheWindow) {
  openWar();
  tap("WarWin/autoBt");
  // Auto fill takes five in one frame; each lands in a slot of its own.
  takeSentIds();
  tap("WarWin/teamBtBox/teamBt1");
  wait(1);
  for (int slot = 1; slot <= 5; ++slot) EXPECT_FALSE(isShown(concat("WarWin/slotBox/itemWarHeroList", slot)));
  EXPECT_EQ(at("WarWin/flyLayer")->childCount(), 0);

  tap("WarWin/autoBt");
  wait(1);
  EXPECT_EQ(launch()->hero_id_list, (Ids{1, 2, 3, 4, 5}));
  wait(0.5);

  openWar();
  tap(row(1));
  tap("WarWin/switchTeamBt");
  wait(1);
  EXPECT_EQ(at("WarWin/flyLayer")->childCount(), 0);
  tap("WarWin/switchTeamBt");
  choose({1});
  // A slot that is taken again while it fades out comes back at full strength.
  tap("WarWin/slotBox/itemWarHeroList1/heroRig");
  tap(row(2));
  wait(0.35);
  EXPECT_FALSE(isShown("WarWin/slotBox/itemWarHeroList1"));
  wait(0.3);
  EXPECT_TRUE(isShown("WarWin/slotBox/itemWarHeroList1"));
  EXPECT_EQ(at("WarWin/slotBox/itemWarHeroList1")->alpha(), 1);
  EXPECT_EQ(at<ItemWarHeroList>("WarWin/slotBox/itemWarHeroList1")->dataVo->user_hero_id, 2);
  tap(row(3));
  Windows::close(WinName::WarWin);
  wait(1);
  EXPECT_FALSE(Windows::isOpen(WinName::WarWin));
}

TEST_F(WarWinTest, HoldingACardShowsItsShipUnlessTheListScrolls) {
  Captains many;
  for (int id = 1; id <= 24; ++id) many.push_back(captain(id, 100 * id));
  openWar(many);
  const Vec2 card = at(row(24))->screenBox().centre();
  loop().send(platform::PointerEvent{.phase = platform::PointerPhase::Down, .position = card});
  wait(0.6);
  loop().send(platform::PointerEvent{.phase = platform::PointerPhase::Up, .position = card});
  frames();
  EXPECT_THAT(FakeWindow::takeCalls(), testing::Contains("ShipInfoWin.showRigInfo 34"));
  // Letting go of the held card does not send its ship into the line-up.
  wait(1);
  EXPECT_FALSE(isShown("WarWin/slotBox/itemWarHeroList1"));

  Windows::close(WinName::ShipInfoWin);
  loop().send(
      platform::PointerEvent{.phase = platform::PointerPhase::Down, .position = at(row(23))->screenBox().centre()});
  frames();
  at("WarWin/heroBox/listBox/gridBox")->get<ScrollView>()->setPosition({0, 40});
  wait(0.6);
  EXPECT_THAT(FakeWindow::takeCalls(), testing::Not(testing::Contains(testing::HasSubstr("showRigInfo"))));
}

TEST_F(WarWinTest, AChallengeIsRememberedOnlyWhenOneWasSent) {
  aim(Challenge);
  Common::battleChallengeId = 77;
  openWar();
  Windows::close(WinName::WarWin);
  wait(0.5);
  EXPECT_EQ(Common::battleChallengeId, 0);

  Common::battleChallengeId = 77;
  openWar();
  choose({1});
  tap(kStart);
  EXPECT_TRUE(takeSent<send_team_atk_famous>());
  EXPECT_EQ(Common::battleChallengeId, 77);
}

TEST_F(WarWinTest, ClosingResetsTheTargetAndRefreshesTheOpener) {
  aim(CityDef);
  Common::battleTargetPower = 5;
  Common::battleMinePosition = 3;
  Common::missionId = 9;
  open<WarWin>();
  takeSentIds();
  Windows::close(WinName::WarWin);
  EXPECT_TRUE(takeSent<send_team_log_out>());
  EXPECT_EQ(Common::battleMapSortId, 0);
  EXPECT_EQ(Common::battleTargetPower, 0);
  EXPECT_EQ(Common::battleMinePosition, 0);
  EXPECT_EQ(Common::missionId, 0);
}

TEST_F(WarWinTest, ABattleAdmitsOnlyItsShipRanksAndTheCivilizationHasTheLastWord) {
  Common::userVo->civilization_max_rank = 5;
  Common::battleArenaIntervalId = 1;  // ranks 2 to 3
  Common::raidId = 1;                 // ranks 1 to 6
  auto& fortress = openFake<FortressFake>(WinName::BaseBattleWin);
  fortress.minRank = 2;
  fortress.maxRank = 2;
  Common::activeList = {makeRef(proto_active_remind_type_info{.type = 17, .min_rank = 4, .max_rank = 4})};
  const auto shipless = [] {
    auto record = captain(9);
    record->user_rig_id = 0;
    return record;
  };
  struct Lock {
    const char* what;
    int type;
    Ref<proto_hero_info> captain;
    std::string reason;
  };
  const std::string beyondCivilization = Inter(text::RankOutsideCivilization, "0~4");
  const Lock locks[] = {
      {"an arena ship in range", ArenaSet, captain(1, 1, 3), ""},
      {"an arena ship above it", ArenaSet, captain(1, 1, 4), Inter(text::RankOutsideBattle, "1~2")},
      {"an arena captain without ship", ArenaSet, shipless(), Inter(text::RankOutsideBattle, "1~2")},
      {"a raid ship beyond the civilization", RaidTeam, captain(1, 1, 6), beyondCivilization},
      {"a raid room ship", RaidTeamEdit, captain(1, 1, 5), ""},
      {"a fortress ship", BaseBattle, captain(1, 1, 3), Inter(text::RankOutsideBattle, "1~1")},
      {"a relic ship", AncientRelic, captain(1, 1, 3), Inter(text::RankOutsideBattle, "3~3")},
      {"a plain attack beyond the civilization", Sigle, captain(1, 1, 6), beyondCivilization},
      {"a plain attack without ship", Sigle, shipless(), ""},
  };
  for (const Lock& lock : locks) {
    aim(lock.type);
    ItemWarHeroList::complete(*lock.captain);
    EXPECT_EQ(lockReason(*lock.captain), lock.reason) << lock.what;
  }
}

TEST_F(WarWinTest, CaptainsThatTheListHoldsAbsentAreLeftOut) {
  openWar({nullptr, captain(1, 5000), nullptr, captain(2, 4000)});
  EXPECT_EQ(rowsOf<ItemWarHeroList>(at("WarWin/heroBox/listBox/gridBox/heroList")).size(), 2);
}

TEST_F(WarWinTest, TheListPutsUnfitCaptainsLastThenSortsByRankAndPowerOrBySpeed) {
  Common::userVo->civilization_max_rank = 4;
  auto shipless = captain(4);
  shipless->user_rig_id = 0;
  auto fast = captain(6, 500, 2);
  fast->user_rig_info->base_info->speed = 40;
  openWar({captain(1, 1, 6), shipless, busy(3), captain(5, 900, 2), fast, captain(7, 100, 3)});
  const auto order = [&] {
    Ids ids;
    for (const auto& each : rowsOf<ItemWarHeroList>(at("WarWin/heroBox/listBox/gridBox/heroList"))) {
      ids.push_back(each->dataVo->user_hero_id);
    }
    return ids;
  };
  EXPECT_EQ(order(), (Ids{7, 5, 6, 3, 4, 1}));
  tap("WarWin/heroBox/powerSortBt");
  EXPECT_EQ(tip(), Inter(text::SortedByPowerUp));
  EXPECT_EQ(order(), (Ids{6, 5, 7, 3, 4, 1}));
  tap("WarWin/heroBox/speedSortBt");
  EXPECT_EQ(order().front(), 5);
  tap("WarWin/heroBox/speedSortBt");
  EXPECT_EQ(order().front(), 6);
}

TEST_F(WarWinTest, AutoFillStopsAtTheOutLimitAndAFullLineUpTakesNoMore) {
  openWar(five(), 8, 10);
  tap("WarWin/autoBt");
  wait(0.5);
  const auto order = launch();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->hero_id_list, (Ids{1, 2}));
  wait(0.5);

  aim(Sigle, NPC);
  openWar(five(), 8, 10);
  choose({1, 2});
  tap(row(3));
  EXPECT_EQ(tip(), Inter(text::TooManyCaptainsOut));

  closeEverything();
  aim(Sigle, NPC);  // closing forgot the target
  openWar({captain(1), captain(2), captain(3), captain(4), captain(5), captain(6)}, 0, 99);
  tap("WarWin/autoBt");
  wait(0.5);
  takeSentIds();
  tap(row(6));
  wait(0.5);
  EXPECT_THAT(takeSentIds(), testing::IsEmpty());
  const auto full = launch();
  ASSERT_TRUE(full);
  EXPECT_EQ(full->hero_id_list.size(), 5);
}

TEST_F(WarWinTest, ModesThatFightWithCopiesIgnoreDamageAndARaidRoomFreesItsOwnCaptains) {
  aim(CityDef);
  openWar({destroyed(1), repairing(2), busy(3)});
  tap("WarWin/autoBt");
  wait(0.5);
  takeSentIds();
  tap(kStart);
  EXPECT_EQ(takeSent<send_set_city_def>()->team_info->hero_id_list, (Ids{1, 2, 3}));
  wait(0.5);

  const auto inRaidRoom = [] {
    auto record = busy(4);
    record->state = 8;
    return record;
  };
  for (const int type : {RaidTeamEdit, Sigle}) {
    aim(type, NPC);
    openWar({inRaidRoom()});
    tap(row(4));
    wait(0.5);
    EXPECT_EQ(isShown("WarWin/slotBox/itemWarHeroList1"), type == RaidTeamEdit) << "battle type " << type;
    closeEverything();
  }
}

TEST_F(WarWinTest, ARefreshedCaptainIsRedrawnAndACalledOffGatheringClosesTheWindow) {
  openWar();
  auto damaged = repairing(3);
  damaged->user_rig_info->base_info = nullptr;
  receive(recv_team_ref_team{.hero_list = {damaged}});
  EXPECT_TRUE(isShown(card(3) + "/repairTip"));

  receive(recv_team_not_set{.result = 0});
  EXPECT_THAT(textsIn(WinName::TipWin), testing::HasSubstr(Inter(text::GatheringCalledOff)));
  EXPECT_TRUE(takeSent<send_team_log_out>());
}

TEST_F(WarWinTest, ARefreshLeavesOutTheCaptainsItHoldsAbsent) {
  openWar();
  receive(recv_team_ref_team{.hero_list = {nullptr, repairing(3), nullptr}});
  EXPECT_TRUE(isShown(card(3) + "/repairTip"));
}

TEST_F(WarWinTest, TheHuntGoesThroughTheChosenGate) {
  aim(BossCross);
  openWar();
  const std::string gates = infoPart("chooseBox/");
  EXPECT_TRUE(isShown(gates + "stargateBt_1/chooseImg"));
  tap(gates + "stargateBt_2");
  EXPECT_FALSE(isShown(gates + "stargateBt_1/chooseImg"));
  choose({1});
  takeSentIds();
  tap(kStart);
  const auto order = takeSent<send_boss_join_map>();
  ASSERT_TRUE(order);
  List<int> gateIds;
  for (const auto planet : planet_config::GetList()) {
    if (planet->Map_Sort_Id == SafeGate && planet->Map_Area_Id == MapAreaId::BossCross0) gateIds.push_back(planet->Id);
  }
  ASSERT_GE(gateIds.size(), 2);
  EXPECT_EQ(order->team_atk->wormhole_end_id, gateIds[1]);
}

TEST_F(WarWinTest, ClosingAsksTheWindowsBeneathForWhatTheOrderChangedAndClosesTheEvents) {
  aim(ArenaSet);
  Common::battleArenaType = 2;
  Common::battleArenaIntervalId = 1;
  openFake(WinName::ArenaWin);
  openFake(WinName::StarExplorationWin);
  openFake(WinName::EventWin);
  openFake(WinName::FortressEventWin);
  auto& manor = openFake<ManorFake>(WinName::ManorWin);
  open<WarWin>();
  takeSentIds();
  Windows::close(WinName::WarWin);
  EXPECT_EQ(takeSent<send_get_my_arena_service_info>()->type, 2);
  EXPECT_EQ(takeSent<send_get_explore_planet_info>()->planet_id, kTarget);
  EXPECT_EQ(takeSent<send_get_planet_shop_info>()->map_goods_id, kTarget);
  EXPECT_FALSE(Windows::isOpen(WinName::EventWin));
  EXPECT_FALSE(Windows::isOpen(WinName::FortressEventWin));
  wait(0.5);

  aim(Sigle, NPC);
  manor.isBusiness = false;
  open<WarWin>();
  takeSentIds();
  Windows::close(WinName::WarWin);
  EXPECT_FALSE(takeSent<send_get_my_arena_service_info>());
  EXPECT_EQ(takeSent<send_get_planet_user_team>()->map_goods_id, kTarget);
}

TEST_F(WarWinTest, AnExpeditionListsItsOwnCaptainsAndARaidWithoutItsWindowSendsNothing) {
  aim(March);
  open<WarWin>();
  EXPECT_TRUE(takeSent<send_team_expedition_hero_list>());
  EXPECT_FALSE(takeSent<send_team_hero_list>());
  receive(recv_team_expedition_hero_list{.hero_list = {destroyed(1), captain(2)}});
  EXPECT_FALSE(isShown("WarWin/slotBox/banTips1"));
  tap(row(1));
  EXPECT_EQ(tip(), Inter(text::ShipLostOnExpedition));
  closeEverything();

  aim(Raid);
  openWar();
  choose({1});
  takeSentIds();
  tap(kStart);
  EXPECT_THAT(takeSentIds(), testing::ElementsAre(send_team_log_out::kId));
  wait(0.3);
  EXPECT_FALSE(Windows::isOpen(WinName::WarWin));
}

TEST_F(WarWinTest, KeepFormationIsRememberedAndStayingIsAskedEachTime) {
  openWar();
  choose({1});
  EXPECT_FALSE(launch()->is_formation);
  wait(0.5);

  aim(Sigle, NPC);
  openWar();
  tap(infoPart("keepFormationBt"));
  tap(infoPart("setStandBt"));
  choose({1});
  const auto order = launch();
  EXPECT_TRUE(order->is_formation);
  EXPECT_TRUE(order->is_garrison);
  EXPECT_EQ(platform::preferences().getInt(PrefsName::IsKeepFormation), 1);
  wait(0.5);

  aim(Sigle, NPC);
  openWar();
  EXPECT_EQ(at<Button>(infoPart("keepFormationBt"))->normalSprite(), "Right_ChooseBt_1");
  EXPECT_EQ(at<Button>(infoPart("setStandBt"))->normalSprite(), "Right_ChooseBt_0");
}

TEST_F(WarWinTest, TheEarlierCheckSpeaksWhenSeveralFail) {
  // Fire power before a lock: the fortress admits 4000 and ships of rank 1 to 2.
  aim(BaseBattle);
  auto& fortress = openFake<FortressFake>(WinName::BaseBattleWin);
  fortress.allowPower = 4000;
  fortress.minRank = 1;
  fortress.maxRank = 2;
  openWar({captain(1, 3000), captain(2, 3000, 3)});
  usePreset(1, "1,2");
  FakeWindow::takeCalls();
  tap(kStart);
  EXPECT_THAT(told(), testing::AllOf(testing::HasSubstr(Inter(text::FirePowerTooHigh, 4000)),
                                     testing::Not(testing::HasSubstr(Inter(text::RankOutsideBattle, "0~1")))));
  closeEverything();
  Windows::close(WinName::BaseBattleWin);

  // A lock before the out-limit.
  aim(Sigle, NPC);
  Common::userVo->civilization_max_rank = 3;
  openWar({captain(1), captain(2, 1000, 6)}, 9, 10);
  usePreset(1, "1,2");
  tap(kStart);
  EXPECT_THAT(told(), testing::AllOf(testing::HasSubstr(Inter(text::RankOutsideCivilization, "0~2")),
                                     testing::Not(testing::HasSubstr(Inter(text::TooManyCaptainsOut)))));
  closeEverything();

  // The cost of the last choice before an empty one.
  aim(Sigle, NPC);
  openWar();
  choose({1});
  receive(recv_team_get_battle_res{.need_particle = 2000});
  tap("WarWin/slotBox/itemWarHeroList1/heroRig");
  wait(0.5);
  tap(kStart);
  EXPECT_EQ(told(), Inter(text::TooFewParticlesToMarch));
}

}  // namespace
}  // namespace pelundo
