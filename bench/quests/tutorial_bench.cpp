#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "app/base_ui.h"
#include "app/openers.h"
#include "app/state/player.h"
#include "bench_client.h"
#include "protocol/proto_user_info.h"
#include "quests/feature.h"
#include "quests/tutorial/new_guide_win.h"
#include "tables/new_guide_config.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr int kWindows = 30;
/// The base's tutorial row that points at the Command Core.
constexpr int kCoreRow = 202;
/// The windows' names, which outlive the windows.
std::array<std::string, kWindows> names;

/// A window that lies open, for the overlay to look at.
class OpenUi final : public BaseUI {
 public:
  explicit OpenUi(std::string_view name) : BaseUI(name) {}
};

class Base final : public WindowBase {
 public:
  Base() : WindowBase("CityWin") {}
};

/// The base's tutorial points at a building while 30 windows are open, hidden behind the base, so that every pass
/// walks them all and still finds the base uncovered.
struct Marking : BenchClient {
  Marking() : BenchClient(registerQuests) {
    Node& main = Main::Instance->node();
    for (int index = 0; index < kWindows; ++index) {
      names[index] = concat("OpenWin", index);
      Node& window = *main.addChild(names[index]);
      window.attach<OpenUi>(names[index]);
      window.setActive(false);
    }
    Node& base = *main.addChild("CityWin");
    base.attach<Base>();
    Node& building = *base.addChild("buildPanel")->addChild("movePanel")->addChild("coreBox")->addChild("buildBt");
    building.setSize({200, 180});
    building.attach<Sprite>("ui_plate");
    Common::userVo->new_step = new_guide_config::GetObj(kCoreRow)->Step;
    Common::userVo->new_step_sortid = new_guide_config::GetObj(kCoreRow)->NewGuideSortId;
    IncClass::openNewGuideWin();
    settle();
  }
};

/// One pass of the loop that keeps the frame and arrow on a control of the base.
void followTarget(benchmark::State& state) {
  Marking client;
  NewGuideWin& guide = *opened<NewGuideWin>();
  for (auto _ : state) guide.follow();
  state.counters["shown"] = guide.isShowNewGuide ? 1 : 0;
}
BENCHMARK(followTarget)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelundo
