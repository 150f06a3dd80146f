#include "server/Identity.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace voltrix::board {

namespace {

constexpr std::size_t kMinNameLength = 3;
constexpr std::size_t kMaxNameLength = 16;

std::string Hex(const unsigned char* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0xf];
  }
  return out;
}

// The next code point of `text` from `at`, advancing it; nothing for a malformed, overlong or surrogate
// sequence.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int more = 0;
  char32_t point = 0;
  if ((lead & 0xe0) == 0xc0) {
    more = 1;
    point = lead & 0x1f;
  } else if ((lead & 0xf0) == 0xe0) {
    more = 2;
    point = lead & 0x0f;
  } else if ((lead & 0xf8) == 0xf0) {
    more = 3;
    point = lead & 0x07;
  } else {
    return std::nullopt;
  }
  for (int i = 0; i < more; ++i) {
    if (at >= text.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(text[at++]);
    if ((next & 0xc0) != 0x80) return std::nullopt;
    point = (point << 6) | (next & 0x3f);
  }
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (point < kSmallest[more] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return std::nullopt;
  return point;
}

bool IsNameLetter(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return true;
  if (c >= 0xc0 && c <= 0xff) return c != 0xd7 && c != 0xf7; // Latin-1's letters, not × and ÷
  if (c >= 0x100 && c <= 0x17f) return true;                // Latin Extended-A
  if (c == 0x386) return true;                                // Greek: Ά
  if (c >= 0x388 && c <= 0x3ce) return c != 0x38b && c != 0x38d && c != 0x3a2; // unassigned there
  return c >= 0x400 && c <= 0x45f;                            // Cyrillic
}

bool IsNameCharacter(char32_t c) { return IsNameLetter(c) || (c >= U'0' && c <= U'9') || c == U' ' || c == U'-'; }

} // namespace

bool IsLowerHex(std::string_view text, std::size_t digits) {
  if (text.size() != digits) return false;
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string Sha256Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 failed");
  return Hex(digest, size);
}

std::string RandomHex(std::size_t bytes) {
  std::vector<unsigned char> random(bytes);
  if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1)
    throw std::runtime_error("the system's random generator failed");
  return Hex(random.data(), random.size());
}

bool SameHash(std::string_view a, std::string_view b) {
  // Hashes have one length; a length that differs tells nothing about the secret.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool IsValidName(std::string_view name) {
  if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
  std::size_t length = 0;
  for (std::size_t at = 0; at < name.size();) {
    const std::optional<char32_t> c = NextCodePoint(name, at);
    if (!c || !IsNameCharacter(*c) || ++length > kMaxNameLength) return false;
  }
  return length >= kMinNameLength;
}

} // namespace voltrix::board
