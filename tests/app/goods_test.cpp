#include <fmt/format.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/contracts/hud.h"
#include "app/dialogs/word_tip_win.h"
#include "app/effects.h"
#include "app/item_goods.h"
#include "app/notices.h"
#include "app/rows.h"
#include "app/state/data.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/tips.h"
#include "harness/fake_features.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "tables/goods_sort_config.h"
#include "tables/shop_config.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

using namespace IncClass;

struct GoodsDetailsFake final : FakeWindow, IItemGoodsWin {
  using FakeWindow::FakeWindow;
  void show(Ref<Goods>) override {}
  void show(ItemGoods& item) override { note("show", item.goodsVo->goodsSortId); }
  void showGetWayBox() override {}
};

struct GoodsTest : HelperTest {
  Handle<ItemGoods> addIcon(int num, int nowNum, int needNum) {
    const auto goods = getGoodsVo(GoodsSort::Item, 2);
    goods->num = num;
    goods->nowNum = nowNum;
    goods->needNum = needNum;
    return addRow<ItemGoods>(Main::Instance->movieLayer, goods);
  }

  static std::string countOf(const ItemGoods& icon) {
    const auto count = icon.get<Label>("goodsNum");
    return count->active() ? count->text() : "hidden";
  }

  static void queueMetal(int num) { Main::Instance->getGoodsMovieList.append(getGoodsListByStr(concat("0,8,", num))); }
};

TEST_F(GoodsTest, EachSortIsReadFromItsOwnTableAndDrawnInItsFrame) {
  struct Case {
    int sort;
    int id;
    const char* name;
    const char* frame;
  };
  const Case cases[] = {
      {GoodsSort::Equip, 1101, "Autocannon", "IconMaterial_2"},
      {GoodsSort::Item, 1, "Supply Card", "IconItem_3"},
      {GoodsSort::Material, 1, "Light Alloy", "IconMaterial_1"},
      {GoodsSort::Material, 101, "Dart Blueprint", "IconBlueprint_1"},
      {GoodsSort::Hero, 1, "Mara Voss", ""},
      {GoodsSort::Rig, 101, "Dart", "IconShip"},
      {GoodsSort::GameMoney, 0, "Credits", "IconItem_3"},
      {GoodsSort::Item, 31999, "Supply Card", "IconItem_3"},
  };
  for (const Case& each : cases) {
    const auto icon = addRow<ItemGoods>(Main::Instance->movieLayer, each.sort, each.id);
    EXPECT_EQ(icon->goodsVo->name, each.name);
    EXPECT_EQ(icon->get<Sprite>("goodsBg")->spriteName(), each.frame) << each.name;
  }
  for (const auto sort : goods_sort_config::GetList()) EXPECT_NE(getGoodsVo(sort->Id, 1)->icon, "") << sort->Id;
}

TEST_F(GoodsTest, EquipmentKnowsItsNextLevelUpToTheLast) {
  auto equip = getGoodsVo(GoodsSort::Equip, 1101);
  EXPECT_GT(equip->nextEffList[0].eff_num, equip->effList[0].eff_num);
  while (!equip->isMaxLv) equip = getGoodsVo(GoodsSort::Equip, equip->goodsId + 1);
  EXPECT_EQ(equip->equipParentId, 1101);
  EXPECT_TRUE(equip->nextEffList.empty());
}

TEST_F(GoodsTest, PricesAreDiscountedAndOnlyInPremiumMoney) {
  const int price = shop_config::findFirst([](auto& row) { return row.GoodsSortId == 2 && row.GoodsId == 2; })->Price;
  Common::discount = 2.5F / static_cast<float>(price);
  EXPECT_EQ(getGoodsVo(GoodsSort::Item, 2)->buyPrice, 2);

  const auto guildBuff = getGoodsVo(GoodsSort::Eff, GoodsIdEum::BuffRes);
  EXPECT_EQ(guildBuff->buyPrice, 0);
  EXPECT_THAT(guildBuff->info, testing::HasSubstr("24"));
}

