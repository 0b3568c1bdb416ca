/*
 * Pins down the edge behavior of the support library that the rest of the program leans on: lists
 * that change while walked, object lifetimes, slot reuse, number and text conversion, plural
 * forms, byte codings, files, dates and transforms. The tests call the library directly and
 * compare results with values worked out by hand, so a changed expectation here means changed
 * behavior for callers. Refused input mostly surfaces as a thrown Failure, while the try variants
 * return an empty result. The plural language, the injected clock and the list of reported faults
 * live outside the objects under test, so tests that use them set or collect them themselves.
 */
#include <gmock/gmock.h>

#include <array>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "expected_faults.h"
#include "support/bytes.h"
#include "support/callback.h"
#include "support/clock.h"
#include "support/files.h"
#include "support/geometry.h"
#include "support/plurals.h"
#include "support/ref.h"
#include "support/sanitizer.h"
#include "support/slot_pool.h"
#include "support/strings.h"

namespace pelundo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(List, ChecksIndexesAndSurvivesEditsDuringAWalk) {
  List<int> list{1, 2, 3, 4};
  EXPECT_THROW(list[4], Failure);
  EXPECT_THROW(list[-1], Failure);
  EXPECT_THROW(List<int>().back(), Failure);

  List<int> seen;
  // The walk looks at the current size as it goes: after the resize at item 1 only two items are
  // left, so 3 and 4 are never read from beyond the end.
  for (const int item : list) {
    seen.push_back(item);
    if (item == 1) list.resize(2);
  }
  EXPECT_THAT(seen, ElementsAre(1, 2));
  // The walk also stops at the size it began with. Otherwise each appended item would be visited
  // and append another, without end.
  for (const int item : list) list.push_back(item);
  EXPECT_THAT(list, ElementsAre(1, 2, 1, 2));
}

TEST(List, SortsStablyAndKeepsItsItemsWhenAComparisonFails) {
  List<std::string> words{"bb", "a", "aa", "b"};
  // Words of equal length keep their order even when descending. Sorting ascending and then
  // reversing would give aa, bb, b, a instead.
  words.sortByDescending([](const std::string& word) { return word.size(); });
  EXPECT_THAT(words, ElementsAre("bb", "aa", "a", "b"));

  List<Ref<int>> records{makeRef(2), nullptr, makeRef(1)};
  // The null record makes the key function throw in the middle of the sort. The sum of 3 shows
  // that both real records are still in the list, neither lost nor moved from.
  EXPECT_THROW(records.sortBy([](const Ref<int>& record) { return *record; }), Failure);
  EXPECT_EQ(*records[0] + *records[2], 3);
}

TEST(Handle, DoesNotMistakeANewObjectForItsOwn) {
  auto first = std::make_unique<Tracked>();
  const Handle<Tracked> handle = *first;
  int calls = 0;
  const Callback<> callback{first.get(), [&] { ++calls; }};
  callback();
  first.reset();

  const Tracked second;
  // The callback is tied to the object it was given, so once that object is gone the call does
  // nothing and the count stays at 1.
  callback();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(handle);
  EXPECT_THROW(*handle, Failure);
  EXPECT_THROW(*Handle<Tracked>(), Failure);
}

TEST(SlotPool, GivesBackEachSlotForTheNextObjectAndGrowsOnlyWithWhatIsAlive) {
  struct Counted {
    explicit Counted(int& alive, bool fails = false) : alive(alive) {
      if (fails) throw std::runtime_error("no");
      ++alive;
    }
    ~Counted() { --alive; }
    int& alive;
  };
  constexpr std::size_t kPerBlock = 4;
  SlotPool<Counted, kPerBlock, 0> pool;
  int alive = 0;
  std::vector<Counted*> objects;
  // Six objects at four per block need a second block, hence eight slots with two of them unused.
  for (int n = 0; n < 6; ++n) objects.push_back(pool.make(alive));
  EXPECT_EQ(pool.slotCount(), 2 * kPerBlock);
  // Side by side in the order made, within a block.
  EXPECT_EQ(objects[1] - objects[0], 1);
  EXPECT_EQ(objects[3] - objects[0], 3);

  // The slot given back last is the first taken again, and a failed making gives its slot back.
  pool.free(objects[4]);
  pool.free(objects[1]);
  EXPECT_EQ(alive, 4);
  // The constructor throws before it counts itself, and no destructor runs for an object that was
  // never completed, so the count of living objects stays at 4.
  EXPECT_THROW(pool.make(alive, true), std::runtime_error);
  EXPECT_EQ(pool.make(alive), objects[1]);
  EXPECT_EQ(pool.make(alive), objects[4]);
  // The two new objects sit at the old addresses, so the pointers at 1 and 4 in the vector are
  // valid again and each entry can be freed exactly once below.
  EXPECT_EQ(pool.inUse(), 6);

  // A long run of objects that come and go, no more than eight at once, takes no more blocks than eight need.
  for (int round = 0; round < 1000; ++round) {
    pool.free(pool.make(alive));
    if (round % 2 == 0) objects.push_back(pool.make(alive));
    if (objects.size() > 7) {
      pool.free(objects.front());
      objects.erase(objects.begin());
    }
  }
  EXPECT_EQ(pool.slotCount(), 2 * kPerBlock);
  for (Counted* object : objects) pool.free(object);
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(pool.inUse(), 0);
}

// Under the address sanitizer an object read after its slot went back to the pool is caught there, as one read after
// it was freed would be; a slot taken again may be used at once.
TEST(SlotPool, AnObjectReadAfterItsSlotWentBackIsCaughtByTheAddressSanitizer) {
  // Without the sanitizer nothing marks a slot as out of use, so the stray reads below would not
  // end the process and the death checks would fail.
  if (!kAddressSanitizer) GTEST_SKIP() << "only the address sanitizer sees a slot out of use";
  SlotPool<std::array<int, 4>, 4, 0> pool;
  std::array<int, 4>* const kept = pool.make(std::array{1, 2, 3, 4});
  // This takes the second slot, so four ints past its start is the first int of the third slot,
  // which nothing has taken.
  std::array<int, 4>* const given = pool.make(std::array{5, 6, 7, 8});
  // Never taken yet, the rest of the block is out of use too.
  EXPECT_DEATH((void)*static_cast<volatile int*>(&(*given)[0] + 4), "use-after-poison");
  pool.free(given);
  // The read goes through a volatile pointer because the compiler could otherwise drop a read
  // whose value is thrown away. It runs in a child process, so the test carries on after the
  // death.
  EXPECT_DEATH((void)*static_cast<volatile int*>(&(*given)[2]), "use-after-poison");
  EXPECT_EQ((*kept)[3], 4);
  std::array<int, 4>* const again = pool.make(std::array{9, 10, 11, 12});
  ASSERT_EQ(again, given);
  EXPECT_EQ((*again)[2], 11);
  pool.free(kept);
  pool.free(again);
}

// A slot given back waits behind the given number of others before it is taken again, and stays out of use meanwhile.
TEST(SlotPool, HoldsTheSlotsGivenBackLastBeforeTakingThemAgain) {
  using Numbers = std::array<int, 4>;
  SlotPool<Numbers, 4, 2> pool;
  std::array<Numbers*, 3> made{};
  for (int n = 0; n < 3; ++n) made[n] = pool.make(Numbers{n});
  pool.free(made[0]);
  pool.free(made[1]);
  // Both freed slots are held back, so this takes the fourth and last slot of the first block.
  Numbers* const fourth = pool.make(Numbers{3});
  EXPECT_NE(fourth, made[0]);
  EXPECT_NE(fourth, made[1]);
  // Only the address is worked out here. The object is already freed, and nothing reads it until
  // the death check.
  volatile int* const second = &(*made[1])[0];
  pool.free(made[2]);
  // The oldest held back is free now, the other two still held.
  EXPECT_EQ(pool.make(Numbers{4}), made[0]);
  if (kAddressSanitizer) {
    EXPECT_DEATH((void)*second, "use-after-poison");
  }
  // The first block now has two slots in use and two held back, so this object needs a second
  // block, which brings the slot count to 8.
  Numbers* const sixth = pool.make(Numbers{5});
  EXPECT_NE(sixth, made[1]);
  EXPECT_NE(sixth, made[2]);
  EXPECT_EQ(pool.inUse(), 3);
  EXPECT_EQ(pool.slotCount(), 8);
}

