#include "platform/image.h"

#include <png.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "support/fault.h"

namespace pelundo::platform {
namespace {

Pixel premultiplied(Pixel straight) {
  const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * straight.a + 127) / 255); };
  return {scale(straight.r), scale(straight.g), scale(straight.b), straight.a};
}

/// The width and height in a PNG's header: its signature, then the first chunk, which must be the header.
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngSize(const std::filesystem::path& file) {
  constexpr std::string_view kStart{"\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16};
  std::array<char, 24> header{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(header.data(), header.size()) || std::string_view(header.data(), kStart.size()) != kStart) return {};
  const auto bigEndian = [&](int at) {
    std::uint32_t value = 0;
    for (int byte = at; byte < at + 4; ++byte) value = value << 8 | static_cast<unsigned char>(header[byte]);
    return value;
  };
  return std::pair{bigEndian(16), bigEndian(20)};
}

/// Fails unless the file's header gives that size.
void checkPngSize(const std::filesystem::path& file, int width, int height) {
  const auto size = pngSize(file);
  if (!size) pelundo::fail("Cannot read the picture " + file.string() + ": it is no PNG");
  if (size->first != static_cast<std::uint32_t>(width) || size->second != static_cast<std::uint32_t>(height)) {
    pelundo::fail(fmt::format("The picture {} is {}x{}, not the {}x{} that its index gives", file.string(), size->first,
                              size->second, width, height));
  }
}

/// The decoder tells of a fault by a long jump, which must cross no frame with anything to destroy: it lands in these
/// small steps, which tell whether they got through, and the message waits in `Reading`.
struct Reading {
  std::array<char, 160> message{};
};

void onReadFault(png_structp png, png_const_charp message) {
  auto* reading = static_cast<Reading*>(png_get_error_ptr(png));
  std::snprintf(reading->message.data(), reading->message.size(), "%s", message);
  png_longjmp(png, 1);
}

void onReadWarning(png_structp, png_const_charp) {}

bool readHeader(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  return true;
}

bool readRow(png_structp png, png_bytep row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_row(png, row, nullptr);
  return true;
}

/// An opaque file's rows are given an alpha of 255.
bool startRows(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  if (png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  return true;
}

/// Whether rows read as they stand, but for an opaque file's alpha, are what `Image::load` gives before
/// premultiplying: eight bits of red, green and blue, not interlaced, in the colours of the screen.
bool readsAsItStands(png_structp png, png_infop info) {
  constexpr png_fixed_point kScreenGamma = 45455;
  png_fixed_point gamma = kScreenGamma;
  if (png_get_valid(png, info, PNG_INFO_gAMA)) png_get_gAMA_fixed(png, info, &gamma);
  const int colors = png_get_color_type(png, info);
  return png_get_bit_depth(png, info) == 8 && (colors == PNG_COLOR_TYPE_RGBA || colors == PNG_COLOR_TYPE_RGB) &&
         png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && !png_get_valid(png, info, PNG_INFO_iCCP) &&
         std::abs(gamma - kScreenGamma) <= 100;
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

// The file is decoded straight into the image's own pixels, which are then premultiplied where they lie: a page of
// 2,048 by 2,048 holds 16 MiB, and a copy made on the way doubled what each decoding took while it ran.
Image Image::load(const std::filesystem::path& file) {
  const std::string failure = "Cannot read the picture " + file.string();
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.c_str())) pelundo::fail(failure + ": " + png.message);
  png.format = PNG_FORMAT_RGBA;
  Image image;
  try {
    image = Image(static_cast<int>(png.width), static_cast<int>(png.height));
  } catch (...) {
    png_image_free(&png);
    throw;
  }
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
    pelundo::fail(failure + ": " + png.message);
  }
  std::ranges::transform(image.pixels, image.pixels.begin(), premultiplied);
  return image;
}

Image Image::load(const std::filesystem::path& file, int width, int height) {
  checkPngSize(file, width, height);
  Image image = load(file);
  if (image.width != width || image.height != height) {
    pelundo::fail("The picture " + file.string() + " is not the size that its header gives");
  }
  return image;
}

