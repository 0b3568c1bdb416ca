#include "chat_lines.h"

#include "app/contracts/modes.h"
#include "app/main.h"
#include "app/names/app.h"
#include "app/names/social.h"
#include "app/state/battle.h"
#include "app/state/build.h"
#include "app/state/chat.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/text_utils.h"
#include "app/time_formats.h"
#include "config/texts.h"
#include "engine/main_loop.h"
#include "harness/client_test.h"
#include "harness/fake_features.h"
#include "harness/fake_window.h"
#include "protocol/123_chat.h"
#include "protocol/125_friends.h"
#include "protocol/190_team_chat.h"
#include "protocol/200_main.h"
#include "protocol/proto_chat_info.h"
#include "protocol/proto_chat_user_info.h"
#include "protocol/proto_friend_info.h"
#include "protocol/proto_parameter_info.h"
#include "protocol/proto_private_chat_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_short_user_info.h"
#include "protocol/proto_short_user_name.h"
#include "protocol/proto_user_info.h"
#include "social/chat/chat_win.h"
#include "social/feature.h"
#include "social/players/head_function_win.h"
#include "social/players/report_win.h"
#include "social/team_chat/team_chat_win.h"
#include "tables/map_area_config.h"
#include "tables/notice_config.h"
#include "texts/social/chat_win.h"
#include "ui/input.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr std::string_view kRows = "ChatWin/chatBox/chatListBox/";

struct ChatTest : ClientTest {
  ChatTest() : ClientTest({registerSocial}) {}

  void SetUp() override {
    ClientTest::SetUp();
    Common::userVo->short_guild_info->guild_id = 7;
    Common::userVo->guild_post = 2;
    Common::userVo->system_time = 2000;
  }

  ChatWin& openChat(const List<Ref<proto_chat_info>>& history = {}) {
    ChatWin& chat = open<ChatWin>();
    EXPECT_TRUE(takeSent<send_get_chat_list>());
    receive(recv_get_chat_list{.chat_list = history});
    return chat;
  }

  /// The texts of a list's rows, oldest first.
  std::vector<std::string> texts(std::string_view list) {
    std::vector<std::string> shown;
    for (const auto& child : at(concat(kRows, list))->children()) {
      if (const auto text = child->find<Label>("chatTxt")) shown.push_back(text->plainText());
    }
    return shown;
  }

  bool guildMarked() { return isShown("ChatWin/chatBox/AnchorTopLeft/leagueChatBt/redPoint"); }
};

constexpr std::string_view kWorld = "worldChatListBox/worldChatListGridBox/chatList";
constexpr std::string_view kGuild = "leagueChatListBox/leagueChatListGridBox/chatList";
constexpr std::string_view kPrivate = "friendChatListBox/friendChatListGridBox/chatList";

// Switching tabs while the history comes in fills each list once, and a line pushed meanwhile stays below the history.
TEST_F(ChatTest, EachListHoldsEachMessageOnceWithTheHistoryAbovePushes) {
  List<Ref<proto_chat_info>> history;
  for (int index = 0; index < 4; ++index) {
    history.push_back(line(0, kVega, concat("world ", index), 1000 + index));
    history.push_back(line(1, kOren, concat("guild ", index), 1000 + index));
  }
  openChat(history);
  frames(2);
  tap("ChatWin/chatBox/AnchorTopLeft/leagueChatBt");
  receive(recv_world_chat{.content_list = {line(1, kVega, "pushed to the guild", 1900)}});
  frames(1);
  tap("ChatWin/chatBox/AnchorTopLeft/worldChatBt");
  frames(12);
  tap("ChatWin/chatBox/AnchorTopLeft/leagueChatBt");
  frames(12);

  EXPECT_THAT(texts(kWorld), testing::ElementsAre("world 0", "world 1", "world 2", "world 3"));
  EXPECT_THAT(texts(kGuild), testing::ElementsAre("guild 0", "guild 1", "guild 2", "guild 3", "pushed to the guild"));
}

