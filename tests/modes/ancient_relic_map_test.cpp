#include <gmock/gmock.h>

#include "app/constants/map.h"
#include "map/map_test.h"
#include "modes/feature.h"
#include "modes/relic/ancient_relic_map_win.h"
#include "modes/relic/ancient_relic_sys_win.h"
#include "protocol/106_dispatch.h"
#include "protocol/194_event_huds.h"
#include "protocol/proto_team_atk.h"

namespace pelundo {
namespace {

using ::testing::HasSubstr;

constexpr char kBlocks[] = "AncientRelicMapWin/AnchorLeft/areaListBox/areaListGridBox/areaList/";
constexpr int64_t kFleet = 40;
constexpr int64_t kHere = 41;   // the platform of the fleet's block, Broken Spires
constexpr int64_t kThere = 42;  // one in Silent Foundry
constexpr int64_t kHaven = 43;

/// The relic's area with the player's fleet in Broken Spires (x 6000 to 11999), the HUD over it.
struct RelicMapTest : MapTest {
  RelicMapTest() { registerModes(); }

  /// Loads the area: the fleet unless `withFleet` is false, the platform of its block `platformOffset` away and of
  /// `platformGuild`, the guild's platform in Silent Foundry, and a safe haven of this range.
  void enterRelic(Vec2 platformOffset, int64_t platformGuild, int havenRange = 400, bool withFleet = true) {
    Common::mapAreaId = MapAreaId::AncientRelic;
    open<AncientRelicSysWin>();
    Records objects = {
        of(with(object(kHere, MapItemSort::AncientRelicsTransition, platformOffset), 260), platformGuild),
        of(with(object(kThere, MapItemSort::AncientRelicsTransition, {5000, 0}), 260), kMyGuild),
        with(object(kHaven, MapItemSort::AncientRelicsSafeSpace, {-1000, 0}), havenRange)};
    if (withFleet) objects.push_back(owned(object(kFleet, MapItemSort::StandArmy)));
    enter(objects);
    frames(3);
    open<AncientRelicMapWin>();
    takeSentIds();
  }
  static Record with(Record record, int range) {
    record->atk_area = range;
    return record;
  }
  void tapBlock(int n) { tap(concat(kBlocks, "block", n, "/transferBt")); }
};

// Taking a rival's platform in the fleet's block names that block, from the row and from the jump button alike: the
// row's block, and the block chosen as the target.
TEST_F(RelicMapTest, TakingARivalsPlatformNamesTheBlock) {
  enterRelic({200, 0}, kRival);
  EXPECT_EQ(textAt(concat(kBlocks, "block2/nameLab")), "Broken Spires");
  EXPECT_EQ(textAt(concat(kBlocks, "block2/dangerLab")), "Danger 2");
  EXPECT_EQ(textAt(concat(kBlocks, "block5/nameLab")), "Block 5");
  EXPECT_TRUE(isShown(concat(kBlocks, "block2/transferBt/ItemAncientRelicMapWinMine")));

  tapBlock(2);
  EXPECT_THAT(question(), HasSubstr("Send your fleet to take the platform of Broken Spires?"));
  confirm();
  EXPECT_EQ(takeSent<send_ancient_occupy_delivery>()->map_goods_id, kHere);
  EXPECT_FALSE(Windows::isOpen("AncientRelicMapWin"));

  open<AncientRelicMapWin>();
  EXPECT_FALSE(isShown("AncientRelicMapWin/AnchorBottomRight/transferBt"));
  tapBlock(3);
  tap("AncientRelicMapWin/AnchorBottomRight/transferBt");
  EXPECT_THAT(question(), HasSubstr("Send your fleet to take the platform of Silent Foundry?"));
}

// From the guild's own platform the jump goes out with both platforms and the fleet; a jump to where the fleet stands
// is refused with a tip; out of the platform's range the fleet is first offered the way there.
TEST_F(RelicMapTest, AJumpNamesBothPlatformsAndTheFleet) {
  enterRelic({200, 0}, kMyGuild);
  tapBlock(2);
  tap("AncientRelicMapWin/AnchorBottomRight/transferBt");
  EXPECT_EQ(tip(), "Your fleet already stands at this platform.");
  EXPECT_FALSE(takeSent<send_team_atk_map_goods>());

  tapBlock(3);
  tap("AncientRelicMapWin/AnchorBottomRight/transferBt");
  EXPECT_THAT(question(), HasSubstr("Jump through your guild's platform to Silent Foundry?"));
  confirm();
  const auto jump = takeSent<send_team_atk_map_goods>();
  ASSERT_TRUE(jump);
  EXPECT_TRUE(jump->is_index);
  EXPECT_EQ(jump->atk_info->team_id, kFleet);
  EXPECT_EQ(jump->atk_info->one2, kHere);
  EXPECT_EQ(jump->atk_info->wormhole_end_id, kThere);
  EXPECT_EQ(jump->atk_info->map_area_id, MapAreaId::AncientRelic);
  EXPECT_TRUE(jump->atk_info->is_garrison);

  enterRelic({1200, 0}, kMyGuild);
  tapBlock(3);
  tap("AncientRelicMapWin/AnchorBottomRight/transferBt");
  EXPECT_THAT(question(), HasSubstr("Your fleet must be within the platform's range. Send it there?"));
  confirm();
  EXPECT_EQ(takeSent<send_team_move>()->atk_info->one2, kHere);
}

// Without the fleet on the map every order is inert, though the server's last word puts the fleet at the guild's
// platform; the blocks are drawn all the same, and a block without a platform takes no tap.
TEST_F(RelicMapTest, WithoutTheFleetTheOrdersDoNothing) {
  Common::ancientRelicTeamVo->x = toInt(kHome.x + 300);
  Common::ancientRelicTeamVo->y = toInt(kHome.y);
  enterRelic({200, 0}, kMyGuild, 400, false);
  EXPECT_EQ(textAt(concat(kBlocks, "block2/nameLab")), "Broken Spires");
  tapBlock(5);
  EXPECT_EQ(question(), "");
  EXPECT_EQ(tip(), "");
  tap("AncientRelicMapWin/AnchorBottomLeft/backSafeBt");
  confirm();
  tapBlock(3);
  tap("AncientRelicMapWin/AnchorBottomRight/transferBt");
  EXPECT_EQ(question(), "");
  EXPECT_FALSE(takeSent<send_team_move>());
  EXPECT_FALSE(takeSent<send_team_atk_map_goods>());
}

// Back to the haven the fleet goes at least a fifth and less than half of its range away, on one side for both axes;
// a range of 0 or 1 leaves no whole number between those bounds, and the fleet goes to the fifth: onto the haven.
TEST_F(RelicMapTest, BackToTheHavenKeepsWithinItsRange) {
  const struct {
    int range;
    int least;
    int below;
  } cases[] = {{0, 0, 1}, {1, 0, 1}, {400, 80, 200}};
  for (const auto& each : cases) {
    enterRelic({200, 0}, kMyGuild, each.range);
    tap("AncientRelicMapWin/AnchorBottomLeft/backSafeBt");
    EXPECT_THAT(question(), HasSubstr("Send your fleet back to the safe haven of its block?"));
    confirm();
    const auto move = takeSent<send_team_move>();
    ASSERT_TRUE(move) << each.range;
    const int dx = move->atk_info->one3 - toInt(kHome.x - 1000);
    const int dy = move->atk_info->one4 - toInt(kHome.y);
    EXPECT_GE(dx * dy, 0) << each.range;
    for (const int offset : {std::abs(dx), std::abs(dy)}) {
      EXPECT_GE(offset, each.least) << each.range;
      EXPECT_LT(offset, each.below) << each.range;
    }
    EXPECT_FALSE(Windows::isOpen("AncientRelicMapWin"));
  }
}

}  // namespace
}  // namespace pelundo

