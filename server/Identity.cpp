/*
 * Makes and checks the hex strings that stand for ids, tokens and hashes, with OpenSSL doing the
 * digest, the random bytes and the comparison. Sha256Hex and RandomHex both write their bytes
 * through Hex, so their output has the lowercase form that IsLowerHex accepts.
 */
#include "server/Identity.h"

#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace voltrix::board {

namespace {

// Writes the high four bits first, so the byte 0x1f becomes "1f" and `count` bytes give twice as
// many digits.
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

// The sizes must be compared first, since CRYPTO_memcmp reads a.size() bytes from both.
bool SameHash(std::string_view a, std::string_view b) {
  // Hashes have one length; a length that differs tells nothing about the secret.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace voltrix::board
