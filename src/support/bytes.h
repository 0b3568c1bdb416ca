#pragma once

// Compression, digests and text forms of binary data.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelundo {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view textOf(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

constexpr std::size_t kMaxUnpackedBytes = std::size_t{64} << 20;

Bytes gzip(ByteView data);
/// Throws when `packed` is damaged or cut, or unpacks to more than `limit` bytes.
Bytes gunzip(ByteView packed, std::size_t limit = kMaxUnpackedBytes);

Bytes md5(ByteView data);

std::string toBase64(ByteView data);
/// Blanks are skipped. Throws when `text` is not Base64.
Bytes fromBase64(std::string_view text);

/// In lower case.
std::string toHex(ByteView data);
/// Throws when `text` is not pairs of hexadecimal digits.
Bytes fromHex(std::string_view text);

}  // namespace pelundo
