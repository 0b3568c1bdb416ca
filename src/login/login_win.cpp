// The login window's start, its agreement, and the ways to log in that a build offers.

#include "login/login_win.h"

#include "app/amounts.h"
#include "app/connection.h"
#include "app/contracts/battle.h"
#include "app/dialogs.h"
#include "app/main.h"
#include "app/names/hud.h"
#include "app/prefs_name.h"
#include "app/sound.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/state/web.h"
#include "app/store.h"
#include "app/tips.h"
#include "config/language.h"
#include "login/bridges/game_center_manager.h"
#include "login/bridges/sdk_class.h"
#include "login/bridges/sdk_q.h"
#include "login/regions.h"
#include "platform/browser.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "texts/app/shell.h"
#include "texts/login/login.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

using platform::preferences;

constexpr char kAgreementMark[] = "AnchorCenter/agreementChooseBox/chooseBox/chooseImg";
// These numbers are also the link texts inside the agreement and the suffixes of the labels: 1
// belongs to `titleLab1` and `infoLab1`.
constexpr int kServiceText = 1;
constexpr int kPrivacyText = 2;

// `withChannel` is true only once the terms are accepted, so the channel's own SDK is not attached
// before that.
void addPlatformFacade(bool withChannel) {
  Node& main = Main::Instance->node();
  if (withChannel && usesChannelSdk()) main.attach<SDK_Q>();
  main.attach<SdkClass>();
}

const Region& regionOfBuild() {
  if (isJapaneseBuild()) return kJapan;
  if (isKoreanBuild()) return kKorea;
  return isChineseBuild() ? kChina : kWorld;
}

}  // namespace

// Finds the boxes that the rest of the window reaches through its fields; `started` and what it
// calls rely on them.
void LoginWin::created() {
  quickLoginBox = get("AnchorCenter/quickLoginBox");
  sdkLoginBt = get("AnchorCenter/sdkLoginBt");
  loginBox = get("AnchorCenter/loginBox");
  enterGameBox = get("AnchorCenter/enterGameBox");
  chooseServerBox = get("AnchorCenter/chooseServerBox");
  registerServerSlots();
}

// The order matters: the account boxes must be found before a login can open them, and the
// agreement must be set up before `backLogin`, which looks at whether its box is showing.
void LoginWin::started() {
  after(1, [] { SoundAction::PlayMusic(isChineseBuild() ? "login2" : "login"); });
  bindButtons();
  bindServerBox();
  setUpAccountBoxes();
  setUpAgreement();
  showBuildsParts();
  IncClass::getProductList();
  loadData();

  const SavedAccount previous = SavedAccounts::previous();
  // A previous account that passes the check goes straight to the web login; otherwise the player
  // gets the ways to log in.
  if (IncClass::checkAutoLogin(previous.account, previous.password)) {
    onLogin(previous);
  } else {
    backLogin();
  }

  Common::redTipList.clear();
  if (WindowBase* battle = Windows::find(WinName::Battle)) battle->node().destroy();
  showVersion(Common::Ver);
}

void LoginWin::bindButtons() {
  onTap(sdkLoginBt, [this] { showLoginBox(); });
  // `backLogin` does not touch `loginBox`, so the box is hidden here first.
  onTap("AnchorCenter/loginBox/closeBt", [this] {
    loginBox->setActive(false);
    backLogin();
  });
  onTap("AnchorCenter/enterGameBox/enterGameBt", [this] { showChooseServerBox(); });
  // Signs out of the platform where one is used, then forgets the previous account; if that were
  // kept, the next start could log it in again by itself.
  onTap("AnchorCenter/enterGameBox/backLoginBt", [this] {
    if (logsInThroughPlatform()) SdkClass::loginOut();
    backLoginInput(true);
  });

  Node& ways = quickLoginBox->get("accountList");
  onClick(ways.get("guestBt"), [this] { randomAccAndPwd(); });
  onTap(ways.get("gamecenterBt"), [this] { gamecenterRegLogin(); });
  // Either logs in with the previous account or opens the login box; the quick choices go away in
  // both cases.
  onTap(ways.get("accountBt"), [this] {
    loginWithSavedAccount();
    quickLoginBox->setActive(false);
  });
  // All these store buttons start the same platform login; `showQuickLoginButtons` decides which
  // of them are seen.
  for (const char* store : {"facebookBt", "googleBt", "amazonBt", "huaweiBt", "vivoBt"}) {
    onTap(ways.get(store), [this] { interSDKLogin(); });
  }

  onTap("AnchorTopLeft/noteBt", [] { openWindow<INoticeWin>([](INoticeWin& notices) { notices.isNoCheck = true; }); });
  onTap("AnchorTopLeft/checkIdBt",
        [] { openWindow<ICheckIdWin>([](ICheckIdWin& check) { check.isAllowClose = true; }); });
  onTap("AnchorTopLeft/languageChangeBt", [] { openWindow(WinName::LanguageChangeWin); });
  onTap("AnchorTopLeft/problemBt", [] {
    platform::openUrl(
        Common::AddProblemHttpUrl.url(Common::languageKey, Common::Ver, Common::ChanelId, Common::PlatCode));
  });
  onTap("AnchorBottomRight/ageTipsBt", [this] { setActive("AnchorCenter/ageTipsBox", true); });
  onTap("AnchorCenter/ageTipsBox/closeBt", [this] { setActive("AnchorCenter/ageTipsBox", false); });
}