// A push into a tab never shown does not keep that tab from its history.
TEST_F(ChatTest, APushIntoAnUnvisitedTabLeavesItsHistoryToCome) {
  openChat({line(1, kOren, "from the history", 1000)});
  receive(recv_world_chat{.content_list = {line(1, kVega, "pushed", 1900)}});
  tap("ChatWin/chatBox/AnchorTopLeft/leagueChatBt");
  frames(4);
  EXPECT_THAT(texts(kGuild), testing::ElementsAre("from the history", "pushed"));
}

// Pushes only light the guild tab's mark; a world line after a guild one keeps it, and the guild tab puts it out.
TEST_F(ChatTest, TheGuildMarkStaysUntilTheGuildTabShows) {
  openChat();
  EXPECT_FALSE(guildMarked());
  receive(recv_world_chat{.content_list = {line(1, kVega, "guild news")}});
  EXPECT_TRUE(guildMarked());
  receive(recv_world_chat{.content_list = {line(0, kOren, "world chatter")}});
  EXPECT_TRUE(guildMarked());
  tap("ChatWin/chatBox/AnchorTopLeft/leagueChatBt");
  EXPECT_FALSE(guildMarked());
}

// Two lines of one second stay two rows, from one sender or from two; only the very same line is drawn again.
TEST_F(ChatTest, PrivateLinesOfOneSecondAllStay) {
  Common::myFriendVos = {kVega, kOren};
  openChat();
  tap("ChatWin/chatBox/AnchorTopLeft/friendBt");
  ASSERT_TRUE(takeSent<send_get_friend_list>());
  receive(recv_get_friend_list{.friend_list = {makeRef(proto_friend_info{.user_id = kVega, .time = 5})}});
  ASSERT_EQ(takeSent<send_get_private_chat_info>()->user_id, kVega);
  receive(recv_get_private_chat_info{});
  for (const auto& [userId, content] : {std::pair{kVega, "first"}, {kVega, "second"}, {kVega, "second"}}) {
    receive(recv_ref_private_chat_info{
        .chat_info = makeRef(proto_private_chat_info{.time = 1500, .content = content, .user_id = userId})});
  }
  receive(recv_private_chat{.content = "mine"});
  EXPECT_THAT(texts(kPrivate), testing::ElementsAre("first", "second", "mine"));
}

// Friends, blocked players and private lines that the lists hold absent are left out, and a push that holds no line
// adds none.
TEST_F(ChatTest, FriendsAndPrivateLinesLeaveOutWhatTheyHoldAbsent) {
  openChat();
  tap("ChatWin/chatBox/AnchorTopLeft/friendBt");
  ASSERT_TRUE(takeSent<send_get_friend_list>());
  receive(recv_get_friend_list{.friend_list = {nullptr, makeRef(proto_friend_info{.user_id = kVega, .time = 5})},
                               .back_list = {nullptr}});
  ASSERT_EQ(takeSent<send_get_private_chat_info>()->user_id, kVega);
  receive(recv_get_private_chat_info{
      {nullptr, makeRef(proto_private_chat_info{.time = 1500, .content = "first", .user_id = kVega})}});
  receive(recv_ref_private_chat_info{});
  EXPECT_THAT(texts(kPrivate), testing::ElementsAre("first"));
}

// A translation reaches every row whose text it translates, not only the first.
TEST_F(ChatTest, ATranslationReachesEveryRowOfItsText) {
  openChat();
  receive(recv_world_chat{.content_list = {line(0, kVega, "hola", 1100), line(0, kOren, "hola", 1200)}});
  receive(recv_chat_translate{.to = "en", .info = "hello", .type = 1, .key = IncClass::getMd5Hash("hola")});
  EXPECT_THAT(texts(kWorld), testing::ElementsAre("hello", "hello"));
}