std::vector<Image> Image::loadAreas(const std::filesystem::path& file, int width, int height,
                                    std::span<const PixelRect> areas) {
  const std::string failure = "Cannot read the picture " + file.string();
  checkPngSize(file, width, height);
  int lastRow = 0;
  for (const PixelRect& area : areas) {
    if (area.x < 0 || area.y < 0 || area.width <= 0 || area.height <= 0 || area.width > width - area.x ||
        area.height > height - area.y) {
      pelundo::fail(failure + ": an area asked for lies outside it");
    }
    lastRow = std::max(lastRow, area.y + area.height);
  }
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) pelundo::fail(failure);
  Reading reading;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, onReadFault, onReadWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const std::unique_ptr<void, std::function<void(void*)>> destroy(
      png, [&](void*) { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); });
  if (!info) pelundo::fail(failure);
  png_init_io(png, in.get());
  if (!readHeader(png, info)) pelundo::fail(failure + ": " + reading.message.data());

  std::vector<Image> cut;
  if (!readsAsItStands(png, info)) {
    const Image whole = load(file, width, height);
    for (const PixelRect& area : areas) cut.push_back(whole.cropped(area));
    return cut;
  }
  if (!startRows(png, info)) pelundo::fail(failure + ": " + reading.message.data());
  for (const PixelRect& area : areas) cut.emplace_back(area.width, area.height);
  std::vector<Pixel> row(width);
  for (int y = 0; y < lastRow; ++y) {
    if (!readRow(png, reinterpret_cast<png_bytep>(row.data()))) pelundo::fail(failure + ": " + reading.message.data());
    for (std::size_t each = 0; each < areas.size(); ++each) {
      const PixelRect& area = areas[each];
      if (y < area.y || y >= area.y + area.height) continue;
      std::transform(row.begin() + area.x, row.begin() + area.x + area.width, &cut[each].at(0, y - area.y),
                     premultiplied);
    }
  }
  return cut;
}

void Image::savePng(const std::filesystem::path& file) const {
  // Premultiplied pixels on black are their own red, green and blue.
  std::vector<std::uint8_t> rgb;
  rgb.reserve(pixels.size() * 3);
  for (const Pixel& pixel : pixels) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = PNG_FORMAT_RGB;
  // Screenshots are written far more often than they are looked at: speed before size, which halves a journey's
  // shot for a file a fifth larger.
  png.flags = PNG_IMAGE_FLAG_FAST;
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  if (!png_image_write_to_file(&png, file.c_str(), 0, rgb.data(), 0, nullptr)) {
    pelundo::fail("Cannot write " + file.string() + ": " + png.message);
  }
}

Image Image::cropped(const PixelRect& area) const {
  Image part(area.width, area.height);
  for (int y = 0; y < area.height; ++y) std::copy_n(&at(area.x, area.y + y), area.width, &part.at(0, y));
  return part;
}

Image Image::halved(const PixelRect& area) const {
  Image half((area.width + 1) / 2, (area.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = &at(area.x, area.y + 2 * y);
    const Pixel* lower = &at(area.x, area.y + std::min(2 * y + 1, area.height - 1));
    Pixel* target = &half.at(0, y);
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x;
      const int right = left + 1 < area.width ? left + 1 : left;
      const auto mean = [&](std::uint8_t Pixel::*channel) {
        const int sum = upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel;
        return static_cast<std::uint8_t>((sum + 2) / 4);
      };
      target[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

Image Image::greyed() const {
  Image grey = *this;
  for (Pixel& pixel : grey.pixels) {
    const auto luma = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
    pixel = {luma, luma, luma, pixel.a};
  }
  return grey;
}

Image Image::extruded() const {
  Image larger(width + 2, height + 2);
  for (int y = 0; y < larger.height; ++y) {
    const Pixel* row = &at(0, std::clamp(y - 1, 0, height - 1));
    larger.at(0, y) = row[0];
    std::copy_n(row, width, &larger.at(1, y));
    larger.at(width + 1, y) = row[width - 1];
  }
  return larger;
}

}  // namespace pelundo::platform