// Acceptance is kept in the preferences as 1. Until then one of the two boxes shows, the Chinese
// or the general one, though both get their handlers.
void LoginWin::setUpAgreement() {
  const bool isAccepted = preferences().getInt(PrefsName::IsNoTipAgreement) == 1;
  setActive("AnchorCenter/agreementBox", !isAccepted && !isChineseBuild());
  setActive("AnchorCenter/agreementBoxCN", !isAccepted && isChineseBuild());
  for (const char* box : {"AnchorCenter/agreementBox/chooseBox", "AnchorCenter/agreementBoxCN/chooseBox"}) {
    onClick(get(box)->get("cancelBt"), IncClass::exitGame);
    onTap(get(box)->get("confirmBt"), [this] { hideAgreementBox(); });
    const Handle<Label> links = get(box)->get<Label>("infoListBox/infoListGridBox/infoLab");
    onClick(links->node(), [this, links] {
      const std::string link = links->linkUnderPointer();
      // A click beside a link, or on any other link, ends here without a sound, so `parseInt`
      // below only ever meets "1" or "2".
      if (link != toText(kServiceText) && link != toText(kPrivacyText)) return;
      playButtonSound();
      showAgreementText(parseInt(link));
    });
  }

  // The row with the tick exists for Chinese builds alone, and `showLoginBox` asks for the tick
  // only while the row is active. Outside tests it starts unticked.
  Node& row = get("AnchorCenter/agreementChooseBox");
  row.setActive(isChineseBuild());
  setOn(kAgreementMark, Common::IsTest);
  onClick(row.get("chooseBox"), [this] { setOn(kAgreementMark, !isAgreementTicked()); });
  onTap(row.get("serviceBt"), [this] { showAgreementText(kServiceText); });
  onTap(row.get("privacyBt"), [this] { showAgreementText(kPrivacyText); });
  onTap("AnchorCenter/agreementInfoBox/closeBt", [this] { setActive("AnchorCenter/agreementInfoBox", false); });

  // With accepted terms everything is attached now. A Chinese build without them gets `SdkClass`
  // but no channel SDK, and other builds get nothing until `hideAgreementBox`.
  if (isAccepted || isChineseBuild()) addPlatformFacade(isAccepted);
}

// The boxes must be hidden before `backLogin`, which checks them again and would otherwise hold
// the ways back once more. If a login has begun meanwhile, `waysWaitForAgreement` is false and the
// buttons stay away.
void LoginWin::hideAgreementBox() {
  setActive("AnchorCenter/agreementBox", false);
  setActive("AnchorCenter/agreementBoxCN", false);
  preferences().setInt(PrefsName::IsNoTipAgreement, 1);
  addPlatformFacade(true);
  if (waysWaitForAgreement) backLogin();
}

bool LoginWin::isAgreementShown() const {
  return get("AnchorCenter/agreementBox")->active() || get("AnchorCenter/agreementBoxCN")->active();
}

