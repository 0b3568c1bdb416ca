/*
 * Drives the galaxy windows through the client harness: a test opens a window, feeds it server
 * messages, taps its nodes, then checks what is shown, which requests went out and which sounds
 * were played. The star map tests share a fixture that opens the map, answers its request for
 * areas with one area that has a planet and one that has none, and can choose either. Requests
 * wait in a queue until a test takes them, so the opening ones are taken out first where a later
 * check must see a new one. State in Common has to be set before the window call that reads it.
 * The last tests call plain functions and need no window.
 */
#include "app/contracts/base.h"
#include "app/main.h"
#include "app/names/galaxy.h"
#include "app/sound_name.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "app/task_title.h"
#include "app/windows.h"
#include "dispatch/feature.h"
#include "dispatch/stars/item_stargate.h"
#include "dispatch/stars/item_stellar.h"
#include "engine/sound.h"
#include "engine/stage.h"
#include "galaxy/civilization/civilization_transfer_win.h"
#include "galaxy/civilization/civilization_win.h"
#include "galaxy/exploration/star_exploration_win.h"
#include "galaxy/feature.h"
#include "galaxy/star_map/civilization_big_map_win.h"
#include "galaxy/star_map/civilization_map_win.h"
#include "galaxy/star_map/civilization_travel_win.h"
#include "galaxy/trading/trading_win.h"
#include "harness/client_test.h"
#include "harness/fake_window.h"
#include "protocol/106_dispatch.h"
#include "protocol/117_exploration.h"
#include "protocol/120_star_map.h"
#include "protocol/137_trading.h"
#include "protocol/145_civilization.h"
#include "protocol/proto_planet_info.h"
#include "protocol/proto_user_info.h"
#include "texts/galaxy/civilization.h"
#include "texts/login/transfer.h"
#include "texts/results/general.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {

// Declared in pelundo itself, because the same declaration inside the unnamed namespace would name
// a different function, local to these tests. Its signature has to match the definition.
int gateTypeBetween(int ownCamp, int fromCamp, int toCamp, bool hasBothEnds);

namespace {

// Ids of the two areas that openStarMap reports, the first with a planet and the second without.
// Both need a star node of their own in the layer, since tests find it by appending the id to
// kStars.
constexpr int kHeldArea = 2;
constexpr int kBareArea = 12;

struct StarMapTest : ClientTest {
  StarMapTest() : ClientTest({registerDispatch, registerGalaxy}) {}

