// Scrapping and recasting a ship of the shipyard.

#include "app/constants/goods.h"
#include "app/main.h"
#include "app/state/player.h"
#include "fleet/feature.h"
#include "fleet/strengthen/strengthen_win.h"
#include "harness/client_test.h"
#include "protocol/115_ships.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_user_info.h"
#include "texts/fleet/strengthen.h"
#include "ui/input.h"

namespace pelundo {
namespace {

// Path of the shown ship rows; openShip appends the row name and a number that starts at 1.
constexpr std::string_view kList = "StrengthenWin/AnchorTopRight/rigListBox/rigGridBox/rigStrengthenList/";
constexpr std::string_view kBox = "StrengthenWin/AnchorCenter/strengthenBox/AnchorCenter/destroyBox/";
// A rig_sort_id whose scrap tab the window refuses to open, while recasting stays on offer.
constexpr int kFlagshipSort = 14;

/// A frigate of rank 3 that gives back 4 blueprints and 2000 metal when scrapped.
Ref<proto_rig_info> frigate(std::int64_t id, int rigSortId = 1, int power = 100) {
  // The goods are the amounts for a multiple of 1; the server's dou_num multiplies both, so 3
  // turns 4 and 2000 into 12 and 6000. Tests with two ships pass different powers because the list
  // is sorted by power, which fixes the row that each id lands in.
  return makeRef(proto_rig_info{
      .rig_id = 103,
      .rig_sort_id = rigSortId,
      .rig_type_id = 1,
      .base_info = makeRef<proto_rig_base_info>(),
      .power = power,
      .dec_goods_list = {makeRef(proto_goods_info{.goods_id = 101, .goods_sort_id = GoodsSort::Material, .num = 4}),
                         makeRef(proto_goods_info{.goods_sort_id = GoodsSort::Metal, .num = 2000})},
      .rig_rank = 3,
      .user_rig_id = id,
  });
}

struct StrengthenDestroyTest : ClientTest {
  StrengthenDestroyTest() : ClientTest({registerFleet}) {}

  // The civilisation rank is set before the reply arrives, so the rows are made with it in place.
  // Rows are created one a frame, and six frames cover the one or two ships used here.
  StrengthenWin& openWith(List<Ref<proto_rig_info>> ships) {
    StrengthenWin& win = open<StrengthenWin>();
    Common::userVo->civilization_max_rank = 6;
    receive(recv_get_user_rig_list{.rig_list = std::move(ships), .max_rig_num = 60, .max_equip_lv = 45});
    frames(6);
    return win;
  }

  // `row` is the place in the sorted list, not the user_rig_id: with powers 300 and 200, ship 7 is
  // row 1 and ship 8 is row 2. The list must be free to tap, so a ship box left open has to be
  // closed first.
  void openShip(int row) {
    tap(concat(kList, "ItemRigStrengthenList", row));
    tap("StrengthenWin/AnchorCenter/strengthenBox/AnchorLeft/shipBox/destroyBt");
  }

  // Needs the ship's destroyBox open. It only gets the request sent: the confirmation takes the
  // typed word, and nothing is scrapped until the test itself feeds in recv_rig_cabin_ui_out.
  void scrapAfterYes() {
    tap(concat(kBox, "destroyBookmark"));
    tap(concat(kBox, "destroyInfoBox/destroyBt"));
    at<Input>("ConfirmYesWin/inputTxt")->setText("YES");
    tap("ConfirmYesWin/confirmBt");
  }