// Shows one title and one text of each pair: for 2, `titleLab2` and `infoLab2` go on and those of
// 1 go off. The view is shared by both texts, so it returns to the start in case the last one was
// left scrolled down.
void LoginWin::showAgreementText(int number) {
  Node& box = get("AnchorCenter/agreementInfoBox");
  const Handle<ScrollView> view = box.get<ScrollView>("infoListBox/infoListGridBox");
  box.setActive(true);
  for (const int each : {kServiceText, kPrivacyText}) {
    box.get(concat("titleLab", each))->setActive(each == number);
    view->setActive(concat("infoLab", each), each == number);
  }
  view->scrollToStart();
}

bool LoginWin::isAgreementTicked() const { return isOn(kAgreementMark); }

void LoginWin::showBuildsParts() {
  setActive("AnchorTopLeft/problemBt", Common::PlatCode != PlatCode::SDK_Quick);
  setActive("AnchorTopLeft/languageChangeBt", isOverseasBuild() || Common::IsTest);
  setActive("AnchorBottom/healthTips", isChineseBuild());
  setActive("AnchorBottomRight/ageTipsBt", isChineseBuild());
  setActive("AnchorRight/krAgeTips", isKoreanBuild());
  // All regions are hidden first, so that only the build's own remains. The Russian buttons come
  // on top of it, in an international build whose user country matches that region's language.
  hideRegions();
  showRegion(regionOfBuild());
  showRegionButtons(kRussia, isInternationalBuild() && Common::userCountry == kRussia.language);
  showQuickLoginButtons();
}

// Picks the buttons by platform code. A Google Play code, for example, gets `googleBt` and, unless
// it is also Huawei or Vivo, `accountBt`. Huawei and Vivo get their own button without
// `accountBt`, and `Huawei_CN` does not count as Huawei here.
void LoginWin::showQuickLoginButtons() {
  using namespace PlatCode;
  const int code = Common::PlatCode;
  const bool isHuawei = HuaweiList.contains(code) && code != Huawei_CN;
  const bool hasOwnAccounts =
      isDesktopBuild() || code == OurAndriod || AppStoreList.contains(code) || GooglePlayList.contains(code);
  const std::pair<const char*, bool> buttons[] = {
      {"googleBt", GooglePlayList.contains(code) || SamsungList.contains(code)},
      {"amazonBt", AmazonList.contains(code)},
      {"gamecenterBt", AppStoreList.contains(code)},
      {"huaweiBt", isHuawei},
      {"vivoBt", code == Vivo},
      {"accountBt", hasOwnAccounts && !isHuawei && code != Vivo}};
  for (const auto& [name, isShown] : buttons) quickLoginBox->get("accountList")->get(name)->setActive(isShown);
}

void LoginWin::backLogin() {
  enterGameBox->setActive(false);
  chooseServerBox->setActive(false);
  // The ways in come once the terms are accepted: beneath the terms' shade a button would show through, and peek out
  // below the box where its text is short.
  waysWaitForAgreement = isAgreementShown();
  const bool isChineseAppStore = Common::PlatCode == PlatCode::AppStoreIOS_CN;
  // The Chinese App Store build uses the quick choices in place of the single login button. An
  // overseas test build shows both.
  quickLoginBox->setActive(!waysWaitForAgreement && (isOverseasBuild() || isChineseAppStore));
  sdkLoginBt->setActive(!waysWaitForAgreement && (isChineseBuild() || Common::IsTest) && !isChineseAppStore);
}

// With `isClear` the previous account is forgotten too, so neither a restart nor the account
// button logs in with it.
void LoginWin::backLoginInput(bool isClear) {
  backLogin();
  if (isClear) SavedAccounts::forgetPrevious();
}

void LoginWin::showLoginBox() {
  if (get("AnchorCenter/agreementChooseBox")->active() && !isAgreementTicked()) {
    return IncClass::tipTextWin(text::AcceptAgreementFirst);
  }
  sdkLoginBt->setActive(false);
  if (logsInThroughPlatform()) {
    SdkClass::login();
  } else {
    loginWithSavedAccount();
  }
}

// A previous login needs both name and password to be used; with either one empty the login box
// opens instead.
void LoginWin::loginWithSavedAccount() {
  const SavedAccount previous = SavedAccounts::previous();
  if (!previous.account.empty() && !previous.password.empty()) return onLogin(previous);
  loginBox->setActive(true);
  // The phone login takes a Chinese build that is also set to Chinese; then the phone box comes
  // first, and the other two boxes offer a button to it.
  const bool offersPhone = isChineseBuild() && Common::languageKey == kChina.language;
  inputAccountBox->get("numLoginBt")->setActive(offersPhone);
  registeredBox->get("numLoginBt")->setActive(offersPhone);
  if (offersPhone) {
    showPhoneAcountBox();
  } else {
    showInputAccountBox();
  }
}

