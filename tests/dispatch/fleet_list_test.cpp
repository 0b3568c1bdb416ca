/*
 * Covers the window that lists the player's fleets, rallies and fortresses. Most tests build
 * mission records, hand them to the window as a server reply through show, and read back which
 * parts each row displays, in what order and with what time. Others tap tabs and row buttons and
 * check the requests that go out. The window also reads and writes shared state in Common, such as
 * the tab to open and the captain to point out, so tests set that state before the list arrives.
 */
#include <map>

#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/contracts/dispatch.h"
#include "app/fun_id.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "dispatch/feature.h"
#include "dispatch/fleet_list/battle_list_win.h"
#include "dispatch/fleet_list/fleet_row.h"
#include "harness/fake_features.h"
#include "platform/preferences.h"
#include "protocol/112_missions.h"
#include "protocol/200_main.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_mass_info.h"
#include "protocol/proto_mission_info.h"
#include "protocol/proto_rig_base_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_user_info.h"
#include "protocol/proto_world_camp_fort_info.h"
#include "tables/map_area_config.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

using namespace ArmyState;
using Mission = Ref<proto_mission_info>;

// The player's own guild: a fleet of another user counts as an ally's when it carries this id.
constexpr std::int64_t kGuild = 100502;
constexpr int kGarrison = 8011;  // On the map.
constexpr int kRaid = 8006;      // Held by a mode, off the map.

struct FleetListTest : HelperTest {
  static constexpr char kList[] = "BattleListWin/panelBox/moveBox/battleBox/listBox/gridBox/battleList";

  FleetListTest() { registerDispatch(); }

  void SetUp() override {
    HelperTest::SetUp();
    Common::userVo->short_guild_info->guild_id = kGuild;
    // Tapping a tab writes this shared value, so it is put back to 0 for the window to start on
    // the fleets whatever test ran before.
    Common::autoOpenBattleListType = 0;
  }

  // A fleet of the player's own, on the map and bound for another point of the home area, with one
  // captain. Tests change single fields of the returned record, so each case differs from this
  // base only where it says so.
  static Mission mission(std::int64_t id, int state, int type = kGarrison) {
    return makeRef(proto_mission_info{.id = id,
                                      .team_num = 2,
                                      .user_id = kUserId,
                                      .mission_type = type,
                                      .x = 10000,
                                      .y = 9000,
                                      .map_area_id = kHomeAreaId,
                                      .state = state,
                                      .tx = 10200,
                                      .ty = 9400,
                                      .tmap_area_id = kHomeAreaId,
                                      .hero_list = {makeRef(proto_hero_info{.hero_id = 3, .hero_pic = "captain_3"})}});
  }

  void show(List<Mission> missions) {
    // The window is opened once and then refilled, so a test may call show repeatedly.
    if (!BattleListWin::Instance) open<BattleListWin>();
    // Drops what was sent so far, including the window's own request on opening, so that later
    // checks see only messages that follow this list.
    takeSentIds();
    receive(recv_get_mission_list{.mission_list = std::move(missions), .now_num = 1, .max_num = 4});
  }

  // Looks the rows up anew at each call, since a message, a tap or the passing of time can
  // replace, reorder or remove them.
  List<Handle<ItemBattleListWinBattleList>> rows() const { return rowsOf<ItemBattleListWinBattleList>(at(kList)); }

  /// The parts of the only row that are shown, its state picture and its plate.
  std::string look() const {
    // Needs at least one row, so the caller checks the number of rows first. The names come in the
    // fixed order of this list, and the expected texts must follow it.
    const auto row = rows().front();
    List<std::string> shown;
    for (const char* part : {"teamNumLab", "nowPositionLab", "goPositionLab", "battlePlaceLab", "enterBattleBt",
                             "callBackBt", "quickBackBt", "goBt"}) {
      if (row->get(part)->active()) shown.push_back(part);
    }
    shown.push_back(row->get<Sprite>("battleStateImg")->spriteName());
    shown.push_back(row->get<Sprite>("bg")->spriteName());
    return join(shown, " ");
  }
  std::string timeOf(int index) const { return rows()[index]->get<Label>("battleTimeLab")->text(); }
};

