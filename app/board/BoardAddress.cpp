/*
 * Judges a board address by its characters alone, without looking up or contacting the host. The
 * content's setting passes the same check twice: once as the reader's field check, where a reason
 * makes it fail, and once to get the form without the slash.
 */
#include "app/board/BoardAddress.h"

#include <cctype>

#include "engine/core/Templates.h"
#include "engine/platform/ContentReader.h"

namespace voltrix::app {

namespace {

constexpr const char* kSettingsPath = "Config/Board";

struct AddressCheck {
  std::optional<std::string> operator()(const std::string& text) const {
    // Empty stands for no board here, though NormalBoardAddress would refuse it.
    if (text.empty()) return std::nullopt;
    std::string reason;
    if (NormalBoardAddress(text, reason)) return std::nullopt;
    return reason;
  }
};

} // namespace

std::optional<std::string> NormalBoardAddress(const std::string& text, std::string& reason) {
  std::string address = text;
  if (!address.empty() && address.back() == '/') address.pop_back();
  std::size_t hostStart = 0;
  if (address.rfind("http://", 0) == 0)
    hostStart = 7;
  else if (address.rfind("https://", 0) == 0)
    hostStart = 8;
  else {
    reason = "expected an address starting http:// or https://";
    return std::nullopt;
  }
  const std::string rest = address.substr(hostStart);
  if (rest.empty()) {
    reason = "the address names no host";
    return std::nullopt;
  }
  for (const char c : rest) {
    // std::isalnum is undefined for a negative char, which a non-ASCII byte can be.
    const unsigned char u = static_cast<unsigned char>(c);
    if (!(std::isalnum(u) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']')) {
      reason = "the address is a scheme, a host and a port only";
      return std::nullopt;
    }
  }
  return address;
}

std::string ContentBoardAddress(const vx::Templates& templates) {
  vx::ContentReader reader(templates.Load(kSettingsPath), templates.FileOf(kSettingsPath).string(), "");
  std::string address;
  reader.Field("Address", address, AddressCheck{});
  reader.CheckAllRead();
  std::string reason;
  return address.empty() ? address : NormalBoardAddress(address, reason).value_or("");
}

} // namespace voltrix::app