  // Amounts in queue order, which follows dec_goods_list: blueprints, then metal. The queue is
  // shared through Main, so tests clear it just before the step whose goods they want to see.
  std::vector<int> queuedCounts() {
    std::vector<int> counts;
    for (const auto& goods : Main::Instance->getGoodsMovieList) counts.push_back(goods->num);
    return counts;
  }
};

TEST_F(StrengthenDestroyTest, TheRouletteStopsOnTheMultipleAfterTwentyQuickAndEighteenSlowSteps) {
  StrengthenWin& win = openWith({frigate(7)});
  openShip(1);
  scrapAfterYes();
  // The request names the player's own ship by user_rig_id, not the model's rig_id 103.
  EXPECT_EQ(takeSent<send_rig_cabin_ui_out>()->user_rig_id, 7);
  receive(recv_rig_cabin_ui_out{.dou_num = 3, .user_rig_id = 7});
  wait(1);
  // The 20 quick steps alone take 20 x 0.05 = 1 s, so the slow ones are still to come and the
  // goods can't be collected yet.
  EXPECT_FALSE(isShown(concat(kBox, "getBt")));
  // 20 steps of 0.05 s, then 18 that wait 0.06 s, 0.07 s, ... 0.23 s.
  wait(5);
  // 20 + 18 steps. The slow ones add up to 18 x 0.145 = 2.61 s, so the whole run of about 3.61 s
  // fits in the 6 s waited.
  EXPECT_EQ(win._movieNum, 38);
  EXPECT_TRUE(isShown(concat(kBox, "getBt")));
  EXPECT_TRUE(isShown(concat(kBox, "destroyInfoBox/numBt3/chooseImg")));
  EXPECT_FALSE(isShown(concat(kBox, "destroyInfoBox/numBt4/chooseImg")));
  EXPECT_EQ(textAt(concat(kBox, "destroyInfoBox/successTipsLab")), Inter(text::ScrapMultiple, 3));

  Main::Instance->getGoodsMovieList.clear();
  tap(concat(kBox, "getBt"));
  // 4 x 3 and 2000 x 3, queued by the tap on getBt, as the queue was emptied right before it.
  EXPECT_EQ(queuedCounts(), (std::vector<int>{12, 6000}));
  // Looks for the node itself, since the row has to be gone and not merely hidden. No other ship
  // is there to take over the name.
  EXPECT_FALSE(Main::Instance->find(concat(kList, "ItemRigStrengthenList1")));
}

TEST_F(StrengthenDestroyTest, AShipScrappedWhileTheBoxWasClosedLeavesTheListWithItsOwnGoods) {
  StrengthenWin& win = openWith({frigate(7, 1, 300), frigate(8, 1, 200)});
  openShip(1);
  scrapAfterYes();
  tap(concat(kBox, "closeBt"));
  Main::Instance->getGoodsMovieList.clear();
  // With the box closed there is no roulette to wait for, so the goods are queued as soon as the
  // reply is handled: 4 x 2 and 2000 x 2.
  receive(recv_rig_cabin_ui_out{.dou_num = 2, .user_rig_id = 7});
  EXPECT_EQ(queuedCounts(), (std::vector<int>{8, 4000}));
  // An assertion, because the next line indexes the list.
  ASSERT_EQ(win.rigItemVos.size(), 1);
  EXPECT_EQ(win.rigItemVos[0]->_id, 8);
  // Closing destroyBox left the ship box open on ship 7; it has to shut once that ship no longer
  // exists.
  EXPECT_FALSE(isShown("StrengthenWin/AnchorCenter/strengthenBox"));

  // The other ship's box closes without handing anything out.
  Main::Instance->getGoodsMovieList.clear();
  // Taps the row object itself, so the step doesn't depend on the number the row bears after ship
  // 7 is gone.
  tap(win.rigItemVos[0]->node());
  tap("StrengthenWin/AnchorCenter/strengthenBox/AnchorLeft/shipBox/destroyBt");
  tap(concat(kBox, "closeBt"));
  EXPECT_TRUE(queuedCounts().empty());
}

TEST_F(StrengthenDestroyTest, AScrapThatComesBackWhileAnotherShipsBoxIsOpenHandsOutTheScrappedShip) {
  StrengthenWin& win = openWith({frigate(7, 1, 300), frigate(8, 1, 200)});
  openShip(1);
  scrapAfterYes();
  tap(concat(kBox, "closeBt"));
  // Leaves ship 7 altogether, so that the box opened next belongs to ship 8 while the answer for
  // ship 7 is still awaited.
  tap("StrengthenWin/AnchorCenter/strengthenBox/AnchorTopLeft/closeBt");
  openShip(2);
  tap(concat(kBox, "destroyBookmark"));
  Main::Instance->getGoodsMovieList.clear();
  receive(recv_rig_cabin_ui_out{.dou_num = 3, .user_rig_id = 7});
  EXPECT_EQ(queuedCounts(), (std::vector<int>{12, 6000}));
  ASSERT_EQ(win.rigItemVos.size(), 1);
  // Both frigates give back the same goods, so it is the id left in the list that tells which ship
  // was scrapped.
  EXPECT_EQ(win.rigItemVos[0]->_id, 8);
  // The open ship's scrap is still to be asked: no roulette runs in its box.
  EXPECT_TRUE(isShown(concat(kBox, "destroyInfoBox/destroyBt")));
  // The reply for ship 7 must not be held as a scrap of the open ship, or the box would wait for a
  // roulette that never started.
  EXPECT_EQ(win._destroyRigId, 0);
}

TEST_F(StrengthenDestroyTest, OpenedAgainTheYardHandsOutAWaitingScrapAndShutsTheShipsBoxes) {
  StrengthenWin& win = openWith({frigate(7, 1, 300), frigate(8, 1, 200)});
  openShip(1);
  scrapAfterYes();
  Main::Instance->getGoodsMovieList.clear();
  // The box of ship 7 is still open here, so the reply starts the roulette and the goods wait for
  // it instead of being queued at once.
  receive(recv_rig_cabin_ui_out{.dou_num = 2, .user_rig_id = 7});
  // Opened again while the roulette runs.
  win.initData();
  // initData settles the waiting scrap without a tap on getBt, at the multiple already received.
  EXPECT_EQ(queuedCounts(), (std::vector<int>{8, 4000}));
  ASSERT_EQ(win.rigItemVos.size(), 1);

  // Nor does a core box left open come back over the next ship.
  tap(concat(kList, "ItemRigStrengthenList1"));
  tap("StrengthenWin/AnchorCenter/strengthenBox/AnchorLeft/shipBox/coreBt");
  EXPECT_TRUE(isShown("StrengthenWin/AnchorCenter/strengthenBox/AnchorCenter/coreBox"));
  // Resets the window with the core box open. Tapping the row again must then bring up the ship
  // box alone, with neither the core box nor the scrap tab that was chosen for ship 7.
  win.initData();
  tap(concat(kList, "ItemRigStrengthenList1"));
  EXPECT_FALSE(isShown("StrengthenWin/AnchorCenter/strengthenBox/AnchorCenter/coreBox"));
  EXPECT_FALSE(isShown(concat(kBox, "destroyInfoBox")));
}

TEST_F(StrengthenDestroyTest, AProtectedShipOpensOnRecastEvenWithTheScrapTabLeftChosen) {
  openWith({frigate(7, 1, 300), frigate(8, kFlagshipSort, 200)});
  openShip(1);
  // Leaves the scrap tab as the last one chosen, the choice that must not carry over to the
  // protected ship in row 2.
  tap(concat(kBox, "destroyBookmark"));
  EXPECT_TRUE(isShown(concat(kBox, "destroyInfoBox")));
  tap(concat(kBox, "cancelBt"));
  tap("StrengthenWin/AnchorCenter/strengthenBox/AnchorTopLeft/closeBt");

  openShip(2);
  EXPECT_FALSE(isShown(concat(kBox, "destroyInfoBox")));
  EXPECT_TRUE(isShown(concat(kBox, "remakeInfoBox/remakeBt")));
  // The tap is answered with a tip and the tab doesn't change, so the recast side stays in view.
  tap(concat(kBox, "destroyBookmark"));
  EXPECT_EQ(tip(), Inter(text::ShipCannotBeScrapped));
  EXPECT_FALSE(isShown(concat(kBox, "destroyInfoBox")));
}

TEST_F(StrengthenDestroyTest, ABusyCaptainKeepsTheScrapTabShutButNotTheRecastOne) {
  auto ship = frigate(7);
  // State 1 stands for a captain who isn't free. It is set on the record before the window opens,
  // since the rows are built from it.
  ship->hero_info = makeRef(proto_hero_info{.state = 1});
  openWith({ship});
  openShip(1);
  EXPECT_TRUE(isShown(concat(kBox, "remakeInfoBox")));
  tap(concat(kBox, "destroyBookmark"));
  EXPECT_EQ(tip(), Inter(text::CaptainAwayNoScrap));
}

}  // namespace
}  // namespace pelundo
