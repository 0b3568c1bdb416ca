/*
 * Runs the player's own window: a card with name, power, camp and guild, and a menu leading to
 * settings and account actions. `created` binds the taps once, `started` decides which menu
 * entries this build and player get, and `refreshData` fills the card from the shared player
 * state. `refOperation` sets apart the entries that depend on how the account is bound. Payment
 * totals and account changes come back through `requestData`.
 */
#include "hud/settings/operation_win.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/connection.h"
#include "app/constants/map.h"
#include "app/constants/platform.h"
#include "app/contracts/login.h"
#include "app/dialogs.h"
#include "app/game_clock.h"
#include "app/main.h"
#include "app/names.h"
#include "app/names/campwar.h"
#include "app/names/galaxy.h"
#include "app/names/hud.h"
#include "app/names/login.h"
#include "app/names/social.h"
#include "app/saved_accounts.h"
#include "app/settings.h"
#include "app/state/build.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/unlock.h"
#include "config/language.h"
#include "platform/browser.h"
#include "platform/device.h"
#include "protocol/126_daily_rewards.h"
#include "protocol/146_account.h"
#include "protocol/proto_user_info.h"
#include "tables/guild_post_config.h"
#include "tables/map_area_config.h"
#include "tables/world_camp_config.h"
#include "texts/app/shell.h"
#include "texts/hud/settings.h"
#include "ui/markup.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

/// The numbers in the names of the menu's entries.
enum Entry {
  // The values count up from here, so `kPush` is 3 and `kDeleteAccount` is 15. They have to match
  // the names in the layout: an entry put in between would shift all that follow.
  kLanguage = 2,
  kPush,
  kRanks,
  kNotices,
  kGiftCode,
  kSettings,
  kRules,
  kCommunity,
  kPayTotals,
  kBindMail,
  kExit,
  kTransfer,
  kUnbindMail,
  kDeleteAccount,
};

/// This channel's own overlay changes the account.
constexpr int kChannelWithoutLogOut = 114;

int areaSortOf(int areaId) { return map_area_config::GetObj(areaId)->Area_Sort; }

// Goes by the app key and not the platform code, as `joinCommunity` does too.
bool isPhoneBuildOverseas() {
  const std::string& key = Common::AppKeyId;
  return AppKey::Pelundo_Inter.contains(key) || AppKey::Pelundo_JP.contains(key) || AppKey::Pelundo_KR.contains(key);
}

// Both conditions must hold: civilization level 0, and a home area outside the three sorts named
// here. The home area counts, not the one on view.
bool mayTransfer() {
  const int home = areaSortOf(Common::userVo->my_area_id);
  return Common::civilizationLv == 0 && home != AreaSort::NewGuide && home != AreaSort::Exile &&
         home != AreaSort::Active;
}

// The two Chinese builds also need the server language to be Chinese; test and overseas builds
// have the entry whatever the language.
bool hasCommunity() {
  const bool isOwnChineseBuild =
      Common::PlatCode == PlatCode::AppStoreIOS_CN || Common::PlatCode == PlatCode::OurAndriod;
  return Common::PlatCode == PlatCode::Test || isPhoneBuildOverseas() ||
         (isOwnChineseBuild && Common::serverLanguage == LanguageKey::cn);
}

// Binding is for accounts that log in through the game itself. One binding is enough: a bound
// phone rules out mail as well.
bool mayBindMail() {
  const int code = Common::PlatCode;
  const bool hasOwnLogin = Common::isMyAccount || PlatCode::AppStoreList.contains(code) ||
                           PlatCode::GooglePlayList.contains(code) || code == PlatCode::OurAndriod ||
                           code == PlatCode::Test;
  return hasOwnLogin && !Common::isBindMail && !Common::isBindPhone;
}

// The first group that holds the key decides, and a key in none of them makes the tap do nothing.
// The Chinese build joins through the platform's SDK instead of opening a page.
void joinCommunity() {
  const std::string& key = Common::AppKeyId;
  if (AppKey::Pelundo_JP.contains(key)) {
    platform::openUrl(settings().CommunityUrl_JP);
  } else if (AppKey::Pelundo_CN.contains(key)) {
    if (auto* sdk = service<IPlatformAccount>()) sdk->joinQQGroup();
  } else if (AppKey::Pelundo_Inter.contains(key)) {
    platform::openUrl(settings().CommunityUrl_EN);
  } else if (AppKey::Pelundo_KR.contains(key)) {
    platform::openUrl(settings().CommunityUrl_KR);
  }
}

