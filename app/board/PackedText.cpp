/*
 * Deflates a text with zlib and spells the bytes in base64, and turns such a text back. A
 * two-character prefix tells the reader which form follows. Unpacking checks the prefix, then the
 * base64, then the deflate stream, and gives nothing at the first that fails. Emscripten builds
 * leave zlib out and write the plain form.
 */
#include "app/board/PackedText.h"

#include <array>
#include <cstdint>

#ifndef __EMSCRIPTEN__
#include <zlib.h>
#endif

namespace voltrix::app {

#ifndef __EMSCRIPTEN__

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(std::string_view bytes) {
  std::string out;
  // Four characters for every three bytes begun: 4 bytes need (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])); };
    // A lone "M" (0x4D) makes n = 0x4D0000, whose first two sextets, 19 and 16, spell "TQ"; the
    // two missing bytes become "==".
    std::uint32_t n = byte(i) << 16;
    if (i + 1 < bytes.size()) n |= byte(i + 1) << 8;
    if (i + 2 < bytes.size()) n |= byte(i + 2);
    out += kBase64[(n >> 18) & 63];
    out += kBase64[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kBase64[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kBase64[n & 63] : '=';
  }
  return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::array<int, 256> value{};
  value.fill(-1);
  for (int i = 0; i < 64; ++i)
    value[static_cast<unsigned char>(kBase64[i])] = i;
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    std::uint32_t n = 0;
    int pad = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      const char c = text[i + j];
      // Padding counts only as the third or fourth character of the last group. The shift keeps
      // the real bits in place, so "TQ==" gives 0x4D0000 again and one byte comes out; "TQ=A" is
      // refused below.
      if (c == '=' && i + 4 == text.size() && j >= 2) {
        ++pad;
        n <<= 6;
        continue;
      }
      const int v = value[static_cast<unsigned char>(c)];
      if (v < 0 || pad > 0) return std::nullopt;
      n = (n << 6) | static_cast<std::uint32_t>(v);
    }
    out += static_cast<char>((n >> 16) & 0xFF);
    if (pad < 2) out += static_cast<char>((n >> 8) & 0xFF);
    if (pad < 1) out += static_cast<char>(n & 0xFF);
  }
  return out;
}

} // namespace

std::string PackText(std::string_view text) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string deflated(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                static_cast<uLong>(text.size()), Z_BEST_COMPRESSION) != Z_OK)
    return "t:" + std::string(text);
  // compress2 took the capacity in `size` and left the number of bytes written there.
  deflated.resize(size);
  return "z:" + Base64(deflated);
}

std::optional<std::string> UnpackText(std::string_view packed, std::size_t maxBytes) {
  if (packed.substr(0, 2) == "t:") {
    if (packed.size() - 2 > maxBytes) return std::nullopt;
    return std::string(packed.substr(2));
  }
  if (packed.substr(0, 2) != "z:") return std::nullopt;
  const std::optional<std::string> deflated = FromBase64(packed.substr(2));
  if (!deflated) return std::nullopt;
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated->data()));
  stream.avail_in = static_cast<uInt>(deflated->size());
  std::string out;
  std::array<char, 64 * 1024> chunk{};
  int status = Z_OK;
  // Input cut short ends the loop too: inflate, unable to go on, returns Z_BUF_ERROR.
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    out.append(chunk.data(), chunk.size() - stream.avail_out);
    // Checked after each chunk, so the output passes the limit by at most 64 KiB; it also
    // overrules a Z_STREAM_END reached in that chunk.
    if (out.size() > maxBytes) status = Z_DATA_ERROR;
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return std::nullopt;
  return out;
}

#else

std::string PackText(std::string_view text) { return "t:" + std::string(text); }

std::optional<std::string> UnpackText(std::string_view packed, std::size_t maxBytes) {
  if (packed.substr(0, 2) != "t:" || packed.size() - 2 > maxBytes) return std::nullopt;
  return std::string(packed.substr(2));
}

#endif

} // namespace voltrix::app