// Whatever a player typed reads as typed: colours, ends of colour, underlines and links do nothing.
TEST_F(ChatTest, TypedMarkupReadsAsTyped) {
  openChat();
  receive(recv_world_chat{.content_list = {line(0, kVega, "[FF2525]red[-] [u]under[/u] [url=1]link[/url]")}});
  EXPECT_THAT(texts(kWorld), testing::ElementsAre("[FF2525]red[-] [u]under[/u] [url=1]link[/url]"));
}

// A fort-battle notice of the guild lasts three minutes.
TEST_F(ChatTest, AFortBattleNoticeOlderThanThreeMinutesIsDropped) {
  const auto fortNotice = notice_config::findFirst([](const auto& row) { return row.IsBaseBattle; });
  ASSERT_TRUE(fortNotice);
  openChat();
  for (const int age : {180, 181}) {
    auto notice = line(1, 0, "", 2000 - age);
    notice->notice_id = fortNotice->Id;
    notice->parameter_list = {makeRef(proto_parameter_info{.is_no_key = true, .stored_name = concat("age ", age)})};
    receive(recv_world_chat{.content_list = {notice}});
  }
  EXPECT_EQ(
      at("ChatWin/chatBox/chatListBox/guildSysBox/guildSysListBox/guildSysListGridBox/guildSysList")->childCount(), 1);
}

// A blocked sender shows neither in the window nor in the one-line chat; the line of another lasts its time, and then
// the chat opens on the channel that it had before.
TEST_F(ChatTest, BlockedSendersNeverShowAndTheLineExpires) {
  Common::myBlackVos = {kOren};
  Common::preChatChannel = 5;
  openChat();
  receive(recv_world_chat{.content_list = {line(0, kOren, "blocked")}});
  EXPECT_TRUE(texts(kWorld).empty());
  EXPECT_EQ(Main::Instance->chatTime, 0);
  receive(recv_world_chat{.content_list = {line(1, kVega, "hello")}});
  EXPECT_EQ(Main::Instance->chatTime, 300);
  EXPECT_EQ(Common::chatChannel, 1);
  Main::Instance->chatTime = 2;
  wait(2.5);
  EXPECT_EQ(Main::Instance->chatTime, 0);
  EXPECT_EQ(Common::chatChannel, 5);
}

constexpr std::string_view kSystem = "systemChatListBox/systemChatListGridBox/chatList";
constexpr std::string_view kCamp = "campChatListBox/campChatListGridBox/chatList";
constexpr std::string_view kReports = "reportChatListBox/reportChatListGridBox/chatList";
constexpr std::string_view kTabs = "ChatWin/chatBox/AnchorTopLeft/";

Ref<proto_parameter_info> typed(const std::string& text) {
  return makeRef(proto_parameter_info{.is_no_key = true, .stored_name = text, .stored_nickname_info = text});
}

Ref<proto_chat_info> notice(int sort, int noticeId, List<Ref<proto_parameter_info>> parameters, int time = 1000) {
  auto message = line(sort, 0, "", time);
  message->notice_id = noticeId;
  message->parameter_list = std::move(parameters);
  return message;
}

std::string plainAt(const Node& row, std::string_view path) { return row.get<Label>(path)->plainText(); }