TEST(Callback, ReportsAFailureAndMayReplaceItself) {
  Callback<> callback;
  // The function clears the callback that is running it and then still uses its captured text, so
  // the call must keep the function alive until it returns. Forty characters are too long for the
  // usual in-place string storage, so a text destroyed early would be memory already freed.
  callback = Callback<>::unowned([&callback, reason = std::string(40, 'x')] {
    callback = nullptr;
    fail(reason);
  });
  // The failure does not escape from the call. It is recorded as a fault, which has to be
  // collected here.
  callback();
  EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("xxxx")));
}

TEST(Numbers, FixedTextRoundsDecimalTiesAwayFromZero) {
  // Rounding follows the decimal digits a reader would write, not the exact binary value: 2.675F
  // is stored slightly below 2.675, yet gives 2.68. About seven significant digits are kept, so
  // 123456789 becomes 123456800, and a result of zero loses its minus sign.
  const std::tuple<float, int, const char*> cases[] = {
      {2.675F, 2, "2.68"},           {0.5F, 0, "1"},    {2.5F, 0, "3"},       {-1.25F, 1, "-1.3"},
      {999.96F, 1, "1000.0"},        {0.04F, 1, "0.0"}, {-0.004F, 2, "0.00"}, {0.005F, 2, "0.01"},
      {123456789.F, 0, "123456800"}, {0, 2, "0.00"}};
  for (const auto& [value, decimals, text] : cases) EXPECT_EQ(fixedText(value, decimals), text);
  EXPECT_EQ(floatText(0.1F * 100), "10");
  EXPECT_EQ(floatText(0.07F * 100), "7");
  EXPECT_EQ(floatText(12.5F), "12.5");
  EXPECT_EQ(groupedText(-123456), "-123,456");
}

TEST(Numbers, ConversionsAreDefinedForEveryInput) {
  // Unlike fixedText, which turns 2.5 into 3, this rounds a tie to the even neighbor.
  EXPECT_EQ(roundToInt(2.5), 2);
  EXPECT_EQ(roundToInt(3.5), 4);
  EXPECT_EQ(toInt(NAN), 0);
  EXPECT_EQ(toInt(1e30), INT_MAX);
  EXPECT_EQ(toLong(-INFINITY), INT64_MIN);
  // The true quotient is one more than an int can hold, which is undefined for the built-in
  // division. Here it wraps back to INT_MIN.
  EXPECT_EQ(divide(INT_MIN, -1), INT_MIN);
  EXPECT_THROW(modulo(1, 0), Failure);
  EXPECT_EQ(parseInt(" +12 "), 12);
  for (const char* text : {"", "1.5", "12a", "+-1", "2147483648", "1 2"}) EXPECT_THROW(parseInt(text), Failure) << text;
  EXPECT_FALSE(tryParse<std::int16_t>("32768"));
  EXPECT_THROW(parseFloat("nan"), Failure);
}

TEST(Strings, FormatFillsByIndexAndRefusesBadPatterns) {
  // Doubled braces stand for one literal brace, so the middle part becomes {7}. An argument's own
  // text is not scanned again, which is why the {0} inside the second argument survives.
  EXPECT_EQ(formatText("{1}{{{0}}} {2} {3}", 7, "a{0}", true, 0.5F), "a{0}{7} True 0.5");
  for (const char* pattern : {"{1}", "{", "a}", "{x}", "{0", "{}"}) {
    EXPECT_THROW(formatText(pattern, 1), Failure) << pattern;
  }
  EXPECT_THAT(split("|a||", '|'), ElementsAre("", "a", "", ""));
  EXPECT_EQ(percentEncode("a&b #é"), "a%26b%20%23%C3%A9");
  // The %2 is not followed by a second hex digit, so it stays as written, and decoding resumes at
  // %26.
  EXPECT_EQ(percentDecode("%C3%A9%2%26"), "é%2&");
}

