#pragma once
// A long text packed small for the settings store, whose file holds 1 MB: a replay's lines repeat so much
// that deflate takes them to a fifteenth. The packed form is "z:" and the deflated bytes in base64; where
// the machine has no deflate (the page) it is "t:" and the text itself. Either form reads back anywhere.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace voltrix::app {

std::string PackText(std::string_view text);
// Nothing for a packed text that is damaged or unpacks to more than `maxBytes`.
std::optional<std::string> UnpackText(std::string_view packed, std::size_t maxBytes);

} // namespace voltrix::app