TEST_F(FleetListTest, EachRowShowsWhatItsFleetDoesAndMayDo) {
  struct Case {
    const char* what;
    Mission mission;
    std::string look;
  };
  // The record is a shared reference, so the change is made to the very mission passed in. Each
  // case builds its own, so no change reaches another case.
  const auto with = [](Mission record, auto change) { return change(*record), record; };
  // Recall gives way to a quick return for a fleet going home and to the battle button in a fight,
  // and is gone in support. Fleets of other users show no team number and no buttons, and the
  // guild alone decides which plate they get.
  const Case cases[] = {
      {"stationed: no destination", mission(1, Stand),
       "teamNumLab nowPositionLab battlePlaceLab callBackBt ShipState_1 RightMyBg"},
      {"marching", mission(1, Move),
       "teamNumLab nowPositionLab goPositionLab battlePlaceLab callBackBt ShipState_1 RightMyBg"},
      {"going home", mission(1, Back),
       "teamNumLab nowPositionLab goPositionLab battlePlaceLab quickBackBt ShipState_4 RightMyBg"},
      {"gathering", mission(1, Mine),
       "teamNumLab nowPositionLab goPositionLab battlePlaceLab callBackBt ShipState_3 RightMyBg"},
      {"in support", mission(1, Support),
       "teamNumLab nowPositionLab goPositionLab battlePlaceLab ShipState_0 RightMyBg"},
      {"fighting", with(mission(1, Battle), [](auto& each) { each.battle_id = 40; }),
       "teamNumLab nowPositionLab goPositionLab battlePlaceLab enterBattleBt ShipState_2 RightMyBg"},
      {"a walk recalls in any state", mission(1, Waiting, MissionType::Battle_Walk),
       "teamNumLab nowPositionLab goPositionLab battlePlaceLab callBackBt ShipState_1 RightMyBg"},
      {"held by a mode, off the map", mission(1, BaseBattle, kRaid),
       "teamNumLab battlePlaceLab goBt ShipState_1 RightMyBg"},
      {"no type: no links, no recall", mission(1, Move, 0), "teamNumLab battlePlaceLab ShipState_1 RightMyBg"},
      {"an ally's", with(mission(1, Move), [](auto& each) { each.user_id = 7, each.user_guild_id = kGuild; }),
       "nowPositionLab goPositionLab battlePlaceLab ShipState_1 RightMyBg"},
      {"a stranger's", with(mission(1, Move), [](auto& each) { each.user_id = 7, each.user_guild_id = 9; }),
       "nowPositionLab goPositionLab battlePlaceLab ShipState_1 RightOtherBg"},
      {"in the relic area", with(mission(1, Move), [](auto& each) { each.map_area_id = MapAreaId::AncientRelic; }),
       "teamNumLab nowPositionLab goBt ShipState_1 RightMyBg"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Every case refills the same window with a mission of the same id, so a part left showing
    // from the case before would fail this one.
    show({each.mission});
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(look(), each.look);
  }

  // In a boss area the state label shows the name of the area. Row nodes are numbered from 1, so
  // the path below leads to rows()[0].
  auto boss = mission(1, Move);
  boss->map_area_id = MapAreaId::BossCross0;
  show({boss});
  EXPECT_EQ(textAt(concat(kList, "/ItemBattleListWinBattleList1/battleStateLab")),
            map_area_config::GetObj(MapAreaId::BossCross0)->Name());
  // With another user's id and no guild of the player's, the name comes wrapped in a colour tag
  // and its closing mark.
  auto stranger = mission(1, Move);
  stranger->user_id = 7;
  stranger->atk_short_user_name->stored_user_name = "Kael";
  stranger->atk_short_user_name->is_no_key = true;
  stranger->atk_short_user_name->stored_user_nickname = "Kael";
  show({stranger});
  EXPECT_EQ(textAt(concat(kList, "/ItemBattleListWinBattleList1/nameLab")), "[CD3D3D]Kael[-]");
}

TEST_F(FleetListTest, FightsComeFirstAndConvoysLastAmongEqualFights) {
  auto convoy = mission(3, Trading, 8013);
  convoy->battle_id = 5;
  auto first = mission(2, Battle);
  first->battle_id = 5;
  auto later = mission(4, Battle);
  later->battle_id = 5;
  auto biggest = mission(5, Battle);
  biggest->battle_id = 9;
  // The highest battle id leads, so 5 comes first with its 9. Fleets 2, 4 and 3 share battle 5,
  // where the convoy drops to the end although it arrived before the others, and fleet 1, which
  // fights nowhere, closes the list.
  show({mission(1, Move), convoy, first, later, biggest});
  List<std::int64_t> order;
  for (const auto& row : rows()) order.push_back(row->dataVo->id);
  EXPECT_EQ(order, (List<std::int64_t>{5, 2, 4, 3, 1}));
  // The convoy is the fourth row, and shows a ship in place of its captain, although its record
  // names the picture captain_3.
  EXPECT_EQ(rows()[3]->get<Sprite>("heroImg")->spriteName(), "TradeShip");
  EXPECT_TRUE(at(concat(kList, "/ItemBattleListWinBattleList5")));
}

TEST_F(FleetListTest, TheFleetOfAWantedCaptainIsPointedOutOnce) {
  auto business = mission(2, BusinessTask);
  // The wanted captain is matched by user_hero_id, not by hero_id, which is 3 in both fleets.
  business->hero_list.front()->user_hero_id = 77;
  Common::autoOpenManorBusinessHeroId = 77;
  show({mission(1, Move), business});
  EXPECT_EQ(rows()[0]->dataVo->id, 2);
  // Back at 0 once the fleet is found, so the next list points out nobody. Until then the fleet is
  // moved to the top and its plate gets the frame.
  EXPECT_EQ(Common::autoOpenManorBusinessHeroId, 0);
  EXPECT_TRUE(rows()[0]->get("bg")->find("ClickFrame"));
  EXPECT_FALSE(rows()[1]->get("bg")->find("ClickFrame"));
}

// The ships' details are as tall as the fleet's ships, up to the five that the layout holds: three leave no empty band
// of two rows beneath them, where the box stayed 410 px tall for any fleet and 160 px lay under the third.
TEST_F(FleetListTest, TheShipDetailsAreAsTallAsTheFleetsShips) {
  show({mission(1, Move)});
  // The default captain is cleared away first, so the number of captains with a ship is exactly
  // the number asked for.
  const auto fleetOf = [](int ships) {
    Mission fleet = mission(1, Move);
    fleet->hero_list.clear();
    for (int each = 0; each < ships; ++each) {
      fleet->hero_list.push_back(makeRef(proto_hero_info{
          .user_rig_info = makeRef(proto_rig_info{
              .rig_id = 1103, .base_info = makeRef(proto_rig_base_info{.max_hp = 100}), .power = 900, .now_hp = 50})}));
    }
    return fleet;
  };
  const Node& box = *at("BattleListWin/shipInfoBox");
  // Converts the bottom edge of the last row into the box's own coordinates and subtracts the
  // box's bottom edge, which leaves the height of the empty band between them.
  const auto bandBelow = [&] {
    const Node& last = *box.get("shipList")->children().back();
    return box.fromNode(last, {0, last.box().min.y}).y - box.box().min.y;
  };
  std::map<int, float> heights;
  std::map<int, float> bands;
  // Shrinks twice and then grows again. The second pass for 5 overwrites the first in both maps,
  // so the checks below also prove that the box regains its full height after holding one ship.
  for (const int ships : {5, 3, 1, 5}) {
    SCOPED_TRACE(ships);
    BattleListWin::Instance->showRigList(*fleetOf(ships));
    frames(1);
    EXPECT_EQ(box.get("shipList")->childCount(), ships);
    heights[ships] = box.size().y;
    bands[ships] = bandBelow();
  }
  // A row and its gap are 68 px; the margin below the last is the box's own.
  EXPECT_FLOAT_EQ(heights[5], 402);
  // Two rows fewer take off 136 px and leave 266; four fewer take off 272 and leave 130.
  EXPECT_FLOAT_EQ(heights[3], 402 - 2 * 68);
  EXPECT_FLOAT_EQ(heights[1], 402 - 4 * 68);
  // The band stays at 16 px for each number of ships, so the box shrinks by whole rows. The edges
  // are converted between nodes as floats, hence the tolerance.
  for (const int ships : {5, 3, 1}) EXPECT_NEAR(bands[ships], 16, 0.01) << ships;
}

// The fleets, their captains, the rallies and the fortresses that a list holds absent are left out; a captain after an
// absent one still leads his row and is still pointed out.
TEST_F(FleetListTest, ListsLeaveOutWhatTheyHoldAbsent) {
  auto business = mission(2, BusinessTask);
  // The wanted captain stands second, behind an absent one. His fleet must still move to the top,
  // show his picture and clear the shared id.
  business->hero_list = {nullptr, makeRef(proto_hero_info{.hero_id = 4, .hero_pic = "captain_4", .user_hero_id = 77})};
  Common::autoOpenManorBusinessHeroId = 77;
  show({nullptr, mission(1, Move), nullptr, business});
  ASSERT_EQ(rows().size(), 2);
  EXPECT_EQ(rows()[0]->dataVo->id, 2);
  EXPECT_EQ(rows()[0]->get<Sprite>("heroImg")->spriteName(), "captain_4");
  EXPECT_EQ(Common::autoOpenManorBusinessHeroId, 0);

  receive(recv_get_mass_list{.mass_list = {nullptr, makeRef(proto_mass_info{.planet_id = 6})}});
  EXPECT_EQ(at("BattleListWin/panelBox/moveBox/gatherBox/listBox/gridBox/gatherList")->childCount(), 1);
  receive(recv_get_area_world_camp_fort_list{
      .fort_list = {nullptr, makeRef(proto_world_camp_fort_info{.world_camp_id = 1, .state = 2})}});
  EXPECT_EQ(at("BattleListWin/panelBox/moveBox/fortressBox/listBox/gridBox/fortressList")->childCount(), 1);
}

TEST_F(FleetListTest, RowsCountDownGatherUpAndAskAfterThemselves) {
  auto marching = mission(1, Move);
  marching->need_time = 2;
  auto gathering = mission(2, Mine);
  gathering->need_time = 60;
  gathering->now_pick_num = 5990;
  gathering->max_pick_num = 6000;
  gathering->pick_speed_num = 4;
  auto home = mission(3, Back);
  auto support = mission(4, Support);
  support->start_time = Common::userVo->system_time + 90;
  show({marching, gathering, home, support});

  // The first reading is already one second on: 2 seconds read as 1, 5,990 gathered as 5,991, and
  // a start 90 seconds away as 1:29. The fleet going home has no time left and shows dashes.
  EXPECT_EQ(timeOf(0), "00:00:01");
  EXPECT_EQ(timeOf(1), "5,991/6,000");
  EXPECT_EQ(timeOf(2), "--:--:--");
  EXPECT_EQ(timeOf(3), "00:01:29");

  // A fleet that is home leaves the list a second later, and asks after itself.
  wait(1.1);
  EXPECT_EQ(rows().size(), 3);
  auto asked = takeSent<send_ref_mission_list>();
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->mission_id, 3);

  // The march has now run out. Unlike the fleet going home, it keeps its row and shows dashes, and
  // it asks after itself once, not again at each further second. The gathered amount stops at its
  // maximum of 6,000.
  wait(4);
  EXPECT_EQ(timeOf(0), "--:--:--");
  EXPECT_EQ(timeOf(1), "6,000/6,000");
  asked = takeSent<send_ref_mission_list>();
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->mission_id, 1);
  EXPECT_FALSE(takeSent<send_ref_mission_list>());

  // A single update replaces a row, a mission without a type ends it, and an absent one is left out.
  auto arrived = mission(1, Stand);
  // Of the rows 1, 2 and 4, the first is replaced in place and the last is removed, as its update
  // has no type. Mission 99 has no type either and was never listed, so it adds no row. That
  // leaves two.
  receive(recv_ref_mission_list{
      .mission_list = {arrived, nullptr, makeRef(proto_mission_info{.id = 4}), makeRef(proto_mission_info{.id = 99})}});
  ASSERT_EQ(rows().size(), 2);
  EXPECT_EQ(rows()[0]->dataVo->state, Stand);
}

