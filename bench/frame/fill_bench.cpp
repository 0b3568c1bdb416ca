#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/display.h"

namespace pelundo {
namespace {

using platform::Batch;
using platform::Pixel;
using platform::Texture;
using platform::Vertex;

constexpr int kWidth = 1334;
constexpr int kHeight = 750;

/// A window drawn into memory, every frame drawn whole, and an opaque texture of 512 by 512 texels to draw from.
struct Canvas {
  std::unique_ptr<platform::Display> display;
  Texture texture{512, 512};

  Canvas() {
    // What the rasteriser's pixels cost, not what the picture kept of the frames before spares.
    setenv("PELUNDO_KEEP_FRAMES", "0", 1);
    display = std::make_unique<platform::Display>(platform::DisplayOptions{.offscreen = true});
    texture.write({0, 0, texture.width, texture.height}, [this] {
      platform::Image image(texture.width, texture.height);
      for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
          image.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                            static_cast<std::uint8_t>(x ^ y), 255};
        }
      }
      return image;
    });
  }
};

/// `count` quads of `width` by `height` pixels side by side, row after row, each from two texels to a pixel of the
/// texture as the atlas's pictures are drawn (as many as it has); each frame moves them by a pixel, as a drag does.
void measure(benchmark::State& state, int width, int height, int count, bool opaque) {
  Canvas canvas;
  const int across = std::max(1, kWidth / width);
  const float u = std::min(2.0F * static_cast<float>(width), 512.0F) / 512;
  const float v = std::min(2.0F * static_cast<float>(height), 512.0F) / 512;
  std::vector<Vertex> vertices;
  int frame = 0;
  for (auto _ : state) {
    const float shift = static_cast<float>(frame++ % 2);
    vertices.clear();
    for (int quad = 0; quad < count; ++quad) {
      const float x = static_cast<float>(quad % across * width) + shift;
      const float y = static_cast<float>(quad / across * height % std::max(1, kHeight - height + 1));
      const float right = x + static_cast<float>(width), bottom = y + static_cast<float>(height);
      const Pixel white{255, 255, 255, 255};
      vertices.push_back({x, y, white, 0, 0});
      vertices.push_back({right, y, white, u, 0});
      vertices.push_back({right, bottom, white, u, v});
      vertices.push_back({x, bottom, white, 0, v});
    }
    const Batch batch{&canvas.texture, 0, vertices.size(), opaque};
    canvas.display->show(vertices, {&batch, 1});
  }
  state.counters["quads"] = count;
}

/// Nothing but the clearing of the screen that every frame drawn whole begins with, which the others include.
void DrawNothing(benchmark::State& state) { measure(state, kWidth, kHeight, 0, true); }
BENCHMARK(DrawNothing)->Unit(benchmark::kMillisecond);

/// A screen of one quad, blended or, as an opaque quad is, drawn without blending.
void DrawAScreen(benchmark::State& state) { measure(state, kWidth, kHeight, 1, state.range(0) == 0); }
BENCHMARK(DrawAScreen)->ArgName("blended")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// Four tenths of a screen in squares of this side, blended or not: a frame's names and HUD are quads of 8 to 48
/// pixels, its buildings and their pads of 200.
void DrawQuadsOfSide(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  measure(state, side, side, static_cast<int>(0.4 * kWidth * kHeight / (side * side)), state.range(1) == 0);
}
BENCHMARK(DrawQuadsOfSide)
    ->ArgNames({"side", "blended"})
    ->ArgsProduct({{8, 16, 32, 64, 200}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
