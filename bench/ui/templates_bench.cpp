/*
 * Times two ways to a window of the same layout: making it from a template loaded beforehand, and
 * loading the template again on each pass. Both register the layout through declareWindow first.
 */
#include <benchmark/benchmark.h>

#include "engine/stage.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

/// A frame with 28 cards of 7 widgets each: a little over 200 widgets.
constexpr std::string_view kLargeWindow = R"(
  <Screen name="BenchWin" title="Bench" resources="" sky="" under="AnchorCenter">
    <Cells columns="4">
      <Repeat var="n" in="1..28">
        <Card name="card$n" flow="row">
          <Sprite name="icon" image="ui_disc" size="48"/>
          <Column grow="1"><Label name="nameLab" text="Card $n"/><Bar name="barImg"/><Label name="numLab"/></Column>
          <Button name="goBt" text="Go" style="compact"/>
        </Card>
      </Repeat>
    </Cells>
  </Screen>)";

// The library may call a benchmark function several times in one process, so the layout is added
// only if its name is not yet known.
void declareWindow() {
  if (!templates::exists("BenchWin")) templates::add(kLargeWindow, "bench");
}

void makeWindowFromCachedTemplate(benchmark::State& state) {
  Stage stage;
  stage.setScreenPixels({1625, 750});
  declareWindow();
  templates::preload("BenchWin");
  for (auto _ : state) {
    const Handle<Node> window = templates::make("BenchWin", stage.root());
    // Counting the nodes, destroying the window and running a frame stay out of the measured time.
    // The count comes first, while the window still stands.
    state.PauseTiming();
    state.counters["nodes"] = stage.nodeCount();
    window->destroy();
    stage.runFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(makeWindowFromCachedTemplate)->Unit(benchmark::kMicrosecond);

void buildWindowFromLayout(benchmark::State& state) {
  Stage stage;
  declareWindow();
  for (auto _ : state) {
    // Without this, a later pass would find the template already loaded and measure next to
    // nothing.
    templates::dropPrototypes();
    templates::preload("BenchWin");
  }
}
BENCHMARK(buildWindowFromLayout)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