TEST_F(FleetListTest, ARefreshAsksForTheTabLastTapped) {
  open<BattleListWin>();
  EXPECT_TRUE(takeSent<send_get_mission_list>());
  show({mission(1, Move)});

  tap("BattleListWin/panelBox/moveBox/gatherBt");
  EXPECT_EQ(Common::autoOpenBattleListType, 1);
  EXPECT_TRUE(takeSent<send_get_mass_list>());
  // The refresh must repeat the request of the rally tab and not fall back to the fleets.
  BattleListWin::Instance->refreshData();
  EXPECT_TRUE(takeSent<send_get_mass_list>());
  EXPECT_FALSE(takeSent<send_get_mission_list>());

  tap("BattleListWin/panelBox/moveBox/shipInfoBt");
  // Fills the fleet rows again and drops the messages sent so far, so that the empty list and the
  // lack of messages checked at the end come from the steps after this.
  show({mission(1, Move)});
  tap("BattleListWin/panelBox/moveBox/fortressBt");
  EXPECT_EQ(Common::autoOpenBattleListType, 2);
  const auto forts = takeSent<send_get_area_world_camp_fort_list>();
  ASSERT_TRUE(forts);
  EXPECT_EQ(forts->map_area_id, Common::mapAreaId);
  BattleListWin::Instance->refreshData();
  // With the fortress tab chosen, this refresh sends nothing, yet it leaves no fleet rows behind.
  EXPECT_EQ(takeSentIds(), std::vector<MessageId>{});
  EXPECT_EQ(rows().size(), 0);
}

