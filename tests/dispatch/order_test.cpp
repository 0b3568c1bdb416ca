/*
 * Calls sendOrder() with a full fleet choice and compares the request that goes out with one built
 * separately from a table. A table row gives the battle type and target sort to set, the request's
 * id, the parts of the choice it carries and the numbers in its record. Both requests are turned
 * into JSON and compared as text, so a missing value fails as well as a surplus one. The later
 * tests cover targets that send nothing, windows that have closed and the stored auto-battle
 * choices. The globals of Common and the open windows are inputs too, so they have to be in place
 * before each call.
 */
#include <nlohmann/json.hpp>

#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/modes.h"
#include "app/contracts/quests.h"
#include "app/prefs_name.h"
#include "app/state/battle.h"
#include "dispatch/feature.h"
#include "dispatch/war/order.h"
#include "harness/fake_features.h"
#include "platform/preferences.h"
#include "protocol/class_info.h"
#include "protocol/proto_team_atk.h"
#include "wire/json.h"

namespace pelundo {
namespace {

using namespace BattleType;
using namespace MapItemSort;

struct RaidFake final : FakeWindow, IRaidWin {
  using FakeWindow::FakeWindow;
};
struct RaidRoomFake final : FakeWindow, IRaidRoomWin {
  using FakeWindow::FakeWindow;
};

/// The parts of the player's choice that a start request carries.
enum Part : unsigned {
  // Powers of two, so that parts combine with | and can be tested one by one.
  kHeroes = 1,
  kFormation = 2,
  kTeam = 4,
  kItem = 8,
  kArea = 16,
  kRoute = 32,
  kStandBy = 64,
  // Each group from here on holds the one before it. kJourney comes to 63, which is everything but
  // kStandBy.
  kLineUp = kHeroes | kFormation,
  kWithTeam = kLineUp | kTeam,
  kWithItem = kWithTeam | kItem,
  kJourney = kWithItem | kArea | kRoute,
};

constexpr int kTargetArea = 100;  // an index area, so that the area flag shows
constexpr std::int64_t kTarget = 70;
// Differs from kTarget, so a wormhole taken from the gate, as for a boss hunt, can be told from
// one taken from the target, as for a metal point.
constexpr int kGate = 61;

/// What the player chose, with every part set, so that a part that a request should not carry shows.
FleetChoice everything() {
  // The ids differ from one another, so a value that lands in the wrong field shows as well.
  return {.heroIds = {11, 12, 13, 14, 15},
          .formationId = 3,
          .keepsFormation = true,
          .teamId = 90,
          .itemId = 50,
          .route = {7, kTargetArea},
          .standsBy = true,
          .gatePlanetId = kGate};
}

// One row of the table: the type and sort to set, then what must go out. A row may stop early, and
// the fields it leaves out take the defaults given here.
struct Order {
  const char* what;
  int type;
  int sort;
  MessageId id;
  // A combination of Part bits. A part that is left out must have its default value in the
  // request.
  unsigned parts = 0;
  // The numbered fields change their meaning with the request: for a station one3 and one4 are the
  // map position 72 and 73, while for a raid one4 is the auto-battle flag.
  std::int64_t one2 = 0;
  int one3 = 0;
  int one4 = 0;
  // Goes into the record as wormhole_end_id.
  std::int64_t wormhole = 0;
  const char* fields = "{}";  ///< the request's own fields beside the record
};

// clang-format off
const Order kOrders[] = {
    {"a station",            Stand,               0,         10611, kJourney,  0,   72, 73, 0, R"({"is_index": true})"},
    {"a treasure hunt",      AttackLocation,      0,         10611, kJourney,  74,  72, 73, 0, R"({"is_index": true})"},
    {"an expedition",        March,               0,         10620, kWithTeam, 3,   1},
    {"a raid",               Raid,                0,         10606, kWithTeam, 6,   3,  1},
    {"a trade run",          Trading,             0,         10615, kJourney,  kTarget, 76},
    {"a challenge",          Challenge,           0,         10619, kWithItem, 77},
    {"an exploration",       Discover,            0,         10621, kJourney,  kTarget},
    {"an elite story level", Story,               0,         10622, kWithTeam, 78,  1,  1},
    {"an arena line-up",     ArenaSet,            0,         18051, kLineUp,   2,   0,  0, 0, R"({"type": 1})"},
    {"a fortress battle",    BaseBattle,          0,         10623, kWithItem, 79,  0,  0, 0, R"({"is_index": true})"},
    {"the base's defence",   CityDef,             0,         16801, kLineUp},
    {"guild business",       LeagueBusiness,      0,         16409, kJourney,  0,   0,  0, 0, R"({"map_goods_id": 70, "posi": 5})"},
    {"a guild base",         LeagueBase,          0,         10629, kWithItem, 80},
    {"a convoy",             Sneak,               0,         18203, kLineUp},
    {"a raid room",          RaidTeam,            0,         18651, kLineUp,   0,   0,  0, 0, R"({"fb_id": 4, "pwd": 0})"},
    {"a raid room's team",   RaidTeamEdit,        0,         18652, kLineUp,   0,   0,  0, 0, R"({"room_id": 555, "fb_id": 4})"},
    {"an ancient relic",     AncientRelic,        0,         19302, kWithTeam},
    {"a knockout",           CampKnockout,        0,         14202, kWithTeam},
    {"a knockout's support", CampKnockoutSupport, 0,         14208, kWithTeam, 0,   0,  0, 0, R"({"posi": 2})"},
    {"a boss hunt",          BossCross,           0,         10632, kWithItem, 0,   0,  0, kGate},
    {"a city",               Sigle,               City,      10601, kJourney,  kTarget, 0, 0, 0, R"({"is_index": true})"},
    {"raiders",              Sigle,               NPC,       10602, kJourney | kStandBy, kTarget, 4, 0, 0, R"({"is_index": true})"},
    {"a planet",             Sigle,               Planet,    10602, kJourney | kStandBy, kTarget, 4, 0, 0, R"({"is_index": true})"},
    {"a star gate",          Sigle,               StarGate,  10602, kJourney | kStandBy, kTarget, 4, 0, 0, R"({"is_index": true})"},
    {"a boss",               Sigle,               Boss,      10602, kJourney | kStandBy, kTarget, 4, 0, 0, R"({"is_index": true})"},
    {"a guild event",        Sigle,               22,        10602, kJourney | kStandBy, kTarget, 4, 0, 0, R"({"is_index": true})"},
    {"a manor portal",       Sigle,               30,        10602, kJourney | kStandBy, kTarget, 4, 0, 0, R"({"is_index": true})"},
    {"a metal point",        Sigle,               Metal,     10611, kJourney,  0,   0,  0, kTarget, R"({"is_index": true})"},
    {"a particle point",     Sigle,               Particle,  10611, kJourney,  0,   0,  0, kTarget, R"({"is_index": true})"},
    {"a money point",        Sigle,               Money,     10611, kJourney,  0,   0,  0, kTarget, R"({"is_index": true})"},
    {"a running battle",     Sigle,               Battle,    10605, kJourney | kStandBy, 71},
    {"a marching fleet",     Sigle,               ArmyTeam,  10603, kJourney | kStandBy, kTarget, 0, 0, 0, R"({"is_index": true})"},
    {"a parked fleet",       Sigle,               StandArmy, 10603, kJourney | kStandBy, kTarget, 0, 0, 0, R"({"is_index": true})"},
    // Types without a request of their own go by the target.
    {"no type at a city",    0,                   City,      10601, kJourney,  kTarget, 0, 0, 0, R"({"is_index": true})"},
    {"an event at a planet", BattleType::Event,   Planet,    10602, kJourney | kStandBy, kTarget, 4, 0, 0, R"({"is_index": true})"},
    {"type 99 at a fleet",   99,                  ArmyTeam,  10603, kJourney | kStandBy, kTarget, 0, 0, 0, R"({"is_index": true})"},
};
// clang-format on

struct OrderTest : ClientTest {
  OrderTest() : ClientTest({registerDispatch}) {}

