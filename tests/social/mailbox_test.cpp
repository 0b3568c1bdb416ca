#include "texts/social/mailbox.h"
#include "app/constants/goods.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "harness/client_test.h"
#include "protocol/114_mail.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_guild_report_rig_info.h"
#include "protocol/proto_mail_info.h"
#include "protocol/proto_report_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "protocol/proto_user_report_info.h"
#include "social/feature.h"
#include "social/mailbox/battle_report_list_win.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr std::int64_t kGuild = 31;

struct MailboxTest : ClientTest {
  MailboxTest() : ClientTest({registerSocial}) {}

  void SetUp() override {
    ClientTest::SetUp();
    Common::userVo->short_guild_info->guild_id = kGuild;
    open<BattleReportListWin>();
  }

  static List<Ref<proto_mail_info>> mails(int count) {
    List<Ref<proto_mail_info>> all;
    for (int id = 1; id <= count; ++id) all.push_back(makeRef(proto_mail_info{.id = id, .title = "Notice"}));
    return all;
  }
};

// The count warns from four fifths of the box on, and again when it is full.
TEST_F(MailboxTest, TheMailCountTurnsYellowThenRedAsTheBoxFills) {
  for (const auto& [count, color] : {std::pair{0, "[FFFFFF]"},
                                     {39, "[FFFFFF]"},
                                     {40, "[FFFF00]"},
                                     {49, "[FFFF00]"},
                                     {50, "[CD3D3D]"},
                                     {55, "[CD3D3D]"}}) {
    receive(recv_get_mail_list{mails(count)});
    EXPECT_THAT(at<Label>("BattleReportListWin/mailBox/maxMailNumLab")->text(),
                testing::HasSubstr(concat(color, count, "/50[-]")));
  }
}

// Unread first, then newer, then those with goods; the first one is opened, which marks it read.
TEST_F(MailboxTest, MailsSortUnreadThenNewerThenWithGoods) {
  const auto goods = makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 2, .num = 1});
  List<Ref<proto_mail_info>> box{
      makeRef(proto_mail_info{.id = 1, .title = "old read", .time = 100, .is_read = true}),
      makeRef(proto_mail_info{.id = 2, .title = "new read", .time = 300, .is_read = true}),
      makeRef(proto_mail_info{.id = 3, .title = "old unread", .time = 100}),
      makeRef(proto_mail_info{.id = 4, .title = "bare", .time = 200, .is_read = true}),
      makeRef(proto_mail_info{.id = 5, .title = "with goods", .time = 200, .is_read = true, .goods_list = {goods}}),
  };
  receive(recv_get_mail_list{box});
  std::vector<std::string> order;
  for (const auto& row :
       rowsOf<ItemBattleReportListWinMailList>(at("BattleReportListWin/mailBox/mailListBox/mailGridBox/mailList"))) {
    order.push_back(row->title);
  }
  EXPECT_THAT(order, testing::ElementsAre("old unread", "new read", "with goods", "bare", "old read"));
  const auto opened = takeSent<send_open_user_mail>();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->id, 3);
  EXPECT_FALSE(takeSent<send_open_user_mail>());
}

// The mails' buttons come back when mails come back to a box that was emptied.
TEST_F(MailboxTest, ClearingTheBoxHidesItsButtonsUntilMailsComeBack) {
  receive(recv_get_mail_list{mails(1)});
  tap("BattleReportListWin/mailBox/mailInfoBox/deleteBt");
  EXPECT_FALSE(isShown("BattleReportListWin/mailBox/deleteAllBt"));
  tap("BattleReportListWin/mailBt");
  receive(recv_get_mail_list{mails(2)});
  EXPECT_TRUE(isShown("BattleReportListWin/mailBox/deleteAllBt"));
  EXPECT_TRUE(isShown("BattleReportListWin/mailBox/mailInfoBox"));
}

// A report tab's panel waits for a report of its own, so that share and replay never take the other tab's report.
TEST_F(MailboxTest, AReportPanelShowsOnlyAReportOfItsOwnTab) {
  const std::string own = "BattleReportListWin/reportBox/reportInfoBox";
  const std::string guild = "BattleReportListWin/leagueReportBox/leagueReportInfoBox";
  tap("BattleReportListWin/reportBt");
  EXPECT_FALSE(isShown(own));
  receive(recv_get_battle_report_list{{makeRef(proto_report_info{.battle_id = 7002, .is_video = true})}});
  EXPECT_TRUE(isShown(own));

  tap("BattleReportListWin/leagueReportBt");
  ASSERT_TRUE(takeSent<send_guild_report_list>());
  EXPECT_FALSE(isShown(guild));
  receive(recv_guild_report_list{{makeRef(proto_report_info{.battle_id = 7101, .win_guild_id = kGuild})}});
  EXPECT_TRUE(isShown(guild));
  EXPECT_THAT(textAt(guild + "/nameLab"), testing::HasSubstr("7101"));

  tap("BattleReportListWin/reportBt");
  EXPECT_TRUE(isShown(own));
  EXPECT_THAT(textAt(own + "/nameLab"), testing::HasSubstr("7002"));
}

