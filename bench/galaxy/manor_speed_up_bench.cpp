#include <benchmark/benchmark.h>

#include <chrono>

#include "app/constants/goods.h"
#include "app/windows.h"
#include "bench_client.h"
#include "galaxy/feature.h"
#include "galaxy/manor/manor_building_speed_up_win.h"
#include "tables/item_config.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr int kRows = 10;
constexpr int kFramesInASecond = 61;

/// Lends item rows to the speed-up sort for as long as it lives, so that the window has ten rows.
class MoreSpeedUps {
 public:
  MoreSpeedUps() {
    const auto isSpeedUp = [](const auto& row) { return row.Item_Sort_Id == ItemSort::AddBuildSpeed; };
    int lent = static_cast<int>(item_config::findAll(isSpeedUp).size());
    for (const auto row : item_config::GetList()) {
      if (lent >= kRows) break;
      if (isSpeedUp(*row)) continue;
      auto& item = const_cast<item_config&>(*row);
      kept.emplace_back(&item, item);
      item.Item_Sort_Id = ItemSort::AddBuildSpeed;
      item.Num = 600 * ++lent;
    }
  }
  ~MoreSpeedUps() {
    for (auto& [item, saved] : kept) *item = saved;
  }
  MoreSpeedUps(const MoreSpeedUps&) = delete;
  MoreSpeedUps& operator=(const MoreSpeedUps&) = delete;

 private:
  std::vector<std::pair<item_config*, item_config>> kept;
};

/// The frame in which the speed-up window of a guild building, with ten items, counts a second down: the bar, the time
/// and every row redrawn. Only that frame of each second is timed.
void manorSpeedUpSecond(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  MoreSpeedUps items;
  BenchClient client(registerGalaxy);
  auto* window = openWindow<ManorBuildingSpeedUpWin>();
  if (!window) return state.SkipWithError("the speed-up window did not open");
  if (window->get("chooseBox/chooseListBox/chooseList")->children().size() != kRows) {
    return state.SkipWithError("the window has not ten rows");
  }
  window->initData(2, 300033, 90000, 180000, "Guild Refinery");
  client.settle();
  const Handle<Label> time = window->get<Label>("buildInfoBox/lvUpTime");
  for (auto _ : state) {
    const std::string shown = time->text();
    double seconds = 0;
    for (int frame = 0; frame < kFramesInASecond && time->text() == shown; ++frame) {
      const auto start = Clock::now();
      client.frame();
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    if (time->text() == shown) return state.SkipWithError("the countdown did not move");
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(manorSpeedUpSecond)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

}  // namespace
}  // namespace pelundo
