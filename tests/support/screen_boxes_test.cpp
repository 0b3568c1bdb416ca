#include "support/screen_boxes.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace pelundo {
namespace {

TEST(ScreenBoxes, FindsEveryOverlapThroughTheColumnsThatBothSpan) {
  // A screen 300 pixels across, in columns of 64: boxes within one column, across two, beyond either edge, and one
  // whose corners lie the wrong way round, which still overlaps what spans it.
  ScreenBoxes theirs;
  for (const Rect& box : {Rect{{10, 10}, {50, 30}}, Rect{{120, 10}, {140, 30}}, Rect{{250, 100}, {400, 120}},
                          Rect{{-80, 200}, {-20, 220}}, Rect{{200, 300}, {180, 320}}}) {
    theirs.add(box);
  }
  theirs.index(300);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    std::string what;
    List<Rect> boxes;
    bool meets;
  };
  const std::vector<Case> cases = {
      {"within one", {{{20, 15}, {30, 20}}}, true},
      {"touching one's edge", {{{50, 10}, {60, 30}}}, false},
      {"from another column", {{{60, 15}, {125, 20}}}, true},
      {"beyond the right edge", {{{390, 110}, {500, 115}}}, true},
      {"beyond the left edge", {{{-50, 205}, {-40, 210}}}, true},
      {"over the one turned round", {{{150, 305}, {250, 310}}}, true},
      {"between them", {{{60, 50}, {110, 90}}}, false},
      {"not a number", {{{nan, 15}, {30, nan}}}, false},
      {"the second of two", {{{60, 50}, {110, 90}}, {{130, 12}, {131, 13}}}, true},
      {"none", {}, false},
  };
  for (const Case& each : cases) EXPECT_EQ(theirs.meetsAny(each.boxes), each.meets) << each.what;

  // Gathered anew, the boxes of before are gone from their columns.
  theirs.clear();
  EXPECT_FALSE(theirs.meetsAny({{{20, 15}, {30, 20}}}));
  theirs.add({{120, 10}, {140, 30}});
  theirs.index(300);
  EXPECT_FALSE(theirs.meetsAny({{{20, 15}, {30, 20}}}));
  EXPECT_TRUE(theirs.meetsAny({{{130, 12}, {131, 13}}}));
}

TEST(ScreenBoxes, AnswersFromEveryBoxAddedWhetherOrNotItIsInItsColumnsYet) {
  // Boxes asked about before they are put in columns, or added after: each path answers as a plain search would.
  const List<Rect> overFirst = {{{20, 15}, {30, 20}}}, overLater = {{{130, 12}, {131, 13}}};

  ScreenBoxes never;
  never.add({{10, 10}, {50, 30}});
  EXPECT_TRUE(never.meetsAny(overFirst)) << "never put in columns";

  ScreenBoxes again;
  again.add({{200, 10}, {250, 30}});
  again.index(300);
  again.clear();
  again.add({{10, 10}, {50, 30}});
  EXPECT_TRUE(again.meetsAny(overFirst)) << "gathered anew, not yet in columns";

  again.index(300);
  again.add({{120, 10}, {140, 30}});
  EXPECT_TRUE(again.meetsAny(overLater)) << "added after the others were put in columns";
  EXPECT_TRUE(again.meetsAny(overFirst));
  EXPECT_FALSE(again.meetsAny({{{60, 50}, {110, 90}}}));
}

}  // namespace
}  // namespace pelundo
