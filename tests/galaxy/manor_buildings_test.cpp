/*
 * Plays the server to the windows that place, inspect and speed up a manor's buildings and that
 * choose a fleet for a portal. A test opens a window, checks the request it sent, feeds in a
 * reply, runs some frames and then reads labels, buttons and tips by their paths. The fixture puts
 * the player and the map into the same area and gives the player a guild, so that a test names
 * only what differs. Much of the input travels through globals such as Common and Data, which
 * therefore have to be set before the window that reads them opens.
 */
#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/contracts/dispatch.h"
#include "app/names/app.h"
#include "app/names/galaxy.h"
#include "app/state/data.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/windows.h"
#include "galaxy/feature.h"
#include "galaxy/manor/manor_build_info_win.h"
#include "galaxy/manor/manor_build_win.h"
#include "galaxy/manor/manor_building_speed_up_win.h"
#include "galaxy/manor/manor_portal_win.h"
#include "harness/client_test.h"
#include "harness/fake_window.h"
#include "protocol/128_map_info.h"
#include "protocol/192_manor_buildings.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_index_fort_team_info.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_planet_build_info.h"
#include "protocol/proto_planet_info.h"
#include "protocol/proto_rig_base_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_team_info.h"
#include "protocol/proto_user_info.h"
#include "tables/item_config.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {
namespace {

// The player and the map start in the home area; the far one is for objects, fleets and planets
// elsewhere.
constexpr int kHomeArea = 2;
constexpr int kFarArea = 7;
constexpr int kTower = 601;
constexpr int kMine = 603;
constexpr int kBattery = 604;
constexpr int kPortal = 605;
constexpr char kRows[] = "ManorBuildWin/buildListBox/buildListGridBox/buildList";

// One entry of the list for building. Each building already placed is an empty position record, so
// placed = 3 with most = 3 makes an offer at its limit. The cost is compared with the league_money
// of the reply.
Ref<proto_planet_build_info> offer(int resId, int money, int placed = 0, int most = 3) {
  auto info = makeRef(proto_planet_build_info{
      .lv = 1, .map_res_id = resId, .make_money = money, .make_time = 3600, .max_build_num = most, .create_rank = 2});
  for (int each = 0; each < placed; ++each) info->posi_list.push_back(makeRef<proto_planet_build_posi_info>());
  return info;
}

// Changes the record it is given and returns the same one, so it can be wrapped round offer. Range
// 380, hull 28,000 and cargo 4,000 are fixed, and the texts expected in the tests depend on them;
// only the mining speed varies.
Ref<proto_planet_build_info> withBase(Ref<proto_planet_build_info> info, float pickSpeed = 0) {
  info->base_info =
      makeRef(proto_rig_base_info{.range = 380, .max_hp = 28000, .pick_speed = pickSpeed, .pick_num = 4000});
  return info;
}

struct ManorBuildingsTest : ClientTest {
  ManorBuildingsTest() : ClientTest({registerGalaxy}) {}

  // Guild 100501 is the player's own from here on, so an object built with 100502 belongs to
  // somebody else.
  void SetUp() override {
    ClientTest::SetUp();
    Common::mapAreaId = kHomeArea;
    Common::userVo->map_area_id = kHomeArea;
    Common::userVo->short_guild_info->guild_id = 100501;
  }

  /// The list for placing, with one row for each offer.
  ManorBuildWin& openList(List<Ref<proto_planet_build_info>> offers, int money = 26500) {
    // The callback gives the window the spot to build on. The build request must later carry these
    // numbers, and the portal window shows its starting point from them.
    openWindow<ManorBuildWin>([](ManorBuildWin& window) {
      window.mapX = 11000;
      window.mapY = 9000;
    });
    frames();
    EXPECT_EQ(takeSent<send_get_planet_build_list>()->map_area_id, kHomeArea);
    receive(recv_get_planet_build_list{.build_list = std::move(offers), .league_money = money});
    frames();
    return *ManorBuildWin::Instance;
  }
  // The place counts the rows shown, from 0, and not the offers sent: of an absent offer, a mine
  // and another absent offer, the mine is at place 0.
  Node& inRow(int place, std::string_view path) { return *at<Node>(kRows)->children()[place]->get(path); }
  // Joins the texts below a node with blanks, leaving out labels that are hidden or empty. One
  // comparison thus covers a whole box, and a box that shows nothing gives an empty string.
  static std::string textsOf(Node& node) {
    List<std::string> texts;
    for (const auto& label : node.componentsBelow<Label>()) {
      if (label->activeAndEnabled() && !label->text().empty()) texts.push_back(label->text());
    }
    return join(texts, " ");
  }

