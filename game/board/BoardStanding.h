#pragma once
// What the leaderboard panel shows of the board: its top rows and the player's own standing, as the board
// last answered them, and whether the player's last run can be ranked at all.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace voltrix {

struct BoardRow {
  std::int32_t rank = 0;
  std::string name;
  std::int32_t result = 0;
};

struct BoardStanding {
  static constexpr std::size_t kTopRows = 5; // the panel's rows

  bool answered = false;            // the board answered the last ask for its top; the rows below are its own
  std::vector<BoardRow> top;        // best first, at most kTopRows
  std::optional<std::int32_t> rank; // the player's place on the board; none before a ranked run
  std::int32_t best = 0;            // the player's best the board ranked
  bool lastRunUnranked = false;     // the last run started without a ticket: the board will never rank it
};

} // namespace voltrix
