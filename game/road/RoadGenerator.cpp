#include "game/road/RoadGenerator.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/time/Time.h"
#include "game/road/DifficultyTimer.h"
#include "game/road/RoadSection.h"

namespace voltrix {

VX_REGISTER_COMPONENT(RoadGenerator);

namespace {

// Every section template must carry a RoadSection on its root: the pools know a section by it. A pool without
// sections would leave the road empty from the moment its difficulty (or the first booster) comes.
void ReadSectionTemplates(vx::ConfigReader& config, const char* field, std::vector<vx::TemplateRef>& out) {
  config.TemplateList(field, out);
  if (out.empty()) config.Fail(field, "expected at least one section template");
  const vx::Templates& templates = vx::Engine::Current().GetTemplates();
  for (const vx::TemplateRef& section : out)
    if (!templates.RootHasComponent(section.path, "RoadSection"))
      config.Fail(field, "'" + section.path + "' has no RoadSection on its root");
}

} // namespace

void RoadGenerator::Configure(vx::ConfigReader& config) {
  ObjectPools::Configure(config);
  config.Reference("_timer", _timer);
  ReadSectionTemplates(config, "_easyDifficultySections", _easyDifficultySections);
  ReadSectionTemplates(config, "_mediumDifficultySections", _mediumDifficultySections);
  ReadSectionTemplates(config, "_hardDifficultySections", _hardDifficultySections);
  ReadSectionTemplates(config, "_veryHardDifficultySections", _veryHardDifficultySections);
  ReadSectionTemplates(config, "_boosterSections", _boosterSections);
  config.Field("_distanceBetweenRoadSection", _distanceBetweenRoadSection, vx::Positive);
  config.Field("_disablePointZ", _disablePointZ);
  config.Field("_timeBetweenSpeedScaling", _timeBetweenSpeedScaling, vx::Positive);
  config.Field("_speed", _speed, vx::Positive);
  config.Field("_stepScalingSpeed", _stepScalingSpeed, vx::NotNegative);
  config.Field("_timeBetweenSpawnBooster", _timeBetweenSpawnBooster, vx::Positive);
}

void RoadGenerator::OnCreated() {
  _roadSectionsSets.emplace(Difficulties::Easy, _easyDifficultySections);
  _roadSectionsSets.emplace(Difficulties::Medium, _mediumDifficultySections);
  _roadSectionsSets.emplace(Difficulties::Hard, _hardDifficultySections);
  _roadSectionsSets.emplace(Difficulties::VeryHard, _veryHardDifficultySections);
  _roadSectionsSets.emplace(Difficulties::Booster, _boosterSections);
}

void RoadGenerator::OnStarted() {
  Initialize(_roadSectionsSets);
  _timer->SwitchedDifficulties.Subscribe(this, &RoadGenerator::OnSwitchDifficulties);
}

void RoadGenerator::OnDestroyed() {
  _timer->SwitchedDifficulties.Unsubscribe(this, &RoadGenerator::OnSwitchDifficulties);
}

void RoadGenerator::Construct(vx::Transform& targetTransform) {
  _targetTransform = vx::Ref<vx::Transform>(&targetTransform, targetTransform.Owner().LifeToken());
}

void RoadGenerator::OnFrame() {
  // The road is laid whether or not the run has started, so it is there before the first step.
  const std::int32_t numberOfActiveRoads = GetNumberOfActiveObject();
  if (MaxNumbersOfSections() > static_cast<float>(numberOfActiveRoads)) TrySpawnRoad(numberOfActiveRoads);
  if (!_isStarted) return;
  const float deltaTime = vx::Time::Delta();
  CountBoosterInterval(deltaTime);
  CountSpeedInterval(deltaTime);
  TryMoveActiveObject(_speed);
  TryDisableObjectAbroadScreen(_disablePointZ);
}

// During a switch the elapsed time keeps growing, so the request comes on the first started frame after it.
void RoadGenerator::CountBoosterInterval(float deltaTime) {
  _elapsedTimeBoosterSpawn += deltaTime;
  if (!(_elapsedTimeBoosterSpawn > _timeBetweenSpawnBooster) || IsSwitching()) return;
  StartSwitchBoostPool();
  _elapsedTimeBoosterSpawn = 0.0f;
}

void RoadGenerator::CountSpeedInterval(float deltaTime) {
  if (!(_speed <= SpeedLimitForScaling)) return;
  _elapsedTimeSpeed += deltaTime;
  if (_elapsedTimeSpeed < _timeBetweenSpeedScaling) return;
  _elapsedTimeSpeed = 0.0f;
  _speed += _stepScalingSpeed;
}

void RoadGenerator::OnSwitchDifficulties(Difficulties difficulties) { StartSwitchPool(difficulties); }

void RoadGenerator::TrySpawnRoad(std::int32_t numberOfActiveRoads) {
  RoadSection* roadSection = nullptr;
  if (!TryGetObject(roadSection)) return;
  glm::vec3 spawnPoint = FirstSectionPoint;
  // A count above zero with nothing placed yet can only be a pending booster request: that section starts
  // the road like any first one.
  if (numberOfActiveRoads != 0 && _lastRoad != nullptr) {
    const glm::vec3 last = _lastRoad->GetTransform().Position();
    const glm::vec3 own = GetTransform().Position();
    spawnPoint = {last.x + own.x, last.y + own.y, last.z + _distanceBetweenRoadSection};
  }
  SpawnRoad(*roadSection, spawnPoint);
  _lastRoad = roadSection;
}

void RoadGenerator::SpawnRoad(RoadSection& roadSection, const glm::vec3& spawnPoint) {
  roadSection.Owner().SetActive(true);
  roadSection.GetTransform().SetPosition(spawnPoint);
}

} // namespace voltrix