// Reports, players and goods that the lists hold absent are left out: the report that came is listed and shown, won
// by the player, with his spoils.
TEST_F(MailboxTest, ReportsLeaveOutWhatTheirListsHoldAbsent) {
  const auto player = makeRef(proto_user_report_info{.is_win = true, .user_id = Common::userId});
  player->goods_list = {nullptr, makeRef(proto_goods_info{.goods_sort_id = GoodsSort::Metal, .num = 2400})};
  tap("BattleReportListWin/reportBt");
  receive(recv_get_battle_report_list{
      {nullptr, makeRef(proto_report_info{.battle_id = 7002, .user_list = {nullptr, player}})}});
  frames();
  EXPECT_EQ(at("BattleReportListWin/reportBox/reportListBox/reportListGridBox/reportList")->childCount(), 1);
  EXPECT_TRUE(isShown("BattleReportListWin/reportBox/reportInfoBox/battleStateImg/winLab"));
  EXPECT_EQ(textAt("BattleReportListWin/reportBox/reportInfoBox/metalNumLab"), "2,400");
  EXPECT_EQ(at("BattleReportListWin/reportBox/reportInfoBox/infoListBox/infoListGridBox/reportInfoList")->childCount(),
            1);
}

// A report's panel, opened by a tap on its row, counts only the ships and goods that its players hold beside absent
// ones: in the player's own report and in the guild's.
TEST_F(MailboxTest, AReportTappedLaterCountsOnlyTheShipsAndGoodsThatAreThere) {
  const auto player = [] {
    auto side = makeRef(proto_user_report_info{.user_id = 88});
    side->short_guild_info->guild_id = kGuild;
    side->rig_list = {nullptr, makeRef(proto_rig_info{.rig_id = 1102, .power = 500}), nullptr};
    side->goods_list = {nullptr, makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 2, .num = 3})};
    return side;
  };
  const auto report = [&](std::int64_t id) {
    auto guild = makeRef(proto_guild_report_rig_info{.camps = 1});
    guild->short_guild_info->guild_id = kGuild;
    return makeRef(proto_report_info{.battle_id = id, .guild_list = {guild}, .user_list = {player()}, .is_read = true});
  };
  const std::string own = "BattleReportListWin/reportBox/";
  tap("BattleReportListWin/reportBt");
  receive(recv_get_battle_report_list{{report(7001), report(7002)}});
  tap(*at<Node>(own + "reportListBox/reportListGridBox/reportList")->children()[1]);
  EXPECT_THAT(textAt(own + "reportInfoBox/nameLab"), testing::HasSubstr("7002"));
  const auto firstRow = [this](const std::string& list) { return at(list)->children()[0]; };
  const auto side = firstRow(own + "reportInfoBox/infoListBox/infoListGridBox/reportInfoList");
  EXPECT_EQ(side->get<Label>("playerBox/battlePoint")->text(), "500");
  EXPECT_EQ(side->get("rigListBox/rigListGridBox/rigList")->childCount(), 1);

  const std::string guild = "BattleReportListWin/leagueReportBox/";
  tap("BattleReportListWin/leagueReportBt");
  receive(recv_guild_report_list{{report(7101), report(7102)}});
  tap(*at<Node>(guild + "leagueReportListBox/leagueReportListGridBox/leagueReportList")->children()[1]);
  const auto guildSide =
      firstRow(guild + "leagueReportInfoBox/leagueReportInfoListBox/leagueReportInfoListGridBox/leagueReportInfoList");
  EXPECT_EQ(guildSide->get<Label>("baseInfoBox/allBattlePointNumLab")->text(), "500");
  EXPECT_EQ(guildSide->get<Label>("baseInfoBox/rigNumLab")->text(), "1");
  EXPECT_EQ(guildSide->get("goodsBox/goodsListBox/goodsListGridBox/goodsList")->childCount(), 1);
}

