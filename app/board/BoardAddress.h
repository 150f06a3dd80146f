#pragma once
// Where the board is: --board URL, else the content's setting
//   assets/Config/Board.json: { "Address": "" }   ("" for no board, else "http://host[:port]" or https)
// An address is a scheme, a host and an optional port, nothing else: no path, query, user or spaces.

#include <optional>
#include <string>

namespace vx {
class Templates;
}

namespace voltrix::app {

// The address without a trailing "/", or nothing (with the reason) when it is not one.
std::optional<std::string> NormalBoardAddress(const std::string& text, std::string& reason);
// The content's address; "" for none. Throws vx::ContentError naming the file and the field for a bad one.
std::string ContentBoardAddress(const vx::Templates& templates);

} // namespace voltrix::app
