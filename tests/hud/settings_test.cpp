/*
 * Tests the settings window, where a visitor links an account, and the support window with its
 * questions. SettingsTest opens the settings on top of the HUD as a visitor with a saved entry,
 * and its tests fill in the account box and take the requests that the client sent. The tests play
 * the server themselves: receive() brings in a message, and answerWeb() sets the reply to a web
 * request before it is made. What a link changes is then read from Common and SavedAccounts.
 */
#include "texts/hud/settings.h"
#include "app/contracts/login.h"
#include "app/prefs_name.h"
#include "app/saved_accounts.h"
#include "app/state/build.h"
#include "app/state/login.h"
#include "config/language.h"
#include "config/word_filter.h"
#include "hud/dialogs/support_win.h"
#include "hud/hud_test.h"
#include "hud/settings/change_user_head_win.h"
#include "hud/settings/operation_win.h"
#include "platform/preferences.h"
#include "protocol/146_account.h"
#include "protocol/166_portrait.h"
#include "protocol/proto_user_pic_info.h"
#include "texts/app/questions.h"
#include "texts/login/login.h"
#include "ui/button.h"
#include "ui/input.h"
#include "ui/sprite.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

using testing::HasSubstr;
using testing::Not;

// A result other than zero, with which the server refuses a link. The test of the platform account
// uses the same number as a web answer.
constexpr int kAlreadyLinked = 2019;

/// A visitor in a Chinese build, with the settings window open.
struct SettingsTest : HudTest {
  void SetUp() override {
    HudTest::SetUp();
    // The build, the language and the visitor's entry are set before the window opens, because its
    // menu depends on them. The password secret12 turns up again once a phone is linked.
    Common::AppKeyId = "Pelundo_0";
    Common::PlatCode = Common::CPSCode = 1111;
    Common::languageKey = LanguageKey::cn;
    Common::isAcccount = false;
    SavedAccounts::save(SavedAccounts::visitorKey(), {"visitor1", "secret12"});
    open<OperationWin>();
  }

  // Gives null for a name that the window lacks, and the callers use the result unchecked, so the
  // name must exist.
  static Handle<Node> part(std::string_view name) { return control(name, OperationWin::Instance->node()); }
  // Both conditions count: a link has to end the visitor's state, and a refused one has to leave
  // the saved entry in place.
  static bool isVisitor() { return !Common::isAcccount && SavedAccounts::has(SavedAccounts::visitorKey()); }
  void type(std::string_view path, std::string_view text) {
    at<Input>(concat("OperationWin/accountBox/", path))->setText(text);
  }
  void tapInBox(std::string_view path) { tap(concat("OperationWin/accountBox/", path)); }

  void chooseWay(std::string_view way) {
    tap(*part("operation1"));
    tap(*part(way));
  }

  void confirm() {
    // Gives the question time to open before its button is tapped.
    wait(0.5);
    tap("ConfirmWin/confirmBt");
  }
};

TEST_F(SettingsTest, AVisitorThatNoKeyringKeepsIsToldOnceInTheGameAndOfferedTheAccountBox) {
  // The set-up has opened the settings already. They are closed first, so that the account box
  // seen later can only come from the confirmed question.
  Windows::close(WinName::OperationWin);
  wait(0.5);
  Common::isVisitorUnkept = true;
  hud().node().destroy();
  open<SysWin>();
  EXPECT_THAT(question(), HasSubstr(Inter(text::VisitorNotKept)));
  confirm();
  wait(0.5);
  EXPECT_TRUE(isShown("OperationWin/accountBox/bindingBox"));
  EXPECT_TRUE(isShown(
      concat("OperationWin/accountBox/bindingBox/accountListBox/accountListGridBox/accountList/", "accountMy")));

  Windows::close(WinName::OperationWin);
  wait(0.5);
  // The HUD is made a second time within the same program run, and the notice must not come back.
  hud().node().destroy();
  open<SysWin>();
  EXPECT_EQ(question(), "");
}

// Portraits and their lock states that the list holds absent are left out; the portrait in use after them is chosen.
TEST_F(SettingsTest, PortraitsThatTheListHoldsAbsentAreLeftOut) {
  player().user_pic = "10002";
  open<ChangeUserHeadWin>();
  receive(recv_get_user_pic{
      {nullptr, makeRef(proto_user_pic_info{.user_hero_pic_id = 2, .type_list = {nullptr}, .is_open_lock = true}),
       nullptr}});
  EXPECT_EQ(at("ChangeUserHeadWin/headListBox/headListGridBox/headList")->childCount(), 1);
  EXPECT_EQ(at<Sprite>("ChangeUserHeadWin/showHeadImg")->spriteName(), "10002");
}

