/*
 * Tests the guild window from its opening to its single boxes: a record of the guild is delivered
 * as the server's reply, buttons are tapped, and the texts, rows and sent requests are checked.
 * openAs usually comes first, since it sets the player's guild and post and gives the window the
 * record that its boxes draw from. Tests then alter that record through myLeague or deliver
 * pushes. The player's post is kept in Common::userVo->guild_post, and when a push lowers it,
 * powers must go even from boxes and rows that are already built.
 */
#include "guild/league_win.h"
#include "app/colors.h"
#include "app/common.h"
#include "app/constants/guild.h"
#include "app/fun_id.h"
#include "app/item_goods.h"
#include "app/rows.h"
#include "guild/feature.h"
#include "harness/client_test.h"
#include "protocol/200_main.h"
#include "protocol/proto_guild_log_info.h"
#include "protocol/proto_planet_info.h"
#include "protocol/proto_short_guild_info.h"
#include "texts/app/rules.h"
#include "texts/guild/league_records.h"
#include "ui/input.h"
#include "ui/label.h"

namespace pelundo {
namespace {

const std::string kNotice = "LeagueWin/AnchorRight/noteBox/noteListBox/noteGridListBox/noteInfoLab";
const std::string kNoticeInput = "LeagueWin/editNoteBox/inputLeagueNote";
const std::string kRecruitInput = "LeagueWin/memberApplyListBox/editNoteBox/inputLeagueNote";
const std::string kNoteBt = "LeagueWin/AnchorRight/noteBox/leagueNoteBt";
const std::string kMembers = "LeagueWin/memberBox/memberListBox/memberGridListBox/memberList";
const std::string kAmount = "LeagueWin/shopBox/buyInfoBox/inputNum";
const std::string kCost = "LeagueWin/shopBox/buyInfoBox/buyMoneyBt/costMoney";

// Serves as the user id of the second member and, in the planet test, as the id of another guild.
// It must differ from Common::userId and from 5, the guild that openAs gives the player.
constexpr std::int64_t kOther = 900;

struct LeagueWinTest : ClientTest {
  LeagueWinTest() : ClientTest({registerGuild}) {}

  // The name record is present though empty, so that a row has one to read. The post comes as an
  // int and is narrowed to the 16 bits of the record's field.
  static Ref<proto_guild_member_info> member(std::int64_t id, int post) {
    return makeRef(proto_guild_member_info{
        .user_id = id, .short_user_name = makeRef<proto_short_user_name>(), .post = static_cast<std::int16_t>(post)});
  }

  /// The window with the record that the server sends, the player holding `post`.
  void openAs(int post) {
    // The post is set here and again in the record below, so that the two agree at the start.
    // Later pushes change the one in Common::userVo, while the record received here still has the
    // old one.
    Common::userVo->short_guild_info->guild_id = 5;
    Common::userVo->guild_post = post;
    open<LeagueWin>();
    takeSent<send_get_guild_info>();
    auto record = makeRef(
        proto_user_guild_info{.short_guild_name = makeRef(proto_short_guild_name{.stored_guild_nickname = "STW"}),
                              .short_user_name = makeRef<proto_short_user_name>(),
                              .lv = 6,
                              .info = "Old notice",
                              .info_des = "Old note",
                              .condition = 1,
                              .now_post = static_cast<std::int8_t>(post)});
    // The order matters: tests reach the other member as member_list[1].
    record->member_list = {member(Common::userId, post), member(kOther, LeaguePost::Member)};
    receive(recv_get_guild_info{.user_guild_info = record});
    wait(0.5);
  }

  // A refresh that names only the funds. Its other fields, the post and the notice among them,
  // stay at their defaults, and the window must keep what it has for those. Tests also use it to
  // have altered figures drawn again.
  void fundsPush() {
    receive(recv_ref_guild_info{.user_guild_info = makeRef(proto_user_guild_info{.now_league_money = 10})});
  }

  Input& input(const std::string& path) { return *at<Input>(path); }

  // The record that the window itself holds, not a copy, so a change made here shows when the
  // window next draws from it. The window must be open and must have received a record before the
  // call.
  proto_user_guild_info& myLeague() const { return *at<LeagueWin>("LeagueWin")->myLeagueInfoVo; }