  // The window learns its object from Common::nowMapVo, so that is set before opening. The probe
  // request sent on opening is taken out here; otherwise the speed-up test, which expects a second
  // probe after an item is used, could be satisfied by the first.
  ManorBuildInfoWin& openInfo(proto_map_info object) {
    Common::nowMapVo = makeRef(object);
    openWindow(WinName::ManorBuildInfoWin);
    wait(0.5);
    frames(3);
    takeSent<send_map_ui_probe_map_info>();
    return *ManorBuildInfoWin::Instance;
  }
};

// Takes the place of the planet window from which the overview of buildings is opened. It lends
// the overview its nowVo, and the call to close it is recorded instead of carried out on a real
// window.
struct ManorFake final : FakeWindow, IManorWin {
  using FakeWindow::FakeWindow;
  bool showsBusiness() const override { return false; }
  bool showsUserArmy() const override { return false; }
};

// An object in the home area with the id 300031, which the requests are checked against. The casts
// are needed because the record's sort and state are narrower than int, and braces refuse to
// narrow a value that is not constant.
proto_map_info building(int resId, int sortId, std::int64_t guildId, int state = 0) {
  proto_map_info object{.id = 300031,
                        .res_id = resId,
                        .sort_id = static_cast<std::int16_t>(sortId),
                        .map_area_id = kHomeArea,
                        .x = 11130,
                        .y = 9700,
                        .lv = 2,
                        .state = static_cast<std::int8_t>(state)};
  object.short_guild_info->guild_id = guildId;
  return object;
}

// One entry of a building's stock. Several entries may share a sort, and the window has to add
// them up.
Ref<proto_goods_info> stock(int sort, int num) {
  return makeRef(proto_goods_info{.goods_sort_id = static_cast<std::int8_t>(sort), .num = num});
}

/// A probe of the building above whose first team holds its hull.
recv_map_ui_probe_map_info probe(bool hasNow, bool hasNext) {
  // The 26,500 covers the next level's 18,000, so an upgrade button that is disabled after this
  // reply is due to the missing next level and not to the price.
  recv_map_ui_probe_map_info reply{
      .id = 300031, .last_time = 1200, .need_time = 3600, .league_money = 26500, .build_lv = 2};
  // Without the present level the hull has no maximum to be shown against; without the next one
  // there is nothing to upgrade to.
  if (hasNow) reply.now_build_info = withBase(offer(kMine, 8000), 1.0F);
  if (hasNext) reply.next_build_info = withBase(offer(kMine, 18000), 1.2F);
  // 24,500 is the hull left. Its maximum comes from the 28,000 of withBase, so the bar needs both
  // this team and the present level.
  reply.user_list = {makeRef(proto_index_fort_team_info{.hero_list = {makeRef(proto_rig_info{.now_hp = 24500})}})};
  reply.goods_list = {stock(GoodsSort::Particle, 5400), stock(GoodsSort::Particle, 600),
                      stock(GoodsSort::GameMoney, 900), stock(GoodsSort::Item, 2)};
  return reply;
}

TEST_F(ManorBuildingsTest, ThePanelOffersWhatTheOwnerAndTheStateAllow) {
  struct Case {
    std::int64_t guildId;
    int areaId, state;
    bool atk, destroy, speedUp, upgrade;
  };
  // The second and the last row differ only in the area: a foreign building can be attacked in
  // both, but torn down and upgraded only in the home area. So attack follows the guild, while
  // tearing down and upgrading follow the area. Building work swaps the upgrade for the speed-up,
  // and a battle leaves only the tearing down.
  const Case cases[] = {
      {100501, kHomeArea, 0, false, true, false, true},
      {100502, kHomeArea, 0, true, true, false, true},
      {100501, kHomeArea, ArmyState::Building, false, true, true, false},
      {100501, kHomeArea, ArmyState::Battle, false, true, false, false},
      {100502, kFarArea, 0, true, false, false, false},
  };
  for (const Case& each : cases) {
    proto_map_info object = building(kMine, MapItemSort::ManorBuildParticle, each.guildId, each.state);
    // The helper places its object in the home area, so the area of the case is written over it
    // before the window opens.
    object.map_area_id = each.areaId;
    openInfo(object);
    EXPECT_EQ(isShown("ManorBuildInfoWin/rightBox/btList/atkBt"), each.atk) << each.guildId << " " << each.state;
    EXPECT_EQ(isShown("ManorBuildInfoWin/rightBox/btList/destroyBt"), each.destroy) << each.state;
    EXPECT_EQ(isShown("ManorBuildInfoWin/rightBox/btList/speedUpBt"), each.speedUp) << each.state;
    EXPECT_EQ(isShown("ManorBuildInfoWin/upgradeBox/upgradeBt"), each.upgrade) << each.state;
    // The window is closed and given time to go, so that the next case opens a new one and does
    // not read buttons left from this one.
    ManorBuildInfoWin::Instance->closeWin();
    wait(0.5);
  }
}

TEST_F(ManorBuildingsTest, ThePanelWithoutAChosenObjectClosesAtOnce) {
  // The window is opened directly, as openInfo would choose an object first. With none chosen
  // there is no id to probe, so no request may go out either.
  Common::nowMapVo = nullptr;
  openWindow(WinName::ManorBuildInfoWin);
  wait(0.5);
  EXPECT_FALSE(Windows::isOpen(WinName::ManorBuildInfoWin));
  EXPECT_FALSE(takeSent<send_map_ui_probe_map_info>());
}

TEST_F(ManorBuildingsTest, AProbeWithoutThePresentLevelStillShowsTheNextAndTheStock) {
  openInfo(building(kMine, MapItemSort::ManorBuildParticle, 100501));
  // The hull bar and the present attributes stay away with the level they belong to, while the
  // name, the upgrade and the stock must be drawn all the same.
  receive(probe(false, true));
  frames();
  EXPECT_EQ(textAt("ManorBuildInfoWin/leftBox/nameLab"), "Lv.2 Guild Refinery");
  EXPECT_FALSE(isShown("ManorBuildInfoWin/leftBox/hpBarImg"));
  EXPECT_EQ(textsOf(*at<Node>("ManorBuildInfoWin/leftBox/attrListBox/attrListGridBox/attrList")), "");
  EXPECT_EQ(textsOf(*at<Node>("ManorBuildInfoWin/upgradeBox/nextAttrListBox/nextAttrListGridBox/nextAttrList")),
            "Mining rate 1.2/s Cargo 4,000");
  EXPECT_TRUE(at<Button>("ManorBuildInfoWin/upgradeBox/upgradeBt")->enabled());
  EXPECT_EQ(textAt("ManorBuildInfoWin/upgradeBox/needMonorMoneyNumLab"), "26,500/18,000");
  // The two particle entries add up, 5,400 + 600 = 6,000. Metal is not in the stock at all and
  // must read 0.
  EXPECT_EQ(textAt("ManorBuildInfoWin/rightBox/goodsBox/goodsList/particleNumLab"), "6,000");
  EXPECT_EQ(textAt("ManorBuildInfoWin/rightBox/goodsBox/goodsList/gameMoneyNumLab"), "900");
  EXPECT_EQ(textAt("ManorBuildInfoWin/rightBox/goodsBox/goodsList/metalNumLab"), "0");
}

// The hull is found past a ship that the team's list holds absent, and the stock counts only the goods there; an
// absent team holds no hull.
TEST_F(ManorBuildingsTest, AProbeLeavesOutTheShipsAndGoodsItHoldsAbsent) {
  openInfo(building(kMine, MapItemSort::ManorBuildParticle, 100501));
  auto reply = probe(true, true);
  // The absent ship goes to the front, so that taking the first entry for the hull would meet it.
  reply.user_list.front()->hero_list.insert(0, nullptr);
  // This replaces the whole stock of the probe: 600 is expected here, where its own two entries
  // would give 6,000.
  reply.goods_list = {nullptr, stock(GoodsSort::Particle, 600)};
  receive(reply);
  frames();
  EXPECT_EQ(textAt("ManorBuildInfoWin/leftBox/hpBarImg/hpNumLab"), "Hit points 24,500/28,000");
  EXPECT_EQ(textAt("ManorBuildInfoWin/rightBox/goodsBox/goodsList/particleNumLab"), "600");
  ManorBuildInfoWin::Instance->closeWin();
  wait(0.5);

  // Opened anew, so that the missing hull bar below is the work of the absent team alone and not
  // of anything drawn before.
  openInfo(building(kMine, MapItemSort::ManorBuildParticle, 100501));
  reply = probe(true, true);
  reply.user_list = {nullptr};
  receive(reply);
  frames();
  EXPECT_FALSE(isShown("ManorBuildInfoWin/leftBox/hpBarImg"));
}

TEST_F(ManorBuildingsTest, AtTheTopLevelThereIsNothingToUpgrade) {
  openInfo(building(kMine, MapItemSort::ManorBuildParticle, 100501));
  // The present level is there and the next is not: the button is disabled, and the hint for the
  // top level shows where the cost is hidden.
  receive(probe(true, false));
  frames();
  EXPECT_EQ(textAt("ManorBuildInfoWin/leftBox/hpBarImg/hpNumLab"), "Hit points 24,500/28,000");
  EXPECT_EQ(textsOf(*at<Node>("ManorBuildInfoWin/leftBox/attrListBox/attrListGridBox/attrList")),
            "Mining rate 1.0/s Cargo 4,000");
  EXPECT_FALSE(at<Button>("ManorBuildInfoWin/upgradeBox/upgradeBt")->enabled());
  EXPECT_FALSE(isShown("ManorBuildInfoWin/upgradeBox/needMonorMoneyNumLab"));
  EXPECT_TRUE(isShown("ManorBuildInfoWin/upgradeBox/maxTips"));
}

TEST_F(ManorBuildingsTest, TheSpeedUpCountsDownAndClosesBothWindows) {
  // Five items are more than the four needed, so it is the time left and not the bag that limits a
  // multiple use.
  Data::userBagGoodsVos.push_back(
      makeRef(proto_goods_info{.goods_id = GoodsIdEum::BuildSpeedUp1, .goods_sort_id = GoodsSort::Item, .num = 5}));
  // The object has to be under construction, as the speed-up button is shown only in that state.
  openInfo(building(kMine, MapItemSort::ManorBuildParticle, 100501, ArmyState::Building));
  receive(probe(true, true));
  frames();
  tap("ManorBuildInfoWin/rightBox/btList/speedUpBt");
  frames();
  ASSERT_TRUE(ManorBuildingSpeedUpWin::Instance);
  const std::string row =
      "ManorBuildingSpeedUpWin/chooseBox/chooseListBox/chooseList/ItemManorBuildingSpeedUpWinChooseList1";

  // 1,200 seconds of five minutes each: four are needed, and one use leaves three.
  tap(concat(row, "/useBt"));
  auto used = takeSent<send_fast_planet_make_build>();
  ASSERT_TRUE(used);
  EXPECT_EQ(used->map_goods_id, 300031);
  EXPECT_EQ(used->item_num, 1);
  // The answer itself brings no new time. The info window has to probe again to learn it, which
  // the next check looks for.
  receive(recv_fast_planet_make_build{});
  frames();
  EXPECT_EQ(takeSent<send_map_ui_probe_map_info>()->id, 300031);
  tap(concat(row, "/useBt/multipleUseBt"));
  EXPECT_EQ(takeSent<send_fast_planet_make_build>()->item_num, 3);

  auto last = probe(true, true);
  // With one second left the label already reads 00:00:00, but the window must not close on that
  // text. It still stands 0.9 seconds later and is gone, together with the info window behind it,
  // once 1.9 seconds have passed.
  last.last_time = 1;
  receive(last);
  frames();
  EXPECT_EQ(textAt("ManorBuildingSpeedUpWin/buildInfoBox/lvUpTime"), "00:00:00");
  wait(0.9);
  EXPECT_TRUE(ManorBuildingSpeedUpWin::Instance);
  wait(1);
  EXPECT_FALSE(Windows::isOpen(WinName::ManorBuildingSpeedUpWin));
  EXPECT_FALSE(Windows::isOpen(WinName::ManorBuildInfoWin));
}

TEST_F(ManorBuildingsTest, AttributeLinesFollowTheKind) {
  struct Case {
    Ref<proto_planet_build_info> offer;
    std::string lines;
  };
  // Mine and tower pick different values from the same attributes. The battery has attributes but
  // no line for them, and the last case is a mine that was given none: both must leave the box
  // empty.
  const Case cases[] = {
      {withBase(offer(kMine, 100), 1.0F), "Mining rate 1.0/s Cargo 4,000"},
      {withBase(offer(kTower, 100)), "Guard radius 380 Grade 2"},
      {withBase(offer(kBattery, 100)), ""},
      {offer(kMine, 100), ""},
  };
  for (const Case& each : cases) {
    openList({each.offer});
    // The row is tapped first to unfold its box, since textsOf passes over labels that are not
    // shown.
    tap(inRow(0, "nameLab"));
    EXPECT_EQ(textsOf(inRow(0, "infoBox/attrListBox/attrListGridBox/attrList")), each.lines);
    ManorBuildWin::Instance->closeWin();
    wait(0.5);
  }
}

TEST_F(ManorBuildingsTest, BuildingChecksTheLimitBeforeTheMoney) {
  // The tower fails both checks: three of three stand already, and its 30,000 is more than the
  // 26,500 at hand. Only the tip about the limit may appear. The mine costs exactly what is there,
  // the edge at which the money still suffices.
  openList({offer(kTower, 30000, 3, 3), offer(kMine, 26500)});
  tap(inRow(0, "buildBt"));
  EXPECT_EQ(tip(), "No more of Guard Tower may stand here. Tear one down first.");
  EXPECT_FALSE(takeSent<send_make_planet_build>());

  // Money that just covers the cost builds, and is not shown short.
  EXPECT_EQ(inRow(0, "needBox/needManorMoneyLab").component<Label>()->color, ColorType::RedColor);
  EXPECT_EQ(inRow(1, "needBox/needManorMoneyLab").component<Label>()->color, ColorType::NoColor);
  tap(inRow(1, "buildBt"));
  const auto request = takeSent<send_make_planet_build>();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->map_res_id, kMine);
  EXPECT_EQ(request->x, 11000);
  // An ordinary building takes no fleet, so the id stays 0; a portal sends the id of the fleet
  // chosen for it.
  EXPECT_EQ(request->team_id, 0);
}