  // Most globals get a number of their own, so a wrong number in a failed comparison points to the
  // global it was read from: 74, for one, is battleTreasureId.
  void SetUp() override {
    ClientTest::SetUp();
    // Guild business has a talk window report that the fleet left, so the table's row for it needs
    // this fake as well.
    registerFake<WinName::TalkWin, TalkFake>();
    using namespace Common;
    battleAreaId = kTargetArea;
    battleMapId = kTarget;
    battleMoveX = 72;
    battleMoveY = 73;
    battleMinePosition = 4;
    battleId = 71;
    battleTaskId = 5;
    battleTradingGoodsId = 76;
    battleMarchPosition = 3;
    battleCampKnockoutPosition = 2;
    battleChallengeId = 77;
    battleBaseId = 79;
    battleLeagueBaseId = 80;
    battleTreasureId = 74;
    battleStoryId = 78;
    // Makes the story level an elite one; a later test turns this off for the plain level.
    battleStoryIsHard = true;
    battleArenaType = 1;
    battleArenaIntervalId = 2;
    raidTypeId = 6;
    raidId = 4;
    isIndex = true;
    auto& preferences = platform::preferences();
    // Turns on the three stored auto-battle choices. They are kept per player, and the raid's key
    // also ends in the raid type, here the 6 of raidTypeId.
    preferences.setInt(PrefsName::ofPlayer(PrefsName::MarchAutoBattle), 1);
    preferences.setInt(PrefsName::ofPlayer(PrefsName::RaidAutoBattle) + "_6", 1);
    preferences.setInt(PrefsName::ofPlayer(PrefsName::StoryAutoBattle), 1);
    // A raid and a change of a raid room's team need their windows open, and send nothing once
    // these are closed. The 555 set here is the room_id that the table expects.
    openFake<RaidFake>(WinName::RaidWin).raidHard = 2;
    openFake<RaidRoomFake>(WinName::RaidRoomWin).roomId = 555;
    // Drops what the preparation sent, because sentOrder() accepts exactly one request.
    takeSentIds();
  }