  // Opens the map and takes its area request from the queue, then answers it, so callers start
  // with areas known and that request gone. The planet's guild fields are written through the
  // nested short_guild_info, which a fresh proto_planet_info must therefore already hold.
  CivilizationMapWin& openStarMap() {
    CivilizationMapWin& map = open<CivilizationMapWin>();
    takeSent<send_get_planet_area_list>();
    const auto planet = makeRef(proto_planet_info{.id = 101, .x = 8800, .y = 12400});
    planet->short_guild_info->guild_id = 100501;
    planet->short_guild_info->world_camp_id = 1;
    receive(recv_get_planet_area_list{
        .area_list = {makeRef(proto_area_info{.area_id = kHeldArea, .state = 1, .planet_info = planet}),
                      makeRef(proto_area_info{.area_id = kBareArea, .state = 1})}});
    return map;
  }
  // Chooses a star as a player would: the press, some frames for the window to act on it, then the
  // server's details. It needs the areas from openStarMap to have come first.
  void choose(int areaId) {
    // Another area may lie under the details box, so the press comes to the node itself.
    at<ItemStellar>(concat(kStars, areaId))->clickChoose(true);
    frames();
    receive(recv_get_area_detailed_info{.met_num = 3});
  }
  static constexpr char kManorBox[] = "CivilizationMapWin/AnchorRight/manorBox";
  static constexpr char kLayer[] = "CivilizationMapStellarWin/AnchorCenter/stellarBox/serverBox";
  // Ends in the prefix of the star nodes' names, so concat(kStars, 2) gives the path that ends in
  // stellar_2.
  static constexpr char kStars[] =
      "CivilizationMapStellarWin/AnchorCenter/stellarBox/serverBox/movePanel/serverListBox/stellar_";
};

TEST_F(StarMapTest, AnAreaWithoutAPlanetShowsNothingOfThePlanetChosenBefore) {
  openStarMap();
  // Choosing the held area first fills in the camp and the name. Without this step the checks
  // below would also pass on a box that had never shown a planet.
  choose(kHeldArea);
  EXPECT_TRUE(isShown(concat(kManorBox, "/campImg")));
  EXPECT_EQ(textAt(concat(kManorBox, "/infoBox/starNameLab")), "Calder");

  choose(kBareArea);
  EXPECT_FALSE(isShown(concat(kManorBox, "/campImg")));
  EXPECT_FALSE(isShown(concat(kManorBox, "/campNameLab")));
  EXPECT_EQ(textAt(concat(kManorBox, "/infoBox/starNameLab")), "-");
  // The dash leads nowhere: the map stays, and the world map is not asked to move.
  tap(concat(kManorBox, "/infoBox/starNameLab"));
  EXPECT_TRUE(Windows::isOpen(WinName::CivilizationMapWin));
  // The value is 0 when no move has been asked for, so a jump to the chosen planet's coordinates,
  // such as x 8800, would show here.
  EXPECT_EQ(Common::moveMapX, 0);
}

TEST_F(StarMapTest, ANewStarLayerForgetsTheChoiceOfTheOld) {
  CivilizationMapWin& map = openStarMap();
  choose(kHeldArea);
  tap("CivilizationMapStellarWin/AnchorCenter/stellarBox/serverBox/clickBox");
  // Replaces the star layer while the map window stays open. A choice kept from the old layer
  // would refer to a star that is no longer there.
  map.openMap("E");
  frames();
  EXPECT_FALSE(map.nowChooseStellar);
  // Details that arrive now belong to no chosen area.
  receive(recv_get_area_detailed_info{.met_num = 3});
  EXPECT_FALSE(isShown(kManorBox));
  // A push that ends an area's exploration takes its mark away, and the views still switch.
  receive(recv_get_planet_area_list{.area_list = {makeRef(proto_area_info{.area_id = kBareArea, .state = 1})}});
  // State 1 marked the area in the list just received; the push changes it to 2. Both views are
  // then switched to, because a mark that had been removed but was still remembered would be
  // touched by the switch.
  receive(recv_ref_planet_area_list{.area_info = makeRef(proto_area_info{.area_id = kBareArea, .state = 2})});
  frames();
  map.changeInfo(CivilizationMapWin::kExplorationView);
  map.changeInfo(CivilizationMapWin::kPlanetView);
  EXPECT_FALSE(at(concat(kStars, kBareArea))->find("ItemCivilizationMapWinDiscoverTips"));
}

TEST_F(StarMapTest, TheStarMapOpensAtFullOpacityAndClosesWithTheFadeOfEveryWindow) {
  openWindow(WinName::CivilizationMapWin);
  frames(2);
  ASSERT_TRUE(CivilizationMapWin::Instance);
  // Two frames after opening the alpha is already 1, so no fade-in is running.
  EXPECT_FLOAT_EQ(CivilizationMapWin::Instance->node().alpha(), 1);
  Windows::close(WinName::CivilizationMapWin);
  frames(2);
  // Two frames into the closing, the map's node still exists while it fades, but the star layer is
  // already gone and the notice of leaving the area is the last message sent. The second waited
  // below is longer than the fade.
  EXPECT_TRUE(at("CivilizationMapWin"));
  EXPECT_FALSE(Main::Instance->find(WinName::CivilizationMapStellarWin));
  EXPECT_EQ(takeSentIds().back(), send_out_map_area::kId);
  wait(1);
  EXPECT_FALSE(Windows::isOpen(WinName::CivilizationMapWin));
}

TEST_F(StarMapTest, AreasThatComeAfterTheirLayerHasGoneAreDropped) {
  const recv_get_planet_area_list areas{.area_list = {makeRef(proto_area_info{.area_id = kHeldArea, .state = 1})}};
  // The map closes before the areas that it asked for have come, and they come during its closing fade.
  openWindow(WinName::CivilizationMapWin);
  frames(2);
  Windows::close(WinName::CivilizationMapWin);
  frames(2);
  // The instance must still exist here, or the reply would reach no window and the test would
  // prove nothing.
  ASSERT_TRUE(CivilizationMapWin::Instance);
  receive(areas);
  wait(1);
  EXPECT_FALSE(Windows::isOpen(WinName::CivilizationMapWin));
  // A region whose stars this build does not draw leaves no layer either.
  CivilizationMapWin& map = openStarMap();
  // Asks for a region code that has no stars, so the same reply arrives with the map open but
  // without a layer to put the areas in.
  Common::civilizationLv = 1;
  map.openMap("none");
  frames();
  receive(areas);
  EXPECT_TRUE(Windows::isOpen(WinName::CivilizationMapWin));
}

TEST_F(StarMapTest, OverTheBaseTheStarMapCentresOnTheHomeWhereverTheWorldMapStands) {
  registerFake<WinName::CityWin>();
  openFake(WinName::CityWin);
  // The home area and the area of the world map differ on purpose: centring on the wrong one would
  // put the home star away from the middle.
  Common::userVo->my_area_id = kHeldArea;
  Common::mapAreaId = kBareArea;
  openStarMap();
  frames();
  // The areas come again, as after a bag change, with the player zoomed out or not.
  for (const float zoom : {1.0F, 2.5F}) {
    SCOPED_TRACE(zoom);
    Common::mapSize = zoom;
    Main::Instance->setScale();
    frames();
    receive(recv_get_planet_area_list{.area_list = {makeRef(proto_area_info{.area_id = kHeldArea, .state = 1})}});
    frames();
    const Vec2 home = at(concat(kStars, kHeldArea))->screenBox().centre();
    // The middle of the view of the stars, between the title bar and the foot bar.
    const Vec2 screen = stage().screen().pixels;
    // Screen y grows downwards, so the title bar's max.y is its lower edge and the foot bar's
    // min.y its upper edge. Their midpoint differs from the middle of the screen when the bars
    // differ in height.
    const float top = at("CivilizationMapWin/titleBar")->screenBox().max.y;
    const float bottom = at("CivilizationMapWin/footBar")->screenBox().min.y;
    EXPECT_NEAR(home.x, screen.x / 2, 1);
    EXPECT_NEAR(home.y, (top + bottom) / 2, 1);
  }
}

// Dragged so that an area stands on any edge of the view, its name stays wholly within the view, where neither a bar
// nor the screen's side cuts it; and a drag beyond the outermost areas comes back to them.
TEST_F(StarMapTest, WhereverTheMapIsDraggedTheNameOfEveryAreaInSightStaysWithinTheView) {
  openStarMap();
  frames();
  Node& panel = *at(concat(kLayer, "/movePanel"));
  const Node& view = *at(kLayer);
  const Vec2 half = view.size() / 2.0F;
  const Rect seen = view.screenBox();
  const auto stellars = Main::Instance->find(WinName::CivilizationMapStellarWin)->componentsBelow<ItemStellar>();
  ASSERT_GT(stellars.size(), 8);
  int checked = 0;
  for (const auto& centred : stellars) {
    for (const Vec2 edge : {Vec2{0, half.y}, Vec2{0, -half.y}, Vec2{half.x, 0}, Vec2{-half.x, 0}}) {
      // Moves the panel so that the chosen star lands on one edge: the star's offset within the
      // panel is taken away, then half the view is added. With a star at x 300, a half width of
      // 500 and the view's parent at 0, the panel goes to 200 and the star to 200 + 300 = 500, the
      // right edge.
      panel.setPosition(-(centred->node().parent()->position() + centred->node().position()) -
                        view.parent()->position() + edge);
      frames();
      for (const auto& stellar : stellars) {
        const Label& name = *stellar->find<Label>("nameLab");
        const Rect text = name.node().toScreen().apply(name.textBox());
        // A star is skipped only when both its node and its name are out of view. A name that
        // reaches into view from a star outside it is still checked.
        if (!seen.overlaps(stellar->node().screenBox()) && !seen.overlaps(text)) continue;
        ++checked;
        EXPECT_TRUE(seen.contains(text)) << name.plainText() << " at " << text.min.x << "," << text.min.y << " to "
                                         << text.max.x << "," << text.max.y;
      }
    }
  }
  // Keeps the loops from passing on nothing: at least nine stars on four edges give 36 or more
  // positions, and over 100 names must have been in sight among them.
  EXPECT_GT(checked, 100);
  // Far beyond any star, so the frames that follow have to pull the panel back until at least one
  // star is in view.
  panel.setPosition({100000, 100000});
  frames();
  EXPECT_TRUE(std::ranges::any_of(stellars, [&](const auto& each) { return seen.overlaps(each->node().screenBox()); }));
}

// The rows cover the rule: both ends in the player's camp give kOwnCamp, and both ends in camps
// other than his give kOtherCamps, even when those two differ. One end of each, an end with camp
// 0, a player with camp 0 or a missing end gives kNeutral.
TEST_F(StarMapTest, AStargateIsColouredOnlyWhenBothEndsAreHeld) {
  struct Case {
    int own, from, to;
    bool hasBothEnds;
    int type;
  };
  for (const Case& each : {Case{1, 1, 1, true, ItemStargate::kOwnCamp}, Case{1, 2, 3, true, ItemStargate::kOtherCamps},
                           Case{1, 1, 2, true, ItemStargate::kNeutral}, Case{1, 0, 2, true, ItemStargate::kNeutral},
                           Case{0, 2, 2, true, ItemStargate::kNeutral}, Case{1, 1, 1, false, ItemStargate::kNeutral}}) {
    EXPECT_EQ(gateTypeBetween(each.own, each.from, each.to, each.hasBothEnds), each.type)
        << each.own << " " << each.from << " " << each.to;
  }
}

// The level is the number after "server" and the code is what follows the underscore. Level 0 is
// valid, and a name without an underscore gives an empty code.
TEST_F(StarMapTest, TheOverviewReadsLevelAndRegionFromTheNodeName) {
  EXPECT_EQ(serverLevel("server1_E"), 1);
  EXPECT_EQ(serverCode("server1_E"), "E");
  EXPECT_EQ(serverLevel("server0_C"), 0);
  EXPECT_EQ(serverCode("server3"), "");
}

TEST_F(StarMapTest, TheUnlockCannotBeClaimedBeforeTheRecordHasCome) {
  CivilizationTravelWin& travel = open<CivilizationTravelWin>();
  // Set before initData, whose request carries this area id.
  Common::mapAreaId = 8;
  travel.initData();
  EXPECT_EQ(takeSent<send_get_area_explore_info>()->area_id, 8);
  EXPECT_FALSE(at<Button>("CivilizationTravelWin/AnchorCenter/taskBox/getBt")->enabled());
  // Marked finished at 3 of 5, and the claim button is still expected to be enabled, so the count
  // alone does not hold it back.
  const auto task = makeRef(proto_task_info{.now_num = 3, .need_num = 5, .is_finish = true, .task_id = 2001});
  const auto single = makeRef(proto_task_info{.now_num = 1, .need_num = 1, .is_finish = true, .task_id = 2001});
  receive(recv_get_area_explore_info{
      .explore_area_info = makeRef(proto_explore_area_info{.area_id = 8, .unlock_task_list = {task, single}})});
  EXPECT_TRUE(at<Button>("CivilizationTravelWin/AnchorCenter/taskBox/getBt")->enabled());
  // A count of more than one follows the title after a no-break space, which keeps it to the title's last word on a
  // line; a single step has none.
  EXPECT_EQ(at<Label>("CivilizationTravelWin/AnchorCenter/taskBox/taskLab1")->text(),
            concat(IncClass::getTaskTitle(task), "\u00A0(3/5)"));
  EXPECT_EQ(at<Label>("CivilizationTravelWin/AnchorCenter/taskBox/taskLab2")->text(), IncClass::getTaskTitle(single));
}

TEST_F(StarMapTest, ARefusedRewardIsToldAndTheAreasAreAskedForAgain) {
  open<StarExplorationWin>();
  // Taking the opening request out of the queue lets the same check after the refusal see the
  // repeated one.
  ASSERT_TRUE(takeSent<send_get_explore_info>());
  receive(recv_receive_explore{.planet_id = 204, .result = text::TaskAlreadyClaimed});
  EXPECT_EQ(tip(), Inter(text::TaskAlreadyClaimed));
  EXPECT_TRUE(takeSent<send_get_explore_info>());
  EXPECT_FALSE(takeSent<send_get_explore_planet_info>());
  // A reward that is granted brings the planet's own record instead.
  receive(recv_receive_explore{.planet_id = 204});
  EXPECT_EQ(takeSent<send_get_explore_planet_info>()->planet_id, 204);
}

TEST_F(StarMapTest, ATabAndTheGiftBoxSoundTheirClickOnce) {
  open<StarExplorationWin>();
  const auto clicks = [] { return std::ranges::count(sound::played(), std::string(SoundName::AllButton)); };
  // The record of played sounds keeps growing, so clicks are compared with a count taken
  // beforehand. Four taps must add exactly four; a button that sounded both by itself and through
  // its handler would add more.
  const auto before = clicks();
  tap("StarExplorationWin/AnchorCenter/tuinsBt");
  EXPECT_EQ(clicks(), before + 1);
  tap("StarExplorationWin/AnchorCenter/planetBt");
  EXPECT_EQ(clicks(), before + 2);
  tap("StarExplorationWin/AnchorCenter/planetBox/rewardBt");
  tap("StarExplorationWin/AnchorCenter/planetBox/showGoodsBox/closeBt");
  EXPECT_EQ(clicks(), before + 4);
}

TEST_F(StarMapTest, AnAscensionBoxClosesWithOneClickAndASourcesDetailWithNone) {
  open<CivilizationWin>();
  receive(recv_get_civilization_type_list{
      .civilization_type_list = {makeRef(proto_civilization_type_info{.type = 1, .num = 3200})},
      .max_exp = 10000,
      .now_exp = 10000});
  const auto clicks = [] { return std::ranges::count(sound::played(), std::string(SoundName::AllButton)); };
  tap("CivilizationWin/AnchorCenter/mainBox/upgradeBt");
  // Counted after the box has been opened, so the click of the upgrade button is left out. The
  // count is taken again further down for the same reason, after the taps that open the source's
  // detail.
  auto before = clicks();
  tap("CivilizationWin/AnchorCenter/nextBox/closeBt");
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_FALSE(isShown("CivilizationWin/AnchorCenter/nextBox"));
  tap("CivilizationWin/AnchorCenter/mainBox/accessBt");
  frames();
  tap("CivilizationWin/AnchorCenter/mainBox/accessBox/accessListBox/accessListGridBox/accessList/"
      "ItemCivilizationWinAccessBoxList/infoBt");
  before = clicks();
  tap("CivilizationWin/AnchorCenter/mainBox/accessInfoBox/clickBox");
  EXPECT_EQ(clicks(), before);
  EXPECT_FALSE(isShown("CivilizationWin/AnchorCenter/mainBox/accessInfoBox"));
}

TEST_F(StarMapTest, TheTransferWaitsTipClicksOnceAndShowsTheSecondPartOfEachTipInTurn) {
  Common::userVo->estimate_time = 20;
  open<CivilizationTransferWin>();
  const auto clicks = [] { return std::ranges::count(sound::played(), std::string(SoundName::AllButton)); };
  const auto before = clicks();
  tap("CivilizationTransferWin/AnchorCenter/clickBox");
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_EQ(textAt("CivilizationTransferWin/AnchorBottom/gameTip"), "Your ships and captains travel with you.");
  // A second tap moves on to the next tip, so the two texts checked depend on the order in which
  // the tips are listed.
  tap("CivilizationTransferWin/AnchorCenter/clickBox");
  EXPECT_EQ(textAt("CivilizationTransferWin/AnchorBottom/gameTip"),
            "The new server holds the commanders of other worlds: find allies early.");
}

TEST_F(StarMapTest, ATradeRunClicksOnceAndSends) {
  Common::userVo->my_area_id = kHeldArea;
  // Leaves nothing to stop the run: 1000 particles against the 10 needed, and a rig number of 1
  // against a maximum of 3. The price and the planet share id 202, which the request then carries
  // in one2.
  Common::userVo->particle = 1000;
  open<TradingWin>();
  const auto price = makeRef(proto_planet_price{.planet_id = 202, .game_money = 800});
  receive(recv_get_cargo_info{
      .planet_list = {makeRef(proto_cargo_planet_info{.time = 60, .need_par = 10, .id = 202})},
      .cargo_list = {makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 2, .planet_price_list = {price}})},
      .max_cargo_rig_num = 3,
      .now_cargo_rig_num = 1});
  const auto clicks = [] { return std::ranges::count(sound::played(), std::string(SoundName::AllButton)); };
  const auto before = clicks();
  const auto rows = at("TradingWin/AnchorTopRight/planetBox/planetGridBox/planetList");
  // Must hold before front() is called below, which is undefined on an empty list.
  ASSERT_EQ(rows->children().size(), 1U);
  frames();
  tap(*rows->children().front()->get("AnchorRight/infoBox/btList/goTradingBt"));
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_EQ(takeSent<send_team_atk_cargo>()->atk_info->one2, 202);
}