// Offers that the list holds absent are left out; the next list shows each of its offers again.
TEST_F(ManorBuildingsTest, TheListLeavesOutTheOffersThatItHoldsAbsent) {
  openList({nullptr, offer(kMine, 8000), nullptr});
  ASSERT_EQ(at<Node>(kRows)->children().size(), 1U);
  EXPECT_EQ(inRow(0, "needBox/needManorMoneyLab").component<Label>()->text(), "26,500/8,000");

  // A second reply reaches the window while it is open. The rows grow from one to two, and the
  // mine's label must take the new 50 in place of 26,500, so nothing of the first drawing may be
  // kept.
  receive(recv_get_planet_build_list{.build_list = {offer(kTower, 100), offer(kMine, 8000)}, .league_money = 50});
  frames();
  ASSERT_EQ(at<Node>(kRows)->children().size(), 2U);
  EXPECT_EQ(inRow(1, "needBox/needManorMoneyLab").component<Label>()->text(), "50/8,000");
}

TEST_F(ManorBuildingsTest, ARefusalIsToldAfterTheListHasGone) {
  openList({offer(kTower, 100)});
  tap(inRow(0, "buildBt"));
  ASSERT_TRUE(takeSent<send_make_planet_build>());
  // The list closes after sending, without waiting for the answer. The refusal therefore has to be
  // told by something that outlives the window.
  wait(1);
  EXPECT_FALSE(Windows::isOpen(WinName::ManorBuildWin));
  receive(recv_make_planet_build{.result = 19201});
  frames();
  EXPECT_EQ(tip(), "Something stands too close to that spot. Choose another.");
}