  /// The request as the server would read it, every field included.
  static WireJson expected(const Order& order) {
    // Works from the outside in: the request with its fields at their defaults, then the row's own
    // fields, then the record. The row's id must be that of a known request, as the result of the
    // lookup is used directly.
    const ClassInfo& info = *findRequestClass(order.id);
    const Message empty(info);
    WireJson message = toJson(empty);
    // Replaces fields by name and adds those it does not find, so a misspelt name in a row makes
    // the comparison fail rather than pass unnoticed.
    message.update(WireJson::parse(order.fields));
    const FleetChoice choice = everything();
    // Compares with the whole part instead of testing for nonzero, so a group of several bits
    // would count only with all of them set.
    const auto has = [&](Part part) { return (order.parts & part) == part; };
    proto_team_atk record{
        .one2 = order.one2, .one3 = order.one3, .one4 = order.one4, .wormhole_end_id = order.wormhole};
    if (has(kHeroes)) record.hero_id_list = choice.heroIds;
    if (has(kFormation)) {
      record.formation_id = choice.formationId;
      record.is_formation = choice.keepsFormation;
    }
    if (has(kTeam)) record.team_id = choice.teamId;
    if (has(kItem)) record.item_id = choice.itemId;
    // The area comes from Common::battleAreaId and not from the choice, hence the constant.
    if (has(kArea)) record.map_area_id = kTargetArea;
    if (has(kRoute)) record.to_map_area_id_list = choice.route;
    if (has(kStandBy)) record.is_garrison = choice.standsBy;
    message[recordField(info)] = toJson(proto_team_atk::kClass, &record);
    return message;
  }

  // Finds the name of the first field that holds a record, so the table need not say what each
  // request calls it. Without such a field the name is empty.
  static std::string recordField(const ClassInfo& info) {
    for (const FieldInfo& field : info.fields) {
      if (field.type == WireType::Record) return field.name;
    }
    return "";
  }

