/*
 * Covers the client from its settings to the first window: parsing and refusing settings, choosing
 * region and servers, clearing cached tables and session state, building query addresses and
 * downloading tables. Tests that start the client set preferences, settings or device first and
 * then call boot, because boot reads them to make its choices. The settings are the shipped ones
 * with a few keys replaced by shippedWith, so a test names only what it depends on.
 */
#include <nlohmann/json.hpp>

#include "app/contracts/login.h"
#include "app/names/login.h"
#include "app/prefs_name.h"
#include "app/settings.h"
#include "app/state/build.h"
#include "app/state/data.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/state/web.h"
#include "app/table_download.h"
#include "config/language.h"
#include "engine/resources.h"
#include "harness/client_test.h"
#include "harness/fake_features.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "protocol/proto_user_info.h"
#include "support/files.h"

namespace pelundo {
namespace {

using nlohmann::json;
using platform::preferences;
using testing::EndsWith;
using testing::HasSubstr;

/// The shipped settings with `changes` merged in; null removes a key.
Settings shippedWith(const json& changes) {
  json config = json::parse(*resources::readFile("config.json"));
  // A JSON merge patch treats null as removal, which is how a missing key is tested.
  config.merge_patch(changes);
  return Settings::parse(config.dump(), *resources::readFile("deployment.json"));
}

struct StartUpTest : ClientTest {
  // Boot opens one of these two windows depending on the first-run mark, so both must be
  // registered beforehand.
  void SetUp() override {
    registerFake<WinName::LoginWin>();
    registerFake<WinName::CGACT>();
  }
};

TEST(Settings, ABrokenOneIsRefusedByTheNameOfItsKey) {
  // Every change touches a single key, so the first key of the change is the one that the error
  // message must name.
  for (const json& change :
       {json{{"Ver", nullptr}}, json{{"Ver", "1.0"}}, json{{"Ver", "1.0.x"}}, json{{"PlatCode", "PC"}},
        json{{"ChanelId", nullptr}}, json{{"URL_EN", "file:///etc"}}, json{{"URL_Bak_CN", "http://a/|http://b/{0}"}}}) {
    EXPECT_THAT([&] { shippedWith(change); }, testing::ThrowsMessage<Failure>(HasSubstr(change.begin().key())));
  }
  // Text that is not JSON has no key to blame, so the message names the file instead.
  EXPECT_THAT([] { Settings::parse("{", "{}"); }, testing::ThrowsMessage<Failure>(HasSubstr("config.json")));
  // A number given as text is accepted and converted; "PC" above fails because it is not a number.
  EXPECT_EQ(shippedWith({{"PlatCode", "1111"}}).PlatCode, 1111);
}

TEST(Settings, AFileThatIsNoObjectIsNamedAsGiven) {
  const TemporaryFolder folder;
  writeFileAtomically(folder.path() / "mine.json", "[1]");
  // The second file is a valid one, so only mine.json can be the cause of the failure.
  writeFileAtomically(folder.path() / "deployment.json", *resources::readFile("deployment.json"));
  EXPECT_THAT([&] { Settings::read(folder.path() / "mine.json", folder.path() / "deployment.json"); },
              testing::ThrowsMessage<Failure>(
                  testing::StrEq((folder.path() / "mine.json").string() + " is not a JSON object")));
}

TEST_F(StartUpTest, TheOpeningComesOnlyOnTheFirstRun) {
  // A missing mark means a first run; once it is 1, boot goes straight to the login window.
  preferences().remove(PrefsName::IsFirstRun);
  boot();
  EXPECT_TRUE(Windows::isOpen(WinName::CGACT));
  EXPECT_FALSE(Windows::isOpen(WinName::LoginWin));
  preferences().setInt(PrefsName::IsFirstRun, 1);
  boot();
  EXPECT_TRUE(Windows::isOpen(WinName::LoginWin));
}

// The PC, Tap and KR keys fix the country whatever the language and device say. For Google the
// language decides, except that a device in RU gives "ru" even with English. The Vivo key with
// "jp" falls back to "en".
TEST_F(StartUpTest, TheAppKeyLanguageAndDeviceChooseTheRegion) {
  const struct {
    // The bases are the expected addresses joined by "|", the main one first and the backups after
    // it.
    const char *appKey, *language, *deviceRegion, *country, *bases;
    int platCode;
  } cases[] = {
      {"Pelundo_PC", "ru", "RU", "en", "http://en/", 1000},
      {"Pelundo_Tap", "en", "", "cn", "http://cn/", 1000},
      {"Pelundo_IOS_KR", "en", "", "kr", "http://kr/", 1000},
      {"Pelundo_Google", "en", "", "en", "http://en/|http://en2/|http://en3/", 1000},
      {"Pelundo_Google", "en", "RU", "ru", "http://ru/", 1000},
      {"Pelundo_Google", "ru", "", "ru", "http://ru/", 1000},
      {"Pelundo_Google", "jp", "", "jp", "http://jp/", 5889},
      {"Pelundo_Vivo", "jp", "", "en", "http://en/|http://en2/|http://en3/", 1000},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(concat(each.appKey, " in ", each.language));
    // URL_CN and the last English backup lack the closing slash on purpose; the expected bases
    // have it, so it must be added when the addresses are read.
    settings() = shippedWith({{"AppKeyId", each.appKey},
                              {"jp", "Pelundo_Google_JP"},
                              {"jp_code", 5889},
                              {"URL_CN", "http://cn"},
                              {"URL_EN", "http://en/"},
                              {"URL_RU", "http://ru/"},
                              {"URL_JP", "http://jp/"},
                              {"URL_KR", "http://kr/"},
                              {"URL_Bak_EN", "http://en2/|http://en3"}});
    preferences().setString(PrefsName::Language, each.language);
    platform::device().region = each.deviceRegion;
    boot();
    EXPECT_EQ(Common::userCountry, each.country);
    EXPECT_EQ(Common::DomainNameArr, each.bases);
    EXPECT_EQ(Common::CPSCode, each.platCode);
    // The latest request must go to the first base, not to a backup.
    EXPECT_THAT(webRequests().back(), testing::StartsWith(split(each.bases, '|')[0] + "pd_mg_rpg/index.php/Home/"));
  }
}

TEST_F(StartUpTest, OnlyALowerCaseTestMarksATestBuild) {
  for (const auto& [appKey, label] : {std::pair{"Pelundo_test", "TestApp"}, std::pair{"Pelundo_Test", "App"}}) {
    settings().AppKeyId = appKey;
    boot();
    EXPECT_EQ(Common::GetAppStr(), label);
  }
}

TEST_F(StartUpTest, CachedTablesGoWithANewVersionOrWhenTheShippedOnesAreWanted) {
  // Plants a cached table, boots as version 1.0.7 and returns whether the table survived and which
  // version was stored.
  const auto start = [&](int isLocal) {
    preferences().setString("wanted_status_config", "[]");
    settings() = shippedWith({{"Ver", "1.0.7"}, {"IsLoadLocalConfigVer", isLocal}});
    boot();
    return std::pair(preferences().has("wanted_status_config"), preferences().getInt(PrefsName::UploadVer));
  };
  // The last part of "1.0.7" is what gets stored. The first start finds another version and drops
  // the table, the second finds 7 and keeps it.
  EXPECT_EQ(start(0), std::pair(false, 7));
  EXPECT_EQ(start(0), std::pair(true, 7));
  // Wanting the shipped tables drops the cache even at an unchanged version, and resets the stored
  // version to 0.
  EXPECT_EQ(start(1), std::pair(false, 0));
}

TEST_F(StartUpTest, AResetKeepsThePlayerIdOnlyForAnAutomaticLogin) {
  for (const bool isAutoLogin : {true, false}) {
    Common::isAutoLogin = isAutoLogin;
    // Set in both places, because the reset treats them differently: the id in the record is
    // cleared either way, the one in Common only without automatic login.
    Common::userId = Common::userVo->user_id = 9;
    Common::redTipList = {{.Id = 1}};
    Common::serverId = 4;
    Data::clearCache();
    EXPECT_EQ(Common::userId, isAutoLogin ? 9 : 0);
    EXPECT_EQ(Common::userVo->user_id, 0);
    EXPECT_TRUE(Common::redTipList.empty());
    // The chosen server is not part of what a reset clears.
    EXPECT_EQ(Common::serverId, 4);
  }
}

TEST_F(StartUpTest, NoValueCanChangeTheShapeOfAQuery) {
  Common::URLHead = "https://web/";
  settings().backpwd = "a&{0}";
  Common::setHttp();
  // The "{0}" inside the message must stay text and not be filled with the first argument, and
  // "&", "=" and "#" must be escaped, or they would start a new parameter or cut the query short.
  EXPECT_EQ(Common::AddReportUrl.url(1, 2, 3, 4, "a&b=#c+ {0}"),
            "https://web/pd_mg_rpg/index.php/Home/ServerData/add_usesr_report"
            "?report_player_id=1&player_id=2&server_id=3&message=a%26b%3D%23c%2B%20%7B0%7D&report_type=4");
  EXPECT_THAT(Common::GetServerLanguageUrl.url(), EndsWith("?is_client=1&backpwd=a%26%7B0%7D"));
}

TEST_F(StartUpTest, TheTableDownloadWritesOnlyKnownTables) {
  boot();
  // The links point to "a" and "b", so the table names can only come from the text between the
  // tags.
  answerWeb("data/pd_rpg/1.0/3", R"(<a href="a">wanted_status_config.json</a> <a href="b">my_config.json</a>)");
  answerWeb("data/pd_rpg/1.0/3/", "[]");
  LoadRes::checkUploadRes({3, 4});
  frames(10);
  EXPECT_EQ(preferences().getString("wanted_status_config"), "[]");
  // The listing offers this name too, but it is no table of the client, so nothing is stored under
  // it.
  EXPECT_FALSE(preferences().has("my_config"));
  // The stored version advances only as far as a version that was really fetched, here 3 of the
  // two asked for.
  EXPECT_EQ(preferences().getInt(PrefsName::UploadVer), 3) << "version 4 did not answer";
}

}  // namespace
}  // namespace pelundo