// Fleets and captains that the portal's list holds absent are left out: the one fleet there counts its one captain.
TEST_F(ManorBuildingsTest, APortalsFleetsLeaveOutWhatTheListHoldsAbsent) {
  openList({offer(kPortal, 100)});
  // For a portal this button leads to the choice of a fleet, and the build request is sent from
  // that window instead.
  tap(inRow(0, "buildBt"));
  wait(0.5);
  ASSERT_TRUE(ManorPortalWin::Instance);
  auto hero = makeRef(proto_hero_info{.hero_id = 1, .user_hero_id = 1});
  hero->user_rig_info = makeRef(proto_rig_info{.rig_id = 103, .power = 700});
  // An absent entry stands first in the list of fleets and again in the list of captains, so code
  // that trusts the first entry of either would meet it.
  auto team = makeRef(proto_team_info{.team_id = 400001,
                                      .mission_type = MissionType::Battle_Stand,
                                      .map_area_id = kFarArea,
                                      .hero_list = {nullptr, hero}});
  receive(recv_get_planet_team_list{.team_list = {nullptr, team}});
  frames();
  const auto& shown = at<Node>("ManorPortalWin/chooseBox/shipListBox/shipListGridBox/shipList")->children();
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0]->get<Label>("firePowerLab")->text(), "700");
}