TEST_F(GoodsTest, WhatIsHeldComesFromTheRecordOrTheBag) {
  Common::userVo->metal = 70;
  EXPECT_EQ(getGoodsVo(GoodsSort::Metal, 0)->nowNum, 70);

  const auto entry = [](int goodsId, int delTime) {
    return makeRef(
        proto_goods_info{.user_bag_id = 9, .goods_id = goodsId, .goods_sort_id = 2, .num = 4, .del_time = delTime});
  };
  auto& bag = Data::userBagGoodsVos;
  bag = {entry(3, kServerTime), entry(2, 0)};
  const auto expired = getGoodsVo(bag[0]);
  EXPECT_EQ(expired->delTime, kServerTime);
  EXPECT_EQ(expired->nowNum, 0);
  EXPECT_EQ(getGoodsVo(GoodsSort::Item, 2)->nowNum, 4);
  EXPECT_THROW(getGoodsListByStr("1,2,5|7,1"), Failure);
}

TEST_F(GoodsTest, TheIconShowsItsCountByMode) {
  struct Case {
    void (ItemGoods::*mode)();
    int num, nowNum, needNum;
    const char* shown;
  };
  const Case cases[] = {
      {nullptr, 2500, 7, 0, "2.5K"},
      {nullptr, 0, 7, 0, "7"},
      {nullptr, 0, 0, 0, "hidden"},
      {nullptr, 5, 3, 10, "[FF2525]3/10[-]"},
      {&ItemGoods::hideNum, 5, 0, 0, "hidden"},
      {&ItemGoods::hideNum, 0, 12, 10, "12/10"},
      {&ItemGoods::showNum, 0, 0, 0, ""},
      {&ItemGoods::showTheNum, 5, 3, 10, "[FF2525]5[-]"},
      {&ItemGoods::showNeedNum, 5, 10, 10, "10"},
  };
  for (const Case& each : cases) {
    const auto icon = addIcon(each.num, each.nowNum, each.needNum);
    if (each.mode) ((*icon).*each.mode)();
    icon->initData();
    EXPECT_EQ(countOf(icon), each.shown);
  }
  EXPECT_EQ(addIcon(-500, 0, 0)->get<Label>("goodsNum")->color, ColorType::RedColor);
}

TEST_F(GoodsTest, TheCountKeepsAMarginInsideItsFrame) {
  // A count of what is held against what is asked is as wide as the icon in some languages; its text is laid out in a
  // box that stays clear of the frame's edges, 6 px of each side of a 96 px icon.
  const auto icon = addIcon(0, 186400, 5000);
  icon->initData();
  frames(1);
  const Rect frame = icon->get("goodsBg")->screenBox();
  const Rect count = icon->get("goodsNum")->screenBox();
  EXPECT_FLOAT_EQ(frame.size().x, 96);
  EXPECT_FLOAT_EQ(count.min.x - frame.min.x, 6);
  EXPECT_FLOAT_EQ(frame.max.x - count.max.x, 6);
}

/// Where each template draws a count over the frame of the goods: the frame's width, and the room beside the count's
/// box at each side of it.
std::vector<std::string> countsByTheEdge(const std::string& name, const Node& parent) {
  std::vector<std::string> found;
  Handle<Node> frame;
  Handle<Node> count;
  for (const Handle<Node>& child : parent.children()) {
    if (child->name() == "goodsBg") frame = child;
    if (child->name() == "goodsNum") count = child;
    for (std::string& each : countsByTheEdge(name, child)) found.push_back(std::move(each));
  }
  if (!frame || !count) return found;
  const auto inParent = [](const Node& node) {
    const Rect box = node.box();
    return Rect{box.min + node.position(), box.max + node.position()};
  };
  const Rect outer = inParent(*frame);
  const Rect inner = inParent(*count);
  // A count written beneath the frame, as the bag's, keeps clear of it anyway.
  if (inner.min.y >= outer.max.y || inner.max.y <= outer.min.y) return found;
  // 6 px of a 96 px icon, in whole pixels, as its edges are drawn.
  const float least = std::floor(outer.size().x * 6 / 96);
  const float left = inner.min.x - outer.min.x;
  const float right = outer.max.x - inner.max.x;
  if (left < least || right < least) {
    found.push_back(fmt::format("{}/{}: a frame of {:.0f} px, {:.1f} px left and {:.1f} px right of the count", name,
                                parent.name(), outer.size().x, left, right));
  }
  return found;
}

