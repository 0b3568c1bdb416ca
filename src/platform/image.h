#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace pelundo::platform {

/// A colour whose red, green and blue are already multiplied by its alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A rectangle of whole pixels, from the top left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Image() = default;
  Image(int width, int height, Pixel fill = {});

  /// Throws when the file is missing or no picture. Safe on any thread.
  static Image load(const std::filesystem::path& file);
  /// As `load`, for a PNG that must be `width` by `height`: its header is checked first, so a file that claims to be
  /// larger is refused before anything is decoded.
  static Image load(const std::filesystem::path& file, int width, int height);
  /// The pixels of `areas` of a PNG that must be `width` by `height`, in their order, as `load` and `cropped` would
  /// give them. The file is read a row at a time, and only down to the last row asked for, so that no more is held
  /// than the areas and a row. Throws as `load` does, and for an area that lies outside.
  static std::vector<Image> loadAreas(const std::filesystem::path& file, int width, int height,
                                      std::span<const PixelRect> areas);
  /// Writes an opaque PNG, as if the image lay on black. Throws when it cannot.
  void savePng(const std::filesystem::path& file) const;

  Pixel& at(int x, int y) { return pixels[y * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[y * width + x]; }

  /// A copy of `area`, which must lie inside.
  Image cropped(const PixelRect& area) const;
  /// Half as wide and high, rounded up.
  Image halved() const { return halved({0, 0, width, height}); }
  /// `area`, which must lie inside, half as wide and high, rounded up.
  Image halved(const PixelRect& area) const;
  Image greyed() const;
  /// One pixel larger on every side, the edge repeated, so that filtering never reaches a neighbour in an atlas.
  Image extruded() const;
};

}  // namespace pelundo::platform