TEST_F(SettingsTest, TheMenuFitsTheBuildAndTheAccount) {
  struct Case {
    const char* appKey;
    int platCode;
    bool isBindMail;
    bool isBindPhone;
    std::string shown;
  };
  // The text lists the active controls in the order of the loop below, each followed by a space,
  // so an empty one means that none of the ten shows.
  for (const Case& each : std::initializer_list<Case>{
           {"Pelundo_PC", 1000, false, false, ""},
           {"Pelundo_0", 1111, false, false, "operation1 operation9 operation11 accountMy accountPhone "},
           {"Pelundo_IOS", 1888, false, true, "operation9 accountMy accountPhone account3 "},
           {"Pelundo_Google_JP", 5889, true, false, "operation2 operation9 operation14 account6 "},
           {"Pelundo_Amazon", 5666, false, false, "operation2 operation9 account7 "}}) {
    // The window is made anew for each case, so that it reads the build and the account afresh.
    OperationWin::Instance->node().destroy();
    Common::AppKeyId = each.appKey;
    Common::PlatCode = each.platCode;
    Common::serverLanguage = LanguageKey::cn;
    Common::isBindMail = each.isBindMail;
    Common::isBindPhone = each.isBindPhone;
    open<OperationWin>();
    std::string shown;
    for (const auto name : {"operation1", "operation2", "operation9", "operation11", "operation14", "accountMy",
                            "accountPhone", "account3", "account6", "account7"}) {
      if (part(name)->active()) shown += concat(name, " ");
    }
    EXPECT_EQ(shown, each.shown) << each.appKey;
  }
}

TEST_F(SettingsTest, TheTypedCredentialsAreRegisteredUnchangedAndThePasswordIsNeverShown) {
  // The account loses its space and the @, and the listed word turns into *, which gives ve|ga*1.
  // The password loses only its space and keeps both the @ and the listed word. The bar must
  // survive in both, also when they are saved and read back.
  ReplaceKey::setList({"bad"}, WordRegion::International);
  chooseWay("accountMy");
  type("registeredBox/inputid", "ve|ga @bad1");
  type("registeredBox/inputpw", "bad |p@ss");
  tapInBox("registeredBox/registeredBt");
  EXPECT_THAT(question(), Not(HasSubstr("p@ss")));
  confirm();
  const auto request = takeSent<send_update_account>();
  EXPECT_EQ(request->new_acc_id, "ve|ga*1");
  EXPECT_EQ(request->new_pwd, "bad|p@ss");

  receive(recv_update_account{.new_acc_id = request->new_acc_id, .new_pwd = request->new_pwd});
  EXPECT_THAT(takeModalTip(), testing::AllOf(HasSubstr("ve|ga*1"), Not(HasSubstr("p@ss"))));
  EXPECT_EQ(SavedAccounts::previous().password, "bad|p@ss");
  EXPECT_EQ(SavedAccounts::find(PrefsName::MyRegAccount)->account, "ve|ga*1");
  EXPECT_FALSE(SavedAccounts::has(SavedAccounts::visitorKey()));
  EXPECT_FALSE(part("operation1")->active());
}

// Three entries are refused in turn: an account of five characters, an empty phone number and a
// code of five digits. The check at the end covers all three, since nothing takes a sent request
// before it.
TEST_F(SettingsTest, ShortEntriesSendNothing) {
  chooseWay("accountMy");
  type("registeredBox/inputid", "five5");
  type("registeredBox/inputpw", "long enough");
  tapInBox("registeredBox/registeredBt");
  confirm();
  EXPECT_EQ(takeTip(), Inter(text::CredentialsTooShort));

  tapInBox("registeredBox/closeBt");
  tap(*part("accountPhone"));
  tapInBox("phoneBox/registeredBt");
  EXPECT_EQ(takeTip(), Inter(text::WrongPhoneNumber));
  type("phoneBox/inputid", "13800138000");
  type("phoneBox/inputConfirmNum", "12345");
  tapInBox("phoneBox/registeredBt");
  EXPECT_EQ(takeTip(), Inter(text::WrongEntry));
  EXPECT_FALSE(takeSent<send_update_account>());
}

