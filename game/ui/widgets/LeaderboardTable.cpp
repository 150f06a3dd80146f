/*
 * Arranges the leaderboard by moving row rects between a fixed set of places, leaving the scene
 * tree's order alone. Rank merges the player's row into the template rows by score, while
 * ShowBoard fills the rows from the board's answer and puts the player's row after them. Rank
 * reads scores back from the labels that ShowBoard overwrites, so it belongs before the board's
 * answer.
 */
#include "game/ui/widgets/LeaderboardTable.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"
#include "game/ui/widgets/NumberText.h"

namespace voltrix {

VX_REGISTER_COMPONENT(LeaderboardTable);

namespace {

// Null when the child or its label is missing, so callers test the result before using it.
vx::TextLabel* LabelOf(vx::SceneObject& row, const char* child) {
  vx::SceneObject* part = row.FindDescendant(child);
  return part != nullptr ? part->GetComponent<vx::TextLabel>() : nullptr;
}

// A template row's score; a row without a readable one ranks as 0, and says so.
std::int32_t ScoreOf(vx::SceneObject& row) {
  const vx::TextLabel* score = LabelOf(row, "Score");
  std::int32_t value = 0;
  if (score != nullptr) {
    const std::string& text = score->Text();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "1200" is accepted, while "1200 pts" stops early and
    // falls through to the error.
    if (error == std::errc() && end == text.data() + text.size()) return value;
  }
  vx::Log::Error("leaderboard row " + row.Name() + " has no score to rank by");
  return 0;
}

void SetText(vx::SceneObject& row, const char* child, std::int32_t value) {
  if (vx::TextLabel* label = LabelOf(row, child)) label->SetText(NumberText(value).View());
}

} // namespace

void LeaderboardTable::Configure(vx::ConfigReader& reader) {
  reader.ReferenceList("_rows", _rows);
  reader.Reference("_playerRow", _playerRow);
}

const std::vector<glm::vec2>& LeaderboardTable::Places() {
  // Read once, before either method moves a row, since later positions are no longer the
  // template's.
  if (!_places.empty() || _rows.empty()) return _places;
  // The places the rows may take, top to bottom: those the template gave its rows and the player's.
  std::vector<vx::UIRect*> rects;
  for (vx::SceneObject* row : _rows) rects.push_back(row->GetComponent<vx::UIRect>());
  rects.push_back(_playerRow->GetComponent<vx::UIRect>());
  // One missing rect leaves the list empty, which makes both callers return without touching a
  // row; the next call tries again.
  if (std::find(rects.begin(), rects.end(), nullptr) != rects.end()) return _places;
  for (const vx::UIRect* rect : rects) _places.push_back(rect->Position());
  // A smaller y is higher up, so index 0 is the top place.
  std::sort(_places.begin(), _places.end(), [](glm::vec2 a, glm::vec2 b) { return a.y < b.y; });
  return _places;
}

void LeaderboardTable::ShowBoard(const BoardStanding& standing) {
  const std::vector<glm::vec2>& places = Places();
  if (places.empty()) return;
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    vx::SceneObject& row = *_rows[i];
    row.SetActive(i < standing.top.size());
    if (i >= standing.top.size()) continue;
    const BoardRow& entry = standing.top[i];
    row.GetComponent<vx::UIRect>()->SetPosition(places[i]);
    SetText(row, "Place", entry.rank);
    if (vx::TextLabel* name = LabelOf(row, "Player")) name->SetText(entry.name);
    SetText(row, "Score", entry.result);
  }
  // The player's own line follows the board's rows, whatever the rank: it is the player's, not a sixth.
  _playerRow->GetComponent<vx::UIRect>()->SetPosition(places[std::min(standing.top.size(), places.size() - 1)]);
  _playerPlace = standing.rank.value_or(0);
  if (vx::TextLabel* place = LabelOf(*_playerRow, "Place")) {
    if (standing.rank)
      place->SetText(NumberText(*standing.rank).View());
    else
      place->SetText("-");
  }
  SetText(*_playerRow, "Score", standing.best);
}

void LeaderboardTable::Rank(std::int32_t best) {
  const std::vector<glm::vec2>& places = Places();
  if (places.empty()) return;

  std::vector<vx::SceneObject*> order;
  bool placed = false;
  for (vx::SceneObject* row : _rows) {
    // The strict comparison puts a tie below: with rows 500, 300, 100 and a best of 300, the
    // player goes in above 100 and gets place 3.
    if (!placed && best > ScoreOf(*row)) {
      order.push_back(_playerRow);
      placed = true;
    }
    order.push_back(row);
  }
  if (!placed) order.push_back(_playerRow);

  // The order holds every template row plus the player's, the same count as the places, so the
  // index stays in range.
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i]->GetComponent<vx::UIRect>()->SetPosition(places[i]);
    SetText(*order[i], "Place", static_cast<std::int32_t>(i + 1));
    if (order[i] == _playerRow) _playerPlace = static_cast<int>(i + 1);
  }
  SetText(*_playerRow, "Score", best);
}

} // namespace voltrix