// The outcome arrives later in `SDKLogin`, which brings the buttons back when the login failed.
void LoginWin::interSDKLogin() {
  isSdkLogin = true;
  quickLoginBox->setActive(false);
  SdkClass::login();
}

// "a" logs in with a as both account and password, "a|b" with password b, and "a|b|c" also makes c
// the channel. Four or more parts are refused with an error tip, and an empty text only takes the
// wait window away.
void LoginWin::SDKLogin(const std::string& result) {
  if (result.empty()) {
    backLogin();
    return IncClass::hideWaitWin();
  }
  const List<std::string> parts = split(result, '|');
  if (parts.size() > 3) {
    backLogin();
    return IncClass::tipTextWin("systemError");
  }
  if (parts.size() == 3) {
    // The channel is set before the launch, so the download address is asked for with the new
    // channel already in place.
    Common::ChanelId = parts[2];
    launch(getUpdateDownloadUrl());
  }
  isSdkLogin = true;
  onLogin({parts[0], parts[parts.size() > 1 ? 1 : 0]});
}

// A saved id skips the Game Center sign-in. It must go into `Common::gamecenterUserId` first,
// because `gameCenterCallBack` reads it from there.
void LoginWin::gamecenterRegLogin() {
  isSdkLogin = true;
  const std::string savedId = SavedAccounts::gameCenterId();
  if (savedId.empty()) {
    IncClass::showWaitWin();
    return GameCenterManager::login();
  }
  Common::gamecenterUserId = savedId;
  gameCenterCallBack();
}

// Saves the id for the next time and uses it as both account and password.
void LoginWin::gameCenterCallBack() {
  SavedAccounts::saveGameCenterId(Common::gamecenterUserId);
  onLogin({Common::gamecenterUserId, Common::gamecenterUserId});
}

// Starts the web login for the typed, saved and platform accounts alike. It leaves `isSdkLogin`
// alone, so a caller that needs a certain value sets it beforehand. Clearing
// `waysWaitForAgreement` keeps a later acceptance of the terms from bringing the buttons back over
// the running login.
void LoginWin::onLogin(SavedAccount credentials) {
  login = std::move(credentials);
  waysWaitForAgreement = false;
  for (const Handle<Node>& way : {quickLoginBox, sdkLoginBt, loginBox}) way->setActive(false);
  IncClass::showWaitWin();
  launch(loginGetServerList());
}

void LoginWin::gotoDownload() {
  if (platform::device().kind == platform::DeviceKind::Android) {
    SdkClass::updateDonwload();
  } else {
    IncClass::gotoDownload();
  }
}

// The text must hold three numbers: hundredths of a percent, then the kilobytes done and in total.
// "4550|2048|10240" gives 45.5 percent, 2 of 10 MB, and a bar filled to 0.455.
void LoginWin::showDownloadPro(const std::string& progress) {
  const List<std::string> parts = split(progress, '|');
  const float percent = parseInt(parts[0]) / 100.0F;
  const auto megabytes = [&](int index) { return IncClass::showDecimal(parseInt(parts[index]) / 1024.0F, 2); };
  setText("AnchorCenter/downloadBox/numLab2", concat(megabytes(1), "MB/", megabytes(2), "MB"));
  setText("AnchorCenter/downloadBox/numLab1", IncClass::showPercent(percent, 2));
  setFill("AnchorCenter/downloadBox/downloadBarImg", percent / 100);
  setActive("AnchorCenter/downloadBox", true);
  sdkLoginBt->setActive(false);
}

void LoginWin::showVersion(const std::string& version) {
  setText("AnchorBottomRight/verNum", Inter(Common::IsTest ? text::TestAppVersion : text::AppVersion, version));
}

// Keeps the first two parts of the app's version and puts the downloaded one third: "1.4.0" with a
// stored 27 shows as 1.4.27. `Common::Ver` must therefore contain a dot.
void LoginWin::showUpdatedVersion() {
  const List<std::string> version = split(Common::Ver, '.');
  showVersion(concat(version[0], ".", version[1], ".", preferences().getInt(PrefsName::UploadVer)));
}

}  // namespace pelundo