// Names, guild names and the values of notices read as typed, once: no tag of theirs acts, and none shows escaped.
TEST_F(ChatTest, OtherPlayersNamesAndNoticeValuesReadAsTyped) {
  openChat();
  auto red = line(0, kVega, "hi");
  red->user_info->short_user_info->short_user_name->stored_user_name = "[FF2525]Vega[-]";
  auto camp = line(5, kOren, "camp talk");
  camp->user_info->short_user_info->short_guild_info = makeRef(proto_short_guild_info{
      .is_no_key = true, .guild_id = 9, .stored_guild_name = "[u]Veil", .stored_guild_nickname = "[u]Veil"});
  auto tagLike = line(5, kVega, "camp talk");
  tagLike->user_info->short_user_info->short_guild_info = makeRef(proto_short_guild_info{
      .is_no_key = true, .guild_id = 10, .stored_guild_name = "FF2525", .stored_guild_nickname = "FF2525"});
  receive(recv_world_chat{
      .content_list = {red, notice(1, 11, {typed("[00FF00]Kael"), typed("[url=1]gold")}), camp, tagLike}});

  const auto world = at(concat(kRows, kWorld))->children();
  ASSERT_EQ(world.size(), 1U);
  EXPECT_EQ(plainAt(*world[0], "userName"), "[FF2525]Vega[-]");
  EXPECT_THAT(texts("guildSysBox/guildSysListBox/guildSysListGridBox/guildSysList"),
              testing::ElementsAre("[00FF00]Kael found [url=1]gold in a supply box!"));
  EXPECT_EQ(plainAt(*at(concat(kRows, kCamp))->child(0), "userName"), "[[u]Veil]Player 100103");
  EXPECT_EQ(plainAt(*at(concat(kRows, kCamp))->child(1), "userName"), "[FF2525]Player 100102");
}

// Lines that a push holds absent are left out. A line without its sender is the system's: no name, on the system tab.
// A call for help whose third value is absent keeps it empty.
TEST_F(ChatTest, APushLeavesOutItsAbsentLinesAndALineWithoutASenderIsTheSystems) {
  const auto& hud = openFake<HudFake>(WinName::SysWin);
  openChat();
  auto senderless = makeRef(proto_chat_info{.time = 1000, .content = "maintenance at noon", .chat_sort = 0});
  senderless->user_info.peek() = nullptr;
  receive(recv_world_chat{.content_list = {nullptr, line(0, kVega, "hello"), nullptr}});
  EXPECT_THAT(texts(kWorld), testing::ElementsAre("hello"));
  EXPECT_EQ(hud.chat, "[70D5FF][[]Player 100102][-] hello") << "a space after the bracketed name";
  receive(recv_world_chat{.content_list = {senderless}});
  EXPECT_EQ(hud.chat, "maintenance at noon") << "no empty brackets before the system's line";
  tap(concat(kTabs, "systemChatBt"));
  EXPECT_THAT(texts(kSystem), testing::ElementsAre("maintenance at noon"));

  receive(recv_world_chat{.content_list = {notice(0, 52, {typed("Kael"), typed("Orion"), nullptr})}});
  EXPECT_THAT(hud.chat, testing::StartsWith(concat("[70D5FF][[]", Inter(text::ChatSystemSender), "][-] ")));
}

// Players that a search finds absent are left out, and so is the player himself: two rows for two others.
TEST_F(ChatTest, ASearchLeavesOutThePlayersItHoldsAbsent) {
  openChat();
  const auto found = [](std::int64_t id) { return makeRef(proto_friend_info{.user_id = id}); };
  receive(recv_search_user_list{{nullptr, found(41), nullptr, found(Common::userId), found(42)}});
  EXPECT_EQ(at("ChatWin/addFriendBox/findListBox/findListGridBox/findList")->children().size(), 2U);
}

// A notice whose value is a shared place links it, in the notice's form, and reads the rest as typed.
TEST_F(ChatTest, ANoticeLinksThePlaceThatItsValuesShare) {
  openChat();
  receive(recv_world_chat{.content_list = {notice(0, 53, {typed("<ls>[2,50,47]<le>")})}});
  tap(concat(kTabs, "systemChatBt"));
  EXPECT_THAT(texts(kSystem), testing::ElementsAre("A warlord has appeared in !Orion Reach-(50,47)"));
}

