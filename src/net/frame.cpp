/*
 * Packs messages into frames and cuts received bytes back into messages. The two directions mirror
 * each other: packing swaps the end bytes and then compresses, unpacking decompresses and then
 * swaps. An unfinished frame waits in the reader for the next bytes.
 */
#include "net/frame.h"

#include <fmt/format.h>

#include <algorithm>

#include "protocol/little_endian.h"

namespace pelundo {
namespace {

constexpr std::size_t kFlagOffset = 4;
constexpr std::size_t kIdOffset = 5;

// Swapping twice restores the body, so both directions share this; a single byte swaps with
// itself.
void swapEndBytes(Bytes& body) {
  if (!body.empty()) std::swap(body.front(), body.back());
}

std::size_t frameLength(ByteView head) {
  const auto length = loadLittleEndian<std::int32_t>(head.data());
  // The comparison goes by value across signedness, so -1 is rejected as too short. A length of 0
  // would otherwise keep feed looping without progress.
  if (std::cmp_less(length, kFrameHeadLength) || std::cmp_greater(length, kMaxFrameLength)) {
    throw FrameError(fmt::format("a frame cannot be {} bytes long", length));
  }
  return static_cast<std::size_t>(length);
}

ServerData GetServerData(ByteView frame) {
  const auto body = frame.subspan(kFrameHeadLength);
  ServerData unpacked{
      .HeadData = loadLittleEndian<MessageId>(&frame[kIdOffset]),
      .data = frame[kFlagOffset] != 0 ? gunzip(body, kMaxFrameLength) : Bytes(body.begin(), body.end()),
  };
  swapEndBytes(unpacked.data);
  return unpacked;
}

}  // namespace

Bytes GetObjBety(MessageId id, Bytes body, Packing packing) {
  swapEndBytes(body);
  if (packing == Packing::Gzip) body = gzip(body);
  Bytes frame(kFrameHeadLength + body.size());
  storeLittleEndian(frame.data(), static_cast<std::int32_t>(frame.size()));
  frame[kFlagOffset] = packing == Packing::Gzip ? 1 : 0;
  storeLittleEndian(&frame[kIdOffset], id);
  std::ranges::copy(body, frame.begin() + kFrameHeadLength);
  return frame;
}

void FrameReader::feed(ByteView bytes, const std::function<void(ServerData)>& onFrame) {
  pending.insert(pending.end(), bytes.begin(), bytes.end());
  ByteView rest = pending;
  while (rest.size() >= kFrameHeadLength) {
    const std::size_t length = frameLength(rest);
    if (rest.size() < length) break;
    onFrame(GetServerData(rest.first(length)));
    rest = rest.subspan(length);
  }
  // rest points into pending, so the used bytes are removed only after the loop, and onFrame must
  // not feed this same reader.
  pending.erase(pending.begin(), pending.end() - std::ssize(rest));
}

}  // namespace pelundo
