#pragma once
// The command line of `voltrix-board`.

#include <optional>
#include <string>
#include <vector>

namespace voltrix::board {

struct BoardOptions {
  std::string host = "127.0.0.1"; // TLS and the public address belong to a reverse proxy in front
  int port = 8770;                // 0: any free port (the one taken is printed)
  std::string dataDir = ".";      // SQLite: board.sqlite in it
  std::string database;           // postgresql://...: the shared board instead of SQLite
  std::vector<std::string> contents; // content folders accepted; none given: the game's own
  int workers = 0;                // 0: the machine's cores
  std::optional<int> queue;       // submissions waiting for a worker; default: four per worker
  double ticketSlack = 0;
  double playerRate = 0;
  double addressRate = 0;
};

struct BoardParse {
  std::optional<BoardOptions> options; // nothing: `exitCode` and the message already printed
  int exitCode = 0;
};

BoardParse ParseBoardOptions(int argc, char** argv);

} // namespace voltrix::board
