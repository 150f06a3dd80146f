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
  p.HeroStats = {-5, 2147483647};
  auto back = DataExtensions::ToDeserialized(DataExtensions::ToJson(p));
  ASSERT_TRUE(back);
  EXPECT_EQ(DataExtensions::ToJson(*back), DataExtensions::ToJson(p));
}

TEST(PlayerProgress, LootAddKeepsTheBest) {
  LootData loot{0, 7};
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
  EXPECT_EQ(p->HeroStats.MaxEnergy, 0);
}

TEST(PlayerProgress, UnreadableTextYieldsNothingWithAWarning) {
  vx::Log::SetStderrEnabled(false);
  const char* cases[] = {
      "not json",
      "[1,2]",
      R"({"WorldData":{"LootData":{"LastResult":"five"}}})",
      R"({"WorldData":{"SettingsData":{"IsActiveSfx":1}}})",
      R"({"WorldData":7})",
      R"({"HeroStats":{"MaxEnergy":1.5}})",
  };
  for (const char* text : cases) {
    vx::LogCapture log;
    EXPECT_FALSE(DataExtensions::ToDeserialized(text)) << text;
    EXPECT_TRUE(log.Contains(vx::LogLevel::Warning, "progress")) << text;
  }
  vx::LogCapture log;
  EXPECT_FALSE(DataExtensions::ToDeserialized("")) << "the empty text is simply no progress";
  EXPECT_TRUE(log.Lines().empty());
  vx::Log::SetStderrEnabled(true);
}

// A progress writer that owns one field of the record.
class ResultWriter : public vx::Component, public ISavedProgress {
public:
  int result = 0;
  bool died = false;
  void LoadProgress(PlayerProgress&) override {}
  void UpdateProgress(PlayerProgress& p) override {
    p.WorldData.LootData.Add(result);
    p.WorldData.StateHeroData.IsDied = died;
  }
};
class JustReader : public vx::Component, public ISavedProgressReader {
public:
  void LoadProgress(PlayerProgress&) override {}
};

// Factories reduced to their participant lists.
class FakeGameFactory : public IGameFactory {
public:
  ProgressParticipants participants;
  const std::vector<vx::Ref<ISavedProgressReader>>& ProgressReaders() const override { return participants.Readers(); }
  const std::vector<vx::Ref<ISavedProgress>>& ProgressWriters() const override { return participants.Writers(); }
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
  SaveLoad() : service(&gameFactory, &uiFactory, &progress) { progress.SetProgress(LoadProgressState::NewProgress()); }
  FakeGameFactory gameFactory;
  FakeUIFactory uiFactory;
  PersistentProgressService progress;
  SaveLoadService service;
};

TEST_F(SaveLoad, WritersRunInRegistrationOrderAndTheLastOneWins) {
  vx::SceneObject& root = world().CreateObject("hero");
  auto& first = root.AddComponent<ResultWriter>();
  root.AddComponent<JustReader>();
  vx::SceneObject& child = world().CreateObject("later", &root.GetTransform());
  auto& second = child.AddComponent<ResultWriter>();
  vx::SceneObject& hidden = world().CreateObject("hidden", &root.GetTransform());
  hidden.AddComponent<ResultWriter>().result = 1000;
  hidden.SetActive(false);
  gameFactory.participants.RegisterTree(root);
  EXPECT_EQ(gameFactory.ProgressWriters().size(), 2u) << "inactive objects are skipped";
  EXPECT_EQ(gameFactory.ProgressReaders().size(), 3u) << "writers are readers too";

  first.result = 9;
  first.died = true;
  second.result = 4;
  service.SaveProgress();
  auto stored = DataExtensions::ToDeserialized(store().GetString("Progress"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->WorldData.LootData.LastResult, 4);
  EXPECT_EQ(stored->WorldData.LootData.BestResult, 9);
  EXPECT_FALSE(stored->WorldData.StateHeroData.IsDied);
  EXPECT_EQ(TraceOf("save"), (std::vector<std::string>{"Progress"}));
}

TEST_F(SaveLoad, RetiredWritersAreSkipped) {
  vx::SceneObject& old = world().CreateObject("old hero");
  old.AddComponent<ResultWriter>().result = 50;
  gameFactory.participants.RegisterTree(old);
  world().Destroy(old);
  RunFrames(1);
  service.SaveProgress();
  EXPECT_EQ(DataExtensions::ToDeserialized(store().GetString("Progress"))->WorldData.LootData.BestResult, 0);
}

TEST_F(SaveLoad, SaveSettingsStoresTheWholeRecordFromTheUIWriters) {
  progress.Progress()->WorldData.LootData = {3, 8};
  vx::SceneObject& window = world().CreateObject("window");
  window.AddComponent<ResultWriter>().result = 2;
  uiFactory.participants.RegisterOn(window);
  service.SaveSettings();
  EXPECT_FALSE(store().HasKey("Progress"));
  auto stored = service.LoadSettings();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->WorldData.LootData.LastResult, 2);
  EXPECT_EQ(stored->WorldData.LootData.BestResult, 8);
  EXPECT_EQ(stored->HeroStats.MaxEnergy, 300);
}

TEST_F(SaveLoad, StartUpReadsTheStoredProgressOrStartsANewOne) {
  struct Case {
    const char* stored; // nullptr: nothing stored
    int bestResult;
  } cases[] = {{nullptr, 0}, {R"({"WorldData":{"LootData":{"LastResult":1,"BestResult":6}}})", 6}, {"{torn", 0}};
  for (const Case& c : cases) {
    if (c.stored != nullptr) store().SetString("Progress", c.stored);
    Boot();
    auto* loaded = AllServices::Container().Single<IPersistentProgressService>()->Progress();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->WorldData.LootData.BestResult, c.bestResult);
    if (c.bestResult == 0) {
      EXPECT_EQ(loaded->HeroStats.CurrentEnergy, 100) << "a new progress";
    }
    while (!world().Roots().empty())
      world().DestroyImmediately(*world().Roots().back());
    AllServices::Container().Clear();
    store().DeleteKey("Progress");
  }
}

} // namespace
} // namespace voltrix
