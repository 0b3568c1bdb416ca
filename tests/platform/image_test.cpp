/*
 * Writes small PNG files into temporary folders and reads them back through Image, comparing sizes
 * and pixels. Some files come from `savePng` and others straight from libpng, so that reading is
 * also checked against unpremultiplied colours that Image did not write. The rest checks that a
 * wrong size, an area outside the picture, damaged data or an impossible path ends in an
 * exception.
 */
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
  // Nothing here creates `shots`, so `savePng` has to.
  const std::filesystem::path file = folder.path() / "shots/wide.png";
  Image image(5, 3, {0, 0, 0, 0});
  image.at(0, 0) = {200, 100, 50, 255};
  // Comes back as 64, 32, 16, 255: the colour is not divided by its alpha, which would about
  // double it.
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
  // Two rows of two RGBA pixels. The first gives 200 * 128 / 255 = 100.4, read as 100; white with
  // no alpha becomes all zero, and full red with an alpha of 1 becomes a red of 1.
  const std::uint8_t straight[] = {200, 100, 50, 128, 255, 255, 255, 0, 10, 20, 30, 255, 255, 0, 0, 1};
  // libpng's simplified interface needs the structure zeroed and its version set before the write.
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

// A screen that the atlas takes back is cut from its pages' files, row by row, as decoding them whole would give it.
TEST(ImageFile, AreasReadRowByRowAreThoseOfTheWholePicture) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "areas.png";
  constexpr int kWidth = 37, kHeight = 23;
  std::vector<std::uint8_t> straight;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Red tells the column and green the row without wrapping, at most 36 * 7 = 252 and 22 * 11
      // = 242. Alpha runs from 40 to 186, so every pixel is scaled by premultiplying and none is
      // wholly clear.
      straight.insert(straight.end(), {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                                       static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(40 + x + y * 5)});
    }
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = kWidth;
  png.height = kHeight;
  png.format = PNG_FORMAT_RGBA;
  ASSERT_TRUE(png_image_write_to_file(&png, file.c_str(), 0, straight.data(), 0, nullptr)) << png.message;

  // The whole picture, two areas that overlap and share rows 5 to 9, the last pixel alone, and one
  // full row. The last starts above the one listed before it, so the areas need not come sorted.
  const PixelRect areas[] = {{0, 0, kWidth, kHeight}, {3, 4, 5, 6}, {4, 5, 5, 6}, {36, 22, 1, 1}, {0, 10, 37, 1}};
  const Image whole = Image::load(file, kWidth, kHeight);
  const std::vector<Image> cut = Image::loadAreas(file, kWidth, kHeight, areas);
  // The loop pairs each cut with the area of the same index, so the counts have to match first.
  ASSERT_EQ(cut.size(), std::size(areas));
  for (std::size_t each = 0; each < cut.size(); ++each) {
    const Image expected = whole.cropped(areas[each]);
    EXPECT_EQ(cut[each].width, expected.width) << each;
    EXPECT_EQ(cut[each].height, expected.height) << each;
    EXPECT_EQ(cut[each].pixels, expected.pixels) << each;
  }
  // Columns 30 to 37, one past the last column, 36.
  const PixelRect outside[] = {{30, 0, 8, 1}};
  EXPECT_THROW(Image::loadAreas(file, kWidth, kHeight, outside), std::exception);
  EXPECT_THROW(Image::loadAreas(file, kWidth, kHeight + 1, areas), std::exception);
  std::string half = readFile(file);
  half.resize(half.size() / 2);
  // The temporary stream closes at the end of the statement, so the bytes are on file before the
  // next line reads them.
  std::ofstream(folder.path() / "cut.png", std::ios::binary) << half;
  EXPECT_THROW(Image::loadAreas(folder.path() / "cut.png", kWidth, kHeight, areas), std::exception);
}

TEST(ImageFile, ThatIsBrokenOrOfAnotherSizeThrows) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "small.png";
  Image(4, 2).savePng(file);
  // Only the height differs, 2 against the 4 asked for.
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
  // A plain file stands where the path needs a folder, so the folder cannot be made and the
  // picture cannot be opened for writing.
  std::ofstream(folder.path() / "taken") << "a file, not a folder";
  EXPECT_THROW(Image(2, 2).savePng(folder.path() / "taken/shot.png"), std::exception);
}

}  // namespace
}  // namespace pelundo::platform