TEST(Plurals, EachLanguageChoosesTheFormOfItsCount) {
  struct Case {
    const char* language;
    std::vector<long long> counts;
    std::vector<int> forms;
  };
  // Forms are indexes into the texts of a pattern. In Russian the last digit decides, except that
  // 11 to 14 take the last form: 21 gives 0 but 11 and 111 give 2. A count of -1 is chosen like 1.
  const Case cases[] = {
      {"ru", {1, 2, 5, 11, 12, 14, 21, 22, 25, 101, 111, 0}, {0, 1, 2, 2, 2, 2, 0, 1, 2, 0, 2, 2}},
      {"fr", {0, 1, 2, -1}, {0, 0, 1, 0}},
      {"en", {0, 1, 2, -1}, {1, 0, 1, 0}},
      {"pt", {0, 1, 2}, {1, 0, 1}},
      {"kr", {0, 1, 2, 21}, {0, 0, 0, 0}},
  };
  for (const Case& each : cases) {
    for (std::size_t at = 0; at < each.counts.size(); ++at) {
      EXPECT_EQ(pluralForm(each.language, each.counts[at]), each.forms[at]) << each.language << each.counts[at];
    }
  }
}

TEST(Plurals, AFormatTextTakesTheFormOfItsFirstWholeNumber) {
  // The language is a setting that formatText reads on later calls, so it holds until the next
  // call that changes it.
  setPluralLanguage("ru");
  const std::string days = "{1}: {0} день||{1}: {0} дня||{1}: {0} дней";
  EXPECT_EQ(formatText(days, 21, "VIP"), "VIP: 21 день");
  EXPECT_EQ(formatText(days, "1,022", "VIP"), "VIP: 1,022 дня");
  // The escape takes exactly four hex digits, so the text is 1, a no-break space and 021. Read as
  // 1021, it takes the singular.
  EXPECT_EQ(formatText(days, "1\u00A0021", "VIP"), "VIP: 1\u00A0021 день");
  EXPECT_EQ(formatText(days, "1.022", "VIP"), "VIP: 1.022 дня");
  // Two digits after the separator do not make a thousands group. Read as 102 this would take the
  // second form, but the last one is used.
  EXPECT_EQ(formatText(days, "1\u202F02", "x"), "x: 1\u202F02 дней");
  EXPECT_EQ(formatText(days, "Alpha", 5), "5: Alpha дней");
  EXPECT_EQ(formatText(days, "1.5万", "x"), "x: 1.5万 дней");
  EXPECT_EQ(formatText(days, "1,02", "x"), "x: 1,02 дней");
  // English shown for a missing translation keeps its own rule: 21 is not singular in it.
  EXPECT_EQ(formatText("{0} day||{0} days", 21), "21 days");
  EXPECT_EQ(formatText("{0} day||{0} days", 1), "1 day");
  setPluralLanguage("jp");
  EXPECT_EQ(formatText("{0}日", 3), "3日");
  setPluralLanguage("en");
  EXPECT_EQ(formatText("a||b||c", 1), "a");
  EXPECT_EQ(unfilled("{0} day||{0} days"), "{0} days");  // where it could not be filled
}

TEST(Strings, CountsUnitsAndMendsBadBytes) {
  const std::string text = "aé星🚀";
  // The four characters take 1, 2, 3 and 4 bytes in UTF-8, and 1, 1, 1 and 2 units in UTF-16.
  EXPECT_EQ(utf8Length(text), 10);
  EXPECT_EQ(utf16Length(text), 5);
  EXPECT_EQ(toUtf8(toUtf16(text)), text);
  // Units 2 and 3 are the star and the first half of the rocket's surrogate pair. Half a pair has
  // no UTF-8 form, so it becomes the replacement character.
  EXPECT_EQ(utf16Substring(text, 2, 2), "星\uFFFD");
  EXPECT_THROW(utf16Substring(text, 4, 2), Failure);
  EXPECT_EQ(validUtf8("a\xC0\x80\xE6"), "a\uFFFD\uFFFD\uFFFD");
}