// Mails and goods that the lists hold absent are left out: the mail that came shows its one goods.
TEST_F(MailboxTest, MailsLeaveOutWhatTheirListsHoldAbsent) {
  auto mail = makeRef(proto_mail_info{.id = 1, .title = "Notice"});
  mail->goods_list = {nullptr, makeRef(proto_goods_info{.goods_sort_id = GoodsSort::Metal, .num = 2400})};
  receive(recv_get_mail_list{.mail_list = {nullptr, mail}});
  frames();
  EXPECT_EQ(at("BattleReportListWin/mailBox/mailListBox/mailGridBox/mailList")->childCount(), 1);
  EXPECT_EQ(at("BattleReportListWin/mailBox/mailInfoBox/mailGoodsBox/mailGoodsGridBox/mailGoodsList")->childCount(), 1);
}

// The goods box shows only with a mail that holds goods: a notice, and a mail whose goods are all absent, show no
// empty frame, where each showed one.
TEST_F(MailboxTest, OnlyAMailWithGoodsShowsTheGoodsBox) {
  const std::string box = "BattleReportListWin/mailBox/mailInfoBox/mailGoodsBox";
  const auto metal = makeRef(proto_goods_info{.goods_sort_id = GoodsSort::Metal, .num = 2400});
  const struct {
    const char* title;
    List<Ref<proto_goods_info>> goods;
    bool isShown;
  } cases[] = {{"Spoils", {metal}, true}, {"Notice", {}, false}, {"Lost cargo", {nullptr}, false}};
  for (const auto& each : cases) {
    receive(recv_get_mail_list{
        .mail_list = {makeRef(proto_mail_info{.id = 1, .title = each.title, .goods_list = each.goods})}});
    frames();
    EXPECT_EQ(isShown(box), each.isShown) << each.title;
  }
}

// A card's stars stay in the card's top right corner, 12 pixels for each, however many there are.
TEST_F(MailboxTest, AShipCardKeepsItsRankStarsInsideIt) {
  List<Ref<proto_rig_info>> ships;
  for (const int rig : {304, 503, 304}) ships.push_back(makeRef(proto_rig_info{.rig_id = rig}));
  const auto player = makeRef(proto_user_report_info{.user_id = 100101, .rig_list = ships});
  tap("BattleReportListWin/reportBt");
  receive(recv_get_battle_report_list{{makeRef(proto_report_info{.battle_id = 7002, .user_list = {player}})}});
  frames();
  const auto cards = at<Node>(
      "BattleReportListWin/reportBox/reportInfoBox/infoListBox/infoListGridBox/reportInfoList/"
      "ItemBattleReportListWinReportInfoList/rigListBox/rigListGridBox/rigList");
  ASSERT_EQ(cards->children().size(), 3U);
  for (const auto& [card, stars] : {std::pair{0, 3.0F}, {1, 2.0F}, {2, 3.0F}}) {
    const Node& cardNode = *cards->children()[card];
    const Rect box = cardNode.screenBox();
    const Rect starBox = cardNode.get("shipRankImg")->screenBox();
    EXPECT_FLOAT_EQ(starBox.width(), 12 * stars) << "card " << card;
    EXPECT_FLOAT_EQ(starBox.max.x, box.max.x - 4) << "card " << card;
    EXPECT_GE(starBox.min.x, box.min.x) << "card " << card;
  }
}

// A mail of a kind that has no wording in the player's language stays in the box with its own title, or its kind's
// number, and with its goods; nothing is sent to delete it.
TEST_F(MailboxTest, AMailOfAnUnwordedKindKeepsItsOwnTitleAndGoods) {
  constexpr int kUnwordedKind = 74;
  const auto metal = makeRef(proto_goods_info{.goods_sort_id = 8, .num = 3000});
  receive(recv_get_mail_list{{
      makeRef(proto_mail_info{.id = 9005, .mail_id = kUnwordedKind, .title = "Relief convoy", .goods_list = {metal}}),
      makeRef(proto_mail_info{.id = 9006, .mail_id = kUnwordedKind, .time = -1, .is_read = true}),
  }});
  std::vector<std::string> titles;
  for (const auto& row :
       rowsOf<ItemBattleReportListWinMailList>(at("BattleReportListWin/mailBox/mailListBox/mailGridBox/mailList"))) {
    titles.push_back(row->title);
  }
  EXPECT_THAT(titles, testing::ElementsAre("Relief convoy", "74"));
  EXPECT_THAT(textAt("BattleReportListWin/mailBox/maxMailNumLab"), testing::HasSubstr("2/50"));
  EXPECT_TRUE(isShown("BattleReportListWin/mailBox/mailInfoBox/pickBt"));
  EXPECT_TRUE(isShown("BattleReportListWin/mailBox/pickAllBt"));
  EXPECT_THAT(takeSentIds(), testing::Not(testing::Contains(MessageId{12503})));
  EXPECT_FALSE(takeSent<send_mail_ui_delete>());
}

