/*
 * Times the captains' window while it opens with a long list and while a manual's button is held
 * down. The captains are made up from their index, encoded as a reply and passed to
 * HeroWin::Instance, so a window has to exist before deliver() is called. Quarters adds the bag
 * that the manuals are taken from and empties it again at the end.
 */
#include <benchmark/benchmark.h>

#include "app/common.h"
#include "app/constants/goods.h"
#include "bench_client.h"
#include "fleet/captains/hero_win.h"
#include "fleet/feature.h"
#include "net/server_data.h"
#include "protocol/codec.h"

namespace pelundo {
namespace {

constexpr int kCaptains = 100;
constexpr int kBook = 5;

// Fields cycle with the index while user_hero_id stays unique: index 17 gives hero 2 at level 18
// and rank 3, with user_hero_id 7017. now_exp is at most 693 against a max_exp of 100000000, which
// leaves plenty of room for the books read in holdBook.
Ref<proto_hero_info> captain(int index) {
  const int heroId = 1 + index % 16;
  return makeRef(proto_hero_info{.hero_id = heroId,
                                 .hero_pic = concat("captain_", heroId),
                                 .hero_lv = 1 + index % 40,
                                 .user_hero_id = 7000 + index,
                                 .hero_rank = 1 + index % 5,
                                 .rig_type_id = 1 + index % 5,
                                 .max_exp = 100000000,
                                 .now_exp = 7 * index,
                                 .passive_skill_list = {makeRef(proto_baptize_info{.skill_id = 2101 + index % 5})}});
}

recv_get_hero_list fullList() {
  recv_get_hero_list reply{.max_num = 120, .rig_type_list = {makeRef(proto_user_rig_type_num{3, 1})}};
  for (int index = 0; index < kCaptains; ++index) reply.hero_list.push_back(captain(index));
  return reply;
}

// Encodes on each call, so in openHeroWin the encoding is part of the measured time.
void deliver(const recv_get_hero_list& reply) {
  HeroWin::Instance->requestData({recv_get_hero_list::kId, proto_config::encode(reply, proto_config::Texts::Stored)});
}

/// A client whose bag holds a pile of manuals.
struct Quarters : BenchClient {
  // A million books, so that the pile outlasts a long hold.
  Quarters() : BenchClient(registerFleet) {
    Data::userBagGoodsVos.push_back(makeRef(
        proto_goods_info{.user_bag_id = 1, .goods_id = kBook, .goods_sort_id = GoodsSort::Item, .num = 1000000}));
  }

  // The bag is static and would carry over into the next benchmark. This body runs before the base
  // destructor stops the client.
  ~Quarters() { Data::userBagGoodsVos.clear(); }

  static int rowCount() { return HeroWin::Instance->node().componentsBelow<ItemHeroWinHeroList>().size(); }
};

/// From making the window to the frame after its list of a hundred captains has come.
void openHeroWin(benchmark::State& state) {
  Quarters client;
  const auto reply = fullList();
  for (auto _ : state) {
    auto* window = createWindow<HeroWin>();
    client.frame();
    deliver(reply);
    client.frame();

    // Counting the rows and taking the window down are not part of opening it. The count comes
    // first because it goes through the live window, and the frame after destroy() lets the
    // removal finish before the next window is made.
    state.PauseTiming();
    state.counters["rows"] = client.rowCount();
    window->node().destroy();
    client.frame();
    state.ResumeTiming();
  }
}
BENCHMARK(openHeroWin)->Unit(benchmark::kMillisecond);

/// One frame while a manual is held down, a book read at each step and nothing reported.
void holdBook(benchmark::State& state) {
  Quarters client;
  createWindow<HeroWin>();
  client.settle();
  deliver(fullList());
  client.settle();
  HeroWin::Instance->get("AnchorCenter/mainBox/heroInfoBox/useExpBt")->click();
  client.settle();
  const auto list = HeroWin::Instance->get("useExpBox/useExpListBox/useExpGridBox/useExpList");
  // Taken before the press, so that "rows" reports how many children the held button added to the
  // list, not the list's length.
  const int children = list->childCount();
  list->child(0)->get("useBt")->press(true);
  for (auto _ : state) client.frame();
  state.counters["rows"] = list->childCount() - children;
  // Read while the button is still down, before the release can change it.
  state.counters["unreported"] = HeroWin::Instance->useExpItemNum;
  list->child(0)->get("useBt")->press(false);
}
BENCHMARK(holdBook)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