// Only the head of another player opens the player's popup: the system's and the player's own do nothing.
TEST_F(ChatTest, OnlyAnotherPlayersHeadOpensThePopup) {
  openChat();
  struct Case {
    std::int64_t userId;
    std::string_view tab;
    std::string_view list;
    bool opens;
  };
  for (const Case& each : {Case{0, "systemChatBt", kSystem, false}, Case{Common::userId, "worldChatBt", kWorld, false},
                           Case{kVega, "worldChatBt", kWorld, true}}) {
    SCOPED_TRACE(each.userId);
    receive(recv_world_chat{.content_list = {line(0, each.userId, concat("from ", each.userId))}});
    tap(concat(kTabs, each.tab));
    frames(2);
    tap(*at(concat(kRows, each.list))->children().back()->get("headImg"));
    EXPECT_EQ(static_cast<bool>(HeadFunctionWin::Instance), each.opens);
    if (HeadFunctionWin::Instance) {
      EXPECT_EQ(HeadFunctionWin::Instance->_userId, kVega);
      HeadFunctionWin::Instance->node().destroy();
    }
  }
}

// A shared place reads the words around its tag, the place's name in brackets and the link last; a name that looks
// like a colour is still a name.
TEST_F(ChatTest, ASharedPlaceReadsItsNameAndLinkAfterTheWords) {
  openChat();
  auto shared = line(0, kVega, "look <ls>[3,10,20]<le> here");
  shared->res_name = makeRef(proto_short_user_name{
      .is_no_key = true, .stored_user_name = "FF2525", .stored_user_nickname = "FF2525", .server_language = "en"});
  receive(recv_world_chat{.content_list = {shared}});
  EXPECT_THAT(texts(kWorld),
              testing::ElementsAre(concat("look  here[FF2525] ", map_area_config::GetObj(3)->Name(), " (10,20)")));
}

// A press on a link moves the map only to a place that the row read from its tag, and one that fits the map.
TEST_F(ChatTest, OnlyAReadPlaceThatFitsTheMapMovesIt) {
  struct Case {
    std::string content;
    bool moves;
  };
  for (const Case& each : {Case{"[url=1]Click here[/url]", false}, Case{"<ls>[2,20000000,5]<le>", false},
                           Case{"<ls>[2,50]<le>", false}, Case{"<ls>[2,50,47]<le>", true}}) {
    SCOPED_TRACE(each.content);
    Common::moveMapX = Common::moveMapY = 0;
    openChat();
    receive(recv_world_chat{.content_list = {line(0, kVega, each.content)}});
    frames(2);
    const Handle<Label> text = at(concat(kRows, kWorld))->child(0)->get<Label>("chatTxt");
    const Rect box = text->node().screenBox();
    Vec2 pixel = box.centre();
    for (float x = box.min.x; x < box.max.x; x += 2) {
      if (text->linkAt({x, pixel.y}) == "1") {
        pixel.x = x + 4;
        break;
      }
    }
    for (const auto phase : {platform::PointerPhase::Down, platform::PointerPhase::Up}) {
      loop().send(platform::PointerEvent{.phase = phase, .position = pixel});
    }
    frames(2);
    EXPECT_EQ(!ChatWin::Instance || ChatWin::Instance->isClosing(), each.moves);
    EXPECT_EQ(Common::moveMapX, each.moves ? 10000 : 0);
    EXPECT_EQ(Common::moveMapY, each.moves ? 9400 : 0);
    if (ChatWin::Instance) ChatWin::Instance->node().destroy();
    frames(1);
  }
}

