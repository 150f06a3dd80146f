#pragma once
// LeaderboardTable: the leaderboard panel's rows with the player among them. The template's rows keep their
// names and scores (best first); one more row, the player's, shows the stored best and goes where that
// best ranks: above the first template row it beats, below every row it ties or falls short of. The rows
// then fill the template's row places from the top and their place numbers are written afresh.
//
// Each row object has children "Place" and "Score" with a TextLabel; a template row's score is its Score
// label's number.
//
// Template fields: "_rows": the template's rows, best first (required, not empty), "_playerRow": the
// player's row (required).

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace vx {
class SceneObject;
}

namespace voltrix {

class LeaderboardTable final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;

  // Places the player's row for a stored best of `best`.
  void Rank(std::int32_t best);
  // The player's place, from 1; 0 before Rank.
  int PlayerPlace() const { return _playerPlace; }

private:
  std::vector<vx::SceneObject*> _rows; // in the window's tree
  vx::SceneObject* _playerRow = nullptr;
  int _playerPlace = 0;
};

} // namespace voltrix
