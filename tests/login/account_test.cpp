#include <gmock/gmock.h>

#include <utility>

#include "app/constants/goods.h"
#include "app/constants/platform.h"
#include "app/contracts/login.h"
#include "app/prefs_name.h"
#include "app/saved_accounts.h"
#include "app/state/build.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "config/language.h"
#include "harness/client_test.h"
#include "login/account/id_card.h"
#include "login/account/safe_win.h"
#include "login/feature.h"
#include "login/login_records.h"
#include "login/transfer/server_transfer.h"
#include "platform/credentials.h"
#include "platform/preferences.h"
#include "protocol/148_server_transfer.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_transfer_server_info.h"
#include "protocol/proto_user_info.h"
#include "ui/button.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

TEST(IdCard, ChecksProvinceDateAndCheckCharacter) {
  EXPECT_EQ(CheckIDCard::CheckCard("11010519491231002X"), (DateTime{1949, 12, 31}));
  EXPECT_EQ(CheckIDCard::CheckCard("11010519491231002x"), (DateTime{1949, 12, 31}));
  EXPECT_EQ(CheckIDCard::CheckCard("110105491231002"), (DateTime{1949, 12, 31}));
  for (const char* number : {"110105194912310021", "110105194902300020", "990105491231002", "11010519491231002",
                             "1101051949123100-X", "110105491331002", ""}) {
    EXPECT_FALSE(CheckIDCard::CheckCard(number)) << number;
  }
}

// A name is one or more characters of the common Chinese block, to its last one; an empty text is no name.
TEST(IdCard, ANameIsOfChineseCharactersOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"张伟", true}, {"\u4E00\u9FA5", true}, {"", false}, {"张 伟", false}, {"张a", false}, {"\u9FA6", false},
  };
  for (const auto& [name, valid] : cases) EXPECT_EQ(CheckIDCard::CheckName(name), valid) << name;
}

TEST(IdCard, AgeCountsWholeCalendarYears) {
  const DateTime birth{2008, 3, 15};
  EXPECT_EQ(CheckIDCard::ageOn({2026, 3, 14, 23}, birth), 17);
  EXPECT_EQ(CheckIDCard::ageOn({2026, 3, 15}, birth), 18);
  EXPECT_FALSE(CheckIDCard::ageOn({2007, 1, 1}, birth));
}

TEST(LoginReply, NumbersMayBeTextsAndNullIsAnEmptyReply) {
  const LoginVo reply =
      LoginVo::parse(R"({"code": "1", "plat": "x", "tel": null, "user_list": [{"player_id": "9000000000"}]})");
  EXPECT_EQ(reply.code, 1);
  EXPECT_EQ(reply.plat, 0);
  EXPECT_EQ(reply.user_list.front()->player_id, 9000000000);
  EXPECT_EQ(LoginVo::parse("null").code, 0);
  for (const char* body : {"", "<html>", "[1]", R"({"user_list": [3]})"})
    EXPECT_THROW(LoginVo::parse(body), Failure) << body;
}

struct AccountTest : ClientTest {
  AccountTest() : ClientTest({registerLogin}) {}
};

// Servers and costs that the transfer list holds absent are left out: the one server there is listed, and the one
// cost that the player can pay lets the transfer go.
TEST_F(AccountTest, TheTransferListLeavesOutWhatItHoldsAbsent) {
  Common::userVo->game_money = 500;
  open<ServerTransferWin>();
  receive(recv_get_transfer_server_list{
      .server_list = {nullptr, makeRef(proto_transfer_server_info{.service_exp = 3, .server_id = 2})},
      .need_goods_list = {nullptr, makeRef(proto_goods_info{.goods_sort_id = GoodsSort::GameMoney, .num = 100})}});
  EXPECT_EQ(at("ServerTransferWin/serverListBox/serverListGridBox/serverList")->childCount(), 1);
  EXPECT_TRUE(at<Button>("ServerTransferWin/confirmBt")->enabled());
}

TEST_F(AccountTest, PasswordsStayOutOfThePreferencesAndOlderEntriesAreRead) {
  auto& preferences = platform::preferences();
  preferences.setString(PrefsName::MyRegAccount, "old|pass|word");
  preferences.setString(PrefsName::GameCenterAccount, "G:1");
  EXPECT_EQ(SavedAccounts::find(PrefsName::MyRegAccount)->password, "pass|word");
  EXPECT_EQ(SavedAccounts::gameCenterId(), "G:1");

  SavedAccounts::save(PrefsName::MyRegAccount, {"new", "secret"});
  SavedAccounts::saveGameCenterId("G:2");
  EXPECT_EQ(preferences.getString(PrefsName::MyRegAccount), "new");
  EXPECT_FALSE(preferences.has(PrefsName::GameCenterAccount));
  EXPECT_EQ(SavedAccounts::gameCenterId(), "G:2");

  platform::forgetSecretsInMemory();
  EXPECT_TRUE(SavedAccounts::has(PrefsName::MyRegAccount));
  EXPECT_FALSE(SavedAccounts::find(PrefsName::MyRegAccount));
}

/// At the login, with its terms accepted.
struct LoginTest : AccountTest {
  void SetUp() override {
    platform::preferences().setInt(PrefsName::IsNoTipAgreement, 1);
    boot();
  }