TEST_F(GoodsTest, EveryTemplateKeepsItsGoodsCountsClearOfTheirFrames) {
  std::vector<std::string> found;
  for (const std::string& name : templates::names()) {
    Node scratch;
    const Handle<Node> made = templates::make(name, scratch);
    for (std::string& each : countsByTheEdge(name, *made)) found.push_back(std::move(each));
  }
  EXPECT_THAT(found, testing::IsEmpty());
}

TEST_F(GoodsTest, TheClockGoesOnceTheGoodsHasExpired) {
  const auto icon = addIcon(1, 0, 0);
  icon->goodsVo->delTime = Common::userVo->system_time + 1;
  icon->initData();
  EXPECT_EQ(icon->get("ItemClock")->position(), Vec2(-37, 37));
  ++Common::userVo->system_time;
  icon->initData();
  EXPECT_FALSE(icon->find("ItemClock"));
}

TEST_F(GoodsTest, ATapOpensTheDetailsOrAsksForTheShip) {
  openFake<GoodsDetailsFake>(WinName::ItemGoodsWin);
  const auto icon = addIcon(1, 0, 0);
  frames();
  tap(icon->node());
  EXPECT_EQ(takeCalls(), Calls{"ItemGoodsWin.show 2"});

  icon->initData(GoodsSort::Rig, 101);
  icon->goodsVo->rigInfoVo = makeRef<proto_rig_info>();
  icon->goodsVo->rigInfoVo->rig_id = 101;
  tap(icon->node());
  EXPECT_EQ(takeSent<send_get_all_rig_info>()->rig_id, 101);

  icon->removeEvent();
  icon->node().click();
  EXPECT_FALSE(takeSent<send_get_all_rig_info>());
}

TEST_F(GoodsTest, NoticesComeOneByOneNeverCoverEachOtherAndGo) {
  const auto notices = [] {
    auto all = Main::Instance->movieLayer->children();
    all.append(Main::Instance->tipsGoodsList->children());
    return all;
  };
  for (int num = 0; num < 8; ++num) queueMetal(num);
  wait(0.9);
  EXPECT_EQ(notices().size(), 3);
  EXPECT_EQ(notices()[0]->get<Label>("goodsNum")->text(), "1");
  EXPECT_EQ(notices()[2]->get<Label>("goodsNum")->text(), "2");

  for (int frame = 0; frame < 240; ++frame) {
    frames();
    const auto shown = notices();
    for (int index = 1; index < shown.size(); ++index) {
      ASSERT_GE(shown[index - 1]->worldPosition().y - shown[index]->worldPosition().y, 46) << frame;
    }
  }
  EXPECT_TRUE(notices().empty());
}