TEST_F(SettingsTest, ARefusalKeepsTheVisitorSoThatASecondTryCanLinkThePhone) {
  chooseWay("accountPhone");
  type("phoneBox/inputid", "13800138000");
  tapInBox("phoneBox/getConfirmNumBt");
  // The wait for another code lasts about 60 s: at 59.5 s the label still shows 1, and one second
  // later the button works again.
  wait(59.5);
  EXPECT_EQ(webRequests("send_tel_code?tel=13800138000").size(), 1U);
  EXPECT_EQ(textAt("OperationWin/accountBox/phoneBox/getConfirmNumBt/lab"), Inter(text::ResendCodeIn, 1));
  wait(1);
  EXPECT_TRUE(at<Button>("OperationWin/accountBox/phoneBox/getConfirmNumBt")->enabled());

  type("phoneBox/inputConfirmNum", "123456");
  tapInBox("phoneBox/registeredBt");
  EXPECT_EQ(takeSent<send_update_account>()->code, 123456);
  // The refusal must keep the number and the code as well as the visitor, because the second tap
  // sends them without any typing in between. The linked phone then takes over the visitor's
  // password.
  receive(recv_update_account{.result = kAlreadyLinked});
  EXPECT_TRUE(isVisitor());
  tapInBox("phoneBox/registeredBt");
  receive(recv_update_account{.tel = takeSent<send_update_account>()->tel});
  EXPECT_EQ(SavedAccounts::find(SavedAccounts::phoneKey("13800138000"))->password, "secret12");
  EXPECT_FALSE(isVisitor());
}

TEST_F(SettingsTest, APlatformAccountIsLinkedOnlyByTheAnswerZeroEvenIfTheWindowHasClosed) {
  registerFake<WinName::WaitWin>();
  Common::gamecenterUserId = "G:1";
  for (const std::string answer : {"<html>", "2019", "0"}) {
    // Checked at the start of each round, so it shows that the answer of the round before linked
    // nothing.
    EXPECT_TRUE(isVisitor());
    answerWeb("bind_sid=G%3A1", answer);
    OperationWin::Instance->bindAccountCallBack("G:1", "", 1);
    EXPECT_TRUE(Windows::isOpen(WinName::WaitWin));
    // The window goes while the request is still under way. The link must be completed all the
    // same, and WaitWin must not stay open over the game.
    if (answer == "0") OperationWin::Instance->node().destroy();
    wait(0.5);
    EXPECT_FALSE(Windows::isOpen(WinName::WaitWin));
  }
  EXPECT_FALSE(isVisitor());
  EXPECT_EQ(SavedAccounts::gameCenterId(), "G:1");
}

using SupportTest = HudTest;

TEST_F(SupportTest, AnUnreadableListIsAskedForAgainOnlyAFewTimesAndAfterAPause) {
  // The entry has nothing but an id, so the list cannot be read. One request goes out at once and
  // three more within the next minute.
  answerWeb("get_answer", R"([{"id": 1}])");
  open<SupportWin>();
  wait(1);
  EXPECT_EQ(webRequests("get_answer").size(), 1U);
  wait(60);
  EXPECT_EQ(webRequests("get_answer").size(), 4U);
}

// A question's age goes on with the game clock while the list is open.
TEST_F(SupportTest, AQuestionsAgeGoesOnWhileTheListIsOpen) {
  // The question is 3000 s old, which is 50 min. The clock then jumps by 1800 s to 4800 s, or 80
  // min, shown as whole hours; the wait gives the label time to follow.
  const auto listed = Common::userVo->system_time;
  answerWeb("get_answer", concat(R"([{"id": 1, "title": "Gems", "message": "Where?", "time": )", listed - 3000,
                                 R"(, "answer_list": []}])"));
  open<SupportWin>();
  wait(1);
  const auto age = [&] {
    return at<Node>("SupportWin/questionListBox/questionListGridBox/questionList")
        ->child(0)
        ->get<Label>("timeLab")
        ->text();
  };
  EXPECT_EQ(age(), "50 min ago");
  Common::userVo->system_time = listed + 1800;
  wait(1.5);
  EXPECT_EQ(age(), "1 h ago");
}

TEST_F(SupportTest, AQuestionIsPostedOnceAndKeptWhenItsAnswerMakesNoSense) {
  open<SupportWin>();
  EXPECT_EQ(countSent<send_back_problem>(), 1) << "also when the list could not be fetched";
  // The number is too large for 32 bits, so it is no usable answer. Ten seconds on there must
  // still be a single post, as a repeat could file the question twice, and the typed text must
  // still be there.
  answerWeb("add_problem", "99999999999");
  tap("SupportWin/addQuestionBt");
  at<Input>("SupportWin/addBox/inputTitleLab")->setText("Gems");
  at<Input>("SupportWin/addBox/inputInfoLab")->setText("Where?");
  tap("SupportWin/addBox/addQuestionBt");
  wait(10);
  EXPECT_EQ(webRequests("add_problem").size(), 1U);
  EXPECT_TRUE(isShown("SupportWin/addBox"));
  EXPECT_EQ(at<Input>("SupportWin/addBox/inputInfoLab")->text(), "Where?");
}

}  // namespace
}  // namespace pelundo
