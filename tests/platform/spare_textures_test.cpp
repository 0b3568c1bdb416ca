#include "platform/spare_textures.h"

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

}  // namespace
}  // namespace pelundo::platform
