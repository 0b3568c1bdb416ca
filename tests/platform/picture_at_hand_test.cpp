/*
 * Runs scripted gives and takes against a holder of one picture, a fresh holder for each case, and
 * compares in order what the takes returned and what was freed. The handles are plain numbers cast
 * to pointers, so no real picture is needed.
 */
#include "platform/picture_at_hand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pelundo::platform {
namespace {

using testing::ElementsAreArray;

// Handles stand for pictures, numbered from 1; 0 is none.
PictureAtHand::Handle handle(int number) { return reinterpret_cast<PictureAtHand::Handle>(std::intptr_t{number}); }
// A take that returns null is logged as 0, so a miss keeps its place in the list.
int number(PictureAtHand::Handle picture) { return static_cast<int>(reinterpret_cast<std::intptr_t>(picture)); }

struct Step {
  enum { Give, Take } what;
  // Read for a Give only; a Take leaves it 0.
  int picture = 0;
  int width = 0, height = 0;
};

struct Case {
  std::string name;
  std::vector<Step> steps;
  /// What each take gave, in turn.
  std::vector<int> taken;
  /// What was freed, in turn, what the holder held at its end included.
  std::vector<int> freed;
};

// In the third case, giving 2 frees 1, the take at 1334 by 750 misses, and the one at 1600 by 900
// gets 2, leaving nothing to free at the end.
TEST(PictureAtHand, GivesTheLastPictureLetGoOfOnceToOneOfItsSize) {
  const std::vector<Case> cases = {
      {"taken once", {{Step::Give, 1, 1334, 750}, {Step::Take, 0, 1334, 750}, {Step::Take, 0, 1334, 750}}, {1, 0}, {}},
      {"another size is made anew, and the one held stays",
       {{Step::Give, 1, 1334, 750}, {Step::Take, 0, 750, 1334}, {Step::Take, 0, 1334, 750}},
       {0, 1},
       {}},
      {"the one held before goes as another is let go of",
       {{Step::Give, 1, 1334, 750}, {Step::Give, 2, 1600, 900}, {Step::Take, 0, 1334, 750}, {Step::Take, 0, 1600, 900}},
       {0, 2},
       {1}},
      {"given twice, freed once", {{Step::Give, 1, 1334, 750}, {Step::Give, 1, 1334, 750}}, {}, {1}},
      {"none given is none held", {{Step::Give, 0, 1334, 750}, {Step::Take, 0, 0, 0}}, {0}, {}},
      {"what is held at the holder's end goes with it", {{Step::Give, 1, 1334, 750}}, {}, {1}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    std::vector<int> taken, freed;
    {
      // The inner scope ends the holder before the checks, so its last free is logged too; the
      // list outlives it, being captured by reference.
      PictureAtHand atHand([&](PictureAtHand::Handle picture) { freed.push_back(number(picture)); });
      for (const Step& step : each.steps) {
        if (step.what == Step::Give) {
          atHand.give(step.picture ? handle(step.picture) : nullptr, step.width, step.height);
        } else {
          taken.push_back(number(atHand.take(step.width, step.height)));
        }
      }
    }
    EXPECT_THAT(taken, ElementsAreArray(each.taken));
    EXPECT_THAT(freed, ElementsAreArray(each.freed));
  }
}

}  // namespace
}  // namespace pelundo::platform
