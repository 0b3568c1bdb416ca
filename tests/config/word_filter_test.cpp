/*
 * Checks the word filter, which masks listed words in typed text in one of two ways, chosen by
 * region: one star for a whole match, or a star for each of a word's characters, even where they
 * stand apart. The list and its mode stay set between calls, so each check sets them before it
 * masks.
 */
#include "config/word_filter.h"

#include "config_fixture.h"

namespace pelundo {
namespace {

using WordFilterTest = ConfigFixture;

TEST_F(WordFilterTest, MasksByTheModeOfTheRegion) {
  struct Case {
    std::vector<std::string> words;
    const char *typed, *literal, *byCharacter;
  };
  // In literal mode the words apply in list order, each to the output of the one before: with ab
  // and then *c, abc becomes *c and then *. An empty word masks nothing.
  const Case cases[] = {
      {{"ab"}, "", "", ""},
      {{"ab"}, "xaby AB abab", "x*y AB **", "x**y AB ****"},
      {{"ab"}, "a-b, bad", "a-b, bad", "*-*, **d"},
      {{"ab", "abc"}, "abc", "*c", "***"},
      {{"ab", "*c"}, "abc", "*", "**c"},
      {{"", "z"}, "a z!", "a *!", "a *!"},
      {{"混蛋"}, "混，蛋😀混蛋", "混，蛋😀*", "*，*😀**"},
      {{"😀"}, "a😀", "a*", "a😀"},
  };
  for (const Case& each : cases) {
    ReplaceKey::setList(each.words, WordRegion::Japanese);
    EXPECT_EQ(ReplaceKey::doReplace(each.typed), each.literal);
    ReplaceKey::setList(each.words, WordRegion::Chinese);
    EXPECT_EQ(ReplaceKey::doReplace(each.typed), each.byCharacter);
  }
  // 龥 is U+9FA5 and stays, while its neighbour 龦, U+9FA6, is dropped.
  EXPECT_EQ(ReplaceKey::ReplaceBadChar("a9 é!Ж。한かＡ龥龦😀"), "a9Ж。한か龥");
}

TEST_F(WordFilterTest, EachRegionHasAShippedList) {
  const std::pair<WordRegion, const char*> cases[] = {{WordRegion::Chinese, "** 死ね 병신"},
                                                      {WordRegion::International, "* 死ね *"},
                                                      {WordRegion::Korean, "* 死ね *"},
                                                      {WordRegion::Japanese, "混蛋 * 병신"}};
  for (const auto& [region, masked] : cases) {
    ReplaceKey::chooseList(region);
    EXPECT_EQ(ReplaceKey::doReplace("混蛋 死ね 병신"), masked);
  }
}

}  // namespace
}  // namespace pelundo
