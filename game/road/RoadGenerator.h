#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Config.h"
#include "engine/core/Ref.h"
#include "game/road/Difficulties.h"
#include "game/road/ObjectPools.h"

namespace vx {
class Transform;
}

namespace voltrix {

class DifficultyTimer;
class RoadSection;

// Lays the road: every frame it tops the road up to MaxNumbersOfSections sections (one per frame, laid end
// to end along +z), and while the run is started it moves them towards the camera at a speed that rises over
// time, recycles those behind the camera and now and then asks for a booster section. Each rise of the
// difficulty timer makes the next sections come from the pool of the new difficulty.
class RoadGenerator final : public ObjectPools {
public:
  // At most this speed the road still speeds up; the first step above it is the last.
  static constexpr float SpeedLimitForScaling = 40.0f; // world units per second
  // Where the first section of an empty road goes, whatever the generator's own position.
  static constexpr glm::vec3 FirstSectionPoint{0.0f, 0.0f, -2.5f};

  void Configure(vx::ConfigReader& config) override;
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnDestroyed() override;

  using ObjectPools::Construct;
  // The hero's transform, handed over by the game factory before the first frame.
  void Construct(vx::Transform& targetTransform);
  // The run's start and a revival; the end of the hero's fall.
  void StartMove() { _isStarted = true; }
  void StopMove() { _isStarted = false; }
  float Speed() const { return _speed; } // world units per second

private:
  void OnSwitchDifficulties(Difficulties difficulties);
  void TrySpawnRoad(std::int32_t numberOfActiveRoads);
  void SpawnRoad(RoadSection& roadSection, const glm::vec3& spawnPoint);
  void CountBoosterInterval(float deltaTime);
  void CountSpeedInterval(float deltaTime);

  DifficultyTimer* _timer = nullptr; // in the generator's own tree
  std::vector<vx::TemplateRef> _easyDifficultySections;
  std::vector<vx::TemplateRef> _mediumDifficultySections;
  std::vector<vx::TemplateRef> _hardDifficultySections;
  std::vector<vx::TemplateRef> _veryHardDifficultySections;
  std::vector<vx::TemplateRef> _boosterSections;
  float _distanceBetweenRoadSection = 0.0f; // world units along z from one placed section to the next
  float _disablePointZ = 0.0f;              // world units in front of the camera
  float _timeBetweenSpeedScaling = 0.0f;    // seconds
  float _speed = 0.0f;                      // world units per second; rises during the run
  float _stepScalingSpeed = 0.0f;           // world units per second added at each raise
  float _timeBetweenSpawnBooster = 0.0f;    // seconds
  TemplateSets _roadSectionsSets;
  RoadSection* _lastRoad = nullptr;        // placed most recently; one of the pools' copies
  float _elapsedTimeSpeed = 0.0f;          // seconds since the last speed raise
  float _elapsedTimeBoosterSpawn = 0.0f;   // seconds since the last booster request
  vx::Ref<vx::Transform> _targetTransform; // the hero; no rule of the road reads it
  bool _isStarted = false;
};

} // namespace voltrix