TEST_F(ManorBuildingsTest, APortalStartsInTheAreaOfTheList) {
  openList({offer(kPortal, 100)});
  tap(inRow(0, "buildBt"));
  wait(0.5);
  ASSERT_TRUE(ManorPortalWin::Instance);
  tap("ManorPortalWin/portalBox/chooseBt");
  takeSent<send_get_planet_team_list>();

  // Seven captains fill five cells, and only theirs count towards the power.
  auto team = makeRef(proto_team_info{.team_id = 400001,
                                      .team_num = 2,
                                      .mission_type = MissionType::Battle_Stand,
                                      .map_area_id = kFarArea,
                                      .x = 9900,
                                      .y = 11300});
  // Captain n brings 1,000 x n, so the sum tells who was counted: the first five give 15,000, all
  // seven would give 28,000.
  for (int captain = 1; captain <= 7; ++captain) {
    auto hero = makeRef(proto_hero_info{.hero_id = captain, .user_hero_id = captain});
    hero->user_rig_info = makeRef(proto_rig_info{.rig_id = 103, .power = 1000 * captain});
    team->hero_list.push_back(hero);
  }
  // This fleet is on another mission than standing by. It is still listed, but without its button
  // and with a hint instead.
  auto busy =
      makeRef(proto_team_info{.team_id = 400002, .team_num = 3, .mission_type = 2001, .map_area_id = kHomeArea});
  receive(recv_get_planet_team_list{.team_list = {team, busy}});
  frames();
  const std::string rows = "ManorPortalWin/chooseBox/shipListBox/shipListGridBox/shipList";
  const auto& shown = at<Node>(rows)->children();
  ASSERT_EQ(shown.size(), 2U);
  EXPECT_TRUE(shown[0]->get("teamHeroList/teamHero5")->activeInTree());
  EXPECT_EQ(shown[0]->get<Label>("firePowerLab")->text(), "15,000");
  EXPECT_FALSE(shown[1]->get("chooseBt")->activeInTree());
  EXPECT_EQ(shown[1]->get<Label>("tipsLab")->text(), "Under way");

  // Looking at the far fleet takes the map to its area; the portal stays where it was to start.
  Common::mapAreaId = kFarArea;
  tap(*shown[0]->get("chooseBt"));
  // The label shows the spot given in openList divided by 200: 11000 becomes 55 and 9000 becomes
  // 45. The fleet's own 9900 and 11300 must not appear here.
  EXPECT_EQ(textAt("ManorPortalWin/portalBox/startPositionLab"), "Orion Reach (55,45)");
  tap("ManorPortalWin/portalBox/buildBt");
  const auto request = takeSent<send_make_planet_build>();
  ASSERT_TRUE(request);
  // The map is in area 7 by now, so the window has to remember the area it started from and not
  // read Common::mapAreaId when it sends.
  EXPECT_EQ(request->map_area_id, kHomeArea);
  EXPECT_EQ(request->team_id, 400001);

  // Its answer comes after the window has gone, and tells how long the portal stands.
  wait(1);
  EXPECT_FALSE(ManorPortalWin::Instance);
  // A reply left at its defaults counts as success; the refusal test sets a result.
  receive(recv_make_planet_build{});
  frames();
  EXPECT_EQ(textsOf(*at<Node>(WinName::TipWin)),
            "Notice The portal is being built. Once open, it stands for 02:00:00. OK");
}

