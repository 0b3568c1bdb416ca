/*
 * Reads, writes and blurs canvases, and turns colours from linear light into display values.
 * loadPng() multiplies colour by alpha and savePng() divides it out again, so whatever happens in
 * between can add and scale pixels plainly. PNG failures are thrown as runtime_error with the
 * file's name.
 */
#include "canvas.h"

#include <png.h>
#include <glm/common.hpp>
#include <glm/exponential.hpp>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace pelundo::painter {
namespace {

using Bytes = glm::vec<4, std::uint8_t>;

/// A clear pixel takes its neighbours' colour, or filtering would darken the edges of what it surrounds.
vec4 straightColor(const Canvas& canvas, int x, int y) {
  // Dividing the summed colour by the summed alpha weighs each neighbour by how solid it is, while
  // the pixel keeps its own alpha. If the neighbours are clear too, the result is plain zero,
  // which avoids a division by nothing.
  vec4 sum = canvas.at(x, y);
  const float alpha = sum.a;
  if (alpha * 255 < .5f)
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, canvas.height - 1); ++row)
      for (int column = std::max(x - 1, 0); column <= std::min(x + 1, canvas.width - 1); ++column)
        sum += canvas.at(column, row);
  return sum.a * 255 < .5f ? vec4(0) : vec4(vec3(sum) / sum.a, alpha);
}

/// One box blur along the rows; the result is transposed so that a second call does the columns.
Canvas blurRowsAndTranspose(const Canvas& source, int radius) {
  Canvas result(source.height, source.width);
  for (int y = 0; y < source.height; ++y) {
    vec4 sum(0);
    // `sum` holds the pixels from x - radius to x + radius. Starting at -radius fills it before
    // the first pixel is written. What lies beyond the edge counts as clear, so with radius 1 the
    // first pixel is (p0 + p1) / 3.
    for (int x = -radius; x < source.width; ++x) {
      if (x + radius < source.width) sum += source.at(x + radius, y);
      if (x > radius) sum -= source.at(x - radius - 1, y);
      if (x >= 0) result.at(y, x) = glm::max(sum, 0.f) / float(2 * radius + 1);
    }
  }
  return result;
}

}  // namespace

Canvas loadPng(const std::string& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) throw std::runtime_error(file + ": " + image.message);
  // Has to be set between the two reading calls: it makes libpng convert any PNG to the four bytes
  // per pixel that `bytes` holds.
  image.format = PNG_FORMAT_RGBA;
  Canvas canvas(int(image.width), int(image.height));
  std::vector<Bytes> bytes(canvas.pixels.size());
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr))
    throw std::runtime_error(file + ": " + image.message);
  std::ranges::transform(bytes, canvas.pixels.begin(), [](Bytes pixel) {
    const vec4 color = vec4(pixel) / 255.f;
    return vec4(vec3(color) * color.a, color.a);
  });
  return canvas;
}

void savePng(const Canvas& canvas, const std::string& file) {
  std::vector<Bytes> bytes;
  bytes.reserve(canvas.pixels.size());
  // Clamped first, since a float outside a byte's range has no defined conversion; the added .5
  // rounds instead of cutting off.
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x)
      bytes.emplace_back(glm::clamp(straightColor(canvas, x, y), 0.f, 1.f) * 255.f + .5f);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(canvas.width);
  image.height = png_uint_32(canvas.height);
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  if (!png_image_write_to_file(&image, file.c_str(), 0, bytes.data(), 0, nullptr))
    throw std::runtime_error(file + ": " + image.message);
}

void blur(Canvas& canvas, int radius) {
  // The number of passes must be even, or the canvas ends up transposed. Six make three box blurs
  // in each direction.
  for (int pass = 0; pass < 6; ++pass) canvas = blurRowsAndTranspose(canvas, radius);
}

vec3 readColor(std::istream& script) {
  unsigned value = 0;
  // Without std::dec, the numbers that follow in the script would be read as hexadecimal.
  script >> std::hex >> value >> std::dec;
  const vec3 color = vec3(value >> 16, (value >> 8) & 255, value & 255) / 255.f;
  return color * color;
}

vec3 toDisplay(vec3 light) {
  // The brightest channel's excess over 1 goes to all three, so strong colours turn pale: (3, 0,
  // 0) becomes about (1, .49, .49). The curve below approaches 1 without passing it, and its
  // square root undoes the squaring in readColor().
  const float excess = std::max(std::max({light.r, light.g, light.b}) - 1, 0.f);
  light = glm::max(light, 0.f) + excess * .12f;
  return glm::sqrt(light / glm::sqrt(glm::sqrt(1.f + light * light * light * light)));
}

vec4 glowing(vec3 light) {
  const vec3 color = toDisplay(light);
  // With the brightest channel as alpha, no colour exceeds its alpha, and black becomes fully
  // clear.
  return {color, std::max({color.r, color.g, color.b})};
}

}  // namespace pelundo::painter