  void logInAs(const std::string& account, const std::string& password, int isUser) {
    answerWeb("Login/login",
              fmt::format(R"({{"code": 1, "is_user": {}, "is_limit_acc": 1, "service_list": []}})", isUser));
    tap("LoginWin/AnchorCenter/quickLoginBox/accountList/accountBt");
    const std::string box = "LoginWin/AnchorCenter/loginBox/accountBox/inputAccountBox/";
    at<Input>(box + "inputid")->setText(account);
    at<Input>(box + "inputpw")->setText(password);
    tap(box + "loginBt");
    wait(0.5);
  }
};

TEST_F(LoginTest, AVisitorWhosePasswordNoKeyringKeepsIsMarkedToBeTold) {
  logInAs("visitor1", "secret12", LoginVo::kVisitor);
  EXPECT_TRUE(Common::isVisitorUnkept);
  EXPECT_EQ(SavedAccounts::find(SavedAccounts::visitorKey())->password, "secret12");
  EXPECT_EQ(platform::preferences().getString(SavedAccounts::visitorKey()), "visitor1");
}

TEST_F(LoginTest, ANamedAccountIsNotMarked) {
  logInAs("named01", "secret12", LoginVo::kNamedAccount);
  EXPECT_FALSE(Common::isVisitorUnkept);
}

Handle<Node> findBelow(const Node& top, std::string_view name) {
  for (const Handle<Node>& child : top.children()) {
    if (child->name() == name) return child;
    if (const Handle<Node> found = findBelow(*child, name)) return found;
  }
  return nullptr;
}

// Every locked row of the region list, the next region's and the uncharted ones, has one height and one lettering.
TEST_F(LoginTest, TheLockedRegionRowsLookAlike) {
  const Node& regions = *at("LoginWin/AnchorCenter/chooseServerBox");
  const Handle<Node> next = findBelow(regions, "server1_E");
  ASSERT_TRUE(next);
  for (const char* name : {"server2", "server3"}) {
    SCOPED_TRACE(name);
    const Handle<Node> uncharted = findBelow(regions, name);
    ASSERT_TRUE(uncharted);
    EXPECT_EQ(uncharted->size(), next->size());
    const Handle<Label> label = uncharted->find<Label>("nameLab");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->style(), next->get<Label>("nameLab")->style());
    EXPECT_EQ(label->text(), "Uncharted space");
  }
}

// Each agreement box is as tall as its text and buttons, in a short language and a long one: the box of a fixed
// height left an empty band between the two, more than twice this height in Chinese.
TEST_F(AccountTest, TheAgreementLeavesNoEmptyBandAboveItsButtons) {
  constexpr float kMostGap = 32;
  for (const char* language : {"cn", "ru"}) {
    saveLanguageChoice(language);
    IncClass::setLangue();
    loadTranslations();
    templates::dropPrototypes();
    boot();
    for (const char* box : {"agreementBox", "agreementBoxCN"}) {
      const std::string path = concat("LoginWin/AnchorCenter/", box, "/chooseBox/");
      const Rect text = at(path + "infoListBox/infoListGridBox/infoLab")->screenBox();
      const Rect button = at(path + "confirmBt")->screenBox();
      EXPECT_LE(button.min.y - text.max.y, kMostGap) << language << " " << box;
    }
  }
  saveLanguageChoice(LanguageKey::en);
  IncClass::setLangue();
  loadTranslations();
  templates::dropPrototypes();
}

// The account security box is as tall as what it shows: in the recovery, and in a binding that has no hint for the
// build, the footer's button follows the code's field; a build that has a hint gives it a line between the two.
TEST_F(AccountTest, TheMailBoxLeavesNoEmptyBandAboveItsButton) {
  constexpr float kMostGap = 48;
  struct Case {
    ISafeWin::Mode mode;
    int platCode;
    const char* button;
    bool hasHint;
  };
  for (const auto [mode, platCode, button, hasHint] :
       {Case{ISafeWin::Mode::RecoverPassword, PlatCode::PC, "nextBt", false},
        Case{ISafeWin::Mode::BindMail, PlatCode::PC, "confirmBt", false},
        Case{ISafeWin::Mode::BindMail, PlatCode::OurAndriod, "confirmBt", true}}) {
    Common::PlatCode = platCode;
    auto& window = open<SafeWin>();
    window.initData(mode);
    frames();
    const Rect field = at("SafeWin/mailBox/inputConfirmNum")->screenBox();
    const Rect footer = at(concat("SafeWin/mailBox/", button))->screenBox();
    const float gap = footer.min.y - field.max.y;
    if (hasHint) {
      const Rect hint = at("SafeWin/mailBox/confirmBt/tipsLab1")->screenBox();
      EXPECT_GE(hint.min.y, field.max.y) << platCode;
      EXPECT_LE(hint.max.y, footer.min.y) << platCode;
    } else {
      EXPECT_LE(gap, kMostGap) << button;
    }
    window.closeWin();
    frames();
  }
}

TEST_F(AccountTest, MinorsPayWithinInclusiveLimits) {
  const struct {
    int age;
    float price;
    int paid;
    bool isAllowed;
  } cases[] = {{0, 1, 0, false},     {7, 1, 0, false},     {12, 50, 150, true},   {12, 50.01F, 0, false},
               {12, 10, 195, false}, {17, 100, 300, true}, {17, 100, 301, false}, {18, 648, 9000, true}};
  Common::isNeedCheckId = true;
  for (const auto& each : cases) {
    Common::userAge = each.age;
    Common::userVo->pay_all_money = each.paid;
    EXPECT_EQ(service<IAgeRules>()->checkPayIsAllow(each.price), each.isAllowed) << each.age << " " << each.price;
  }
}

}  // namespace
}  // namespace pelundo