// A rally that the player attacks with already greys its Join, which still says why when tapped.
TEST_F(FleetListTest, JoiningARallyTwiceIsGreyedAndExplained) {
  open<BattleListWin>();
  tap("BattleListWin/panelBox/moveBox/gatherBt");
  receive(recv_get_mass_list{.mass_list = {makeRef(proto_mass_info{.planet_id = 6, .is_atk = true}),
                                           makeRef(proto_mass_info{.planet_id = 6})}});
  const std::string list = "BattleListWin/panelBox/moveBox/gatherBox/listBox/gridBox/gatherList";
  const auto rows = at(list)->children();
  ASSERT_EQ(rows.size(), 2U);
  // Both rows carry the same planet id, so only the is_atk flag tells them apart.
  for (const auto& [row, look] : {std::pair{0, Look::Disabled}, {1, Look::Normal}}) {
    const auto join = rows[row]->get<Sprite>("joinBt");
    EXPECT_EQ(join->look, look) << row;
    // The grey must come from the look of the button and its label; the colour stays unset in
    // either state.
    EXPECT_EQ(join->color, ColorType::NoColor) << row;
    EXPECT_EQ(join->node().componentsBelow<Label>()[0]->look, look) << row;
  }
  // The greyed button must still take the tap, since the tip is how the player learns the reason.
  tap(*rows[0]->get("joinBt"));
  EXPECT_THAT(tip(), testing::HasSubstr("already"));
}

