/*
 * Checks the ring of buttons around a chosen map object: which buttons it offers, how relationTo()
 * rates an object, and what a press leads to. A test sets the player's state in Common, puts
 * records on the map with choose() or enter(), presses a button and reads the outcome from a tip,
 * a spoken line, a sent message or the battle fields in Common. Fakes stand in for the windows
 * that a press may open, and they note the calls made to them. The steps of a test share Common,
 * so what one step sets there holds for the next until it is changed.
 */
#include "texts/map/ring.h"
#include "app/constants/battle.h"
#include "app/contracts/modes.h"
#include "app/contracts/quests.h"
#include "app/names/map.h"
#include "app/names/social.h"
#include "app/names/war.h"
#include "app/state/battle.h"
#include "app/state/chat.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "map_test.h"
#include "protocol/106_dispatch.h"
#include "protocol/165_bookmarks.h"
#include "protocol/194_event_huds.h"
#include "protocol/proto_user_info.h"
#include "tables/new_guide_config.h"
#include "texts/hud/goods.h"
#include "texts/map/orders.h"

namespace pelundo {
namespace {

using namespace MapItemSort;

// Area ids picked for the border rule that a test expects of them: no jump from the starting area,
// none out of exile, no entry to another camp's home or to the safe area, and a far area beyond
// the reach of a move.
constexpr int kStartingArea = 1;
constexpr int kFreeCampHome = 4;
constexpr int kFarArea = 9;
constexpr int kExileArea = 10;
constexpr int kSafeArea = 12;
constexpr int kPlanetId = 201;

// Implements the relic HUD's interface as well as the fake window, since the map hands the
// player's fleet to the HUD through it; the test reads it back as myTeam.
struct RelicHudFake final : FakeWindow, IAncientRelicSysWin {
  using FakeWindow::FakeWindow;
  void gotoMyTeamLocation() override { note("gotoMyTeamLocation"); }
};

struct RingTest : MapTest {
  // The fakes are registered once the map is up and before a test can press a button, so a press
  // that opens one of these windows gets its fake.
  void SetUp() override {
    MapTest::SetUp();
    registerFake<WinName::TalkWin, TalkFake>();
    registerFake<WinName::WarWin>();
    registerFake<WinName::ChatWin>();
    registerFake<WinName::PositionListWin>();
  }

  static Node& ring() { return map().mapItemActBox->node(); }
  // Applies the change to the record itself, not to a copy, and returns it so that calls can be
  // nested inside a table of cases.
  static Record with(Record record, const std::function<void(proto_map_info&)>& change) {
    change(*record);
    return record;
  }