  /// What was sent, as JSON; null when nothing, or more than one request, went out.
  WireJson sentOrder(MessageId id) {
    // Takes the requests out, so the next call sees only newer ones. The checks run in this order
    // because each relies on the one before: a single request, one that is present, and then its
    // id.
    const auto requests = takeSentMessages();
    if (requests.size() == 1 && requests.front() && requests.front().classInfo()->id == id) {
      return toJson(requests.front());
    }
    // Notes the failure without stopping, so the loop over the table goes on to its next row.
    ADD_FAILURE() << requests.size() << " requests went out in place of one " << id;
    return nullptr;
  }
};

TEST_F(OrderTest, EachBattleTypeAndTargetSendsItsOwnRequestWithExactlyItsFields) {
  for (const Order& order : kOrders) {
    SCOPED_TRACE(order.what);
    // Only the type and the target's sort change between rows; the other globals stay as SetUp()
    // left them.
    Common::battleTypeClient = order.type;
    Common::battleMapSortId = order.sort;
    sendOrder(everything());
    EXPECT_EQ(sentOrder(order.id).dump(), expected(order).dump());
  }
}

TEST_F(OrderTest, TargetsWithoutAnOrderAndModesWhoseWindowHasClosedSendNothing) {
  // With the type Sigle the target's sort picks the request, and none belongs to these sorts.
  for (const int sort : {0, 3, 12, 17, 19, 20, 21, 31}) {
    Common::battleTypeClient = Sigle;
    Common::battleMapSortId = sort;
    sendOrder(everything());
    EXPECT_THAT(takeSentIds(), testing::IsEmpty()) << "target sort " << sort;
  }
  Windows::close(WinName::RaidWin);
  Windows::close(WinName::RaidRoomWin);
  // Gives the closing time to take effect before the orders look for their windows.
  frames();
  for (const int type : {Raid, RaidTeamEdit}) {
    Common::battleTypeClient = type;
    sendOrder(everything());
    EXPECT_THAT(takeSentIds(), testing::IsEmpty()) << "battle type " << type;
  }
}

TEST_F(OrderTest, ARaidWithoutTheAutoFlagClosesTheRaidWindowAndGuildBusinessSaysTheFleetLeft) {
  Common::battleTypeClient = Raid;
  sendOrder(everything());
  takeSentIds();
  // The stored choice is still on here, so the window has frames enough to close and must not.
  frames();
  EXPECT_TRUE(Windows::isOpen(WinName::RaidWin));

  // The key of raid type 6, the one in use. The choice has two effects: it goes out as one4, and
  // when off it lets the window close.
  platform::preferences().setInt(PrefsName::ofPlayer(PrefsName::RaidAutoBattle) + "_6", 0);
  sendOrder(everything());
  EXPECT_EQ(sentOrder(10606)["atk_info"]["one4"], 0);
  frames();
  EXPECT_FALSE(Windows::isOpen(WinName::RaidWin));

  // Clears the calls noted so far, so that only those made by the guild's order are searched.
  FakeWindow::takeCalls();
  Common::battleTypeClient = LeagueBusiness;
  sendOrder(everything());
  EXPECT_THAT(FakeWindow::takeCalls(), testing::Contains(concat("TalkWin.initData ", 6031)));
}

TEST_F(OrderTest, PlainStoryLevelsAndExpeditionsCarryNoAutoFlagOrAreaFlag) {
  Common::battleTypeClient = Story;
  Common::battleStoryIsHard = false;
  sendOrder(everything());
  const WireJson story = sentOrder(10622)["atk_info"];
  // Both are 0 even though the stored choice for story levels is still 1, so that choice counts
  // for elite levels only.
  EXPECT_EQ(story["one3"], 0);
  EXPECT_EQ(story["one4"], 0);

  Common::battleTypeClient = March;
  platform::preferences().setInt(PrefsName::ofPlayer(PrefsName::MarchAutoBattle), 0);
  sendOrder(everything());
  const WireJson expedition = sentOrder(10620);
  // False although Common::isIndex is on: the request has this field, but an expedition leaves it
  // at its default.
  EXPECT_EQ(expedition["is_index"], false);
  // An expedition carries its auto-battle flag in one3, which is 1 in the table and 0 once the
  // choice is off.
  EXPECT_EQ(expedition["atk_info"]["one3"], 0);
}

}  // namespace
}  // namespace pelundo