TEST(Exploration, AnAreaIsAsFarAsItsPlanetsOnAverage) {
  const auto planet = [](int now, int max, int power) {
    return makeRef(proto_explore_planet_info{.now_num = now, .max_num = max, .power = power});
  };
  // Progress is the mean of the planets' own shares: 1/3, 3/3 and 0 add up to 4/3, and divided by
  // 3 give about 0.44. The planet with a maximum of 0 counts as 0 instead of dividing by zero, yet
  // still counts in the divisor. Power is 48001 / 3, cut to 16000. An area without planets gives 0
  // for both.
  const proto_explore_area_info area{
      .explore_info_list = {planet(1, 3, 12000), planet(3, 3, 16001), planet(0, 0, 20000)}};
  EXPECT_FLOAT_EQ(explorationProgress(area), (1.0F / 3 + 1) / 3);
  EXPECT_EQ(meanPower(area), 16000);
  EXPECT_EQ(explorationProgress(proto_explore_area_info{}), 0);
  EXPECT_EQ(meanPower(proto_explore_area_info{}), 0);
}

// A met condition is wrapped in the 46C714 colour tag and an unmet one in CD3D3D. The newline
// stands between lines, with none after the last.
TEST(AscendConditions, EachLineIsColouredByWhetherItIsMet) {
  EXPECT_EQ(conditionList({{text::TransferNeedsNoGuild, true}, {text::GuildUpNotStarted, false, false}}),
            "[46C714]You belong to no guild.[-]\n[CD3D3D]The guild is not already on its way.[-]");
}

TEST(AscendConditions, BusyMembersComeFirstThenSignedThenThePlayer) {
  const auto member = [](std::int64_t id, bool isSigned, int state) {
    return makeRef(proto_guild_up_member_info{.user_id = id, .is_sign = isSigned, .state = state});
  };
  // The order compares state first, then signing, then whether the member is the player, here 7.
  // Members 3 and 4 are busy, and 3 leads because it has signed; 7 and 2 have both signed, and 7
  // leads as the player although 2 came earlier in the input; 1 has neither and comes last.
  const auto ordered = orderMembers(
      {member(1, false, 0), member(2, true, 0), member(7, true, 0), member(3, true, 1), member(4, false, 1)}, 7);
  std::vector<std::int64_t> ids;
  for (const auto& each : ordered) ids.push_back(each->user_id);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 4, 7, 2, 1}));
}

}  // namespace
}  // namespace pelundo