// Every answer lists a report tab anew: a late answer to an earlier tap shows no report twice, and the report that the
// player chose stays chosen.
TEST_F(MailboxTest, EachReportListAnswerReplacesTheRows) {
  const auto reports = [](std::initializer_list<std::int64_t> ids) {
    List<Ref<proto_report_info>> all;
    for (const std::int64_t id : ids) all.push_back(makeRef(proto_report_info{.battle_id = id, .is_read = true}));
    return all;
  };
  const std::string list = "BattleReportListWin/reportBox/reportListBox/reportListGridBox/reportList";
  tap("BattleReportListWin/reportBt");
  receive(recv_get_battle_report_list{reports({7001, 7002, 7003})});
  tap(*at<Node>(list)->children()[1]);
  receive(recv_get_battle_report_list{reports({7001, 7002, 7003})});
  EXPECT_EQ(at<Node>(list)->childCount(), 3);
  EXPECT_THAT(textAt("BattleReportListWin/reportBox/reportInfoBox/nameLab"), testing::HasSubstr("7002"));

  // A chosen report that the new answer no longer holds gives way to the first.
  receive(recv_get_battle_report_list{reports({7004, 7001})});
  EXPECT_EQ(at<Node>(list)->childCount(), 2);
  EXPECT_THAT(textAt("BattleReportListWin/reportBox/reportInfoBox/nameLab"), testing::HasSubstr("7004"));
}

// A report's row and its panel give one age: a row listed an hour before the report is opened again shows the age that
// the panel shows, in either tab.
TEST_F(MailboxTest, AReportsRowAgesWithThePanelThatShowsIt) {
  const int now = 1'800'000'000;
  Common::userVo->system_time = now;
  const auto report = [&](std::int64_t id) {
    return List<Ref<proto_report_info>>{
        makeRef(proto_report_info{.battle_id = id, .time = now - 7200, .is_read = true})};
  };
  struct Tab {
    std::string button, box, list;
  };
  tap("BattleReportListWin/reportBt");
  receive(recv_get_battle_report_list{report(7001)});
  tap("BattleReportListWin/leagueReportBt");
  receive(recv_guild_report_list{report(7101)});
  Common::userVo->system_time = now + 3600;

  for (const Tab& tab :
       {Tab{"reportBt", "reportBox/reportInfoBox", "reportBox/reportListBox/reportListGridBox/reportList"},
        Tab{"leagueReportBt", "leagueReportBox/leagueReportInfoBox",
            "leagueReportBox/leagueReportListBox/leagueReportListGridBox/leagueReportList"}}) {
    tap("BattleReportListWin/mailBt");
    tap("BattleReportListWin/" + tab.button);
    EXPECT_EQ(textAt("BattleReportListWin/" + tab.box + "/timeLab"), "3 h ago") << tab.button;
    EXPECT_EQ(at<Node>("BattleReportListWin/" + tab.list)->child(0)->get<Label>("timeLab")->text(), "3 h ago")
        << tab.button;
  }
}

// While the box stays open a mail's age in the list goes on with the game clock, and the time before the open mail is
// deleted counts down, where both kept what they read when the list came.
TEST_F(MailboxTest, AMailsAgeAndItsTimeLeftGoOnWhileTheBoxIsOpen) {
  const int now = 1'800'000'000;
  Common::userVo->system_time = now;
  receive(recv_get_mail_list{.mail_list = {makeRef(proto_mail_info{
                                 .id = 1, .title = "Notice", .time = now - 7200, .delete_time = now + 7290})}});
  frames();
  const auto age = [this] {
    return at("BattleReportListWin/mailBox/mailListBox/mailGridBox/mailList")->child(0)->get<Label>("mailTime")->text();
  };
  const std::string left = "BattleReportListWin/mailBox/mailInfoBox/mailTime";
  EXPECT_EQ(age(), "2 h ago");
  EXPECT_EQ(textAt(left), Inter(text::MailDeletedIn, "02:01:30"));
  Common::userVo->system_time = now + 3600;
  wait(1.5);
  EXPECT_EQ(age(), "3 h ago");
  // The game clock has gone on by the second of the wait, too.
  EXPECT_EQ(textAt(left), Inter(text::MailDeletedIn, "01:01:29"));
}

}  // namespace
}  // namespace pelundo
