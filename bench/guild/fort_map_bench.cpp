#include <benchmark/benchmark.h>

#include "app/state/player.h"
#include "bench_client.h"
#include "guild/feature.h"
#include "guild/fort/base_battle_win.h"
#include "protocol/codec.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"

namespace pelundo {
namespace {

constexpr int kPositions = 60;
constexpr int kColumns = 10;
constexpr float kSpacing = 220;

/// The map's own positions, and more cloned from them on a wide grid, up to 60.
void addPositions(BaseBattleWin& window) {
  Node& box = *window.get("AnchorCenter/positionBox/movePanel/positionBox");
  const Handle<Node> model = box.get("position2");
  for (int number = static_cast<int>(box.children().size()) + 1; number <= kPositions; ++number) {
    const Handle<Node> copy = model->cloneInto(box);
    copy->setName(concat("position", number));
    copy->setPosition({(number % kColumns - kColumns / 2) * kSpacing, (number / kColumns - 3) * kSpacing});
  }
}

/// Every position held, counting down its declared attack and its enter time, and reached from the two before it
/// round the ring: 60 positions and 120 lines.
recv_get_battle_fort_list everyPosition(int now) {
  recv_get_battle_fort_list reply{.begin_time = now - 60, .end_time = now + 600, .max_num = 5, .now_num = 1};
  for (int id = 1; id <= kPositions; ++id) {
    auto fort = makeRef(proto_battle_fort_info{
        .id = id,
        .open_last_time = now + 300 + id,
        .short_guild_info = makeRef(proto_short_guild_info{
            .is_no_key = true, .guild_id = id % 3 == 0 ? 100501 : 100000 + id, .stored_guild_name = "Starward"}),
        .enter_last_time = now + 400 + id,
        .power = 1000 * id});
    for (const int back : {1, 2}) fort->list_front_id.push_back((id - 1 - back + kPositions) % kPositions + 1);
    reply.battle_fort_list.push_back(fort);
  }
  return reply;
}

struct BigFortMap : BenchClient {
  BigFortMap() : BenchClient(registerGuild) {
    Common::userVo->system_time = 2000000;
    Common::userVo->short_guild_info->guild_id = 100501;
    openWindow<BaseBattleWin>([](BaseBattleWin& window) { addPositions(window); });
    settle();
    const auto reply = everyPosition(Common::userVo->system_time);
    static_cast<WindowBase&>(*BaseBattleWin::Instance)
        .requestData({recv_get_battle_fort_list::kId, proto_config::encode(reply, proto_config::Texts::Stored)});
    settle();
  }
};

/// One frame of the fortress map while it is dragged and pinched: the parallax, the zoom of every position and line,
/// sixty countdowns, and the batches that draw them.
void fortMapDragFrame(benchmark::State& state) {
  BigFortMap client;
  if (!BaseBattleWin::Instance) return state.SkipWithError("the fortress map is not open");
  BaseBattleWin& map = *BaseBattleWin::Instance;
  Node& dragged = *map.get("AnchorCenter/positionBox");
  float step = 4;
  float zoomStep = 0.01F;
  for (auto _ : state) {
    if (std::abs(dragged.position().x) > 400) step = -step;
    dragged.setPosition(dragged.position() + Vec2{step, step / 2});
    map.scaleNum += zoomStep;
    if (map.scaleNum > FortZoom::kMost || map.scaleNum < FortZoom::kLeast) zoomStep = -zoomStep;
    client.frame();
  }
  state.counters["positions"] = static_cast<double>(map.itemList.size());
  state.counters["lines"] = static_cast<double>(map.lineList.size());
  state.counters["draw_calls"] = client.loop.draw().drawCalls();
}
BENCHMARK(fortMapDragFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