TEST_F(ManorBuildingsTest, TheOverviewDescribesThePlanetsBuildingsAndLeadsToThePlanet) {
  // The fake is opened first, because the overview takes its planet from the window that is open
  // under this name.
  auto& planetWin = openFake<ManorFake>(WinName::ManorWin);
  planetWin.nowVo = makeRef(proto_planet_info{.id = 701, .x = 9600, .y = 11200});
  // Type 2 describes a planet's buildings instead of placing one. The request must name the
  // planet's area, 7, although player and map are in area 2, and the row drops its cost, its build
  // button and its count.
  openWindow<ManorBuildWin>([](ManorBuildWin& window) { window.type = 2; });
  frames();
  EXPECT_EQ(takeSent<send_get_planet_build_list>()->map_area_id, kFarArea);
  receive(recv_get_planet_build_list{.build_list = {withBase(offer(kTower, 12000))}, .league_money = 5000});
  frames();
  EXPECT_TRUE(inRow(0, "infoBox").activeInTree());
  EXPECT_FALSE(inRow(0, "needBox").activeInTree());
  EXPECT_FALSE(inRow(0, "buildBt").activeInTree());
  EXPECT_FALSE(inRow(0, "buildNumLab").activeInTree());
  tap(inRow(0, "nameLab"));
  // The make_time of 3600 seconds in offer, written as a clock.
  EXPECT_EQ(inRow(0, "needBox/needTimeLab").component<Label>()->text(), "01:00:00");

  tap(inRow(0, "goBt"));
  // The planet's position is handed to the map through Common. After that both windows have to go:
  // the list really closes, and the planet window shows it by the call recorded in the fake.
  EXPECT_EQ(Common::moveMapX, 9600);
  EXPECT_EQ(Common::moveMapY, 11200);
  wait(0.5);
  EXPECT_FALSE(Windows::isOpen(WinName::ManorBuildWin));
  EXPECT_EQ(FakeCalls::takeCalls(), FakeCalls::Calls{"ManorWin.closeWin"});
}

}  // namespace
}  // namespace pelundo
