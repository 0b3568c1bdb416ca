/*
 * Measures how fast texts are found by id and how fast listed words are replaced in a line. The
 * lookups run over tables that MadeUpTexts fills through the preferences, at two sizes, so that
 * the effect of the table's size shows. The word filter gets its list once and then works on the
 * same line again and again. Random input comes from a fixed seed and is the same in each run.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "config/language.h"
#include "config/table.h"
#include "config/texts.h"
#include "config/word_filter.h"
#include "platform/preferences.h"
#include "support/random.h"
#include "support/strings.h"
#include "tables/font_config.h"
#include "tables/language_config.h"

namespace pelundo {
namespace {

constexpr int kFirstId = 100000;
/// How many different ids are asked for, spread evenly over the table: more than a busy screen shows.
constexpr int kIdsInUse = 500;

/// Puts made-up texts in the place of the shipped ones while it lives.
class MadeUpTexts {
 public:
  // Writes both tables as JSON arrays of rows. With a count of 1000 the ids run from 100000 to
  // 100999.
  explicit MadeUpTexts(int count) {
    List<std::string> ids;
    List<std::string> translations;
    for (int id = kFirstId; id < kFirstId + count; ++id) {
      ids.push_back(fmt::format(R"([{},"",""])", id));
      translations.push_back(fmt::format(R"([{0},"language_config_info_{0}","The wording of text {0}."])", id));
    }
    platform::preferences().setString("language_config", "[" + join(ids, ",") + "]");
    platform::preferences().setString("font_en_config", "[" + join(translations, ",") + "]");
    // The loads have to follow the two setString calls, since they are meant to pick up the stored
    // strings.
    language_config::table().GetList({.isRef = true});
    loadTranslations();
    // One lookup ahead of the timing, so that work done on a first call stays out of the figures.
    Inter(kFirstId);
  }

  // Clears the whole of the preferences, not just the two keys, and unloads both tables so that
  // the next benchmark does not go on with these rows.
  ~MadeUpTexts() {
    platform::preferences().clear();
    language_config::table().unload();
    font_config::table().unload();
  }
};

// Walks 500 ids in equal steps and starts over. 1000 rows give a step of 2 and a last id of
// 100998; 100000 rows give a step of 200 and a last id of 199800. Below 500 rows the step would be
// 0 and the first id alone would be asked for.
template <class Lookup>
void measureLookup(benchmark::State& state, Lookup lookup) {
  const int rows = static_cast<int>(state.range(0));
  const MadeUpTexts texts(rows);
  int turn = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lookup(kFirstId + turn * (rows / kIdsInUse)));
    turn = (turn + 1) % kIdsInUse;
  }
}

void TableGetObj(benchmark::State& state) {
  measureLookup(state, [](int id) { return language_config::GetObj(id)->Id; });
}
BENCHMARK(TableGetObj)->Arg(1000)->Arg(100000);

void InterfaceText(benchmark::State& state) {
  measureLookup(state, [](int id) { return Inter(id); });
}
BENCHMARK(InterfaceText)->Arg(1000)->Arg(100000);

// One draw settles the script for the whole word, so a word never mixes Latin letters with Chinese
// characters. The upper bound of the range is exclusive, hence 'z' + 1.
std::string randomWord(Random& random, int length) {
  const bool isLatin = random.chance(0.5F);
  std::string word;
  while (length-- > 0) appendCharacter(word, isLatin ? random.range('a', 'z' + 1) : random.range(0x4E00, 0x5600));
  return word;
}

/// A line of 200 characters, a few of its words listed, against 7,000 words.
void WordFilter(benchmark::State& state, WordRegion region) {
  Random random(1);
  std::vector<std::string> words(7000);
  for (std::string& word : words) word = randomWord(random, random.range(3, 8));
  // Listed words from near the start, the middle and the end of the list. The loop below adds 5
  // UTF-16 units at a time, so the line ends at 200 to 204.
  std::string line = words[10] + words[3000] + words[6990];
  while (utf16Length(line) < 200) line += " " + randomWord(random, 4);
  ReplaceKey::setList(words, region);
  for (auto _ : state) benchmark::DoNotOptimize(ReplaceKey::doReplace(line));
}
BENCHMARK_CAPTURE(WordFilter, literal, WordRegion::International)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WordFilter, characters, WordRegion::Chinese)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelundo
