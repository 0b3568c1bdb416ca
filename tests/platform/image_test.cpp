#include <gtest/gtest.h>

#include <fstream>

#include "platform/image.h"
#include "support/files.h"

namespace pelundo::platform {
namespace {

// A screenshot is written as it would look on black: each pixel's premultiplied colour, made opaque, in its place.
TEST(ImageFile, ComesBackOpaqueAsOnBlackWithEveryPixelInItsPlace) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "shots/wide.png";
  Image image(5, 3, {0, 0, 0, 0});
  image.at(0, 0) = {200, 100, 50, 255};
  image.at(4, 0) = {64, 32, 16, 128};
  image.at(1, 2) = {0, 255, 0, 255};
  image.at(4, 2) = {9, 8, 7, 10};
  image.savePng(file);

  const Image back = Image::load(file);
  ASSERT_EQ(back.width, 5);
  ASSERT_EQ(back.height, 3);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Pixel written = image.at(x, y);
      EXPECT_EQ(back.at(x, y), (Pixel{written.r, written.g, written.b, 255})) << x << "," << y;
    }
  }
}

TEST(ImageFile, ThatCannotBeWrittenThrows) {
  TemporaryFolder folder;
  std::ofstream(folder.path() / "taken") << "a file, not a folder";
  EXPECT_THROW(Image(2, 2).savePng(folder.path() / "taken/shot.png"), std::exception);
}

}  // namespace
}  // namespace pelundo::platform
