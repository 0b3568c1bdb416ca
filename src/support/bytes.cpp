/*
 * Packs and unpacks gzip data with zlib, computes MD5 with OpenSSL, and turns bytes into Base64 or
 * hexadecimal text and back. The functions share no state, and each returns a new buffer. Failures
 * that they detect go to fail() instead of yielding a partial result.
 */
#include "support/bytes.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <charconv>
#include <memory>

#include "support/fault.h"

namespace pelundo {
namespace {

// Adding 16 makes zlib write and expect the gzip header and trailer instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_streamp)>;

// The stream only points to the input, which must outlive it.
z_stream streamOver(ByteView input) {
  z_stream stream{};
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());
  return stream;
}

}  // namespace

Bytes gzip(ByteView data) {
  z_stream stream = streamOver(data);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    fail("gzip could not start");
  }
  // Made only after a successful start, it releases zlib's memory on every way out, including a
  // failure below.
  const StreamEnd end(&stream, deflateEnd);
  // With room for the worst case, a single call finishes the stream, so any other status is an
  // error.
  Bytes packed(deflateBound(&stream, data.size()));
  stream.next_out = packed.data();
  stream.avail_out = static_cast<uInt>(packed.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) fail("gzip failed");
  packed.resize(stream.total_out);
  return packed;
}

Bytes gunzip(ByteView packed, std::size_t limit) {
  z_stream stream = streamOver(packed);
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) fail("gunzip could not start");
  const StreamEnd end(&stream, inflateEnd);
  Bytes data;
  std::array<std::uint8_t, 32768> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    // Cut input ends here too: with nothing left to read, inflate() reports a buffer error, so the
    // loop cannot run on.
    if (status != Z_OK && status != Z_STREAM_END) fail("damaged gzip data");
    // Checked before the chunk is added, so data never grows past the limit.
    if (stream.total_out > limit) fail(fmt::format("gzip data unpacks to more than {} bytes", limit));
    data.insert(data.end(), chunk.begin(), chunk.end() - stream.avail_out);
  }
  return data;
}

Bytes md5(ByteView data) {
  Bytes digest(EVP_MD_size(EVP_md5()));
  if (EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) fail("MD5 failed");
  return digest;
}

std::string toBase64(ByteView data) {
  // EVP_EncodeBlock() also writes a closing zero byte, hence the 1: 5 bytes need 9, and the resize
  // keeps 8.
  Bytes text((data.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), data.data(), static_cast<int>(data.size())));
  return std::string(textOf(text));
}

Bytes fromBase64(std::string_view text) {
  std::string compact(text);
  std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (compact.empty()) return {};
  const std::size_t padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
  Bytes data(compact.size() / 4 * 3);
  // An equals sign is accepted only in the padding at the end. Without any, find() gives npos,
  // which is never below the bound.
  if (compact.size() % 4 != 0 || compact.find('=') < compact.size() - padding ||
      EVP_DecodeBlock(data.data(), bytesOf(compact).data(), static_cast<int>(compact.size())) < 0) {
    fail("damaged Base64 text");
  }
  // The decoder turns padding into zero bytes: "QQ==" gives 3 bytes, of which 1 is kept.
  data.resize(data.size() - padding);
  return data;
}

std::string toHex(ByteView data) { return fmt::format("{:02x}", fmt::join(data, "")); }

Bytes fromHex(std::string_view text) {
  if (text.size() % 2 != 0) fail("an odd number of hexadecimal digits");
  Bytes data(text.size() / 2);
  for (std::size_t index = 0; index < data.size(); ++index) {
    const char* pair = text.data() + 2 * index;
    // Both characters must be consumed: for "4g" the parser stops after the 4, which counts as a
    // failure.
    if (std::from_chars(pair, pair + 2, data[index], 16).ptr != pair + 2) fail("not a hexadecimal digit");
  }
  return data;
}

}  // namespace pelundo
