/*
 * Turns the server's command line into BoardOptions, or into an exit code once a message is
 * printed. CLI11 fills the fields and checks the number ranges; the listen address and the
 * database scheme are checked by hand afterwards. Callers must look at the options first: when
 * they are empty the program should end with exitCode, which is 0 after --help.
 */
#include "server/BoardOptions.h"

#include <CLI/CLI.hpp>

#include "server/BoardBounds.h"

namespace voltrix::board {

namespace {

// "HOST:PORT" into the options; the message for a bad one.
std::string ReadListen(const std::string& text, BoardOptions& options) {
  // The last colon splits, so an IPv6 host keeps its own: [::1]:8770 gives port 8770 and, with the
  // brackets stripped below, host ::1.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return "--listen: HOST:PORT, not '" + text + "'";
  int port = -1;
  try {
    std::size_t used = 0;
    port = std::stoi(text.substr(colon + 1), &used);
    // stoi stops at the first non-digit, so 80x reads as 80 with 2 of 3 characters used and is
    // refused. Empty or huge text throws, which leaves port at -1.
    if (used != text.size() - colon - 1) port = -1;
  } catch (const std::exception&) {
  }
  if (port < 0 || port > 65535) return "--listen: the port is 0..65535, not '" + text.substr(colon + 1) + "'";
  options.host = text.substr(0, colon);
  if (options.host.size() > 2 && options.host.front() == '[' && options.host.back() == ']')
    options.host = options.host.substr(1, options.host.size() - 2);
  options.port = port;
  return {};
}

} // namespace

BoardParse ParseBoardOptions(int argc, char** argv) {
  BoardOptions options;
  // Replaces the struct's zeros before parsing, so an option that is not given keeps its default.
  options.ticketSlack = kDefaultTicketSlack;
  options.playerRate = kDefaultPlayerRate;
  options.addressRate = kDefaultAddressRate;
  CLI::App app{"voltrix-board: the game's leaderboard; ranks a run only after replaying it headless"};
  std::string listen;
  std::optional<int> port;
  app.add_option("--listen", listen, "HOST:PORT to listen on (default 127.0.0.1:8770)");
  app.add_option("--port", port, "the port to listen on (0: any free one, printed)")->check(CLI::Range(0, 65535));
  app.add_option("--data", options.dataDir, "the folder of the SQLite board (board.sqlite)");
  app.add_option("--database", options.database, "postgresql://... : a board shared with other servers");
  app.add_option("--content", options.contents, "a content folder whose runs are accepted (repeatable)");
  app.add_option("--workers", options.workers, "replay workers (default: the cores)")->check(CLI::Range(1, 1024));
  app.add_option("--queue", options.queue, "submissions waiting for a worker (default: four per worker)")
      ->check(CLI::Range(0, 100000));
  app.add_option("--ticket-slack", options.ticketSlack, "seconds a run may outlast its ticket's wall time")
      ->check(CLI::Range(0.0, 1e9));
  app.add_option("--player-rate", options.playerRate, "submissions a minute per player")->check(CLI::Range(1.0, 1e9));
  app.add_option("--address-rate", options.addressRate, "submissions a minute per address")->check(CLI::Range(1.0, 1e9));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Prints the help or the error and returns the matching exit code.
    return {std::nullopt, app.exit(e)};
  }
  if (!listen.empty()) {
    const std::string error = ReadListen(listen, options);
    if (!error.empty()) {
      std::fprintf(stderr, "voltrix-board: %s\n", error.c_str());
      return {std::nullopt, 2};
    }
  }
  // Applied after --listen, so --port wins when both are given; the optional tells a given 0 from
  // no option.
  if (port) options.port = *port;
  // rfind from position 0 matches only at the start, which makes it a prefix test.
  if (!options.database.empty() && options.database.rfind("postgresql://", 0) != 0 &&
      options.database.rfind("postgres://", 0) != 0) {
    std::fprintf(stderr, "voltrix-board: --database takes a postgresql:// address\n");
    return {std::nullopt, 2};
  }
  return {options, 0};
}

} // namespace voltrix::board
