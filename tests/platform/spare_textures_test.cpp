#include "platform/spare_textures.h"

#include "platform/renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace pelundo::platform {
namespace {

using testing::ElementsAre;

// Handles stand for textures; a texture of w by h takes 4·w·h bytes.
SpareTextures::Handle handle(int number) { return reinterpret_cast<SpareTextures::Handle>(std::intptr_t{number}); }

TEST(SpareTextures, GivesBackOnlyATextureOfTheSameSizeAndOnlyOnce) {
  std::vector<SpareTextures::Handle> destroyed;
  SpareTextures spares(1000, [&](SpareTextures::Handle each) { destroyed.push_back(each); });
  spares.give(10, 5, handle(1));
  spares.give(5, 10, handle(2));
  EXPECT_EQ(spares.bytes(), 400);
  EXPECT_EQ(spares.take(10, 10), nullptr);
  EXPECT_EQ(spares.take(5, 10), handle(2));
  EXPECT_EQ(spares.take(5, 10), nullptr);
  EXPECT_EQ(spares.bytes(), 200);
  EXPECT_TRUE(destroyed.empty());
}

TEST(SpareTextures, FreesTheOldestBeyondTheBudgetAndWhatIsLeftWithItself) {
  std::vector<SpareTextures::Handle> destroyed;
  {
    SpareTextures spares(1000, [&](SpareTextures::Handle each) { destroyed.push_back(each); });
    spares.give(10, 10, handle(1));  // 400 bytes
    spares.give(10, 10, handle(2));  // 800
    spares.give(10, 5, handle(3));   // 1,000: all three fit
    EXPECT_TRUE(destroyed.empty());
    spares.give(5, 5, handle(4));  // 1,100: the oldest goes
    EXPECT_THAT(destroyed, ElementsAre(handle(1)));
    EXPECT_EQ(spares.bytes(), 700);
    spares.give(20, 20, handle(5));  // 1,600 alone: never kept, and costs the others nothing
    EXPECT_THAT(destroyed, ElementsAre(handle(1), handle(5)));
    EXPECT_EQ(spares.take(10, 10), handle(2));
  }
  EXPECT_THAT(destroyed, ElementsAre(handle(1), handle(5), handle(3), handle(4)));
}

using Size = SpareTextures::Size;

// Makes what the spares lack, as idle frames do, each given back as the next handle from 1; the sizes in turn.
std::vector<Size> makeWhatIsLacking(SpareTextures& spares) {
  std::vector<Size> made;
  while (const auto size = spares.lacking()) {
    made.push_back(*size);
    spares.give(size->width, size->height, handle(static_cast<int>(made.size())));
  }
  return made;
}

TEST(SpareTextures, KeepsReadyTheSizesMadeMostOftenThenLatestAsFarAsTheBudgetGoes) {
  SpareTextures spares(1000, [](SpareTextures::Handle) {});
  EXPECT_EQ(spares.lacking(), std::nullopt) << "nothing was made yet";
  spares.missed(10, 10);  // 400 bytes, twice
  spares.missed(10, 5);   // 200
  spares.missed(10, 10);
  spares.missed(5, 5);    // 100
  spares.missed(12, 10);  // 480, the latest
  spares.missed(20, 20);  // 1,600: more than the budget, never kept ready
  // 400 + 480 + 100 = 980; the 200 of 10 by 5 would pass the budget.
  EXPECT_THAT(spares.ready(), ElementsAre(Size{10, 10}, Size{12, 10}, Size{5, 5}));
  EXPECT_THAT(makeWhatIsLacking(spares), ElementsAre(Size{10, 10}, Size{12, 10}, Size{5, 5}));
  EXPECT_EQ(spares.take(12, 10), handle(2));
  EXPECT_EQ(spares.lacking(), (Size{12, 10})) << "taken, so to be made again";
}

TEST(SpareTextures, BeyondTheBudgetOneOfEachReadySizeStaysAndTheOthersGoOldestFirst) {
  std::vector<SpareTextures::Handle> destroyed;
  SpareTextures spares(1000, [&](SpareTextures::Handle each) { destroyed.push_back(each); });
  spares.missed(10, 10);
  spares.give(10, 10, handle(1));  // ready
  spares.give(10, 5, handle(2));   // 600
  spares.give(10, 5, handle(3));   // 800
  spares.give(10, 10, handle(4));  // 1,200: not the oldest but the oldest of the others goes
  EXPECT_THAT(destroyed, ElementsAre(handle(2)));
  spares.give(5, 5, handle(5));   // 1,100
  spares.give(10, 5, handle(6));  // 1,100 again: the second of the ready size is no longer spared
  EXPECT_THAT(destroyed, ElementsAre(handle(2), handle(3), handle(4)));
  EXPECT_EQ(spares.take(10, 10), handle(1));
  EXPECT_EQ(spares.bytes(), 300);
}

TEST(SpareTextures, MakesAheadAsManyOfAnExpectedSizeAsAWindowTakesAtOnceAndKeepsThemBeyondTheBudget) {
  std::vector<SpareTextures::Handle> destroyed;
  SpareTextures spares(1100, [&](SpareTextures::Handle each) { destroyed.push_back(each); });
  spares.missed(10, 10);  // 400 bytes, missed three times
  spares.missed(10, 10);
  spares.missed(10, 10);
  spares.missed(5, 5);       // 100
  spares.expect(12, 10, 2);  // two of 480 at once, before any was missed
  spares.missed(12, 10);     // told already: not counted again among the missed
  // 960 + 100 of 1,100: the 400 of 10 by 10, missed most, no longer fits beside them.
  EXPECT_THAT(spares.ready(), ElementsAre(Size{12, 10}, Size{12, 10}, Size{5, 5}));
  EXPECT_THAT(makeWhatIsLacking(spares), ElementsAre(Size{12, 10}, Size{12, 10}, Size{5, 5}));
  spares.give(10, 10, handle(4));  // 1,460: it goes itself, and the two expected stay
  EXPECT_THAT(destroyed, ElementsAre(handle(4)));
  EXPECT_EQ(spares.take(12, 10), handle(1));
  EXPECT_EQ(spares.take(12, 10), handle(2));
  spares.expect(12, 10, 1);
  EXPECT_EQ(spares.lacking(), (Size{12, 10})) << "one of them is to be made again";
  spares.give(12, 10, handle(5));
  EXPECT_EQ(spares.lacking(), (Size{10, 10})) << "with one expected, the size missed most fits again";
}

TEST(SpareTextures, TheDisplaysBudgetKeepsWhatWindowsAreToldAheadAndTheBackdropBesideThem) {
  SpareTextures spares(Renderer::kSpareBytes, [](SpareTextures::Handle) {});
  spares.missed(2048, 1024);  // a backdrop, missed after closings
  spares.missed(2048, 1024);
  spares.expect(1668, 938, 2);   // the battle pass's two scenes
  spares.expect(1024, 1024, 1);  // the fort windows' star field
  EXPECT_THAT(spares.ready(), ElementsAre(Size{1668, 938}, Size{1668, 938}, Size{1024, 1024}, Size{2048, 1024}));
}

}  // namespace
}  // namespace pelundo::platform
