// The player's own results through the windows: the best in the lobby, a run that beats it greeted as a
// new best, a doubling counted up in the fail window and the HUD behind it alike, and the player's row
// ranked among the leaderboard's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Templates.h"
#include "engine/localization/Localization.h"
#include "engine/ui/UIRect.h"
#include "engine/input/TextEntry.h"
#include "game/board/NoBoardService.h"
#include "game/board/PlayerName.h"
#include "game/hero/HeroCollisionHandler.h"
#include "game/road/BatteryView.h"
#include "game/services/progress/DataExtensions.h"
#include "game/services/AllServices.h"
#include "game/ui/hud/Hud.h"
#include "tests/game/ui/windows/WindowFlowFixture.h"

namespace voltrix {
namespace {

class PlayerResults : public test::WindowFlow {
protected:
  // Boots with a stored best of `best`, in the given language.
  void BootWithBest(std::int32_t best, const char* locale = "en") {
    PlayerProgress stored;
    stored.WorldData.LootData = {best, best};
    store().SetString("Progress", DataExtensions::ToJson(stored));
    BootToTheLobby();
    ASSERT_TRUE(engine().Strings().SelectLocale(locale));
    RunFrames(1);
  }

  // The hero picks up `count` batteries, as its collision handler reports them (one battery of the game's,
  // out of the road's way, taken again and again).
  void Collect(int count) {
    BatteryView* battery =
        engine().GetTemplates().Instantiate("Road/Items/Battery", glm::vec3(0.0f, -50.0f, 0.0f)).GetComponent<BatteryView>();
    ASSERT_NE(battery, nullptr);
    RunFrames(1); // the hero listens from its first frame
    HeroCollisionHandler& handler = *Hero().Owner().GetComponent<HeroCollisionHandler>();
    for (int i = 0; i < count; ++i) handler.ItemTaken.Raise(*battery);
  }

  // A part by its path under the window ("PlayerRow/Score"): names repeat from row to row.
  vx::SceneObject& At(const std::string& window, const std::string& path) {
    const std::size_t slash = path.find('/');
    vx::SceneObject& first = Part(window, path.substr(0, slash));
    if (slash == std::string::npos) return first;
    vx::SceneObject* found = first.FindDescendant(path.substr(slash + 1));
    EXPECT_NE(found, nullptr) << path;
    return found != nullptr ? *found : first;
  }
  std::string TextAt(const std::string& window, const std::string& path) {
    vx::TextLabel* label = At(window, path).GetComponent<vx::TextLabel>();
    return label != nullptr ? label->Text() : "";
  }
  std::string HudCounter() { return Loop().Hud()->Owner().FindDescendant("ItemsCounter")->GetComponent<vx::TextLabel>()->Text(); }
  std::size_t Sounds(const std::string& name) {
    return static_cast<std::size_t>(std::ranges::count(TraceOf("sound"), name));
  }
  float RowY(const std::string& row) { return Part("LeaderboardWindow", row).GetComponent<vx::UIRect>()->Position().y; }
};

struct LocaleCase {
  const char* code;
  const char* best;    // the lobby's caption
  const char* newBest; // the fail window's badge
  const char* you;     // the player's row
};
void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.code; }

class PlayerResultsIn : public PlayerResults, public ::testing::WithParamInterface<LocaleCase> {};

// Stored best 130; the run takes 140 and whatever the road hands it on the way to its death (a new best), a
// video doubles that to under 301, which ranks fourth among the template's 412, 388, 301, 254 and 197.
TEST_P(PlayerResultsIn, ANewBestIsGreetedDoubledAndRankedOnTheBoard) {
  const LocaleCase& c = GetParam();
  BootWithBest(130, c.code);
  EXPECT_EQ(TextAt("LobbyWindow", "BestResult/Value"), "130");
  EXPECT_EQ(TextAt("LobbyWindow", "BestResult/Caption"), c.best);

  Tap("LobbyWindow", "PlayButton");
  RunFrames(1);
  Collect(140);
  DieAndWaitForTheContinueWindow();
  const std::int32_t result = Hero().NumberOfItem();
  ASSERT_LT(result, 150);
  Tap("ContinueWindow", "CloseButton");
  RunFrames(2);
  EXPECT_EQ(Text("FailWindow", "TextNumberOfPoints"), std::to_string(result));
  EXPECT_EQ(Text("FailWindow", "TextBestNumberOfPoints"), std::to_string(result));
  EXPECT_TRUE(Part("FailWindow", "NewBest").ActiveInHierarchy());
  EXPECT_FALSE(Part("FailWindow", "BestCaption").ActiveInHierarchy()) << "the badge takes the caption's place";
  EXPECT_EQ(TextAt("FailWindow", "NewBest/Label"), c.newBest);
  EXPECT_EQ(Sounds("NewBest"), 1u);

  // The doubling counts up: every number in between in order, the HUD behind the window showing the same.
  Tap("FailWindow", "ShowAdButton");
  std::int32_t last = result;
  bool between = false;
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames(1);
    const std::int32_t shown = std::stoi(Text("FailWindow", "TextNumberOfPoints"));
    EXPECT_GE(shown, last);
    between = between || (shown > result && shown < result * 2);
    last = shown;
    ASSERT_EQ(HudCounter(), Text("FailWindow", "TextNumberOfPoints")) << "frame " << frame;
  }
  EXPECT_TRUE(between) << "it counted, not jumped";
  EXPECT_EQ(last, result * 2);
  EXPECT_TRUE(Part("FailWindow", "DoubledMark").ActiveInHierarchy());
  EXPECT_FALSE(Part("FailWindow", "AdItem").ActiveInHierarchy());
  EXPECT_EQ(Sounds("NewBest"), 1u) << "the badge already shows: no second greeting";