// A notice writes the amount gained with its thousands apart, as the windows that gave it do.
TEST_F(GoodsTest, ANoticeKeepsTheThousandsOfItsAmountApart) {
  queueMetal(80'000);
  wait(0.5);
  ASSERT_EQ(Main::Instance->tipsGoodsList->childCount(), 1);
  EXPECT_EQ(Main::Instance->tipsGoodsList->children().front()->get<Label>("goodsNum")->text(), "80,000");
}

// Goods and help notices, and the floating tip over them: no plate covers another, and the plates stay solid while
// what is on them fades to 0.4 in the 1.2 seconds of their rise.
TEST_F(GoodsTest, NoticesAndTheTipNeverCoverEachOtherAndTheirPlatesStaySolid) {
  const auto plates = [] {
    std::vector<Handle<Node>> all;
    for (const auto& layer : {Main::Instance->movieLayer, Main::Instance->tipsGoodsList}) {
      for (const auto& notice : layer->children()) all.push_back(notice->get("plate"));
    }
    return all;
  };
  tipTextWin("A gift has arrived. Open it in your bag.");
  for (int num = 1; num <= 6; ++num) {
    queueMetal(num);
    Main::Instance->leagueHelpList.push_back(concat("Vega Orlov has sped up your work ", num));
  }
  bool sawARisingNotice = false;
  for (int frame = 0; frame < 300; ++frame) {
    frames();
    const auto shown = plates();
    std::optional<Rect> tip;
    if (const auto drawn = Main::Instance->node().find("WordTipWin/AnchorTop")) {
      for (const auto& part : drawn->children()) tip = tip ? tip->united(part->screenBox()) : part->screenBox();
    }
    for (std::size_t one = 0; one < shown.size(); ++one) {
      if (tip) {
        EXPECT_FALSE(shown[one]->screenBox().overlaps(*tip)) << frame;
      }
      for (std::size_t other = one + 1; other < shown.size(); ++other) {
        ASSERT_FALSE(shown[one]->screenBox().overlaps(shown[other]->screenBox())) << frame;
      }
    }
    for (const auto& rising : Main::Instance->movieLayer->children()) {
      sawARisingNotice = true;
      EXPECT_FLOAT_EQ(rising->alpha(), 1) << frame;
      EXPECT_FLOAT_EQ(rising->get("plate")->alpha(), 1) << frame;
    }
  }
  EXPECT_TRUE(sawARisingNotice);
}

// The floating tip and the notices of gains stand where they cover nothing of the window that the player is busy
// with: over nothing they keep their usual places; a tall dialog keeps its title and its first line, and a column of
// tabs along the side keeps its tabs.
TEST_F(GoodsTest, TheTipAndTheNoticesLeaveTheWindowBeneathThemAlone) {
  templates::add(R"(
    <Layouts>
      <Dialog name="NoticeTestTallWin" title="Command core" size="940 620">
        <Label name="firstLab" text="Hit points 28000/28000"/>
        <Label name="secondLab" text="Credits per hour 5600"/>
      </Dialog>
      <Dialog name="NoticeTestMediumWin" title="Upgrade the metal mine" size="medium">
        <Label name="firstLab" text="Raises the output of metal by a tenth."/>
      </Dialog>
      <Window name="NoticeTestTabsWin">
        <Shade/>
        <Column name="tabs" place="left" size="220 750" gap="8" pad="8">
          <Repeat var="tab" in="1..9"><Pressable name="tab$tab" size="200 72"><Label text="Tab $tab"/></Pressable></Repeat>
        </Column>
      </Window>
    </Layouts>)",
                 "notice_test.xml");
  const auto plateOf = [](std::string_view path) { return Main::Instance->node().get(path)->screenBox(); };
  std::optional<Rect> tipHome;
  std::optional<Rect> noticeHome;
  // The map's zoom scales the windows, and its camera undoes that on the screen.
  for (const float zoom : {1.0F, 2.5F}) {
    for (const char* window : {"", "NoticeTestTallWin", "NoticeTestMediumWin", "NoticeTestTabsWin"}) {
      SCOPED_TRACE(concat(window, " at ", zoom));
      Common::mapSize = zoom;
      Handle<Node> made;
      if (*window) made = templates::make(window, Main::Instance->node());
      Main::Instance->setScale();
      frames();
      tipTextWin("Upgrade the metal mine: 3/10");
      queueMetal(5);
      wait(0.4);
      const Rect tip = plateOf("WordTipWin/AnchorTop/plate");
      const Rect notice = Main::Instance->tipsGoodsList->children().front()->get("plate")->screenBox();
      if (!made) {
        EXPECT_EQ(tip, tipHome.value_or(tip));
        EXPECT_EQ(notice, noticeHome.value_or(notice));
        tipHome = tip;
        noticeHome = notice;
      } else {
        for (const Handle<Label>& label : made->componentsBelow<Label>()) {
          const Rect text = label->node().toScreen().apply(label->textBox());
          EXPECT_FALSE(tip.overlaps(text)) << label->plainText();
          EXPECT_FALSE(notice.overlaps(text)) << label->plainText();
        }
        if (const Handle<Node> tabs = made->find("tabs")) {
          for (const Handle<Node>& tab : tabs->children())
            EXPECT_FALSE(notice.overlaps(tab->screenBox())) << tab->name();
        }
        // Still near the top of the screen.
        EXPECT_GE(tip.min.y, 8);
        EXPECT_LE(tip.max.y, tipHome->max.y + 120);
      }
      EXPECT_FALSE(tip.overlaps(notice));
      if (made) made->destroy();
      WordTipWin::Instance->node().destroy();
      wait(3);
    }
  }
  EXPECT_EQ(tipHome->min.y, 132);
  EXPECT_EQ(noticeHome->min.x, 40);
  EXPECT_EQ(noticeHome->max.y, 552);
}

