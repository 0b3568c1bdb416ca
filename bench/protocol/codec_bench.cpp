/*
 * Times decoding, encoding and deep copying of a map area, with Protocol Buffers and a copy
 * written by hand as yardsticks, and the splitting of a burst of network frames. The area is
 * generated, encoded and decoded again, so that both codecs and both copies start from the same
 * received objects. The inputs are built before the timed loop, and measure() keeps the release of
 * each result out of the time.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "hand_copy.h"
#include "net/frame.h"
#include "protobuf_area.h"
#include "protocol/codec.h"
#include "protocol/deep_copy.h"
#include "support/strings.h"

namespace pelundo {
namespace {

using Area = recv_map_ui_get_city_list;

// Mixes light and heavy objects: each third has names and a city, and each tenth a team of five
// ships. Index 21 has both, index 2 neither. Of 2000 objects, 667 have a city and 200 a team.
Ref<proto_map_info> mapObject(int index) {
  auto object = makeRef(proto_map_info{.id = 1'000'000 + index,
                                       .res_id = index % 90,
                                       .sort_id = 1 + index % 9,
                                       .map_area_id = 101,
                                       .x = index * 7,
                                       .y = index * 3,
                                       .lv = 1 + index % 20});
  if (index % 3 == 0) {
    object->short_guild_info->stored_guild_name = concat("Guild of the ", index % 40);
    object->have_user_info->short_user_name->stored_user_name = concat("Commander ", index);
    object->city_info = makeRef(proto_map_city_info{.user_pic = "UserHead_3"});
  }
  if (index % 10 == 1) {
    object->team_info = makeRef<proto_map_team_info>();
    for (int ship = 0; ship < 5; ++ship)
      object->team_info->rig_list.push_back(makeRef(proto_rig_posi_info{.rig_id = 100 + ship}));
  }
  return object;
}

Bytes areaBody(const benchmark::State& state) {
  Area area{.map_area_id = 101};
  for (int index = 0; index < state.range(); ++index) area.map_list.push_back(mapObject(index));
  return proto_config::encode(area);
}

/// Times the making of a result, not its destruction.
template <class Make>
void measure(benchmark::State& state, Make make) {
  for (auto _ : state) {
    auto result = make();
    state.PauseTiming();
    // The result must be released while the clock is paused; left to the end of the scope, its
    // destruction would be timed.
    result = {};
    state.ResumeTiming();
  }
}

/// The area as it arrives: every lazy record present, as the encoder sends them.
Ref<Area> receivedArea(const benchmark::State& state) { return proto_config::decode<Area>(areaBody(state)); }

void AreaDecode(benchmark::State& state) {
  const Bytes body = areaBody(state);
  state.counters["bytes"] = static_cast<double>(body.size());
  measure(state, [&] { return proto_config::decode<Area>(body); });
}

// Converts the received area, not the generated one, so that Protocol Buffers carries the same
// records as the project's own codec.
void ProtobufDecode(benchmark::State& state) {
  const std::string body = toProtobuf(*receivedArea(state)).SerializeAsString();
  state.counters["bytes"] = static_cast<double>(body.size());
  measure(state, [&] {
    // Kept on the heap so that measure() can free the whole message by assigning an empty pointer.
    auto area = std::make_unique<pb::recv_map_ui_get_city_list>();
    if (!area->ParseFromString(body)) state.SkipWithError("Protocol Buffers could not read its own body");
    return area;
  });
}

void AreaEncode(benchmark::State& state) {
  const auto area = receivedArea(state);
  measure(state, [&] { return proto_config::encode(*area); });
}

void ProtobufEncode(benchmark::State& state) {
  const auto area = toProtobuf(*receivedArea(state));
  measure(state, [&] { return area.SerializeAsString(); });
}

/// Both copies must give what was copied, byte for byte on the wire.
template <class Copy>
void measureCopy(benchmark::State& state, Copy copy) {
  const auto area = receivedArea(state);
  // Checked once, before the timing, so a copy that leaves something out is reported as an error
  // instead of as a fast result.
  if (proto_config::encode(*copy(area)) != proto_config::encode(*area)) state.SkipWithError("the copy differs");
  measure(state, [&] { return copy(area); });
}

void AreaDeepCopy(benchmark::State& state) {
  measureCopy(state, [](const Ref<Area>& area) { return deepCopy(area); });
}

void AreaHandCopy(benchmark::State& state) {
  measureCopy(state, [](const Ref<Area>& area) { return handCopy(*area); });
}

// One reader serves all iterations. Each feed hands it whole frames, 2000 or 20000 of them with a
// body of 200 bytes, so no part of a frame is carried into the next round.
void FrameBurst(benchmark::State& state) {
  const Bytes frame = GetObjBety(10250, Bytes(200));
  Bytes stream;
  for (int index = 0; index < state.range(); ++index) stream.insert(stream.end(), frame.begin(), frame.end());
  FrameReader reader;
  for (auto _ : state) reader.feed(stream, [](ServerData unpacked) { benchmark::DoNotOptimize(unpacked); });
}

/// The C library hands a large freed area back to the kernel, and the next round would measure page faults.
void keepFreedMemory(const benchmark::State&) {
  constexpr int kMegabyte = 1 << 20;
  // Up to 512 MB of free memory at the top of the heap stays with the process.
  mallopt(M_TRIM_THRESHOLD, 512 * kMegabyte);
  // Blocks below 32 MB come from the heap; larger ones are mapped separately and go back to the
  // kernel when freed.
  mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
}

// The argument is the number of map objects, or of frames for FrameBurst, and is read through
// state.range(). Setup applies the memory settings before the benchmark runs.
void twoSizes(benchmark::internal::Benchmark* measured) {
  measured->Setup(keepFreedMemory)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(AreaDecode)->Apply(twoSizes);
BENCHMARK(ProtobufDecode)->Apply(twoSizes);
BENCHMARK(AreaEncode)->Apply(twoSizes);
BENCHMARK(ProtobufEncode)->Apply(twoSizes);
BENCHMARK(AreaDeepCopy)->Apply(twoSizes);
BENCHMARK(AreaHandCopy)->Apply(twoSizes);
BENCHMARK(FrameBurst)->Apply(twoSizes);

}  // namespace
}  // namespace pelundo