  Tap("FailWindow", "LeaderboardButton");
  RunFrames(1);
  EXPECT_EQ(TextAt("LeaderboardWindow", "PlayerRow/Player"), c.you);
  EXPECT_EQ(TextAt("LeaderboardWindow", "PlayerRow/Score"), std::to_string(result * 2));
  EXPECT_EQ(TextAt("LeaderboardWindow", "PlayerRow/Place"), "4");
  EXPECT_EQ(TextAt("LeaderboardWindow", "Row3/Place"), "3");
  EXPECT_EQ(TextAt("LeaderboardWindow", "Row4/Place"), "5");
  EXPECT_LT(RowY("Row3"), RowY("PlayerRow"));
  EXPECT_LT(RowY("PlayerRow"), RowY("Row4"));

  // Back at the fail window, the doubled run still reads as doubled and as a new best.
  Tap("LeaderboardWindow", "CloseButton");
  RunFrames(1);
  EXPECT_EQ(Text("FailWindow", "TextNumberOfPoints"), std::to_string(result * 2));
  EXPECT_TRUE(Part("FailWindow", "DoubledMark").ActiveInHierarchy());
  EXPECT_TRUE(Part("FailWindow", "NewBest").ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Locales, PlayerResultsIn,
                         ::testing::Values(LocaleCase{"de", "REKORD", "NEUER REKORD!", "DU"},
                                           LocaleCase{"ru", "РЕКОРД", "НОВЫЙ РЕКОРД!", "ВЫ"}),
                         [](const auto& test) { return std::string(test.param.code); });

// A result that does not beat the stored best, even doubled, gets no badge and no fanfare.
TEST_F(PlayerResults, AResultBelowTheBestIsNoNewBest) {
  BootWithBest(40);
  Tap("LobbyWindow", "PlayButton");
  RunFrames(1);
  Collect(10);
  DieAndWaitForTheContinueWindow();
  Tap("ContinueWindow", "CloseButton");
  RunFrames(2);
  EXPECT_FALSE(Part("FailWindow", "NewBest").ActiveInHierarchy());
  Tap("FailWindow", "ShowAdButton");
  RunSeconds(1.0f);
  EXPECT_LT(std::stoi(Text("FailWindow", "TextNumberOfPoints")), 40);
  EXPECT_FALSE(Part("FailWindow", "NewBest").ActiveInHierarchy());
  EXPECT_EQ(Sounds("NewBest"), 0u);
}

// The player's row by the stored best, opened from the lobby: above the first row it beats, below those it
// ties, last when it beats none; the other rows renumbered around it.
TEST_F(PlayerResults, ThePlayersRowTakesItsRankAmongTheTemplateRows) {
  const struct {
    std::int32_t best;
    const char* place;
    const char* firstRowPlace;
    const char* lastRowPlace;
  } cases[] = {{1000, "1", "2", "6"}, {412, "2", "1", "6"}, {300, "4", "1", "6"}, {0, "6", "1", "5"}};
  BootWithBest(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.best);
    Record().WorldData.LootData.BestResult = c.best;
    Tap("LobbyWindow", "LeaderboardButton");
    RunFrames(1);
    EXPECT_EQ(TextAt("LeaderboardWindow", "PlayerRow/Place"), c.place);
    EXPECT_EQ(TextAt("LeaderboardWindow", "PlayerRow/Score"), std::to_string(c.best));
    EXPECT_EQ(TextAt("LeaderboardWindow", "Row1/Place"), c.firstRowPlace);
    EXPECT_EQ(TextAt("LeaderboardWindow", "Row5/Place"), c.lastRowPlace);
    Tap("LeaderboardWindow", "CloseButton");
    RunFrames(1);
  }
}

// A board that answers what the test sets, when the test says.
class ScriptedBoard final : public IBoardService {
public:
  void RunStarted() override {}
  void RunFinished(std::int32_t) override {}
  void RefreshStanding() override { ++refreshes; }
  const BoardStanding& Standing() const override { return standing; }
  std::string PlayerName() const override { return names.empty() ? std::string() : names.back(); }
  bool SetPlayerName(const std::string& name) override {
    if (!IsValidPlayerName(name)) return false;
    names.push_back(name);
    return true;
  }

  BoardStanding standing;
  std::vector<std::string> names; // kept, in order
  int refreshes = 0;
};

