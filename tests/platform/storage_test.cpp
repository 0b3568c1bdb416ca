/*
 * Checks what the platform layer keeps and passes on: a preferences file that must outlast
 * restarts, damage and kills, passwords without a keyring, the web address filter and the reading
 * of locale names. The preferences tests get a fresh folder each and open the same path again
 * through new Preferences objects, so that what they read has gone through the disk. The other
 * tests change state of the whole process, such as an environment variable or the browser
 * callback.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "expected_faults.h"
#include "platform/browser.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "support/files.h"

namespace pelundo::platform {
namespace {

class PreferencesTest : public testing::Test {
 protected:
  TemporaryFolder folder;
  // Initialized from `folder`, so it must stay declared after it.
  std::filesystem::path file = folder.path() / "preferences.json";
};

TEST_F(PreferencesTest, ComeBackAfterARestartEachAsItsOwnKind) {
  Preferences first(file);
  first.setString("name", "Вега \"7\"\n");
  first.setString("digits", "12");
  // The lowest 32-bit int, written as a difference because 2147483648 alone does not fit an int.
  first.setInt("switch", -2147483647 - 1);
  first.setInt("gone", 1);
  // Saved once with "gone" in it, so that the second save has to take the key out of an existing
  // file.
  first.save();
  first.remove("gone");
  first.save();

  const Preferences second(file);
  EXPECT_EQ(second.getString("name"), "Вега \"7\"\n");
  EXPECT_EQ(second.getInt("switch"), -2147483647 - 1);
  // The kinds do not convert: the string "12" read as an int gives the default 5, not 12.
  EXPECT_EQ(second.getInt("digits", 5), 5);
  EXPECT_EQ(second.getString("switch", "none"), "none");
  EXPECT_FALSE(second.has("gone"));
}

TEST_F(PreferencesTest, EveryDamagedFileIsSetAsideAndNoneIsOverwritten) {
  // Among them JSON cut short, an array at the top, a fraction, and 2^32, which would wrap to 0 in
  // a 32-bit int.
  const std::vector<std::string> damaged{R"({"name": "Ve)", "", "[1]", R"({"a": 1.5})", R"({"a": 4294967296})"};
  for (const std::string& content : damaged) {
    writeFileAtomically(file, content);
    Preferences store(file);
    EXPECT_FALSE(store.has("a"));
    store.setInt("fresh", 1);
    store.save();
    EXPECT_EQ(Preferences(file).getInt("fresh"), 1);
  }
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (entry.path() != file) kept.push_back(readFile(entry.path()));
  }
  // Five damaged files in turn must leave five separate copies; a directory is listed in no set
  // order.
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(PreferencesTest, AKillDuringASaveLeavesAWholeFile) {
  const std::string bulk(1 << 16, 'x');
  int firstSaveDone[2];
  ASSERT_EQ(pipe(firstSaveDone), 0);
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  // The child saves until it is killed and must not return into the test, hence `_exit`, which
  // runs no destructors or exit handlers.
  if (writer == 0) {
    Preferences store(file);
    store.setString("bulk", bulk);
    for (int round = 1;; ++round) {
      store.setInt("round", round);
      store.save();
      if (round == 1 && write(firstSaveDone[1], "!", 1) != 1) _exit(1);
    }
  }
  char signal = 0;
  // Blocks until the first save is done; before that the file may not exist.
  ASSERT_EQ(read(firstSaveDone[0], &signal, 1), 1);
  // Whatever a reader can see at any moment is what a kill at that moment would leave.
  for (int look = 0; look < 30; ++look) EXPECT_TRUE(Preferences(file).getString("bulk") == bulk);
  kill(writer, SIGKILL);
  // Once the child is reaped nothing writes any more, so the last look sees what the kill left.
  waitpid(writer, nullptr, 0);
  EXPECT_TRUE(Preferences(file).getString("bulk") == bulk);
}

TEST_F(PreferencesTest, TheDraftsOfSavesThatAKillCutShortAreRemovedAtStart) {
  writeFileAtomically(file, R"({"round": 7})");
  const std::vector<std::string> drafts{"preferences.json.a8Kq2Z", "preferences.json.000000"};
  // Near misses of a draft's name, which is the file's own name, a dot and six letters or digits:
  // here seven, five, a hyphen among six, and another file's name.
  const std::vector<std::string> others{"preferences.json.damaged", "preferences.json.a8Kq2", "preferences.json.a8-q2Z",
                                        "other.json.a8Kq2Z"};
  for (const auto& name : drafts) writeFileAtomically(folder.path() / name, R"({"round": 6})");
  for (const auto& name : others) writeFileAtomically(folder.path() / name, "{}");

  EXPECT_EQ(Preferences(file).getInt("round"), 7);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    left.push_back(entry.path().filename().string());
  }
  std::vector<std::string> expected = others;
  expected.push_back("preferences.json");
  EXPECT_THAT(left, testing::UnorderedElementsAreArray(expected));
}

TEST_F(PreferencesTest, ASaveThatFailsIsReportedOnceAndTheValuesStay) {
  writeFileAtomically(file, "{}");
  // A path below a regular file cannot be created, so both saves fail.
  Preferences store(file / "below a file");
  store.setString("broken text", "\xFF");
  store.save();
  store.save();
  EXPECT_EQ(takeFaults().size(), 1U);
  EXPECT_EQ(store.getString("broken text"), "\xFF");
}

TEST(Credentials, LastForTheRunWhenTheKeyringCannotBeReached) {
  // Must come before the keyring is chosen, so that the session bus is looked for at a socket that
  // does not exist.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
  useSystemKeyring();
  storeSecret("vega", "hunter2");
  EXPECT_FALSE(keepsSecrets());
  storeSecret("rigel", "other");
  forgetSecret("rigel");
  EXPECT_EQ(findSecret("vega"), "hunter2");
  EXPECT_EQ(findSecret("rigel"), std::nullopt);
  forgetSecretsInMemory();
  EXPECT_EQ(findSecret("vega"), std::nullopt);
}

TEST(Browser, IsGivenWebAddressesOnly) {
  std::vector<std::string> opened;
  // The comma operator records the address and then returns true as the callback's result.
  setBrowser([&](const std::string& url) { return opened.push_back(url), true; });
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", " http://a.example", "http://",
                          "http:///etc", "https://a.example/\nx", "", "HTTPS://a.example/?q=$(id)"}) {
    openUrl(url);
  }
  // The callback holds a reference to the local `opened`, so it is removed before that goes out of
  // scope.
  setBrowser(nullptr);
  EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a.example/?q=$(id)"));
}

TEST(Device, ReadsLanguageAndRegionFromALocaleName) {
  const std::tuple<const char*, const char*, const char*, bool> cases[] = {{"pt_BR.UTF-8", "pt", "BR", false},
                                                                           {"zh-Hant-TW", "zh", "TW", true},
                                                                           {"zh_CN", "zh", "CN", false},
                                                                           {"fr@euro", "fr", "", false},
                                                                           {"C.UTF-8", "en", "", false},
                                                                           {"POSIX", "en", "", false},
                                                                           {"", "en", "", false}};
  // One Device takes all the names in turn, so "fr@euro" must also clear the region "CN" left by
  // the name before it.
  Device posed;
  for (const auto& [name, language, region, traditional] : cases) {
    posed.setLocale(name);
    EXPECT_EQ(posed.language, language) << name;
    EXPECT_EQ(posed.region, region) << name;
    EXPECT_EQ(posed.usesTraditionalChinese(), traditional) << name;
  }
}

}  // namespace
}  // namespace pelundo::platform