  /// Shows the ring on the only object of the area besides the city; without one, on an empty spot.
  void choose(const Record& record) {
    // The area is rebuilt for the one record, so cases that all use id 1 do not disturb one
    // another. The ring is shown directly, without a tap on the object.
    enter(record ? Records{record} : Records{});
    map().mapItemActBox->show(record ? item(record->id) : nullptr);
  }
  void press(std::string_view button) {
    // Notes from earlier steps are emptied first, so a later wasSaid() answers for this press
    // alone.
    FakeWindow::takeCalls();
    // A failed ASSERT leaves this helper but not the test that called it: the button is not
    // clicked, and the caller's next lines still run.
    ASSERT_TRUE(ring().get(button)->active()) << button;
    ring().get(button)->click();
    frames(10);
  }
  /// The buttons other than the two that every place has; the attack button goes by its face.
  static std::string offered() {
    std::string names;
    for (Node& button : ring().children()) {
      const std::string& name = button.name();
      if (!button.active() || name == "positionBt" || name == "locationBt" || name == "spotImg") continue;
      // The attack button serves several orders and shows one of its children as its face. The
      // first active child therefore gives the name, such as atkCity or atkTeam, where the
      // button's own name would hide the difference.
      const auto face = button.children().find([](const auto& child) { return child->active(); });
      names += (names.empty() ? "" : " ") + (name == "attackArmyBt" ? face->name() : name);
    }
    return names;
  }
  static bool wasSaid(int textId) {
    // Taking the calls also empties them, so a second question about the same press would find
    // nothing.
    return std::ranges::count(FakeWindow::takeCalls(), concat("TalkWin.initData ", textId)) > 0;
  }
};

TEST_F(RingTest, OffersWhatFitsTheObject) {
  Common::userVo->map_area_id = kHomeAreaId;
  const auto inState = [](int state) { return [state](proto_map_info& record) { record.state = state; }; };
  // The records are made here, while the home area is still the shown one. Neighbouring rows
  // differ in a single trait to pin down a limit: a foreign fleet of guild 99999 can be looked at
  // and attacked, one of guild 100000 only attacked, and one of the player's own camp gets no
  // button at all.
  const std::pair<Record, std::string> cases[] = {
      {nullptr, "flyBt moveBt standTeam buildBt"},
      {object(1, NPC), "lookArmyBt atkCity"},
      {of(object(1, StandArmy), 99999), "lookArmyBt atkTeam"},
      {of(object(1, StandArmy), 100000), "atkTeam"},
      {of(object(1, StandArmy), kMyGuild), "lookArmyBt"},
      {of(object(1, StandArmy), 600, 1), ""},
      {owned(object(1, ArmyTeam)), "lookArmyBt callBack stopBt"},
      {of(owned(object(1, ArmyTeam)), kMyGuild), "lookArmyBt stopBt"},
      {with(owned(object(1, ArmyTeam)), inState(ArmyState::Back)), "lookArmyBt stopBt"},
      {with(owned(object(1, ArmyTeam)),
            [](auto& fleet) { fleet.team_info->mission_type = MissionType::Exploration_Move; }),
       "lookArmyBt callBack"},
      {with(object(1, Metal), inState(ArmyState::Mine)), "lookArmyBt pickMine"},
      {with(object(1, Boss), [](auto& boss) { boss.battle_info->battle_id = 5; }), "lookBattleBt joinBattle"},
      {object(202, SmallPlanet), "discover"},
      {object(1, StarGate), "moveBt gotoBt"},
      {object(1, Event), "eventBt"},
      {object(1, SafeGate), "lookArmyBt sendTeam"},
      {with(object(1, ManorBuildMetal), inState(ArmyState::Building)), "lookArmyBt destroyBt"},
      {object(1, AncientRelicsTransition), "lookArmyBt chantBt"},
  };
  for (const auto& [record, expected] : cases) {
    choose(record);
    EXPECT_EQ(offered(), expected) << "sort " << (record ? record->sort_id : 0);
  }

  // The area changes before the record is made, so that the record belongs to it. The same fleet
  // of camp 1 got no button in the home area.
  Common::mapAreaId = MapAreaId::BossCross0;
  choose(of(object(1, StandArmy), 600, 1));
  EXPECT_EQ(offered(), "atkTeam") << "camps do not count among the bosses";
}

TEST_F(RingTest, RelationsFollowGuildCampAndFavour) {
  // One favour is low and the other high, so that guilds of different camps come out differently:
  // a fleet of guild 5 is friendly in camp 2 and hostile in camp 3.
  Common::userVo->holy_good = -80;
  Common::userVo->free_good = 1200;
  // The records go straight to relationTo() and are not put on the map. Pairs show what outweighs
  // what: in camp 2 a fleet of guild 5 is friendly but one of guild 100500 hostile, and in camp 3
  // guild 5 has a hostile fleet but a friendly tower. The last row has the player's own camp,
  // which does not help in the relic area.
  const std::pair<Record, Relation> cases[] = {
      {object(1, SafeGate), Relation::Own},
      {of(object(1, City), kMyGuild), Relation::Friendly},
      {of(object(1, City), 100500, 1), Relation::Friendly},
      {of(object(1, StandArmy), 100500, 2), Relation::Hostile},
      {of(object(1, StandArmy), 5, 2), Relation::Friendly},
      {of(object(1, StandArmy), 5, 3), Relation::Hostile},
      {of(object(1, ManorBuildTower), 5, 3), Relation::Friendly},
      {of(object(1, Fortress), 5, 2), Relation::Own},
      {of(object(1, Fortress), 5, 4), Relation::Friendly},
      {of(object(1, NPC), 5, 2), Relation::Hostile},
      {with(of(object(1, City), 5, 1), [](auto& city) { city.map_area_id = MapAreaId::AncientRelic; }),
       Relation::Hostile},
  };
  // The loop variable has to be a reference into the array: the case number in the message is the
  // distance of its address from the start.
  for (const auto& each : cases) EXPECT_EQ(relationTo(*each.first), each.second) << "case " << &each - cases;
}

TEST_F(RingTest, AnAttackIsRefusedOrHandedToTheDispatchWindow) {
  // The shield runs out 60 seconds from now, so it still holds when the button is pressed.
  choose(with(object(1, City), [](auto& city) { city.city_info->shield_time = serverTime() + 60; }));
  press("attackArmyBt");
  EXPECT_EQ(tip(), Inter(text::CityIsShielded));

  Common::isSafeArea = true;
  choose(object(kPlanetId, Planet));
  press("attackArmyBt");
  EXPECT_TRUE(wasSaid(text::NoWarInSafeArea));
  // The flag is shared state and would refuse the attacks on the exiles below as well.
  Common::isSafeArea = false;

  // Home and shown area are both the exile area, so the rule about the first letter of the
  // nicknames applies.
  Common::mapAreaId = Common::userVo->my_area_id = kExileArea;
  Common::userVo->stored_user_nickname = "Юна";
  const auto exile = [](const char* nickname) {
    return with(of(owned(object(1, City), kRival), 600, 3), [=](auto& city) {
      city.city_info->short_user_name =
          makeRef(proto_short_user_name{.is_no_key = true, .stored_user_nickname = nickname});
    });
  };
  // Both nicknames begin with the same letter, so the two count as one band. The tip shows that
  // whole letter, which takes two bytes in UTF-8.
  choose(exile("Юрий"));
  press("attackArmyBt");
  EXPECT_EQ(tip(), Inter(text::ExilesOfOneBand, "Ю"));
  EXPECT_FALSE(Windows::isOpen(WinName::WarWin));

  // In UTF-8 this first letter shares its first byte, D0, with the player's and differs in the
  // second. A comparison by single bytes would refuse this attack too.
  choose(exile("Яна"));
  press("attackArmyBt");
  EXPECT_TRUE(Windows::isOpen(WinName::WarWin));
  // The city stands at x = 10300, and 10300 / 200 = 51.5 rounds up to 52.
  EXPECT_EQ(std::tie(Common::battleTypeClient, Common::battleMapX, Common::battleTUserId, Common::battleTWorldCamp),
            std::tuple(BattleType::Sigle, 52, kRival, 3));
}

TEST_F(RingTest, TheCityKeepsToTheBordersRules) {
  const auto pressOnSpot = [&](int home, int shown, std::string_view button, const Records& objects = {}) {
    Common::userVo->my_area_id = home;
    Common::mapAreaId = shown;
    // The arguments are made before this body runs and so carry the area of the previous step;
    // without the new stamp they would not belong to the area now shown.
    for (const Record& record : objects) record->map_area_id = shown;
    enter(objects);
    map().mapItemActBox->show(nullptr);
    press(button);
  };
  pressOnSpot(kStartingArea, kStartingArea, "flyBt");
  EXPECT_EQ(tip(), Inter(text::NoJumpInStartingArea));
  // The home is in exile and the area shown is another one with a star gate in it; the jump is
  // still refused.
  pressOnSpot(kExileArea, kFarArea, "flyBt", {object(14, StarGate)});
  EXPECT_EQ(tip(), Inter(text::NoJumpOutOfExile));
  // The planet of camp 2 marks the area as another camp's, while the player is of camp 1.
  pressOnSpot(kHomeAreaId, kFreeCampHome, "moveBt", {of(object(kPlanetId, Planet), 600, 2)});
  EXPECT_EQ(tip(), Inter(text::AreaOfAnotherCamp));
  pressOnSpot(kHomeAreaId, kSafeArea, "moveBt");
  EXPECT_TRUE(wasSaid(text::SafeBorderClosed));
  pressOnSpot(kHomeAreaId, kFarArea, "moveBt");
  EXPECT_TRUE(wasSaid(text::TooFarToMove));
  // The figure is one more than the player holds. The next move stays within the home area, so no
  // border rule stops it and the shortage alone does.
  receive(recv_map_ui_move_user_city_res{.particle = Common::userVo->particle + 1});
  pressOnSpot(kHomeAreaId, kHomeAreaId, "moveBt");
  EXPECT_EQ(tip(), Inter(text::ShortOfParticles));
  // The refusal comes as a tip, and the player is not asked to confirm a move that cannot be paid
  // for.
  EXPECT_EQ(question(), "");
}

TEST_F(RingTest, PlacesAreSharedAndSavedInShownCoordinates) {
  // An empty spot has no record to take a place from, so the ring uses these map units. 401 / 200
  // is just over 2 and rounds up to 3, while 200 / 200 is exactly 1 and stays 1.
  map().mapItemActBox->moveX = 401;
  map().mapItemActBox->moveY = 200;
  choose(nullptr);
  press("locationBt");
  EXPECT_EQ(Common::chatInfo, "<ls>[2,3,1]<le>");
  press("positionBt");
  EXPECT_EQ(takeSent<send_edit_record_posi>()->record_posi_info->info, "Orion Reach (3,1)");
}

TEST_F(RingTest, TheRingClosesWithItsObject) {
  choose(object(1, NPC));
  // No frame passes between the message and the check, so the ring has to close while the message
  // is handled.
  hide(1, NPC);
  EXPECT_FALSE(ring().active());
}

TEST_F(RingTest, NamesStepOutOfSightWhereOthersWouldLieOverThem) {
  // The names stay in place and turn transparent, so it is their alpha that tells, 0 for hidden
  // and 1 for shown.
  const auto namesOf = [](int64_t id) { return item(id)->node().get("mapItemLvBg")->alpha(); };
  // The ring's object raises its plate above its picture, into the names of the city just above it: they give way.
  enter({object(8, NPC, {0, -170})});
  // Goes through the item instead of choose(), which would enter the area anew with the default
  // offset's record.
  item(8)->showControlPanel();
  frames(3);
  EXPECT_EQ(namesOf(kUserId), 0);
  EXPECT_EQ(namesOf(8), 1);
  map().mapItemActBox->hideActBox();
  frames(1);
  EXPECT_EQ(namesOf(kUserId), 1);

  // A rival's fleet under way just below the city, whose plate and state lie over the city's names, passes beneath
  // them, and so it does beneath the HUD's buttons at the foot of the screen, as a rival's city there does; clear of
  // both, above the city, it shows its own again.
  for (const auto& [sort, up, shown] : {std::tuple{ArmyTeam, -210.0F, 0.0F},
                                        {ArmyTeam, -400.0F, 0.0F},
                                        {City, -200.0F, 0.0F},
                                        {ArmyTeam, 250.0F, 1.0F}}) {
    SCOPED_TRACE(testing::Message() << sort << " at " << up);
    enter({of(object(7, sort, {0, up}), kRival)});
    frames(2);
    EXPECT_EQ(namesOf(7), shown);
    EXPECT_EQ(namesOf(kUserId), 1);
  }
}

TEST_F(RingTest, InTheRelicTheRingOrdersTheHudsFleet) {
  // Area first, then HUD, then objects: the records take the area as they are made, and the HUD
  // has to be open when the player's fleet loads for myTeam to be filled.
  Common::mapAreaId = MapAreaId::AncientRelic;
  auto& hud = openFake<RelicHudFake>(WinName::AncientRelicSysWin);
  const auto inRange = [](proto_map_info& record) { record.atk_area = 200; };
  // The fleet, the enemy and the transition share the default offset, so the transition is within
  // its range of 200. The debris lies 600 units further east, out of range, and has to be
  // approached.
  enter({owned(object(1, StandArmy)), object(2, AncientRelicsEnemy), with(object(3, AncientRelicsTransition), inRange),
         with(object(4, AncientRelicsWarDebris, {900, 0}), inRange)});
  EXPECT_EQ(hud.myTeam, item(1));
  const auto order = [&](int id, std::string_view button) {
    item(id)->showControlPanel();
    press(button);
  };

  order(2, "attackArmyBt");
  EXPECT_EQ(tip(), Inter(text::NoRelicAttacksLeft));
  order(3, "chantBt");
  EXPECT_EQ(takeSent<send_ancient_occupy_delivery>()->map_goods_id, 3);

  // The transition becomes the player's own, and the order that follows waits for a confirmation
  // before the fleet moves.
  push({owned(object(3, AncientRelicsTransition))});
  order(4, "attackArmyBt");
  EXPECT_FALSE(takeSent<send_team_move>());
  confirm();
  const auto move = takeSent<send_team_move>()->atk_info;
  EXPECT_EQ(move->one2, 4);
  // The fleet is sent to a point beside the target: the debris is at x = 10900, so the goal lies
  // 40 to just under 100 units to one side of it, inside the range of 200.
  EXPECT_THAT(std::abs(move->one3 - item(4)->dataVo->x), testing::AllOf(testing::Ge(40), testing::Lt(100)));
}

TEST_F(RingTest, AmongTheBossesAFleetIsSentOrItsShieldAskedAbout) {
  Common::mapAreaId = MapAreaId::BossCross0;
  openFake<BossHudFake>(WinName::BossCrossSysWin);
  // Among the bosses even an empty spot has the attack button, and it leads to the dispatch window
  // after a question.
  choose(nullptr);
  press("attackArmyBt");
  confirm();
  EXPECT_EQ(Common::battleTypeClient, BattleType::BossCross);
  Windows::close(WinName::WarWin);

  // The fleet is still shielded for 60 seconds, so its attack is held back until the question is
  // confirmed; the message then names fleet 1 as the attacker.
  enter({with(owned(object(1, StandArmy)), [](auto& fleet) { fleet.team_info->shield_time = serverTime() + 60; }),
         object(2, StandArmy, {600, 0})});
  item(2)->showControlPanel();
  press("attackArmyBt");
  EXPECT_FALSE(takeSent<send_team_atk_head_off>());
  confirm();
  EXPECT_EQ(takeSent<send_team_atk_head_off>()->atk_info->team_id, 1);
}

TEST_F(RingTest, TheTutorialLetsOnlyItsKindOfTargetThrough) {
  auto& guide = openFake<GuideFake>(WinName::NewGuideWin);
  guide.newGuideConfigVo = new_guide_config::GetObj(0);
  // The tutorial step is written into the table row that the guide holds, so that it asks for an
  // NPC.
  new_guide_config& step = editRow(guide.newGuideConfigVo);
  step.Step = 1;
  step.MapSort_Id = NPC;
  enter({owned(object(1, StandArmy)), object(2, Box), object(3, NPC)});
  // The box is not of the step's kind, so this order neither goes out nor moves the tutorial on.
  // The NPC's order does both, hence the single noted call.
  item(1)->doGoBattle(item(2)->dataVo);
  item(1)->doGoBattle(item(3)->dataVo);
  EXPECT_EQ(takeSent<send_team_atk_map_goods>()->atk_info->one2, 3);
  EXPECT_THAT(FakeWindow::takeCalls(), testing::Contains("NewGuideWin.sendGetNextSetp").Times(1));
}

}  // namespace
}  // namespace pelundo
