#include <benchmark/benchmark.h>

#include "app/constants/goods.h"
#include "app/player_bag.h"
#include "app/state/data.h"
#include "bench_client.h"
#include "hud/bag/bag_win.h"
#include "hud/feature.h"
#include "protocol/200_main.h"

namespace pelundo {
namespace {

constexpr int kGoods = 300;

Ref<proto_goods_info> item(int id, int count) {
  return makeRef(proto_goods_info{.user_bag_id = id, .goods_id = id, .goods_sort_id = GoodsSort::Item, .num = count});
}

/// A client with no window open, whose bag holds 300 different goods, all under the first tab.
struct FullBag : BenchClient {
  FullBag() : BenchClient(registerHud) {
    for (int id = 1; id <= kGoods; ++id) Data::userBagGoodsVos.push_back(item(id, 1000000));
  }

  ~FullBag() { Data::userBagGoodsVos.clear(); }

  static int rowCount() { return BagWin::Instance->node().componentsBelow<ItemBagWinBagList>().size(); }
};

/// From making the window to the first frame of its fade that draws it.
void openBag(benchmark::State& state) {
  FullBag client;
  for (auto _ : state) {
    auto* bag = createWindow<BagWin>();
    client.frame();
    client.frame();

    state.PauseTiming();
    state.counters["rows"] = client.rowCount();
    bag->node().destroy();
    client.frame();
    state.ResumeTiming();
  }
}
BENCHMARK(openBag)->Unit(benchmark::kMillisecond);

/// From merging one changed entry to the frame that shows it.
void pushToOpenBag(benchmark::State& state) {
  FullBag client;
  createWindow<BagWin>();
  client.settle();
  int count = 1000000;
  for (auto _ : state) {
    refreshUserBagInfo({.goods_list = {item(1, --count)}});
    client.frame();
  }
  state.counters["rows"] = client.rowCount();
}
BENCHMARK(pushToOpenBag)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