  /// A control of the member's row.
  Node& rowPart(std::int64_t userId, std::string_view path) const {
    // Found by user id, so a test does not depend on the order in which the rows stand. The member
    // box must be open with this member's row built, as the result is dereferenced at once.
    const auto row = rowsOf<ItemLeagueWinMemberList>(*at(kMembers)).find([&](const auto& each) {
      return each->dataVo->user_id == userId;
    });
    return *row->get(path);
  }
};

// A closed contest leaves no hole among the guild's buttons: the fort battle takes its place beside the help.
TEST_F(LeagueWinTest, AClosedContestLeavesNoHoleAmongTheButtons) {
  // Gives the button's centre on the screen, so that two buttons count as being in one place even
  // if their sizes differ.
  const auto place = [this](std::string_view button) {
    return at(concat("LeagueWin/AnchorRight/funList/", button))->screenBox().centre();
  };
  Common::unlockFun[FunId::isOpenLeagueTask] = true;
  openAs(LeaguePost::Member);
  const Vec2 contest = place("taskBt");
  // The window is closed and given time to go before the contest is locked, so that the next
  // openAs lays the buttons out afresh.
  at<LeagueWin>("LeagueWin")->closeWin();
  frames();
  Common::unlockFun[FunId::isOpenLeagueTask] = false;
  openAs(LeaguePost::Member);
  EXPECT_FALSE(isShown("LeagueWin/AnchorRight/funList/taskBt"));
  // The first opening had the contest's button at this point; the fort battle's centre must now be
  // exactly there.
  EXPECT_EQ(place("baseBattleBt"), contest);
  // The contest's row asks for its condition to be told as the window opens.
  EXPECT_EQ(tip(), "Requires Command Core at level 5.");
}

// The funds and the activity are written in full with their thousands apart, as the client's amounts are elsewhere.
TEST_F(LeagueWinTest, TheFundsAndTheActivityKeepTheirThousandsApart) {
  openAs(LeaguePost::Member);
  receive(recv_ref_guild_info{.user_guild_info = makeRef(proto_user_guild_info{
                                  .now_league_money = 84'200,
                                  .max_league_money = 150'000,
                                  .need_active = 20'000,
                                  .now_active = 8'900,
                              })});
  EXPECT_EQ(textAt("LeagueWin/AnchorLeft/mainInfoBox/infoList/infoBox2/moneyLab"), "84,200/150,000");
  EXPECT_EQ(textAt("LeagueWin/AnchorLeft/mainInfoBox/expLab"), "8,900/20,000");
  // The shop shows the present funds alone, without the limit that the main box puts behind the
  // slash.
  EXPECT_EQ(textAt("LeagueWin/shopBox/nowLeagueMoney"), "84,200");
}

// A member's honour and civilization are written as the guild's own figures above them are.
TEST_F(LeagueWinTest, AMemberRowKeepsItsThousandsApart) {
  openAs(LeaguePost::Member);
  // Set before the tap, because the rows take their figures from this record when the member box
  // opens.
  myLeague().member_list[1]->week_honor = 12'500;
  myLeague().member_list[1]->civilization_num = 10'900;
  tap("LeagueWin/AnchorRight/funList/memberBt");
  frames(4);
  EXPECT_EQ(rowPart(kOther, "weekHonorNumLab").get<Label>()->text(), "12,500");
  EXPECT_EQ(rowPart(kOther, "civilizationNumLab").get<Label>()->text(), "10,900");
}

// The shop's prices and costs, the player's honour, a donation told in the log and the honours of the appointing box
// are written with their thousands apart, as the guild's funds are; a donor's name of digits alone stays as typed.
TEST_F(LeagueWinTest, TheShopTheLogAndTheAppointingBoxKeepTheirThousandsApart) {
  // 12,000 of honour is less than the price of 20,000, so the cost of one piece is wrapped in the
  // colour tag [760404] further down.
  Common::userVo->guild_honor = 12'000;
  openAs(LeaguePost::Cabinet);
  tap("LeagueWin/AnchorRight/funList/shopBt");
  receive(recv_get_exchange_list{
      .shop_list = {
          makeRef(proto_shop_info{.goods_info = makeRef(proto_goods_info{.goods_id = 18, .goods_sort_id = 2, .num = 1}),
                                  .num = 3,
                                  .id = 7,
                                  .price_goods_sort = 18,
                                  .price = 20'000})}});
  frames(2);
  const std::string row = "LeagueWin/shopBox/shopListBox/shopGridBox/shopList/ItemLeagueWinShopList";
  EXPECT_EQ(textAt("LeagueWin/shopBox/nowLeagueHonor"), "12,000");
  EXPECT_EQ(textAt(row + "/exchangeBt/costLeagueHonor"), "20,000");
  tap(row + "/exchangeBt");
  EXPECT_EQ(textAt(kCost), "[760404]20,000[-]");
  // 45,000 covers the next cost: the add button goes from 1 to 2, and 2 x 20,000 gives 40,000, now
  // without a colour tag.
  Common::userVo->guild_honor = 45'000;
  input(kAmount).setText("1");
  tap("LeagueWin/shopBox/buyInfoBox/addBt");
  EXPECT_EQ(textAt(kCost), "40,000");
  tap("LeagueWin/shopBox/buyInfoBox/closeBt");
  tap("LeagueWin/shopBox/closeBt");

  // Only the second parameter is an amount. The first is the donor's name, which grouping would
  // turn from 20250 into 20,250.
  myLeague().log_list = {makeRef(
      proto_guild_log_info{.time = 1'700'000'000, .key_id = text::LogDonated, .parameter_list = {"20250", "10000"}})};
  tap("LeagueWin/AnchorLeft/mainInfoBox/miniFunList/recordBt");
  EXPECT_NE(textAt("LeagueWin/recordBox/noteCutBox/noteCutGridListBox/noteInfo")
                .find("20250 donated 10,000 credits to the guild."),
            std::string::npos);
  tap("LeagueWin/recordBox/closeBt");

  myLeague().member_list[1]->week_honor = 12'500;
  myLeague().member_list[1]->guild_honor = 250'000;
  tap("LeagueWin/AnchorRight/funList/memberBt");
  frames(4);
  tap(rowPart(kOther, "funBt"));
  tap(rowPart(kOther, "funList/jobSetBt"));
  EXPECT_EQ(textAt("LeagueWin/memberBox/jobSetBox/weekHonorNumLab"), "Honour this week: 12,500");
  EXPECT_EQ(textAt("LeagueWin/memberBox/jobSetBox/allHonorNumLab"), "Total honour: 250,000");
}

// The civilization figure is written as the funds beside it are, until it nears its cap, and so again after.
TEST_F(LeagueWinTest, TheCivilizationFigureTakesTheFundsColourUntilItNearsItsCap) {
  openAs(LeaguePost::Member);
  const std::string box = "LeagueWin/AnchorLeft/mainInfoBox/infoList/";
  // Read from the label on the screen and not from a constant, so the civilization figure is held
  // to whatever colour the funds have.
  const Color funds = at<Label>(box + "infoBox2/moneyLab")->color;
  struct Case {
    int now;
    Color color;
  };
  // The warning begins above 95 of 100: 95 still has the funds' colour, 96 is yellow and the full
  // 100 is red. With 95 in the last place, the colour also has to come back from red.
  for (const Case shown :
       {Case{50, funds}, Case{96, ColorType::YellowColor}, Case{100, ColorType::RedColor}, Case{95, funds}}) {
    // The push does not carry these two figures; it only makes the window draw again from its
    // record.
    myLeague().now_civilization_num = shown.now;
    myLeague().max_civilization_num = 100;
    fundsPush();
    EXPECT_EQ(textAt(box + "infoBox4/civilizationNumLab"), concat(shown.now, "/100"));
    EXPECT_EQ(at<Label>(box + "infoBox4/civilizationNumLab")->color, shown.color) << shown.now;
  }
  // If the funds' colour were NoColor, a label that was never coloured could pass the comparisons
  // above.
  EXPECT_NE(funds, ColorType::NoColor);
}

TEST_F(LeagueWinTest, AReplyWithoutTheGuildsRecordLeavesTheWindowAsItWas) {
  // openAs would deliver a full record, so the window is opened by hand here. The guild id is
  // still set, which leaves the reply's record as the one thing that is lacking.
  Common::userVo->short_guild_info->guild_id = 5;
  open<LeagueWin>();
  takeSent<send_get_guild_info>();
  // The reply's record is null, so the window must neither store it nor count itself as loaded.
  receive(recv_get_guild_info{});
  wait(0.5);
  EXPECT_FALSE(at<LeagueWin>("LeagueWin")->myLeagueInfoVo);
  EXPECT_FALSE(at<LeagueWin>("LeagueWin")->isLoadOver);
  // Once shown, a guild stays until a record comes in its place.
  openAs(LeaguePost::Member);
  receive(recv_get_guild_info{});
  EXPECT_EQ(myLeague().lv, 6);
  EXPECT_EQ(textAt(kNotice), "Old notice");
}

// The guild's planets: entries that the list holds absent are left out, as are planets of another guild.
TEST_F(LeagueWinTest, ThePlanetListLeavesOutWhatItHoldsAbsent) {
  openAs(LeaguePost::Member);
  const auto planet = [](int id, std::int64_t guildId) {
    auto record = makeRef(proto_planet_info{.id = id});
    record->short_guild_info = makeRef(proto_short_guild_info{.guild_id = guildId});
    return record;
  };
  // Guild 5 is the player's own, as openAs sets it, so of these three entries planet 101 alone
  // becomes a row.
  receive(recv_get_guild_planet_list{.planet_list = {nullptr, planet(101, 5), planet(102, kOther)}});
  const auto rows = rowsOf<ItemLeagueWinManorList>(*at("LeagueWin/manorBox/manorListBox/manorListGridBox/manorList"));
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows.front()->dataVo->id, 101);
  EXPECT_FALSE(isShown("LeagueWin/manorBox/noTipsLab"));
}

TEST_F(LeagueWinTest, ASavedNoticeOutlivesTheNextRefreshAndAnOpenEditorKeepsItsText) {
  openAs(LeaguePost::Cabinet);
  tap(kNoteBt);
  input(kNoticeInput).setText("Rally at dawn");
  tap("LeagueWin/editNoteBox/saveBt");
  const auto sent = takeSent<send_update_guild_info>();
  // The request carries both texts, so the note that was not edited has to go along as it stands
  // in the record.
  EXPECT_EQ(sent->info, "Rally at dawn");
  EXPECT_EQ(sent->info_Des, "Old note");

  // This push brings no notice and no answer to the save has been delivered, so the new text can
  // only be what the window itself kept on saving.
  fundsPush();
  EXPECT_EQ(textAt(kNotice), "Rally at dawn");
  EXPECT_EQ(input(kNoticeInput).text(), "Rally at dawn");

  // A refresh while the player types leaves the text alone, and the next condition tap sends it.
  tap(kNoteBt);
  input(kNoticeInput).setText("Rally at dusk");
  fundsPush();
  EXPECT_EQ(input(kNoticeInput).text(), "Rally at dusk");
  tap("LeagueWin/editNoteBox/closeBt");
  tap("LeagueWin/AnchorLeft/mainInfoBox/miniFunList/applyBt");
  tap("LeagueWin/memberApplyListBox/recruitInfoBox/anybodyBt");
  const auto condition = takeSent<send_update_guild_info>();
  // The record began with condition 1; the tap on anybodyBt makes it 0.
  EXPECT_EQ(condition->condition, 0);
  EXPECT_EQ(condition->info, "Rally at dusk");
}

TEST_F(LeagueWinTest, SavingWithoutThePowerSendsNothingButClosesTheEditor) {
  openAs(LeaguePost::Assistant);
  EXPECT_FALSE(isShown(kNoteBt));
  // Without the power there is no button that opens the editor, so the test shows it by hand to
  // reach the save button.
  at("LeagueWin/editNoteBox")->setActive(true);
  tap("LeagueWin/editNoteBox/saveBt");
  EXPECT_FALSE(takeSent<send_update_guild_info>());
  EXPECT_FALSE(isShown("LeagueWin/editNoteBox"));
}

TEST_F(LeagueWinTest, APushedPostHoldsOverTheRecordsOldOne) {
  openAs(LeaguePost::Cabinet);
  EXPECT_TRUE(isShown(kNoteBt));

  // Demoted by the guild push: the next refresh keeps the new post.
  receive(recv_ref_proto_short_guild_info{.short_guild_info = Common::userVo->short_guild_info,
                                          .guild_post = LeaguePost::Member});
  // The window's record came with the Cabinet post in now_post; drawing again must not copy that
  // old post over the pushed one.
  fundsPush();
  EXPECT_EQ(Common::userVo->guild_post, LeaguePost::Member);
  EXPECT_FALSE(isShown(kNoteBt));

  // Promoted by the member push, with the member box closed.
  receive(recv_ref_guild_member_list{.member_list = {member(Common::userId, LeaguePost::Head)}});
  fundsPush();
  EXPECT_EQ(Common::userVo->guild_post, LeaguePost::Head);
  EXPECT_TRUE(isShown("LeagueWin/AnchorLeft/mainInfoBox/renameBt"));
}

TEST_F(LeagueWinTest, AMemberRowOffersWhatThePostAllows) {
  struct Case {
    int post;
    bool appoint, remove;
  };
  for (const Case& each : {Case{LeaguePost::Member, false, false}, Case{LeaguePost::Cabinet, true, true},
                           Case{LeaguePost::Assistant, false, false}, Case{LeaguePost::Head, true, true}}) {
    openAs(each.post);
    tap("LeagueWin/AnchorRight/funList/memberBt");
    frames(4);
    ASSERT_EQ(at(kMembers)->children().size(), 2U);
    // No tap has opened the row's menu here, so the buttons' own active flags are read, which tell
    // what the menu would offer.
    EXPECT_EQ(rowPart(kOther, "funList/jobSetBt").active(), each.appoint) << each.post;
    EXPECT_EQ(rowPart(kOther, "funList/leaveBt").active(), each.remove) << each.post;
    // On his own row the player can leave whatever his post is, and he is not offered to appoint
    // himself.
    EXPECT_TRUE(rowPart(Common::userId, "funList/leaveBt").active()) << each.post;
    EXPECT_FALSE(rowPart(Common::userId, "funList/jobSetBt").active()) << each.post;
    // Removes the window, so that the next case builds a new one for its own post and does not
    // meet rows drawn for the last.
    at("LeagueWin")->destroy();
    frames();
  }
}

// The time that a member has been away goes on with the game clock while the list stays open, in its grey, for those
// who may remove him; once he is back online it no longer moves. Without that power the row only says he is away.
TEST_F(LeagueWinTest, AMembersTimeOfflineGoesOnWhileTheListIsOpen) {
  // Looks the label up at each call, so the check also holds if a push has built the rows anew in
  // the meantime.
  const auto state = [this] { return rowPart(kOther, "stateLab").get<Label>(); };
  openAs(LeaguePost::Head);
  // login_time is a length of time in seconds and not a moment: 7200 makes 2 hours. Moving the
  // clock on by 3600 makes 3, and the wait gives the row time to draw it.
  myLeague().member_list[1]->login_time = 7200;
  tap("LeagueWin/AnchorRight/funList/memberBt");
  frames(4);
  EXPECT_EQ(state()->text(), "[AEAEAE]2 h ago[-]");
  Common::userVo->system_time += 3600;
  wait(1.5);
  EXPECT_EQ(state()->text(), "[AEAEAE]3 h ago[-]");

  auto back = member(kOther, LeaguePost::Member);
  back->is_online = true;
  receive(recv_ref_guild_member_list{.member_list = {member(Common::userId, LeaguePost::Head), back}});
  frames(2);
  // If the row still counted, this further hour would replace the word with a new time.
  Common::userVo->system_time += 3600;
  wait(1.5);
  EXPECT_EQ(state()->plainText(), "Online");
  at("LeagueWin")->destroy();
  frames();

  openAs(LeaguePost::Member);
  myLeague().member_list[1]->login_time = 7200;
  tap("LeagueWin/AnchorRight/funList/memberBt");
  frames(4);
  EXPECT_EQ(state()->text(), "[AEAEAE]Offline[-]");
}

TEST_F(LeagueWinTest, ADemotionWithTheAppointingBoxOpenRefusesTheNextPress) {
  openAs(LeaguePost::Cabinet);
  tap("LeagueWin/AnchorRight/funList/memberBt");
  frames(4);
  tap(rowPart(kOther, "funBt"));
  tap(rowPart(kOther, "funList/jobSetBt"));
  tap("LeagueWin/memberBox/jobSetBox/jobChooseBox/setBt_5");
  EXPECT_TRUE(isShown("LeagueWin/memberBox/jobSetBox/confirmBt"));
  // The appointing box stays open with a post already chosen, so the power has to be checked again
  // at the press: neither a question nor a request may follow.
  receive(recv_ref_guild_member_list{.member_list = {member(Common::userId, LeaguePost::Member)}});
  tap("LeagueWin/memberBox/jobSetBox/confirmBt");
  EXPECT_EQ(question(), "");
  EXPECT_FALSE(takeSent<send_update_guild_post>());
}

TEST_F(LeagueWinTest, ADemotionTakesAwayWhatTheRowsAlreadyShownOffered) {
  openAs(LeaguePost::Cabinet);
  tap("LeagueWin/AnchorLeft/mainInfoBox/miniFunList/applyBt");
  takeSent<send_get_user_guild_app_list>();
  receive(recv_get_user_guild_app_list{
      .app_list = {nullptr,
                   makeRef(proto_guild_app_info{.short_user_name = makeRef<proto_short_user_name>(), .id = 77})}});
  // These rows are kept in hand after their box is closed, so the push at the end can be seen to
  // reach the buttons of a closed box too.
  const auto application =
      rowsOf<ItemLeagueWinMemberApplyList>(*at("LeagueWin/memberApplyListBox/applyBox/memberApplyBox/"
                                               "memberApplyGridListBox/memberApplyList"));
  ASSERT_EQ(application.size(), 1);
  EXPECT_TRUE(application[0]->get("agreeBt")->active());
  tap("LeagueWin/memberApplyListBox/closeBt");
  tap("LeagueWin/AnchorRight/funList/memberBt");
  frames(4);
  tap(rowPart(kOther, "funBt"));
  EXPECT_TRUE(rowPart(kOther, "funList/leaveBt").active());

  receive(recv_ref_guild_member_list{.member_list = {member(Common::userId, LeaguePost::Member)}});
  EXPECT_FALSE(rowPart(kOther, "funList/leaveBt").active());
  EXPECT_FALSE(rowPart(kOther, "funList/jobSetBt").active());
  EXPECT_FALSE(application[0]->get("agreeBt")->active());
  EXPECT_FALSE(application[0]->get("refuseBt")->active());
}

// A member push leaves out the members it holds absent and takes the rest: the player's new post and the rows.
TEST_F(LeagueWinTest, AMemberPushLeavesOutWhatItHoldsAbsent) {
  openAs(LeaguePost::Cabinet);
  tap("LeagueWin/AnchorRight/funList/memberBt");
  frames(4);
  // The push names the player alone, yet two rows remain below: it updates the members that it
  // names and does not replace the whole list.
  receive(recv_ref_guild_member_list{.member_list = {nullptr, member(Common::userId, LeaguePost::Member)}});
  EXPECT_EQ(Common::userVo->guild_post, LeaguePost::Member);
  EXPECT_FALSE(rowPart(kOther, "funList/leaveBt").active());
  EXPECT_EQ(at(kMembers)->children().size(), 2U);
}

}  // namespace
TEST_F(LeagueWinTest, AShopAmountIsSentOnlyFromOneToTheStockAndItsCostDoesNotOverflow) {
  Common::userVo->guild_honor = 1000;
  openAs(LeaguePost::Member);
  tap("LeagueWin/AnchorRight/funList/shopBt");
  // The stock of 40,000 lies above 32,767, the most that a signed 16-bit number holds, so it is
  // the request's limit and not the stock that stops the steps. At 2,000,000,000 apiece, two
  // pieces already cost more than a signed 32-bit number can hold.
  auto entry =
      makeRef(proto_shop_info{.goods_info = makeRef(proto_goods_info{.goods_id = 18, .goods_sort_id = 2, .num = 1}),
                              .num = 40000,
                              .id = 7,
                              .price_goods_sort = 18,
                              .price = 2000000000});
  receive(recv_get_exchange_list{.shop_list = {entry}});
  frames(2);
  tap("LeagueWin/shopBox/shopListBox/shopGridBox/shopList/ItemLeagueWinShopList/exchangeBt");
  EXPECT_EQ(input(kAmount).text(), "1");
  EXPECT_EQ(textAt(kCost), "[760404]2,000,000,000[-]");

  // The steps stop at what one request carries, and the cost is counted in full.
  input(kAmount).setText("40000");
  tap("LeagueWin/shopBox/buyInfoBox/addBt");
  EXPECT_EQ(input(kAmount).text(), "32767");
  // 32,767 x 2,000,000,000 = 65,534,000,000,000, which needs a 64-bit product. The colour tag
  // stays, as the player has only 1,000 of honour.
  EXPECT_EQ(textAt(kCost), "[760404]65,534,000,000,000[-]");
  // From a typed 0 the reduce button does not go below zero but comes to 1, the least that can be
  // bought.
  input(kAmount).setText("0");
  tap("LeagueWin/shopBox/buyInfoBox/reduceBt");
  EXPECT_EQ(input(kAmount).text(), "1");

  // Typed amounts out of range are refused; one within it is paid for first.
  for (const char* typed : {"0", "", "40000", "99999999999"}) {
    // In turn: zero, no text at all, a number above 32,767 and one too large for 32 bits.
    input(kAmount).setText(typed);
    tap("LeagueWin/shopBox/buyInfoBox/buyMoneyBt");
    EXPECT_FALSE(takeSent<send_guild_exchange_goods>()) << typed;
  }
  // At 400 apiece two pieces cost 800, which the 1,000 of honour covers. The box is closed and
  // opened again further down, so that it starts from the new price.
  entry->price = 400;
  receive(recv_guild_exchange_goods{.shop_info = entry});
  frames(2);
  tap("LeagueWin/shopBox/buyInfoBox/closeBt");
  tap("LeagueWin/shopBox/shopListBox/shopGridBox/shopList/ItemLeagueWinShopList/exchangeBt");
  input(kAmount).setText("2");
  tap("LeagueWin/shopBox/buyInfoBox/buyMoneyBt");
  const auto sent = takeSent<send_guild_exchange_goods>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->num, 2);
}

// The shop's entries, the donation's goods and the log leave out what their lists hold absent, the shop also an
// entry without its goods, and show the rest.
TEST_F(LeagueWinTest, TheShopDonationAndLogLeaveOutWhatTheirListsHoldAbsent) {
  openAs(LeaguePost::Member);
  tap("LeagueWin/AnchorRight/funList/shopBt");
  const auto entry =
      makeRef(proto_shop_info{.goods_info = makeRef(proto_goods_info{.goods_id = 18, .goods_sort_id = 2, .num = 1}),
                              .num = 3,
                              .id = 7,
                              .price_goods_sort = 18,
                              .price = 20});
  // Has an id and a price like any other entry, but its goods_info stays null, which alone must
  // keep it out of the rows.
  const auto withoutGoods = makeRef(proto_shop_info{.num = 2, .id = 8, .price_goods_sort = 18, .price = 30});
  receive(recv_get_exchange_list{.shop_list = {nullptr, withoutGoods, entry}});
  const auto rows = rowsOf<ItemLeagueWinShopList>(*at("LeagueWin/shopBox/shopListBox/shopGridBox/shopList"));
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0]->dataVo->id, 7);
  // A purchase's answer without the entry's goods leaves the row as it was; one with them redraws it.
  receive(recv_guild_exchange_goods{.shop_info = makeRef(proto_shop_info{.num = 1, .id = 7, .price = 25})});
  EXPECT_EQ(rows[0]->dataVo->price, 20);
  // A copy, so that the entry given to the list keeps its price of 20 and the 25 can reach the row
  // through the answer alone.
  auto bought = makeRef(*entry);
  bought->price = 25;
  receive(recv_guild_exchange_goods{.shop_info = bought});
  EXPECT_EQ(rows[0]->dataVo->price, 25);
  tap("LeagueWin/shopBox/closeBt");

  myLeague().donate_goods_list = {nullptr, makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 4, .num = 500})};
  tap("LeagueWin/AnchorRight/funList/donateBt");
  const auto donated = rowsOf<ItemGoods>(*at("LeagueWin/giveLeagueMoneyBox/goodsList"));
  ASSERT_EQ(donated.size(), 1);
  EXPECT_EQ(donated[0]->goodsVo->num, 500);
  tap("LeagueWin/giveLeagueMoneyBox/closeBt");

  // The log already held has an absent entry and the push brings another, so both ways into the
  // log are covered before the box draws its text.
  myLeague().log_list = {nullptr};
  receive(recv_ref_guild_log_list{
      .log_list = {nullptr, makeRef(proto_guild_log_info{.time = 1700000000, .key_id = text::NoDonationsLeft})}});
  tap("LeagueWin/AnchorLeft/mainInfoBox/miniFunList/recordBt");
  // In UTC this time falls at 22:13:20 on the day before, so the day expected here needs a local
  // clock at least 1 h 46 min 40 s ahead of UTC.
  EXPECT_NE(textAt("LeagueWin/recordBox/noteCutBox/noteCutGridListBox/noteInfo").find("2023-11-15"), std::string::npos);
}

TEST_F(LeagueWinTest, AGuildEffectIsNotBoughtOnceThePostHasLostTheShopPower) {
  openAs(LeaguePost::Cabinet);
  // The funds cover the price of 30,000, so a refusal cannot come from a lack of money.
  myLeague().now_league_money = 90000;
  tap("LeagueWin/AnchorRight/funList/shopBt");
  const auto effect =
      makeRef(proto_shop_info{.goods_info = makeRef(proto_goods_info{.goods_id = 5, .goods_sort_id = 20}),
                              .num = 1,
                              .id = 3,
                              .price_goods_sort = 15,
                              .price = 30000});
  receive(recv_get_exchange_list{.shop_list = {effect}});
  frames(2);
  tap("LeagueWin/shopBox/shopListBox/shopGridBox/shopList/ItemLeagueWinShopList/buyBt");
  // The demotion arrives after the buying box has opened, so the last button has to check the post
  // again. The tip then names the posts that do have the power.
  receive(recv_ref_proto_short_guild_info{.short_guild_info = Common::userVo->short_guild_info,
                                          .guild_post = LeaguePost::Member});
  tap("LeagueWin/shopBox/buyInfoBox/buyMoneyBt");
  EXPECT_FALSE(takeSent<send_guild_buy_shop>());
  EXPECT_EQ(tip(), Inter(text::PostLacksPower, "Deputy, Leader, Steward"));
}

TEST_F(LeagueWinTest, AMembersNameInAQuestionReadsAsTyped) {
  openAs(LeaguePost::Cabinet);
  // The name is typed in the form of the labels' own colour tags. Taken as markup, it would show
  // as a coloured Red without its brackets.
  myLeague().member_list[1]->short_user_name->stored_user_name = "[FF2525]Red[-]";
  myLeague().member_list[1]->short_user_name->stored_user_nickname = "[FF2525]Red[-]";
  myLeague().member_list[1]->short_user_name->is_no_key = true;
  tap("LeagueWin/AnchorRight/funList/memberBt");
  frames(4);
  tap(rowPart(kOther, "funBt"));
  tap(rowPart(kOther, "funList/leaveBt"));
  const auto labels = at("ConfirmWin")->componentsBelow<Label>();
  // plainText drops the tags that a label takes as markup, so finding the brackets in it shows
  // that they were kept as text. One such label anywhere in the question's window is enough.
  const bool readsAsTyped = std::ranges::any_of(
      labels, [](const auto& label) { return label->plainText().find("[FF2525]Red[-]") != std::string::npos; });
  EXPECT_TRUE(readsAsTyped) << question();
}

}  // namespace pelundo