// The guild tab wants a guild; the camp tab wants a guild and a post above a member's.
TEST_F(ChatTest, TheGuildAndCampTabsAreRefusedAsTheirRulesSay) {
  struct Case {
    int guildId;
    int post;
    std::string_view tab;
    std::string refusal;
  };
  for (const Case& each :
       {Case{0, 0, "leagueChatBt", Inter(4105)}, Case{0, 0, "campChatBt", Inter(6536)},
        Case{7, 1, "campChatBt", Inter(6536)}, Case{7, 2, "campChatBt", ""}, Case{7, 1, "leagueChatBt", ""}}) {
    SCOPED_TRACE(concat(each.tab, " ", each.guildId, " ", each.post));
    Common::userVo->short_guild_info->guild_id = each.guildId;
    Common::userVo->guild_post = each.post;
    ChatWin& chat = openChat();
    tap(concat(kTabs, each.tab));
    const std::string shown = each.tab == "leagueChatBt" ? tip() : textsIn(WinName::TipWin);
    if (each.refusal.empty()) {
      EXPECT_EQ(chat.chatChannel, each.tab == "leagueChatBt" ? 1 : 5);
    } else {
      EXPECT_EQ(chat.chatChannel, 0);
      EXPECT_THAT(shown, testing::HasSubstr(each.refusal));
    }
    for (const auto name : {WinName::ChatWin, WinName::TipWin, WinName::WordTipWin}) {
      if (auto* window = Windows::find(name)) window->node().destroy();
    }
    frames(1);
  }
}

// Enter sends as the button does; a second line within three seconds waits with its text, and blanks send nothing
// and start no wait.
TEST_F(ChatTest, SendingWaitsThreeSecondsBetweenLines) {
  openChat();
  const Handle<Input> input = at<Input>("ChatWin/chatBox/AnchorBottomLeft/inputChatTxt");
  input->setText("   ");
  pressKey(platform::Key::Enter);
  EXPECT_FALSE(takeSent<send_send_chat_info>());
  input->setText("first");
  pressKey(platform::Key::Enter);
  EXPECT_EQ(takeSent<send_send_chat_info>()->content, "first");
  EXPECT_EQ(input->text(), "");

  input->setText("second");
  wait(2.9);
  tap("ChatWin/chatBox/AnchorBottomLeft/sendChatBt");
  EXPECT_FALSE(takeSent<send_send_chat_info>());
  EXPECT_EQ(tip(), Inter(622));
  EXPECT_EQ(input->text(), "second");
  wait(0.2);
  tap("ChatWin/chatBox/AnchorBottomLeft/sendChatBt");
  EXPECT_EQ(takeSent<send_send_chat_info>()->content, "second");
}

// On the builds of two regions no age reads more than a day.
TEST_F(ChatTest, TwoRegionsShowNoAgeAboveADay) {
  const int threeDays = 3 * 86400;
  for (const auto& [appKey, age] :
       {std::pair{"Pelundo_1", 86400}, {"Pelundo_Google", 86400}, {"Pelundo_PC", threeDays}}) {
    SCOPED_TRACE(appKey);
    Common::AppKeyId = appKey;
    openChat();
    receive(recv_world_chat{.content_list = {line(0, kVega, "old news", 2000 - threeDays)}});
    EXPECT_EQ(at(concat(kRows, kWorld))->child(0)->get<Label>("timeLab")->text(), IncClass::secondToTimeInof(age));
    ChatWin::Instance->node().destroy();
    frames(1);
  }
}