namespace pelundo {
namespace {

constexpr char kArrow[] = "AncientRelicSysWin/AnchorBottomLeft/locationArrowBt/";

// The HUD greets a fleet that moved more than 3000 units along an axis between two frames with the arrival effect
// 0.8 s later; 3000 is no jump.
TEST_F(RelicMapTest, AJumpOfMoreThan3000UnitsIsGreeted) {
  enterRelic({200, 0}, kMyGuild);
  at("AncientRelicMapWin")->component<AncientRelicMapWin>()->closeWin();
  wait(2);
  auto* hud = opened<AncientRelicSysWin>();
  ASSERT_TRUE(hud && hud->myTeam);
  const struct {
    Vec2 by;
    bool isGreeted;
  } jumps[] = {{{3000, 0}, false}, {{0, -3000}, false}, {{3001, 0}, true}, {{0, 3001}, true}};
  for (const auto& each : jumps) {
    Node& fleet = hud->myTeam->node();
    fleet.setPosition(fleet.position() + each.by);
    frames(2);
    wait(0.7);
    EXPECT_FALSE(fleet.find("Eff_Send1")) << each.by.x << "," << each.by.y;
    wait(0.2);
    EXPECT_EQ(static_cast<bool>(fleet.find("Eff_Send1")), each.isGreeted) << each.by.x << "," << each.by.y;
    wait(1);
  }
}

// The pointer stays a mark while the fleet is less than 3.5 shown units from the view's centre; from there on it is an
// arrow turned toward the fleet with the distance rounded up.
TEST_F(RelicMapTest, ThePointerTurnsToTheFleetFrom3AndAHalfShownUnits) {
  enterRelic({200, 0}, kMyGuild);
  at("AncientRelicMapWin")->component<AncientRelicMapWin>()->closeWin();
  wait(2);
  auto* hud = opened<AncientRelicSysWin>();
  ASSERT_TRUE(hud && hud->myTeam);
  const Vec2 fleet = hud->myTeam->position();
  const struct {
    Vec2 viewOff;
    bool isFar;
    const char* distance;
    float degrees;
  } cases[] = {{{-600, 0}, false, "", 0},
               {{-601, 0}, true, "4", 0},
               {{0, 4000}, true, "20", -90},
               {{3000, -4000}, true, "25", 126.8699F}};
  for (const auto& each : cases) {
    map().mainLayer->setPosition(-(fleet + each.viewOff));
    frames(2);
    EXPECT_EQ(isShown(concat(kArrow, "arrowImg_0")), !each.isFar) << each.viewOff.x << "," << each.viewOff.y;
    EXPECT_EQ(isShown(concat(kArrow, "arrowImg_1")), each.isFar);
    if (!each.isFar) continue;
    EXPECT_EQ(textAt(concat(kArrow, "arrowNum")), each.distance);
    EXPECT_NEAR(at(concat(kArrow, "arrowImg_1"))->rotation(), each.degrees, 0.01F);
  }
}

}  // namespace
}  // namespace pelundo