TEST(Bytes, CodingsMatchKnownValuesAndRefuseDamage) {
  EXPECT_EQ(toHex(md5(bytesOf("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(toBase64(bytesOf("star")), "c3Rhcg==");
  EXPECT_EQ(textOf(fromBase64("c3Rh\ncg==")), "star");
  EXPECT_THROW(fromBase64("c=Rh"), Failure);

  const Bytes data(100000, 7);
  const Bytes packed = gzip(data);
  EXPECT_EQ(gunzip(packed), data);
  // The second argument limits the unpacked size. One byte too few throws rather than returning a
  // shortened result.
  EXPECT_THROW(gunzip(packed, data.size() - 1), Failure);
  // A gzip stream ends with an eight-byte checksum and length, so this cut leaves the compressed
  // data whole and damages only that ending.
  EXPECT_THROW(gunzip(ByteView(packed).first(packed.size() - 3)), Failure);
}

TEST(Files, AWriteReplacesTheFileAndLeavesNothingElse) {
  const TemporaryFolder folder;
  const auto path = folder.path() / "deep/file";
  writeFileAtomically(path, "a longer old text");
  writeFileAtomically(path, "new");
  EXPECT_EQ(readFile(path), "new");
  EXPECT_THROW(writeFileAtomically(folder.path() / "deep", "a folder is in the way"), Failure);
  // The two entries are the folder and its file, so neither the finished writes nor the failed one
  // left a temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.path()), {}), 2);
}

TEST(Files, AReadGoesToTheEndOfTheFileAsOpened) {
  // The kernel's files tell no size before they are read, as a file put in place of a shorter one after its size
  // was looked up would tell the shorter one's.
  const auto status = tryReadFile("/proc/self/status");
  ASSERT_TRUE(status);
  EXPECT_THAT(*status, HasSubstr("Name:"));
  const TemporaryFolder folder;
  EXPECT_FALSE(tryReadFile(folder.path()));
  EXPECT_FALSE(tryReadFile(folder.path() / "missing"));
}

TEST(Clock, DatesFollowTheInjectedClockAndZone) {
  // The zone is one hour ahead, so 23:00 on the 28th is already midnight on the 29th locally, and
  // 61 seconds later it is 00:01:01 on the leap day.
  SteppedClock clock(DateTime{2024, 2, 28, 23, 0, 0}.toSeconds(), 3600);
  clock.advance(61);
  EXPECT_EQ(localNow(), (DateTime{2024, 2, 29, 0, 1, 1}));
  EXPECT_EQ(localNow().weekday(), 4);
  EXPECT_EQ(DateTime::fromSeconds(-1), (DateTime{1969, 12, 31, 23, 59, 59}));
  EXPECT_FALSE((DateTime{2023, 2, 29}.valid()));
  EXPECT_THROW(DateTime::fromSeconds(INT64_MAX), Failure);
}

TEST(Geometry, InverseUndoesATransform) {
  const Affine transform = Affine::from({10, 20}, 90, {2, 3});
  // Scale comes first, then rotation, then the move: (1, 1) becomes (2, 3), turns to (-3, 2) and
  // lands on (7, 22).
  EXPECT_LT(glm::distance(transform.apply(Vec2{1, 1}), Vec2{7, 22}), 1e-4);
  EXPECT_LT(glm::distance(transform.inverse().apply(Vec2{7, 22}), Vec2{1, 1}), 1e-4);
  // A scale of zero flattens the plane and cannot be undone. The inverse then sends the point to
  // the origin instead of yielding infinities.
  EXPECT_EQ(Affine::from({1, 1}, 0, {0, 1}).inverse().apply(Vec2{5, 5}), Vec2{0});
}

}  // namespace
}  // namespace pelundo
