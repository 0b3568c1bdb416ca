#include "chat_lines.h"

#include "app/contracts/modes.h"
#include "app/state/battle.h"
#include "harness/client_test.h"
#include "harness/fake_features.h"
#include "protocol/190_team_chat.h"
#include "social/feature.h"
#include "social/team_chat/team_chat_win.h"
#include "tables/notice_config.h"
#include "ui/label.h"

namespace pelundo {
namespace {

struct TeamChatTest : ClientTest {
  TeamChatTest() : ClientTest({registerSocial}) {}

  std::string shortLabel(std::string_view panel = "TeamChatWin") {
    return at<Label>(concat(panel, "/chatNormalBox/chatBg/chatLab"))->text();
  }
};

// The short label ends with the newest line from the first batch on; a notice that cannot be filled shows as written.
TEST_F(TeamChatTest, TheShortLabelEndsWithTheNewestLine) {
  open<TeamChatWin>();
  ASSERT_TRUE(takeSent<send_get_index_chat_list>());
  receive(recv_get_index_chat_list{.chat_list = {line(2, kVega, "one", 10), line(2, kOren, "two", 20)}});
  EXPECT_EQ(shortLabel(), "[70D5FF]Player 100102:[-] one\n[70D5FF]Player 100103:[-] two");

  const auto notice =
      notice_config::findFirst([](const auto& row) { return row.Info().find("{2}") != std::string::npos; });
  ASSERT_TRUE(notice);
  auto unfilled = line(2, 0, "");
  unfilled->notice_id = notice->Id;
  receive(recv_index_world_chat{.content_list = {unfilled}});
  EXPECT_EQ(shortLabel(), concat("[70D5FF]Player 100103:[-] two\n", notice->Info()));
}

// Lines that a list holds absent are left out, and the line after one still ends the short label.
TEST_F(TeamChatTest, ALineAfterAnAbsentOneIsShown) {
  open<TeamChatWin>();
  receive(recv_get_index_chat_list{.chat_list = {line(2, kVega, "one", 10), nullptr}});
  receive(recv_index_world_chat{.content_list = {nullptr, line(2, kOren, "two", 20)}});
  EXPECT_EQ(shortLabel(), "[70D5FF]Player 100102:[-] one\n[70D5FF]Player 100103:[-] two");
}

// A room's window places the panel on its chatBox with one call: the panel asks for that room's lines, takes the room's
// pushes, and goes with the window.
TEST_F(TeamChatTest, APlacedPanelServesItsRoomAndGoesWithItsWindow) {
  Common::roomId = 4471;
  auto& room = openFake(WinName::RaidRoomWin);
  const Handle<Node> chatBox = room.node().addChild("chatBox");
  ASSERT_TRUE(placeWindow<ITeamChatWin>(*chatBox));
  EXPECT_EQ(takeSent<send_get_index_chat_list>()->room_id, 4471);
  receive(recv_get_index_chat_list{.chat_list = {line(2, kVega, "ready", 10)}});
  receive(recv_index_world_chat{.content_list = {line(2, kOren, "go", 20)}});
  EXPECT_EQ(shortLabel("RaidRoomWin/chatBox/TeamChatWin"),
            "[70D5FF]Player 100102:[-] ready\n[70D5FF]Player 100103:[-] go");

  room.node().destroy();
  EXPECT_EQ(opened<ITeamChatWin>(), nullptr);
}

// A placed panel fills its box, and follows it when the box grows with the screen: the line to send takes the room,
// where it kept 155 px of its template beside an empty band.
TEST_F(TeamChatTest, APlacedPanelFillsItsBox) {
  auto& room = openFake(WinName::RaidRoomWin);
  const Handle<Node> chatBox = room.node().addChild("chatBox");
  chatBox->setSize({264, 220});
  ASSERT_TRUE(placeWindow<ITeamChatWin>(*chatBox));
  const Handle<Node> panel = chatBox->get("TeamChatWin");
  const float templateWidth = panel->get("inputChatTxt")->size().x;
  for (const Vec2 box : {Vec2{330, 300}, Vec2{460, 380}}) {
    chatBox->setSize(box);
    wait(0.1);
    EXPECT_EQ(panel->size(), box);
    EXPECT_FLOAT_EQ(panel->get("inputChatTxt")->size().x, templateWidth + box.x - 264) << box.x;
    EXPECT_FLOAT_EQ(panel->get("chatNormalBox/chatBg")->size().y, box.y - 56) << box.y;
  }
}

}  // namespace
}  // namespace pelundo
