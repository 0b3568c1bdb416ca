#include <benchmark/benchmark.h>

#include "app/state/chat.h"
#include "app/state/player.h"
#include "bench_client.h"
#include "engine/draw_list.h"
#include "protocol/200_main.h"
#include "protocol/proto_chat_info.h"
#include "protocol/proto_chat_user_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_short_user_info.h"
#include "protocol/proto_short_user_name.h"
#include "protocol/proto_user_info.h"
#include "social/chat/chat_pushes.h"
#include "social/chat/chat_win.h"
#include "social/feature.h"
#include "support/strings.h"

namespace pelundo {
namespace {

constexpr int kSpeakers = 12;
constexpr int kPushes = 300;

Ref<proto_chat_info> message(int sort, int index) {
  const std::int64_t userId = sort == 0 && index % 10 == 9 ? 0 : 200000 + index % kSpeakers;
  auto line = makeRef(proto_chat_info{.time = 1000 + index,
                                      .content = concat("Line ", index, " of the channel: rally at the north gate"),
                                      .chat_sort = sort,
                                      .user_id = userId});
  const std::string name = concat("Commander ", index % kSpeakers);
  line->user_info = makeRef(proto_chat_user_info{.vip_lv = index % 8, .post = index % 6});
  line->user_info->short_user_info = makeRef(proto_short_user_info{
      .user_pic = concat("1000", 1 + index % 9),
      .user_id = userId,
      .short_user_name = makeRef(proto_short_user_name{
          .is_no_key = true, .stored_user_name = name, .stored_user_nickname = name, .server_language = "en"}),
      .short_guild_info = makeRef(proto_short_guild_info{
          .is_no_key = true, .guild_id = 7, .stored_guild_name = "Starward", .guild_icon_id = 1})});
  return line;
}

/// The chat window showing the world, with 1,000 public rows over its lists: 300 in the world, 100 in the system feed,
/// 300 in the guild and 300 in the camp.
struct BusyChat : BenchClient {
  BusyChat() : BenchClient(registerSocial) {
    Common::userVo->system_time = 5000;
    Common::userVo->short_guild_info->guild_id = 7;
    createWindow<ChatWin>();
    settle();
    for (int index = 0; index < 1000; ++index) {
      const int sort = index % 10 < 4 ? 0 : index % 10 < 7 ? 1 : 5;
      getChatInfo(recv_world_chat{.content_list = {message(sort, index)}});
    }
    settle();
  }

  static int rowCount() { return ChatWin::Instance->node().componentsBelow<BaseChat>().size(); }
};

/// A pushed line a frame: its row, the stacking, the one-line chat, and the frame that shows it.
void pushToBusyChat(benchmark::State& state) {
  BusyChat client;
  int index = 1000;
  for (auto _ : state) {
    getChatInfo(recv_world_chat{.content_list = {message(0, index++)}});
    client.frame();
  }
  state.counters["rows"] = client.rowCount();
  state.counters["draw_calls"] = client.loop.draw().drawCalls();
  state.counters["quads"] = static_cast<double>(client.loop.draw().vertices().size()) / 4;
}
BENCHMARK(pushToBusyChat)->Iterations(kPushes)->Unit(benchmark::kMillisecond);

/// A frame with nothing new: what the rows cost while they only stand there.
void idleBusyChat(benchmark::State& state) {
  BusyChat client;
  for (auto _ : state) client.frame();
  state.counters["draw_calls"] = client.loop.draw().drawCalls();
  state.counters["quads"] = static_cast<double>(client.loop.draw().vertices().size()) / 4;
}
BENCHMARK(idleBusyChat)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
