#include "harness/client_test.h"
#include "protocol/114_mail.h"
#include "protocol/proto_mail_info.h"
#include "protocol/proto_user_info.h"
#include "social/feature.h"
#include "social/mailbox/battle_report_list_win.h"
#include "ui/label.h"

namespace pelundo {
namespace {

struct MailboxTest : ClientTest {
  MailboxTest() : ClientTest({registerSocial}) {}

  void SetUp() override {
    ClientTest::SetUp();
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

}  // namespace
}  // namespace pelundo
