#include "captain_record.h"

#include "app/colors.h"
#include "app/contracts/base.h"
#include "app/names/fleet.h"
#include "app/state/navigation.h"
#include "fleet/captains/employ_hero_win.h"
#include "fleet/feature.h"
#include "harness/client_test.h"
#include "harness/fake_window.h"
#include "protocol/118_recruitment.h"
#include "texts/fleet/captains.h"
#include "texts/results/base.h"
#include "ui/label.h"

namespace pelundo {
namespace {

const std::string kBoard = "EmployHeroWin/AnchorBottomRight/";

struct RecruitmentTest : ClientTest {
  RecruitmentTest() : ClientTest({registerFleet}) {}

  static Ref<proto_hero_info> offer(int posi, int rank) {
    auto record = captainRecord(9000 + posi, 1, 2, rank);
    record->posi = posi;
    record->game_money = 100;
    return record;
  }

  void openBoard(recv_hero_root_list reply) {
    open<EmployHeroWin>();
    takeSent<send_hero_root_list>();
    receive(reply);
    wait(0.1);
  }

  std::int64_t cardId(int card) const {
    return at(concat("EmployHeroWin/AnchorCenter/employBox", card))->component<ItemEmployHero>()->_id;
  }
};

TEST_F(RecruitmentTest, OffersTakeTheirCardsAndTheFreeRefreshComesWhenTheClockRunsOut) {
  openBoard({.hero_list = {offer(5, 2), offer(0, 2), offer(1, 2)}, .ref_time = 10, .max_num = 20, .now_num = 3});
  EXPECT_EQ(cardId(1), 9000);
  EXPECT_EQ(cardId(2), 9001);
  EXPECT_EQ(cardId(3), 9005);
  EXPECT_EQ(textAt(kBoard + "refreshTime"), "00:00:09");
  EXPECT_TRUE(isShown(kBoard + "moneyRefreshBt"));
  EXPECT_FALSE(isShown(kBoard + "freeRefreshBt"));
  wait(9);
  EXPECT_FALSE(isShown(kBoard + "refreshTime"));
  EXPECT_FALSE(isShown(kBoard + "moneyRefreshBt"));
  EXPECT_TRUE(isShown(kBoard + "freeRefreshBt"));
  // Any place but the first two is the third card's, below zero too; offers and gifts that the lists hold absent are
  // left out, and the rest keep their places.
  receive(recv_hero_root_list{.hero_list = {nullptr, offer(0, 2), nullptr, offer(-1, 2)},
                              .goods_list = {nullptr},
                              .max_num = 20,
                              .now_num = 3});
  EXPECT_EQ(cardId(1), 9000);
  EXPECT_EQ(cardId(3), 8999);
}

/// The base's selected building, as the base would give it.
struct SelectedBuilding final : IBuilds {
  std::vector<IBuild*> buildings() override { return {}; }
  std::vector<IBuild*> fortresses() override { return {}; }
  IBuild* selected() override { return &build; }
  IBuild build;
};

struct FakeBuildInfoWin final : FakeOf<WindowBase>, IBuildInfoWin {
  using FakeOf::FakeOf;
  void initData(bool isShowUp) override { note("initData", isShowUp ? "up" : "now"); }
};

/// At the cap the Academy's level is the way on: shown at once when the base has it selected, else found in the base.
TEST_F(RecruitmentTest, AtTheCapRecruitingLeadsToTheAcademyAndSendsNothing) {
  registerFake<WinName::BuildInfoWin, FakeBuildInfoWin>();
  auto builds = std::make_unique<SelectedBuilding>();
  IBuild& selected = builds->build;
  provide<IBuilds>(std::move(builds));
  for (const int selectedSort : {3, 5}) {
    selected.buildSortId = selectedSort;
    Common::autoOpenBuildId = 0;
    FakeCalls::takeCalls();
    openBoard({.hero_list = {offer(0, 2)}, .max_num = 20, .now_num = 20});
    tap("EmployHeroWin/AnchorCenter/employBox1/employBox/employBt");
    EXPECT_NE(question().find(Inter(text::CaptainQuartersFull)), std::string::npos);
    at("ConfirmWin/confirmBt")->click();
    wait(0.5);
    EXPECT_FALSE(takeSent<send_recruit_hero>());
    EXPECT_FALSE(Windows::isOpen(WinName::EmployHeroWin));
    const bool isAcademy = selectedSort == 5;
    EXPECT_EQ(Common::autoOpenBuildId, isAcademy ? 0 : 5);
    EXPECT_EQ(FakeCalls::takeCalls(), isAcademy ? FakeCalls::Calls{"BuildInfoWin.initData now"} : FakeCalls::Calls{});
    Windows::close(WinName::BuildInfoWin);
    wait(0.5);
  }
}

TEST_F(RecruitmentTest, ARareOfferIsNotRefreshedAwayUnasked) {
  openBoard({.hero_list = {offer(0, 2), offer(1, 4)}, .max_num = 20, .now_num = 3});
  tap(kBoard + "freeRefreshBt");
  EXPECT_NE(question().find(Inter(text::AskRefreshRareOffer)), std::string::npos);
  EXPECT_FALSE(takeSent<send_update_hero_root>());
}

/// The board promises a rare captain within the refreshes left to its count while a refresh is timed, and nothing once
/// it keeps no count, every rare captain serving the player, where it promised one "within 0 refreshes" for good.
TEST_F(RecruitmentTest, TheBoardPromisesARareCaptainOnlyWhileItCountsTowardOne) {
  struct Case {
    int refTime;
    int now;
    int max;
    const char* promise;  // empty when none is shown
  };
  for (const Case shown : {Case{600, 3, 9, "A rare captain is sure to turn up within 2 refreshes."},
                           Case{600, 6, 9, "A rare captain is sure to turn up within 1 refresh."}, Case{0, 3, 9, ""},
                           Case{600, 0, 0, ""}}) {
    openBoard(
        {.ref_time = shown.refTime, .max_num = 20, .now_num = 3, .rank_now_num = shown.now, .rank_max_num = shown.max});
    const std::string promise = shown.promise;
    EXPECT_EQ(isShown(kBoard + "tipsLab"), !promise.empty()) << shown.now << "/" << shown.max;
    if (!promise.empty()) {
      EXPECT_EQ(textAt(kBoard + "tipsLab"), promise);
    }
    Windows::close(WinName::EmployHeroWin);
    wait(0.5);
  }
}

/// The count and the cap read as one figure, as the captain window writes it: the cap's slash starts where the count
/// ends, whatever their lengths, and only the count turns red over the cap.
TEST_F(RecruitmentTest, TheCaptainCountAndItsCapReadAsOneFigure) {
  const std::string box = "EmployHeroWin/AnchorBottomLeft/employNumBox/";
  struct Case {
    int now;
    int max;
  };
  for (const Case shown : {Case{7, 20}, Case{19, 120}, Case{21, 20}}) {
    openBoard({.max_num = shown.max, .now_num = shown.now});
    EXPECT_EQ(textAt(box + "nowNumLab") + textAt(box + "maxNumLab"), concat(shown.now, "/", shown.max));
    EXPECT_EQ(writtenAt(box + "maxNumLab").min.x - writtenAt(box + "nowNumLab").max.x, 0) << shown.now;
    EXPECT_EQ(at(box + "nowNumLab")->component<Label>()->color == ColorType::RedColor, shown.max < shown.now);
    Windows::close(WinName::EmployHeroWin);
    wait(0.5);
  }
}

/// A refused refresh brings no offers, so the buttons must answer again.
TEST_F(RecruitmentTest, ARefusedRefreshLeavesTheButtonsWorking) {
  open<EmployHeroWin>();
  takeSent<send_hero_root_list>();
  receive(recv_hero_root_list{.max_num = 20, .now_num = 3});
  wait(0.5);
  tap("EmployHeroWin/AnchorBottomRight/freeRefreshBt");
  EXPECT_TRUE(takeSent<send_update_hero_root>());
  receive(recv_update_hero_root{.result = 2005});
  wait(0.2);
  tap("EmployHeroWin/AnchorBottomRight/freeRefreshBt");
  EXPECT_TRUE(takeSent<send_update_hero_root>());
}

}  // namespace
}  // namespace pelundo
