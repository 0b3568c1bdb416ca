/*
 * Times frames of the battle pass window while its reward list scrolls back and forth and lights
 * fly. A client with the shop registered opens the window, receives an encoded pass of 100 levels
 * and settles before the timed loop starts. Each iteration may start a flight, moves the list one
 * step and runs one frame.
 */
#include <benchmark/benchmark.h>

#include "app/constants/goods.h"
#include "bench_client.h"
#include "engine/draw_list.h"
#include "engine/stage.h"
#include "net/server_data.h"
#include "protocol/185_battle_pass.h"
#include "protocol/codec.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_war_order_goods_info.h"
#include "shop/battle_pass/battle_pass_win.h"
#include "shop/feature.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

constexpr int kLevels = 100;
constexpr int kLights = 30;
/// A new flight of lights as the one before lands.
constexpr int kFramesAFlight = 100;
constexpr float kScrollStep = 60;

// The casts narrow the id to 16 bits and the sort to 8, so callers must stay within those ranges;
// the ids used here end at 34.
Ref<proto_goods_info> goods(int sort, int id, int num) {
  return makeRef(proto_goods_info{
      .goods_id = static_cast<std::int16_t>(id), .goods_sort_id = static_cast<std::int8_t>(sort), .num = num});
}

// Rows 1 to 19 are marked as received while the pass stands at level 40. Each row has three goods:
// level 40 gives item 6, item 30 and 400 of the money sort.
recv_get_war_order_base_info fullPass() {
  recv_get_war_order_base_info pass{.war_order_id = 1, .lv = 40, .now_exp = 10, .max_exp = 1000, .last_time = 86400};
  for (int lv = 1; lv <= kLevels; ++lv) {
    pass.war_order_goods_list.push_back(makeRef(proto_war_order_goods_info{
        .need_lv = lv,
        .is_receive = lv < 20,
        .goods_list = {goods(GoodsSort::Item, 1 + lv % 7, 2)},
        .honor_goods_list = {goods(GoodsSort::Item, 30 + lv % 5, 1), goods(GoodsSort::Money, 0, 10 * lv)}}));
  }
  return pass;
}

/// A frame of the level track with all its rows, scrolled from one end to the other and back, while thirty lights
/// of pass exp fly to the level badge.
void scrollPassWhileLightsFly(benchmark::State& state) {
  BenchClient client(registerShop);
  auto* window = createWindow<BattlePassWin>();
  client.frame();
  window->requestData(
      {recv_get_war_order_base_info::kId, proto_config::encode(fullPass(), proto_config::Texts::Stored)});
  client.settle();
  auto view = window->node().get<ScrollView>("AnchorCenter/passRewardBox/rewardListBox/rewardListGridBox");
  const Vec2 claimButton = window->node().get("AnchorCenter/passRewardBox/btBox/allGetBt")->worldPosition();
  const Node& lights = *window->node().get("AnchorCenter/effectBox");
  float step = -kScrollStep;
  int frames = 0;
  int mostLights = 0;
  for (auto _ : state) {
    // Flights start at frames 0, 100, 200 and so on, from the claim button's place as read before
    // the loop.
    if (frames++ % kFramesAFlight == 0) window->playTaskMovie(kLights, claimButton);
    const Rect range = view->range();
    Vec2 place = view->position() + Vec2{step, 0};
    // Past either end the step changes sign for the next frame; the current place is still handed
    // to the view as computed.
    if (place.x < range.min.x || place.x > range.max.x) step = -step;
    view->setPosition(place);
    client.frame();
    // The number of lights changes during a flight, so the peak is kept instead of the last
    // frame's count.
    mostLights = std::max(mostLights, lights.childCount());
  }
  // Read once after the loop, so the draw calls and nodes describe the state after the last frame.
  state.counters["rows"] = window->allRewardItemVos.size();
  state.counters["lights"] = mostLights;
  state.counters["draw_calls"] = client.loop.draw().drawCalls();
  state.counters["nodes"] = client.loop.stage().nodeCount();
}
BENCHMARK(scrollPassWhileLightsFly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