void openSafeWin(ISafeWin::Mode mode) {
  // The mode is passed as the window opens, so one window serves both binding and unbinding.
  openWindow<ISafeWin>([mode](ISafeWin& safe) { safe.initData(mode); });
}

void showNotices() {
  openWindow<INoticeWin>([](INoticeWin& notices) { notices.isNoCheck = true; });
}

void logOut() {
  // Platform codes up to this limit go back to the game's own login. Those above it log out
  // through the platform's SDK, and nothing happens if none is present.
  if (Common::PlatCode <= PlatCode::LastWithOwnLogin) return returnToLogin();
  if (auto* sdk = service<IPlatformAccount>()) sdk->loginOut();
}

}  // namespace

void OperationWin::created() {
  operationList = get("operationListBox/operationListGridBox/operationList");
  bindCard();
  bindMenu();
  bindBoxes();
  bindSwitches();
  bindAccountBox();
}

void OperationWin::started() {
  entry(kTransfer)->setActive(mayTransfer());
  // Two separate gates: the build must have a community, and the feature must be unlocked.
  entry(kCommunity)->setActive(hasCommunity() && IncClass::tipUnlockFun(FunId::isOpenJoinGroup));
  // Only a desktop gets an entry for leaving the game.
  entry(kExit)->setActive(platform::device().kind == platform::DeviceKind::Desktop);
  entry(kLanguage)->setActive(isPhoneBuildOverseas() || Common::IsTest);
  refOperation();
  pelundo::showServerTime();
}

void OperationWin::bindCard() {
  // The flag is read at the tap and not when the window is built, so a change made while it stands
  // open counts.
  onTap("changeNameBt",
        [] { openWindow(Common::userVo->is_update_name ? WinName::ChangeUserNameWin : WinName::CreateRoleWin); });
  onTap("userImg", [] { openWindow(WinName::ChangeUserHeadWin); });
  onTap("wantedBox/lookBt", [] { openWindow(WinName::WantedWin); });
  onTap("civilizationBox/civilizationBt", [] { openWindow(WinName::CivilizationWin); });
  onTap("codeNameBt", [this] { setActive("codeInfoBox", true); });
}

void OperationWin::bindMenu() {
  onTap(entry(kAccountEntry), [this] { showAccountBox(); });
  onTap(entry(kLanguage), [] { openWindow(WinName::LanguageChangeWin); });
  onTap(entry(kPush), [this] { showPushBox(); });
  onTap(entry(kRanks), [] { openWindow(WinName::UserRankWin); });
  onTap(entry(kNotices), showNotices);
  onTap(entry(kGiftCode), [this] { setActive("giftCodeBox", true); });
  onTap(entry(kSettings), [this] { showSettingBox(); });
  onTap(entry(kRules), [this] { setActive("rulesLanguageBox", true); });
  onTap(entry(kCommunity), joinCommunity);
  onTap(entry(kPayTotals), [this] { showPayTotals(); });
  onTap(entry(kBindMail), [] { openSafeWin(ISafeWin::Mode::BindMail); });
  onTap(entry(kExit), IncClass::exitGame);
  onTap(entry(kTransfer), [] { openWindow(WinName::ServerTransferWin); });
  onTap(entry(kUnbindMail), [] { openSafeWin(ISafeWin::Mode::UnbindMail); });
  onTap(entry(kDeleteAccount), [] { openWindow(WinName::CancelAccountWin); });
  // Logging out waits for a yes to the question.
  onTap("backLoginBt", [] { IncClass::confirmWin(Inter(text::AskBackToLogin), logOut); });
}

void OperationWin::bindBoxes() {
  for (const auto path : {"giftCodeBox/closeBt", "settingBox/closeBt", "rulesLanguageBox/closeBt",
                          "rulesLanguageBox/confirmBt", "moneyBox/closeBt", "moneyBox/clickBox", "codeInfoBox/closeBt",
                          "codeInfoBox/clickBox", "accountBox/registeredBox/closeBt", "accountBox/phoneBox/closeBt"}) {
    // Each handler keeps its own button, and `closeMiniWin` is given that button to work from. The
    // confirm button of the rules box therefore only closes the box here.
    onClick(path, [button = get(path)] { IncClass::closeMiniWin(*button); });
  }
  onTap("giftCodeBox/pickBt", [this] { sendGiftCode(); });
}

void OperationWin::refOperation() {
  // Offered while the player is not on a full account and a visitor's login is saved on this
  // device.
  entry(kAccountEntry)->setActive(!Common::isAcccount && SavedAccounts::has(SavedAccounts::visitorKey()));
  showAccountWays();
  // This entry and the next never show together, since `mayBindMail` requires that no mail is
  // bound. With only a phone bound, neither shows.
  entry(kBindMail)->setActive(mayBindMail());
  entry(kUnbindMail)->setActive(Common::isBindMail);
  setActive("backLoginBt", Common::QuickPlatCode != kChannelWithoutLogOut);
}

void OperationWin::refreshData() {
  BaseUI::refreshData();
  const proto_user_info& player = *Common::userVo;
  setText("userName", player.my_user_name);
  // Escaped so that markup characters in a code name appear as plain text.
  setText("codeName", escapeMarkup(player.user_nickname()));
  setSprite("userImg", player.user_pic);
  setText("serverBox/serverNameLab", Common::serverName);
  setText("verNum", Inter(text::AppVersion, Common::Ver));
  setText("powerBox/userBattlePoint", IncClass::showGrouped(player.fire_power));
  setText("wantedBox/wantedLab", Inter(text::WantedPoints, IncClass::showGrouped(player.wanted_num)));
  IncClass::setWantedColor(*get<Label>("wantedBox/wantedLab"), player.wanted_num);
  setText("civilizationBox/civilizationNameLab", IncClass::getCivilizationName(Common::civilizationLv));
  setText("civilizationBox/civilizationNumLab", Inter(text::CivilizationExp, IncClass::showGrouped(player.exp)));
  showCamp();
  showGuild();
}

void OperationWin::showCamp() {
  const auto camp = world_camp_config::GetObj(Common::userVo->world_camp_id);
  // This goes by the area on view, while `mayTransfer` goes by the player's home: the camp picture
  // is hidden whenever a starting area is on the map.
  setActive("campImg", areaSortOf(Common::mapAreaId) != AreaSort::NewGuide);
  setSprite("campImg", camp->CampBigImg);
  setText("campImg/campNameLab", camp->Name());
}

void OperationWin::showGuild() {
  const auto& guild = Common::userVo->short_guild_info;
  // A guild id of 0 means no guild. The labels are then left unfilled, since their box is hidden.
  const bool isMember = guild->guild_id > 0;
  setActive("leagueBox", isMember);
  setActive("noLeagueBox", !isMember);
  if (!isMember) return;
  setText("leagueBox/nameLab", guild->guild_name());
  setText("leagueBox/codeLab", concat("[", guild->guild_nickname(), "]"));
  setText("leagueBox/jobLab", guild_post_config::GetObj(Common::userVo->guild_post)->Name());
  setSprite("leagueBox/leagueIcon", concat("league", guild->guild_icon_id));
}

// The box opens before the answer is there; `requestData` fills in both sums when it comes.
void OperationWin::showPayTotals() {
  setActive("moneyBox", true);
  Net::send(send_get_pay_money{});
}

void OperationWin::sendGiftCode() {
  const std::string code = get<Input>("giftCodeBox/inputGiftCode")->text();
  // An empty field sends nothing, but the box closes all the same. It does not wait for the server
  // to accept a code either.
  if (!code.empty()) Net::send(send_use_code{.code = code});
  setActive("giftCodeBox", false);
}

void OperationWin::requestData(const ServerData& frame) {
  // There is one handler for each kind of reply that this window waits for, told apart by the
  // parameter's type.
  handle(
      frame,
      [this](const recv_get_pay_money& reply) {
        setText("moneyBox/payNumLab", IncClass::showGrouped(reply.pay_money));
        setText("moneyBox/freeNumLab", IncClass::showGrouped(reply.gift_money));
      },
      [this](const recv_update_account& reply) { updateAccountBack(reply); });
}

}  // namespace pelundo
