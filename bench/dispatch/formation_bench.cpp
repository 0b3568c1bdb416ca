#include <benchmark/benchmark.h>

#include "bench_client.h"
#include "dispatch/feature.h"
#include "dispatch/formation/formation_win.h"
#include "net/server_data.h"
#include "protocol/155_formations.h"
#include "protocol/codec.h"

namespace pelundo {
namespace {

/// Five formations whose positions all lie far off the board, so that every frame puts each marker back on it.
recv_get_formation_list scatteredFormations() {
  recv_get_formation_list reply{.num = 5, .need_formation_fusion = 5000};
  for (int id = 1; id <= 5; ++id) {
    auto formation = makeRef(proto_formation_info{.id = id, .is_have = true});
    for (int position = 0; position < 5; ++position) {
      formation->posi_list.push_back(
          makeRef(proto_formation_posi_info{.position = position, .x = 2000 * (position - 2), .y = 3000}));
    }
    reply.formation_list.push_back(formation);
  }
  return reply;
}

/// A client with the formation window open and filled.
struct OpenFormations : BenchClient {
  OpenFormations() : BenchClient(registerDispatch) {
    createWindow<FormationWin>();
    settle();
    const auto reply = scatteredFormations();
    FormationWin::Instance->requestData(
        {recv_get_formation_list::kId, proto_config::encode(reply, proto_config::Texts::Stored)});
    settle();
  }
};

/// One frame of the open window, markers kept on the board, and its drawing.
void formationFrame(benchmark::State& state) {
  OpenFormations client;
  for (auto _ : state) client.frame();
}
BENCHMARK(formationFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