TEST_F(FleetListTest, FortressesNeedTheirFeatureAndAnAreaThatHasThem) {
  // The area is set before the window opens, and the window is closed and opened again for the
  // second half, so each half starts from its own conditions.
  Common::mapAreaId = kStartArea;
  open<BattleListWin>();
  EXPECT_FALSE(isShown("BattleListWin/panelBox/moveBox/fortressBt"));
  Windows::close(WinName::BattleListWin);

  Common::mapAreaId = kFightArea;
  // This area has fortresses, so the button can be tapped, but the locked feature stops the
  // switch: the shared tab value stays 0, no request goes out and the fleets remain in view.
  Common::unlockFun[FunId::isOpenWorldCamp] = false;
  open<BattleListWin>();
  takeSentIds();
  tap("BattleListWin/panelBox/moveBox/fortressBt");
  EXPECT_EQ(Common::autoOpenBattleListType, 0);
  EXPECT_FALSE(takeSent<send_get_area_world_camp_fort_list>());
  EXPECT_TRUE(isShown("BattleListWin/panelBox/moveBox/battleBox"));
}

TEST_F(FleetListTest, ARecalledExplorerLeavesAtOnce) {
  // With this preference set, the recall goes out on the tap itself, with no question to confirm
  // first.
  platform::preferences().setInt(PrefsName::ofPlayer(PrefsName::IsNoTipCallBackArmy), 1);
  auto explorer = mission(8, Discover);
  explorer->is_index = true;
  show({explorer, mission(9, Move)});
  tap(*rows()[0]->get("callBackBt"));
  const auto recall = takeSent<send_re_call>();
  ASSERT_TRUE(recall);
  // The request must carry is_index along with the id. The explorer's row then goes without
  // waiting for any reply from the server.
  EXPECT_EQ(std::tie(recall->mission_id, recall->is_index), std::tuple(8, true));
  ASSERT_EQ(rows().size(), 1);

  // Row 0 is now the marching fleet, which moved up. Its recall only hides the button, and the row
  // itself stays.
  tap(*rows()[0]->get("callBackBt"));
  ASSERT_TRUE(takeSent<send_re_call>());
  EXPECT_FALSE(rows()[0]->get("callBackBt")->active());
}

}  // namespace
}  // namespace pelundo