// Until the board answers, the panel is the template's; the board's answer, arriving while it is open, puts
// the board's rows in the rows' places (hiding those it has no one for) and the player's rank on the board
// in the player's row; a run without a ticket is said to be unranked.
TEST_F(PlayerResults, TheBoardsAnswerTakesThePanelsRowsWhileItIsOpen) {
  auto owned = std::make_unique<ScriptedBoard>();
  ScriptedBoard& board = *owned;
  AllServices::Container().RegisterSingle<IBoardService>(std::move(owned));
  BootWithBest(300);
  Tap("LobbyWindow", "LeaderboardButton");
  RunFrames(1);
  EXPECT_EQ(board.refreshes, 1) << "opening the panel asks the board again";
  EXPECT_EQ(TextAt("LeaderboardWindow", "Row1/Player"), "VOLT-07");
  EXPECT_EQ(TextAt("LeaderboardWindow", "PlayerRow/Place"), "4");
  EXPECT_FALSE(Part("LeaderboardWindow", "UnrankedNote").ActiveSelf());
  const float fourthPlace = RowY("PlayerRow"); // the template's rows put the player fourth

  board.standing.answered = true;
  board.standing.top = {{1, "ZED", 900}, {2, "Ана", 512}, {3, "Volt Kid-7", 300}};
  board.standing.rank = 3;
  board.standing.best = 300;
  board.standing.lastRunUnranked = true;
  board.StandingChanged.Raise();
  RunFrames(1);
  EXPECT_EQ(TextAt("LeaderboardWindow", "Row1/Player"), "ZED");
  EXPECT_EQ(TextAt("LeaderboardWindow", "Row2/Player"), "Ана");
  EXPECT_EQ(TextAt("LeaderboardWindow", "Row2/Score"), "512");
  EXPECT_EQ(TextAt("LeaderboardWindow", "Row3/Place"), "3");
  EXPECT_FALSE(Part("LeaderboardWindow", "Row4").ActiveSelf());
  EXPECT_FALSE(Part("LeaderboardWindow", "Row5").ActiveSelf());
  EXPECT_LT(RowY("Row1"), RowY("Row2"));
  EXPECT_EQ(TextAt("LeaderboardWindow", "PlayerRow/Place"), "3");
  EXPECT_EQ(TextAt("LeaderboardWindow", "PlayerRow/Score"), "300");
  EXPECT_EQ(RowY("PlayerRow"), fourthPlace) << "the player's own line follows the board's rows";
  EXPECT_TRUE(Part("LeaderboardWindow", "UnrankedNote").ActiveSelf());
  EXPECT_EQ(TextAt("LeaderboardWindow", "UnrankedNote"), "This run is not ranked: the board did not answer when it started");

  // Before a ranked run the player has no place on the board.
  board.standing.rank.reset();
  board.StandingChanged.Raise();
  RunFrames(1);
  EXPECT_EQ(TextAt("LeaderboardWindow", "PlayerRow/Place"), "-");
  Tap("LeaderboardWindow", "CloseButton");
  RunFrames(1);
  EXPECT_EQ(OpenWindow("LeaderboardWindow"), nullptr);
}

// The name field of the settings window: a tap begins typing, Enter keeps a name the board takes and says
// what a name may be otherwise, and leaving the window while typing keeps the old name.
TEST_F(PlayerResults, TheSettingsWindowsNameFieldKeepsOnlyANameTheBoardTakes) {
  auto owned = std::make_unique<ScriptedBoard>();
  ScriptedBoard& board = *owned;
  AllServices::Container().RegisterSingle<IBoardService>(std::move(owned));
  BootWithBest(0);
  vx::TextEntry& entry = engine().GetInput().Text();
  Tap("LobbyWindow", "SettingsButton");
  RunFrames(1);
  EXPECT_TRUE(At("SettingsWindow", "NameRow/Placeholder").ActiveSelf());
  const struct {
    const char* typed;
    bool kept;
  } cases[] = {{"Volt Kid", true}, {"no!", false}, {"Ёжик", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Tap("SettingsWindow", "Field");
    RunFrames(1);
    ASSERT_TRUE(entry.Active());
    entry.Replace("");
    entry.Type(c.typed);
    RunFrames(1);
    EXPECT_EQ(TextAt("SettingsWindow", "NameRow/Value"), std::string(c.typed) + "_");
    entry.Commit();
    RunFrames(1);
    EXPECT_EQ(At("SettingsWindow", "NameRow/Invalid").ActiveSelf(), !c.kept);
    EXPECT_EQ(TextAt("SettingsWindow", "NameRow/Value"), board.PlayerName());
  }
  EXPECT_EQ(board.names, (std::vector<std::string>{"Volt Kid", "Ёжик"}));
  EXPECT_FALSE(At("SettingsWindow", "NameRow/Placeholder").ActiveSelf());
  // Typing, then the window is closed: the entry ends and the name stays.
  Tap("SettingsWindow", "Field");
  RunFrames(1);
  entry.Type("zz");
  Tap("SettingsWindow", "CloseButton");
  RunFrames(2);
  EXPECT_FALSE(entry.Active());
  EXPECT_EQ(board.names.size(), 2u);
}

} // namespace
} // namespace voltrix
