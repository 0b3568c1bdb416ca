#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <string>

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

// Pictures are drawn premultiplied: a file's colours are scaled by their alpha as they are read.
TEST(ImageFile, IsReadWithItsColoursPremultiplied) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "straight.png";
  const std::uint8_t straight[] = {200, 100, 50, 128, 255, 255, 255, 0, 10, 20, 30, 255, 255, 0, 0, 1};
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = 2;
  png.height = 2;
  png.format = PNG_FORMAT_RGBA;
  ASSERT_TRUE(png_image_write_to_file(&png, file.c_str(), 0, straight, 0, nullptr)) << png.message;

  const Image read = Image::load(file, 2, 2);
  EXPECT_EQ(read.at(0, 0), (Pixel{100, 50, 25, 128}));
  EXPECT_EQ(read.at(1, 0), (Pixel{0, 0, 0, 0}));
  EXPECT_EQ(read.at(0, 1), (Pixel{10, 20, 30, 255}));
  EXPECT_EQ(read.at(1, 1), (Pixel{1, 0, 0, 1}));
}

TEST(ImageFile, ThatIsBrokenOrOfAnotherSizeThrows) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "small.png";
  Image(4, 2).savePng(file);
  EXPECT_THROW(Image::load(file, 4, 4), std::exception);
  std::string whole = readFile(file);
  whole.resize(whole.size() / 2);
  std::ofstream(folder.path() / "cut.png", std::ios::binary) << whole;
  EXPECT_THROW(Image::load(folder.path() / "cut.png"), std::exception);
  std::ofstream(folder.path() / "text.png") << "no picture";
  EXPECT_THROW(Image::load(folder.path() / "text.png"), std::exception);
}

TEST(ImageFile, ThatCannotBeWrittenThrows) {
  TemporaryFolder folder;
  std::ofstream(folder.path() / "taken") << "a file, not a folder";
  EXPECT_THROW(Image(2, 2).savePng(folder.path() / "taken/shot.png"), std::exception);
}

}  // namespace
}  // namespace pelundo::platform
