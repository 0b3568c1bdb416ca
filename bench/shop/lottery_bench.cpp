/*
 * Measures the frame cost of two prize draws, one in a ring window and one in a box window. Each
 * benchmark builds its own client with the shop registered, hands encoded replies straight to the
 * window's requestData, and settles the client before the timed loop. The counters are read after
 * the loop, so they describe the state that the last frame left.
 */
#include <benchmark/benchmark.h>

#include "app/constants/goods.h"
#include "app/state/navigation.h"
#include "bench_client.h"
#include "engine/draw_list.h"
#include "engine/stage.h"
#include "net/server_data.h"
#include "protocol/109_lottery.h"
#include "protocol/codec.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_pond_goods_info.h"
#include "protocol/proto_user_pond_goods_info.h"
#include "shop/activity/activity_win.h"
#include "shop/activity/box_win.h"
#include "shop/feature.h"
#include "shop/lottery/ether_gift_win.h"

namespace pelundo {
namespace {

// Pairs the reply's own id with its encoded bytes, so a benchmark cannot send a body under the
// wrong id.
template <class Reply>
ServerData frameOf(const Reply& reply) {
  return {Reply::kId, proto_config::encode(reply, proto_config::Texts::Stored)};
}

/// The ether ring turning, with the light running round it: a new draw as each ends.
void etherRingUnderItsLight(benchmark::State& state) {
  BenchClient client(registerShop);
  auto* window = createWindow<EtherGiftWin>();
  client.frame();
  auto pool = makeRef(proto_user_pond_goods_info{.id = 1, .last_time = 3600});
  // Ids start at 1. Each third slot holds an item and the others game money: slot 5 holds 5000
  // game money, slot 6 an item with a num of 6000.
  for (int id = 1; id <= EtherGiftWin::kSlots; ++id) {
    pool->goods_list.push_back(makeRef(proto_pond_goods_info{
        .id = id,
        .goods_id = static_cast<std::int16_t>(id % 3 == 0 ? 17 : 0),
        .goods_sort_id = static_cast<std::int8_t>(id % 3 == 0 ? GoodsSort::Item : GoodsSort::GameMoney),
        .num = 1000 * id,
        .weights = 10}));
  }
  window->requestData(frameOf(recv_get_pond_goods{.open_list = {pool}}));
  client.settle();
  for (auto _ : state) {
    // A reply goes out only when no draw is moving, so its encoding and handling are timed on
    // those frames alone.
    if (!window->_isMovieing) {
      // The pool is sent once and each reply names prize 5, so the used marks are cleared before
      // it is drawn again.
      for (const auto& prize : window->nowOpenVo->goods_list) prize->is_use = false;
      window->requestData(frameOf(recv_open_pond_item{.id = 5}));
    }
    client.frame();
  }
  state.counters["draw_calls"] = client.loop.draw().drawCalls();
  state.counters["nodes"] = client.loop.stage().nodeCount();
}
BENCHMARK(etherRingUnderItsLight)->Unit(benchmark::kMillisecond);

/// Ten cards of a supply box draw, turned, their prizes floating.
void tenFloatingCards(benchmark::State& state) {
  BenchClient client(registerShop);
  // The supply box is made when its tab is first chosen: the activities open on it.
  Common::autoOpenActivityType = 3;
  createWindow<ActivityWin>();
  client.settle();
  BoxWin& box = *BoxWin::Instance;
  recv_lottery_prize draw{.state = 2};
  for (int i = 0; i < 10; ++i) {
    draw.goods_list.push_back(makeRef(
        proto_goods_info{.goods_id = static_cast<std::int16_t>(i % 2 == 0 ? 17 : 0),
                         .goods_sort_id = static_cast<std::int8_t>(i % 2 == 0 ? GoodsSort::Item : GoodsSort::Metal),
                         .num = 100 * i}));
  }
  // Matches the ten goods in the reply, and is set before the reply is handled.
  box.openBoxNum = 10;
  box.requestData(frameOf(draw));
  client.frame();
  for (const auto& card : box.deleteVos) card->openCard();
  // Lets the turning finish outside the timed loop.
  client.settle();
  for (auto _ : state) client.frame();
  state.counters["cards"] = box.deleteVos.size();
  state.counters["draw_calls"] = client.loop.draw().drawCalls();
  state.counters["nodes"] = client.loop.stage().nodeCount();
}
BENCHMARK(tenFloatingCards)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
