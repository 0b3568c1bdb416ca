#include <benchmark/benchmark.h>

#include "app/state/player.h"
#include "bench_client.h"
#include "modes/chess/chess_win.h"
#include "modes/feature.h"
#include "protocol/158_chess.h"
#include "protocol/codec.h"
#include "protocol/proto_mystery_info.h"
#include "protocol/proto_mystery_user_info.h"

namespace pelundo {
namespace {

constexpr int kSide = 20;

/// A board of 20 by 20 points, half of them uncovered, and three tokens on it.
recv_ref_index_fb_mystery_user_list boardPush(int turn) {
  recv_ref_index_fb_mystery_user_list push;
  for (int position = 0; position < kSide * kSide; ++position) {
    push.posi_list.push_back(makeRef(proto_mystery_info{
        .position = position, .rule_id = 1 + position % 17, .score = 10, .state = position % 2 == 0 ? 2 : 1}));
  }
  for (int seat = 1; seat <= 3; ++seat) {
    push.user_list.push_back(makeRef(proto_mystery_user_info{.user_id = seat == 1 ? Common::userId : 100200 + seat,
                                                             .position = (seat * 41 + turn) % (kSide * kSide),
                                                             .prof_id = 3,
                                                             .num_code = seat}));
  }
  push.record_posi = {21, 42};
  return push;
}

struct BigBoard : BenchClient {
  BigBoard() : BenchClient(registerModes) {
    openWindow<ChessWin>([](ChessWin& board) { board.fbToolId = 8004; });
    settle();
    refresh(0);
    settle();
  }

  void refresh(int turn) {
    const auto push = boardPush(turn);
    static_cast<WindowBase&>(*ChessWin::Instance)
        .requestData(
            {recv_ref_index_fb_mystery_user_list::kId, proto_config::encode(push, proto_config::Texts::Stored)});
  }
};

/// One frame of the board with a refresh push in it: 400 points redrawn in place, three tokens moved, and the frame
/// drawn. No point row is made after the first drawing.
void chessBoardRefreshFrame(benchmark::State& state) {
  BigBoard client;
  if (!ChessWin::Instance) return state.SkipWithError("the board is not open");
  const int rowsBefore = ChessWin::Instance->gridList.size();
  int turn = 0;
  for (auto _ : state) {
    client.refresh(++turn);
    client.frame();
    client.frame();
  }
  state.counters["points"] = static_cast<double>(ChessWin::Instance->gridList.size());
  state.counters["rows_made"] = static_cast<double>(ChessWin::Instance->gridList.size() - rowsBefore);
}
BENCHMARK(chessBoardRefreshFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