// Over the base, with no window open but the HUD, the notices that stand and the floating tip keep clear of a name on
// its ground where they would stand, as of the HUD's own; under a window, what lies on the ground beneath it counts for
// nothing.
TEST_F(GoodsTest, NoticesAndTheTipOverTheBaseKeepClearOfItsNamesUnlessAWindowLiesOverIt) {
  CityFake& city = openFake<CityFake>(WinName::CityWin);
  const Rect name{{60, 520}, {240, 546}};
  const Rect countdown{{600, 140}, {720, 170}};
  city.ground = {{name, kReadWeight}, {countdown, kReadWeight}};
  struct Placed {
    Rect notice;
    Rect tip;
  };
  const auto placed = [this] {
    tipTextWin("Upgrade the metal mine: 3/10");
    queueMetal(5);
    wait(0.4);
    const Placed both{Main::Instance->tipsGoodsList->children().front()->get("plate")->screenBox(),
                      Main::Instance->node().get("WordTipWin/AnchorTop/plate")->screenBox()};
    WordTipWin::Instance->node().destroy();
    wait(3);
    return both;
  };
  const Placed overBase = placed();
  EXPECT_FALSE(overBase.notice.overlaps(name));
  EXPECT_EQ(overBase.notice.min.x, 40);
  EXPECT_EQ(overBase.notice.max.y, 500);
  EXPECT_FALSE(overBase.tip.overlaps(countdown));
  EXPECT_EQ(overBase.tip.min.y, 172);

  openFake<FakeUi>("NoticeTestOverBaseWin");
  frames();
  const Placed underWindow = placed();
  EXPECT_EQ(underWindow.notice.min.x, 40);
  EXPECT_EQ(underWindow.notice.max.y, 552);
  EXPECT_EQ(underWindow.tip.min.y, 132);
}

// Notices that must lie across a card meet its edge, where they would leave a sliver of it beside them: here every
// place covers the card that fills the screen but for a strip of 8 px at its left, and the least covered, at the
// screen's left edge, moves onto the card's edge.
TEST_F(GoodsTest, NoticesThatLieAcrossACardMeetItsEdge) {
  templates::add(R"(
    <Layouts>
      <Window name="NoticeTestCardWin">
        <Sprite name="card" image="ui_note" size="1326 743" place="top-right"/>
      </Window>
    </Layouts>)",
                 "notice_card_test.xml");
  const Handle<Node> made = templates::make("NoticeTestCardWin", Main::Instance->node());
  frames();
  ASSERT_EQ(made->get("card")->screenBox(), Rect({8, 0}, {1334, 743}));
  queueMetal(5);
  wait(0.4);
  const Rect notice = Main::Instance->tipsGoodsList->children().front()->get("plate")->screenBox();
  EXPECT_EQ(notice.min.x, 8);
  EXPECT_EQ(notice.max.y, 552);
}

// A text that a reply brings after the tip has found its place moves the tip off it, once; the tip never hops after
// what is still on the move beneath it, as a piece that slides across or a window that grows in.
TEST_F(GoodsTest, TheTipMovesOnceOffATextThatCameAfterItAndNeverChasesWhatMoves) {
  templates::add(R"(
    <Layouts>
      <Window name="TipTestLateWin">
        <Label name="lateLab" place="top" at="0 -164" width="560"/>
        <Sprite name="slider" image="ui_card" size="160 64" place="top-left" at="80 -132"/>
      </Window>
    </Layouts>)",
                 "tip_test.xml");
  const Handle<Node> made = templates::make("TipTestLateWin", Main::Instance->node());
  frames();
  tipTextWin("Upgrade the metal mine: 3/10");
  wait(0.4);
  const auto tip = [] { return Main::Instance->node().get("WordTipWin/AnchorTop/plate")->screenBox(); };
  const Rect placed = tip();
  // The piece slides in under the tip and on, 8 px a frame, and stops beside it.
  Node& slider = made->get("slider");
  std::set<float> tops;
  for (int frame = 0; frame < 50; ++frame) {
    slider.setPosition(slider.position() + Vec2(8, 0));
    frames();
    tops.insert(tip().min.y);
  }
  EXPECT_EQ(tops.size(), 1);
  slider.setActive(false);
  wait(0.3);
  EXPECT_EQ(tip(), placed);

  // The reply's text comes where the tip stands, and is left to be read.
  const Handle<Label> late = made->get<Label>("lateLab");
  late->setText("Output of metal 5600 an hour");
  tops.clear();
  for (int frame = 0; frame < 30; ++frame) {
    frames();
    tops.insert(tip().min.y);
  }
  EXPECT_EQ(tops.size(), 2);
  EXPECT_FALSE(tip().overlaps(late->node().toScreen().apply(late->textBox())));
  made->destroy();
}