// The ages of the lines go on with the game clock while the chat stays open, the world's and the private ones; on the
// builds of two regions they still stop at a day.
TEST_F(ChatTest, TheAgesOfTheLinesGoOnWhileTheChatIsOpen) {
  struct Case {
    const char* appKey;
    int age;
    std::string before;
    std::string after;
  };
  for (const Case& shown :
       {Case{"Pelundo_PC", 7200, "2 h ago", "3 h ago"}, Case{"Pelundo_1", 84000, "23 h ago", "1 d ago"},
        Case{"Pelundo_1", 86400, "1 d ago", "1 d ago"}}) {
    SCOPED_TRACE(concat(shown.appKey, " ", shown.age));
    Common::AppKeyId = shown.appKey;
    Common::userVo->system_time = 2000;
    openChat();
    receive(recv_world_chat{.content_list = {line(0, kVega, "old news", 2000 - shown.age)}});
    const auto age = [this] { return at(concat(kRows, kWorld))->child(0)->get<Label>("timeLab")->text(); };
    EXPECT_EQ(age(), shown.before);
    Common::userVo->system_time += 3600;
    wait(1.5);
    EXPECT_EQ(age(), shown.after);
    ChatWin::Instance->node().destroy();
    frames(1);
  }

  Common::myFriendVos = {kVega};
  openChat();
  tap("ChatWin/chatBox/AnchorTopLeft/friendBt");
  ASSERT_TRUE(takeSent<send_get_friend_list>());
  receive(recv_get_friend_list{.friend_list = {makeRef(proto_friend_info{.user_id = kVega, .time = 5})}});
  takeSent<send_get_private_chat_info>();
  receive(recv_get_private_chat_info{});
  const int now = Common::userVo->system_time;
  receive(recv_ref_private_chat_info{
      .chat_info = makeRef(proto_private_chat_info{.time = now - 120, .content = "hello", .user_id = kVega})});
  const auto privateAge = [this] { return at(concat(kRows, kPrivate))->child(0)->get<Label>("timeLab")->text(); };
  EXPECT_EQ(privateAge(), "2 min ago");
  Common::userVo->system_time += 3600;
  wait(1.5);
  EXPECT_EQ(privateAge(), "1 h ago");
}

// The shared reports' history comes whole, even when the player leaves the tab while it loads; a share pushed while
// another tab shows is not listed.
TEST_F(ChatTest, TheReportsHistoryComesWholeAfterALeaveMidWay) {
  Common::chatChannel = 6;
  List<Ref<proto_chat_info>> history;
  for (int index = 1; index <= 4; ++index) {
    auto share = line(0, kVega, toText(7000 + index), 1000 + index);
    share->battle_id = 7000 + index;
    share->chat_type = 1;
    history.push_back(share);
  }
  openChat(history);
  frames(1);
  tap(concat(kTabs, "worldChatBt"));
  auto pushed = line(0, kOren, "7009", 1900);
  pushed->battle_id = 7009;
  receive(recv_world_chat{.content_list = {pushed}});
  frames(8);
  tap(concat(kTabs, "reportBt"));
  frames(8);
  EXPECT_EQ(at(concat(kRows, kReports))->childCount(), 4);
  EXPECT_TRUE(texts(kWorld).empty());
}

// A report waits for the answer to the last before another goes; a refusal lets the player try again.
TEST_F(ChatTest, OneReportGoesAtATime) {
  answerWeb("add_usesr_report", "1615");
  ReportWin& report = open<ReportWin>();
  report.initData(kVega, "Vega");
  tap("ReportWin/chooseBt1");
  const Handle<Node> confirm = at("ReportWin/confirmBt");
  const Vec2 pixel = confirm->screenBox().centre();
  for (int press = 0; press < 2; ++press) {
    for (const auto phase : {platform::PointerPhase::Down, platform::PointerPhase::Up}) {
      loop().send(platform::PointerEvent{.phase = phase, .position = pixel});
    }
  }
  frames(2);
  EXPECT_EQ(webRequests("add_usesr_report").size(), 1U);
  const auto reports = std::ranges::count_if(
      webCalls, [](const auto& call) { return call.url.find("add_usesr_report") != std::string::npos; });
  ASSERT_EQ(reports, 1);
  EXPECT_THAT(webCalls.back().headers, testing::ElementsAre(std::pair<std::string, std::string>(
                                           "Content-Type", "application/x-www-form-urlencoded;system:2019")));
  EXPECT_EQ(webCalls.back().timeoutSeconds, 3);
  EXPECT_EQ(tip(), Inter(1615));
  tap(*confirm);
  frames(2);
  EXPECT_EQ(webRequests("add_usesr_report").size(), 2U);
}

}  // namespace
}  // namespace pelundo
