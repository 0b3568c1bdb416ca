/*
 * Times the guild window with a full guild behind it: opening it, filling its member list and
 * showing its log. BigGuild sets up the player's global state and builds one large record, which
 * open encodes and hands to a new LeagueWin. openBigGuild repeats that whole path and destroys the
 * window between passes, while the other two open it once, let it settle and then time a single
 * box. The window is reached through LeagueWin::Instance, so open has to come before any use of
 * it.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/constants/guild.h"
#include "app/state/player.h"
#include "bench_client.h"
#include "guild/feature.h"
#include "guild/league_win.h"
#include "protocol/122_guild.h"
#include "protocol/codec.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"

namespace pelundo {
namespace {

constexpr int kMembers = 200;
constexpr int kLogLines = 1000;

// Name and nickname are the same text. Index 0 serves both as the first member and as the name on
// the guild record itself.
Ref<proto_short_user_name> nameOf(int index) {
  const std::string name = concat("Commander ", index);
  return makeRef(proto_short_user_name{
      .is_no_key = true, .stored_user_name = name, .stored_user_nickname = name, .server_language = "en"});
}

/// A full guild: 200 members of every post, and a log of 1,000 lines over twenty days.
Ref<proto_user_guild_info> bigGuild(int now) {
  auto record = makeRef(
      proto_user_guild_info{.short_guild_name = makeRef(proto_short_guild_name{
                                .is_no_key = true, .stored_guild_name = "Starward", .stored_guild_nickname = "STW"}),
                            .short_user_name = nameOf(0),
                            .lv = 10,
                            .info = "Rally at the north gate each evening.",
                            .now_civilization_num = 9000,
                            .max_civilization_num = 10000,
                            .now_post = LeaguePost::Cabinet});
  for (int index = 0; index < kMembers; ++index) {
    // Index 0 is the head, indices 1 to 11 take posts 2 to 5 in turn (1 gives 3, 4 gives 2), and
    // the remaining 188 are plain members.
    const int post = index == 0 ? LeaguePost::Head : index < 12 ? 2 + index % 4 : LeaguePost::Member;
    record->member_list.push_back(makeRef(proto_guild_member_info{.user_id = index == 1 ? 100101 : 300000 + index,
                                                                  .short_user_name = nameOf(index),
                                                                  .user_pic = concat("1000", 1 + index % 9),
                                                                  .post = static_cast<std::int16_t>(post),
                                                                  .week_honor = 5000 - index * 20,
                                                                  .login_time = index * 600,
                                                                  .is_online = index % 3 == 0,
                                                                  .civilization_num = 10 + index % 50,
                                                                  .map_area_id = 2,
                                                                  .x = 8000 + index * 10,
                                                                  .y = 9000}));
  }
  // Lines lie 1,700 seconds apart, about 50 to a day. The last is 999 * 1,700 = 1,698,300 seconds
  // back, which is still above zero with the clock at 2,000,000. The names repeat after 200 lines.
  for (int index = 0; index < kLogLines; ++index) {
    record->log_list.push_back(
        makeRef(proto_guild_log_info{.time = now - index * 1700,
                                     .key_id = 100703,
                                     .parameter_list = {concat("Commander ", index % kMembers), "10000"}}));
  }
  return record;
}

struct BigGuild : BenchClient {
  BigGuild() : BenchClient(registerGuild) {
    Common::userVo->system_time = 2000000;
    Common::userVo->short_guild_info->guild_id = 5;
    Common::userVo->guild_post = LeaguePost::Cabinet;
    // Built after system_time is set, since the log times are counted back from it. The record is
    // kept and reused by each call of open.
    record = bigGuild(Common::userVo->system_time);
  }

  /// The window, its record and the frame that shows it.
  void open() {
    createWindow<LeagueWin>();
    LeagueWin::Instance->requestData(
        {recv_get_guild_info::kId,
         proto_config::encode(recv_get_guild_info{.user_guild_info = record}, proto_config::Texts::Stored)});
    frame();
  }

  Ref<proto_user_guild_info> record;
};

/// Opening the guild window of a full guild.
void openBigGuild(benchmark::State& state) {
  BigGuild client;
  for (auto _ : state) {
    client.open();
    // Taking the window down is not timed. It has to be gone before the next pass, which creates
    // another.
    state.PauseTiming();
    LeagueWin::Instance->node().destroy();
    client.settle();
    state.ResumeTiming();
  }
}
BENCHMARK(openBigGuild)->Iterations(20)->Unit(benchmark::kMillisecond);

/// Each frame of the member box while it loads its 200 rows, one a frame; and the log of 1,000 lines.
void loadMembers(benchmark::State& state) {
  BigGuild client;
  client.open();
  client.settle();
  // The benchmark's own time covers the whole load, which would hide one long frame, so the worst
  // single frame is kept here and reported in milliseconds.
  double slowest = 0;
  for (auto _ : state) {
    LeagueWin::Instance->showMemberList();
    // With one row loaded a frame, 200 frames fill the list, and five more leave room for the
    // start and the end.
    for (int frame = 0; frame < kMembers + 5; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      client.frame();
      slowest = std::max(slowest,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  state.counters["slowest_frame_ms"] = slowest;
}
BENCHMARK(loadMembers)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The log of 1,000 lines, grouped by day, and the frame that shows it.
void showBigLog(benchmark::State& state) {
  BigGuild client;
  client.open();
  client.settle();
  // The window stays open between passes, so its creation and the decoding of the record are left
  // out of the time.
  for (auto _ : state) {
    LeagueWin::Instance->showRecordBox();
    client.frame();
  }
}
BENCHMARK(showBigLog)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
