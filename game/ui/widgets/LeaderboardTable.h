#pragma once
// LeaderboardTable: the leaderboard panel's rows with the player among them. The template's rows keep their
// names and scores (best first); one more row, the player's, shows the stored best and goes where that
// best ranks: above the first template row it beats, below every row it ties or falls short of. The rows
// then fill the template's row places from the top and their place numbers are written afresh.
//
// When the board answers, its top rows take the template rows' places instead (names, results and ranks
// as the board gave them; rows it has no one for are hidden) and the player's row shows the player's rank
// and best on the board, right below them.
//
// Each row object has children "Place" and "Score" with a TextLabel, a template row also "Player"; a
// template row's score is its Score label's number.
//
// Template fields: "_rows": the template's rows, best first (required, not empty), "_playerRow": the
// player's row (required).

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/board/BoardStanding.h"

#include <glm/glm.hpp>

namespace vx {
class SceneObject;
}

namespace voltrix {

class LeaderboardTable final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;

  // Places the player's row for a stored best of `best`.
  void Rank(std::int32_t best);
  // Shows the board's answer instead of the template's rows.
  void ShowBoard(const BoardStanding& standing);
  // The player's place, from 1; 0 before Rank or while the board has not ranked the player.
  int PlayerPlace() const { return _playerPlace; }

private:
  // The row places of the template, top to bottom (rows and the player's); empty when a row has no rect.
  const std::vector<glm::vec2>& Places();

  std::vector<glm::vec2> _places;
  std::vector<vx::SceneObject*> _rows; // in the window's tree
  vx::SceneObject* _playerRow = nullptr;
  int _playerPlace = 0;
};

} // namespace voltrix
