#pragma once
// BoardTransport: HTTP requests to the board, sent in the background and answered in a later frame. The
// game's thread sends and takes answers; nothing it calls waits on the network.

#include <cstdint>
#include <memory>
#include <string>

namespace voltrix::app {

struct BoardRequest {
  enum class Method : std::uint8_t { Get, Post };
  std::uint64_t id = 0; // the sender's, handed back with the answer
  Method method = Method::Get;
  std::string path; // from the board's address on: "/tickets", "/top?n=5"
  std::string body; // JSON, for a POST
};

struct BoardAnswer {
  std::uint64_t id = 0;
  int status = 0; // the HTTP status; 0 when the board could not be reached or did not answer in time
  std::string body;
  double retryAfter = 0.0; // seconds, from a Retry-After header; 0 when none
};

class BoardTransport {
public:
  virtual ~BoardTransport() = default;
  virtual void Send(BoardRequest request) = 0;
  // The next answer that arrived, if any.
  virtual bool TakeAnswer(BoardAnswer& answer) = 0;
  // The game is closing: the asks sent are given a moment to be answered (their answers can still be taken),
  // then nothing more goes out.
  virtual void Close() = 0;
};

// The machine's transport to the board at `address` ("http://host:port", no path): libcurl natively (from
// libvoltrix_net.so, loaded on the first call), the browser's fetch on the page. Nothing, with a warning
// logged, when the native library cannot be loaded: the game then plays without a board.
std::unique_ptr<BoardTransport> MakeBoardTransport(const std::string& address);

// libvoltrix_net.so's entry, with a C name so that the loader finds it: the libcurl transport, made inside
// the one library that links libcurl.
extern "C" {
using MakeBoardTransportEntry = void(const std::string& address, std::unique_ptr<BoardTransport>& made);
void voltrix_make_board_transport(const std::string& address, std::unique_ptr<BoardTransport>& made);
}

} // namespace voltrix::app
