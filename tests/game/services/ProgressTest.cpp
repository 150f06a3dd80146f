/*
 * Pins the stored form of the player's record and its path through saving and loading. The
 * PlayerProgress tests work on text alone, turning records into JSON and back and checking which
 * damaged fields are reported. The SaveLoad tests put writers in a world, register them with fake
 * factories and let the service run them over the shared record before storing it. The last two
 * boot the game on prepared store contents, so each case has to shut the game down and delete its
 * key before the next.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "game/flow/states/LoadProgressState.h"
#include "game/services/AllServices.h"
#include "game/services/factory/IGameFactory.h"
#include "game/services/progress/DataExtensions.h"
#include "game/services/progress/IPersistentProgressService.h"
#include "game/services/progress/PersistentProgressService.h"
#include "game/services/progress/ProgressParticipants.h"
#include "game/services/saveload/SaveLoadService.h"
#include "game/ui/services/IUIFactory.h"
#include "support/GameFixture.h"

namespace voltrix {
namespace {

// Compared character by character, so key order and the lack of spaces count. It also serves
// further down as an example of a record that reads whole.
constexpr const char* kNewProgress =
    R"({"WorldData":{"LootData":{"LastResult":0,"BestResult":0},"SettingsData":{"IsActiveSfx":true,"IsActiveMusic":true,"IsActiveVibration":true},"StateHeroData":{"IsDied":false}},"HeroStats":{"CurrentEnergy":100,"MaxEnergy":300}})";

TEST(PlayerProgress, NewProgressIsStoredAsTheExactText) {
  EXPECT_EQ(DataExtensions::ToJson(*LoadProgressState::NewProgress()), kNewProgress);
}

TEST(PlayerProgress, RoundTripKeepsEveryField) {
  PlayerProgress p;
  p.WorldData.LootData = {12, 40};
  p.WorldData.SettingsData = {false, true, false};
  p.WorldData.StateHeroData.IsDied = true;
  // 2147483647 is the largest 32-bit signed value; a detour through a 32-bit float would not bring
  // it back unchanged.
  p.HeroStats = {0, 2147483647};
  auto back = DataExtensions::ToDeserialized(DataExtensions::ToJson(p));
  ASSERT_TRUE(back);
  // Comparing the texts covers each field that ToJson writes. A field it left out would be missing
  // on both sides, so the exact-text test above is what pins the set of keys.
  EXPECT_EQ(DataExtensions::ToJson(*back), DataExtensions::ToJson(p));
}

TEST(PlayerProgress, LootAddKeepsTheBest) {
  LootData loot{0, 7};
  // Add replaces the last result outright but only ever raises the best: from {0, 7}, 5 gives {5,
  // 7} and then 9 gives {9, 9}.
  loot.Add(5);
  EXPECT_EQ(loot.LastResult, 5);
  EXPECT_EQ(loot.BestResult, 7);
  loot.Add(9);
  EXPECT_EQ(loot.LastResult, 9);
  EXPECT_EQ(loot.BestResult, 9);
}

TEST(PlayerProgress, AbsentKeysTakeConstructorValues) {
  auto p = DataExtensions::ToDeserialized(R"({"WorldData":{"LootData":{"BestResult":3}}})");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->WorldData.LootData.BestResult, 3);
  EXPECT_EQ(p->WorldData.LootData.LastResult, 0);
  EXPECT_TRUE(p->WorldData.SettingsData.IsActiveMusic);
  // An absent key yields the constructor's 0, not the 300 that a new progress starts with.
  EXPECT_EQ(p->HeroStats.MaxEnergy, 0);
}

TEST(PlayerProgress, EachReadableFieldIsKeptAndTheOthersAreNamed) {
  struct Case {
    const char* text;
    bool record;                         // a record comes back
    std::vector<std::string> unreadable; // the fields that kept their constructor values
    // Checked only when a record comes back. 0 is the constructor value, expected where the stored
    // number is absent or refused.
    std::int32_t bestResult;
  } cases[] = {
      {R"({"WorldData":{"LootData":{"LastResult":"five","BestResult":500}}})",
       true,
       {"WorldData.LootData.LastResult"},
       500},
      {R"({"WorldData":{"LootData":{"BestResult":500},"SettingsData":{"IsActiveSfx":1},"StateHeroData":[]},"HeroStats":{"MaxEnergy":1.5}})",
       true,
       {"WorldData.SettingsData.IsActiveSfx", "WorldData.StateHeroData", "HeroStats.MaxEnergy"},
       500},
      {R"({"WorldData":7,"HeroStats":{"CurrentEnergy":100}})", true, {"WorldData"}, 0},
      {R"({"WorldData":{"LootData":{"BestResult":4294967296}}})", true, {"WorldData.LootData.BestResult"}, 0},
      // Well typed, but no game stores them: negative counts and energies.
      {R"({"WorldData":{"LootData":{"LastResult":-1,"BestResult":-7}},"HeroStats":{"CurrentEnergy":-1,"MaxEnergy":-1}})",
       true,
       {"WorldData.LootData.LastResult", "WorldData.LootData.BestResult", "HeroStats.CurrentEnergy", "HeroStats.MaxEnergy"},
       0},
      {R"({"WorldData":{"LootData":{"BestResult":9}},"HeroStats":{"MaxEnergy":-300}})", true, {"HeroStats.MaxEnergy"}, 9},
      // A key given twice: which one is the player's is not known, so the whole text is kept aside.
      {R"({"WorldData":{"LootData":{"BestResult":9,"BestResult":1}}})", false, {}, 0},
      {"not json", false, {}, 0},
      {"[1,2]", false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const DataExtensions::ProgressReading reading = DataExtensions::ReadProgress(c.text);
    // Holds for every case, including the negative numbers: a value of the right type but out of
    // range also makes a reading not whole.
    EXPECT_FALSE(reading.IsWhole());
    ASSERT_EQ(static_cast<bool>(reading.Progress), c.record);
    // The order of the names counts too. A bad object is named once by its own path, so
    // "WorldData":7 gives just "WorldData". For 4294967296, which is 2^32 and would wrap to 0 in
    // 32 bits, this list is what tells a refusal from a silent wrap.
    EXPECT_EQ(reading.UnreadableFields, c.unreadable);
    if (c.record)
      EXPECT_EQ(reading.Progress->WorldData.LootData.BestResult, c.bestResult);
    else
      EXPECT_NE(reading.Error, "");
  }
  // Whole does not imply a record: empty text is whole and still has a null Progress, so callers
  // must test both.
  EXPECT_TRUE(DataExtensions::ReadProgress("").IsWhole()) << "the empty text is simply no progress";
  EXPECT_FALSE(DataExtensions::ReadProgress("").Progress);
}

// A progress writer that owns one field of the record.
class ResultWriter : public vx::Component, public ISavedProgress {
public:
  int result = 0;
  bool died = false;
  void LoadProgress(PlayerProgress&) override {}
  void UpdateProgress(PlayerProgress& p) override {
    // The result goes through Add while the flag is plainly assigned. With several writers the
    // best result is therefore the highest of all, but the last result and the flag come from
    // whichever ran last.
    p.WorldData.LootData.Add(result);
    p.WorldData.StateHeroData.IsDied = died;
  }
};
// Takes part in loading only, so the reader and writer counts can differ in the registration test.
class JustReader : public vx::Component, public ISavedProgressReader {
public:
  void LoadProgress(PlayerProgress&) override {}
};

// Factories reduced to their participant lists.
class FakeGameFactory : public IGameFactory {
public:
  // Tests register objects here directly, and the service sees them through the two accessors
  // below.
  ProgressParticipants participants;
  const std::vector<vx::Ref<ISavedProgressReader>>& ProgressReaders() const override { return participants.Readers(); }
  const std::vector<vx::Ref<ISavedProgress>>& ProgressWriters() const override { return participants.Writers(); }
  // The creation calls build nothing; the tests that need participants make their own objects in
  // the world.
  vx::SceneObject* CreateHero(vx::SceneObject&) override { return nullptr; }
  vx::SceneObject* CreateHud() override { return nullptr; }
  vx::SceneObject* CreateRoadGenerator() override { return nullptr; }
  vx::SceneObject* CreateItemMoveTemplate() override { return nullptr; }
  vx::SceneObject* CreateLobbyCharacter() override { return nullptr; }
  vx::SceneObject* CreateAudioHolder() override { return nullptr; }
  void Cleanup() override { participants.Clear(); }
};
class FakeUIFactory : public IUIFactory {
public:
  // Separate from the game factory's list, so a test can show which of the two a save draws its
  // writers from.
  ProgressParticipants participants;
  const std::vector<vx::Ref<ISavedProgressReader>>& ProgressReaders() const override { return participants.Readers(); }
  const std::vector<vx::Ref<ISavedProgress>>& ProgressWriters() const override { return participants.Writers(); }
  void CreateUIRoot() override {}
  void CreatePause() override {}
  void CreateLeaderboard() override {}
  void CreateFail() override {}
  void CreateContinue() override {}
  void CreateLobby() override {}
  void CreateSettings() override {}
};

class SaveLoad : public test::GameFixture {
protected:
  // Each test begins with a new progress already set, because the writers update an existing
  // record rather than make one.
  SaveLoad() : service(&gameFactory, &uiFactory, &progress) { progress.SetProgress(LoadProgressState::NewProgress()); }
  // Ends a booted game, so that the next Boot starts the process over.
  void ShutDown() {
    // The root list is asked for afresh on each pass, since destroying an object changes it.
    while (!world().Roots().empty())
      world().DestroyImmediately(*world().Roots().back());
    // The container is reached statically and outlives the world's objects, so it is emptied by
    // hand, after the objects are gone.
    AllServices::Container().Clear();
  }
  FakeGameFactory gameFactory;
  FakeUIFactory uiFactory;
  PersistentProgressService progress;
  // Declared last because it is given pointers to the three members above: they are constructed
  // before it and destroyed after it.
  SaveLoadService service;
};

TEST_F(SaveLoad, WritersRunInRegistrationOrderAndTheLastOneWins) {
  vx::SceneObject& root = world().CreateObject("hero");
  auto& first = root.AddComponent<ResultWriter>();
  root.AddComponent<JustReader>();
  vx::SceneObject& child = world().CreateObject("later", &root.GetTransform());
  auto& second = child.AddComponent<ResultWriter>();
  vx::SceneObject& hidden = world().CreateObject("hidden", &root.GetTransform());
  // 1000 would show up as the best result if this writer were ever run. The object is made
  // inactive before RegisterTree, which looks at activity while it collects.
  hidden.AddComponent<ResultWriter>().result = 1000;
  hidden.SetActive(false);
  gameFactory.participants.RegisterTree(root);
  EXPECT_EQ(gameFactory.ProgressWriters().size(), 2u) << "inactive objects are skipped";
  // The two active writers plus the one JustReader.
  EXPECT_EQ(gameFactory.ProgressReaders().size(), 3u) << "writers are readers too";

  first.result = 9;
  first.died = true;
  second.result = 4;
  // The first writer makes the results {9, 9} and sets the flag; the second then makes them {4, 9}
  // and clears it.
  service.SaveProgress();
  auto stored = DataExtensions::ToDeserialized(store().GetString("Progress"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->WorldData.LootData.LastResult, 4);
  EXPECT_EQ(stored->WorldData.LootData.BestResult, 9);
  EXPECT_FALSE(stored->WorldData.StateHeroData.IsDied);
  // Two writers still lead to a single save.
  EXPECT_EQ(TraceOf("save"), (std::vector<std::string>{"Progress"}));
}

TEST_F(SaveLoad, RetiredWritersAreSkipped) {
  vx::SceneObject& old = world().CreateObject("old hero");
  old.AddComponent<ResultWriter>().result = 50;
  gameFactory.participants.RegisterTree(old);
  world().Destroy(old);
  // Lets the requested destruction take effect before the save; the writer is never unregistered
  // by hand.
  RunFrames(1);
  service.SaveProgress();
  // The best result would be 50 had the destroyed writer still run.
  EXPECT_EQ(DataExtensions::ToDeserialized(store().GetString("Progress"))->WorldData.LootData.BestResult, 0);
}

TEST_F(SaveLoad, SaveSettingsStoresTheWholeRecordFromTheUIWriters) {
  progress.Progress()->WorldData.LootData = {3, 8};
  vx::SceneObject& window = world().CreateObject("window");
  // Add(2) on {3, 8} gives {2, 8}, so the stored numbers show both that the window's writer ran
  // and that the earlier best survived.
  window.AddComponent<ResultWriter>().result = 2;
  uiFactory.participants.RegisterOn(window);
  service.SaveSettings();
  // Saving the settings leaves the "Progress" key alone; the record goes under "Settings".
  EXPECT_FALSE(store().HasKey("Progress"));
  auto stored = service.LoadSettings();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->WorldData.LootData.LastResult, 2);
  EXPECT_EQ(stored->WorldData.LootData.BestResult, 8);
  // No writer touches the energy, so finding 300 shows that the record was stored in full and not
  // just its flags.
  EXPECT_EQ(stored->HeroStats.MaxEnergy, 300);
}

// A record that was not read whole is about to be overwritten by the first save: its text is kept aside
// first, and one warning names what was lost.
TEST_F(SaveLoad, AnUnreadableRecordIsKeptAsideWithOneWarning) {
  vx::Log::SetStderrEnabled(false);
  // KeptAside belongs to the in-memory store, and the cast is unchecked, so the fixture's store
  // must be of that type.
  auto& memory = static_cast<vx::MemorySettingsStore&>(store());
  const std::string damaged =
      R"({"WorldData":{"LootData":{"LastResult":"x","BestResult":500},"SettingsData":{"IsActiveMusic":0}}})";
  for (const char* key : {"Progress", "Settings"}) {
    SCOPED_TRACE(key);
    store().SetString(key, damaged);
    // A new capture for each key, so the count of one warning covers this load alone.
    vx::LogCapture log;
    std::shared_ptr<PlayerProgress> loaded =
        std::string(key) == "Progress" ? service.LoadProgress() : service.LoadSettings();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->WorldData.LootData.BestResult, 500);
    EXPECT_EQ(memory.KeptAside(key), damaged);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(
        log.Contains(vx::LogLevel::Warning, "WorldData.LootData.LastResult, WorldData.SettingsData.IsActiveMusic"));
  }
  vx::LogCapture log;
  store().SetString("Progress", kNewProgress);
  EXPECT_TRUE(service.LoadProgress());
  EXPECT_TRUE(log.Lines().empty()) << "a whole record is simply read";
  // Still the text left by the first pass of the loop, as reading a whole record does not replace
  // it.
  EXPECT_EQ(memory.KeptAside("Progress"), damaged) << "nothing new kept aside";
  vx::Log::SetStderrEnabled(true);
}

// The pause window stores only "Settings": its three flags are newer than those in "Progress".
TEST_F(SaveLoad, StartUpTakesTheSettingsFlagsFromTheSettingsRecord) {
  struct Case {
    const char* settings; // nullptr: nothing stored
    // Expected after start-up. Without a readable "Settings" record they come from "Progress",
    // where music is false and vibration is absent and so takes its constructor value, true.
    bool music, vibration;
  } cases[] = {{nullptr, false, true},
               {R"({"WorldData":{"SettingsData":{"IsActiveSfx":true,"IsActiveMusic":true,"IsActiveVibration":false}}})",
                true, false},
               {"{torn", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings ? c.settings : "none");
    store().SetString("Progress",
                      R"({"WorldData":{"LootData":{"BestResult":6},"SettingsData":{"IsActiveMusic":false}}})");
    if (c.settings != nullptr) store().SetString("Settings", c.settings);
    // The torn case is expected to log, so stderr is muted just for the boot.
    vx::Log::SetStderrEnabled(false);
    Boot();
    vx::Log::SetStderrEnabled(true);
    auto* loaded = AllServices::Container().Single<IPersistentProgressService>()->Progress();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->WorldData.LootData.BestResult, 6) << "the rest comes from Progress";
    EXPECT_EQ(loaded->WorldData.SettingsData.IsActiveMusic, c.music);
    EXPECT_EQ(loaded->WorldData.SettingsData.IsActiveVibration, c.vibration);
    ShutDown();
    store().DeleteKey("Settings");
  }
}

TEST_F(SaveLoad, StartUpReadsTheStoredProgressOrStartsANewOne) {
  struct Case {
    const char* stored; // nullptr: nothing stored
    int bestResult;
  } cases[] = {{nullptr, 0},
               {R"({"WorldData":{"LootData":{"LastResult":1,"BestResult":6}}})", 6},
               {"{torn", 0},
               {R"({"WorldData":{"LootData":{"BestResult":500},"StateHeroData":{"IsDied":"yes"}}})", 500}};
  for (const Case& c : cases) {
    if (c.stored != nullptr) store().SetString("Progress", c.stored);
    Boot();
    auto* loaded = AllServices::Container().Single<IPersistentProgressService>()->Progress();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->WorldData.LootData.BestResult, c.bestResult);
    // An expected best of 0 marks the cases with no usable record, nothing stored or torn text;
    // both must fall back to a new progress. The record with only a bad IsDied keeps its 500 and
    // is not replaced.
    if (c.stored == nullptr || c.bestResult == 0) {
      EXPECT_EQ(loaded->HeroStats.CurrentEnergy, 100) << "a new progress";
    }
    ShutDown();
    // Without this the next case would start from whatever this one left under the key.
    store().DeleteKey("Progress");
  }
}

} // namespace
} // namespace voltrix