TEST_F(GoodsTest, ANoticeFadesWhatIsOnItToFourTenthsAsItRises) {
  queueMetal(7);
  while (Main::Instance->movieLayer->children().empty()) frames();
  wait(1.2 - 1.0 / 60);
  const auto rising = Main::Instance->movieLayer->children();
  ASSERT_EQ(rising.size(), 1U);
  EXPECT_NEAR(rising[0]->get("goodsNum")->alpha(), 0.4F, 0.01F);
  EXPECT_NEAR(rising[0]->get("goodsImg")->alpha(), 0.4F, 0.01F);
  EXPECT_FLOAT_EQ(rising[0]->get("plate")->alpha(), 1);
}

// A window that opens beneath a notice on its way up, as the build queue over the base's building, takes it away at
// once, where it rose on across the window's edge for the rest of its second; one that rises over nothing stays.
TEST_F(GoodsTest, ANoticeRisingWhenAWindowOpensBeneathItGoes) {
  templates::add(R"(
    <Layouts>
      <Dialog name="NoticeTestQueueWin" title="Build queue" size="940 620">
        <Label name="firstLab" text="Every construction crew is busy."/>
      </Dialog>
    </Layouts>)",
                 "notice_queue_test.xml");
  for (const bool opensBeneath : {false, true}) {
    SCOPED_TRACE(opensBeneath);
    Main::Instance->leagueHelpList.push_back("Vega Marsh has sped up your work.");
    while (Main::Instance->movieLayer->children().empty()) frames();
    // The dialog's plate, 940 px wide in the middle of the screen, lies under the notice's right end.
    Handle<Node> window;
    if (opensBeneath) {
      window = templates::make("NoticeTestQueueWin", Main::Instance->node());
      window->attach<FakeUi>("NoticeTestQueueWin");
    }
    wait(0.3);
    EXPECT_EQ(Main::Instance->movieLayer->childCount(), opensBeneath ? 0U : 1U);
    wait(3);
    if (window) window->destroy();
    frames();
  }
}

TEST_F(GoodsTest, ANoticeThatFailsDoesNotStopTheQueue) {
  Main::Instance->getGoodsMovieList.push_back(nullptr);
  Main::Instance->leagueHelpList.push_back("Lyra helped");
  queueMetal(5);
  wait(0.6);
  EXPECT_EQ(takeFaults().size(), 1U);
  EXPECT_THAT(textsIn("ItemGoodsGetWin"), testing::AllOf(testing::HasSubstr("5"), testing::HasSubstr("Lyra helped")));
}

TEST_F(GoodsTest, AListOfRewardsKeepsItsPaceOverAMissingRow) {
  playGetItemMovieList({addIcon(1, 0, 0), nullptr, addIcon(3, 0, 0)});
  wait(1.1);
  EXPECT_THAT(textsIn("ItemGoodsGetWin"), testing::Not(testing::HasSubstr("3")));
  wait(0.2);
  EXPECT_THAT(textsIn("ItemGoodsGetWin"), testing::HasSubstr("3"));
}

TEST_F(GoodsTest, ANumberRollsToItsTargetAndTheNewestRollWins) {
  const auto label = Main::Instance->node().addChild("label")->attach<Label>();
  changeNumMovie(label, 0, 100);
  EXPECT_EQ(label->text(), "3");
  wait(0.6);
  EXPECT_EQ(label->text(), "100");

  changeNumMovie(label, 100, 29);
  changeNumMovie(label, 129, -2);
  wait(0.6);
  EXPECT_EQ(label->text(), "127");

  label->setActive(false);
  changeNumMovie(label, 50, 20);
  EXPECT_EQ(label->text(), "70");
}

}  // namespace
}  // namespace pelundo
