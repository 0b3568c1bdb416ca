#include <benchmark/benchmark.h>

#include "engine/main_loop.h"
#include "engine/panel.h"
#include "engine/resources.h"
#include "platform/ink_map.h"
#include "platform/text.h"
#include "support/random.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr int kIconKinds = 64;
constexpr int kWidgetsPerPanel = 250;

/// Of every four widgets, one is a sliced plate, one an icon and two are labels.
void dress(Node& node, int index, Random& random) {
  if (index % 4 == 0) {
    node.setSize({120, 44});
    node.attach<Sprite>("bench_plate");
  } else if (index % 4 == 2) {
    node.setSize({32, 32});
    node.attach<Sprite>(concat("bench_icon_", random.range(0, kIconKinds)));
  } else {
    node.setSize({110, 30});
    const auto label = node.attach<Label>();
    label->setFontSize(static_cast<float>(random.range(15, 24)));
    label->setText(index % 4 == 1 ? concat("Lv.", random.range(1, 99)) : groupedText(random.range(1000, 99999)));
  }
}

/// Widgets strewn over each other and all over the screen, in clipping panels.
Handle<Node> strew(Stage& stage, int count) {
  resources::addPicture("bench_plate", platform::Image(48, 48), {12, 12, 12, 12});
  for (int i = 0; i < kIconKinds; ++i) resources::addPicture(concat("bench_icon_", i), platform::Image(64, 64));

  Random random(1);
  const Handle<Node> all = stage.root().addChild("all");
  Handle<Node> panel;
  for (int index = 0; index < count; ++index) {
    if (index % kWidgetsPerPanel == 0) {
      panel = all->addChild("panel");
      panel->setSize({1300, 720});
      panel->attach<Panel>()->clips = true;
    }
    const Handle<Node> node = panel->addChild("widget");
    node->setPosition({random.range(-640.0F, 640.0F), random.range(-355.0F, 355.0F)});
    dress(*node, index, random);
  }
  return all;
}

/// Updates and builds the batches, with everything moving so that nothing can be left over from the last frame.
void measureFrames(benchmark::State& state, MainLoop& loop, Node& moving) {
  loop.runFrame();
  loop.draw();
  for (auto _ : state) {
    moving.setX(static_cast<float>(loop.stage().frameCount() % 16) / 3);
    loop.runFrame();
    loop.draw();
  }
  state.counters["draw_calls"] = loop.draw().drawCalls();
  state.counters["quads"] = static_cast<double>(loop.draw().vertices().size()) / 4;
}

void FrameOfVisibleWidgets(benchmark::State& state) {
  MainLoop loop(MainLoop::Mode::Stepped);
  measureFrames(state, loop, *strew(loop.stage(), static_cast<int>(state.range(0))));
}
BENCHMARK(FrameOfVisibleWidgets)->Arg(5'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

void FrameOfHiddenWidgets(benchmark::State& state) {
  MainLoop loop(MainLoop::Mode::Stepped);
  const Handle<Node> all = strew(loop.stage(), static_cast<int>(state.range(0)));
  loop.runFrame();
  all->setActive(false);
  measureFrames(state, loop, *all);
}
BENCHMARK(FrameOfHiddenWidgets)->Arg(0)->Arg(20'000)->Unit(benchmark::kMicrosecond);

void ShapeANewLabel(benchmark::State& state) {
  int number = 0;
  for (auto _ : state) {
    const platform::TextRun run{groupedText(++number)};
    benchmark::DoNotOptimize(platform::shapeText({&run, 1}, {}));
  }
}
BENCHMARK(ShapeANewLabel)->Unit(benchmark::kMicrosecond);

/// The map of where a star field of 1,024 by 1,024 holds anything, worked out as the picture is uploaded: some 540
/// stars of three by three texels, about 4,900 texels in a million, and the rest clear.
void InkMapOfAStarField(benchmark::State& state) {
  constexpr int kSide = 1024;
  platform::Image stars(kSide, kSide);
  Random random(7);
  for (int star = 0; star < 540; ++star) {
    const int x = random.range(0, kSide - 3), y = random.range(0, kSide - 3);
    for (int texel = 0; texel < 9; ++texel) stars.at(x + texel % 3, y + texel / 3) = {200, 210, 255, 255};
  }
  for (auto _ : state) benchmark::DoNotOptimize(platform::InkMap(stars));
}
BENCHMARK(InkMapOfAStarField)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
