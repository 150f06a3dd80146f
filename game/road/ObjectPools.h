#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Config.h"
#include "engine/core/Ref.h"
#include "game/road/Difficulties.h"

namespace vx {
class Camera;
class SceneObject;
} // namespace vx

namespace voltrix {

class ItemBehaviourTemplate;
class RoadSection;

// The road generator's section pools: one list per difficulty and one of booster sections, every copy made
// once at the generator's first frame under the container of its difficulty and reused by switching its
// active state (an active section is on the road; an inactive one is free). The pools choose the next section,
// count, move and recycle the sections on the road, and keep the bookkeeping of a difficulty switch (from the
// pool in force, _lastPool, to the next one, _currentPool) and of a booster request. Time, speed and
// placement are the generator's business.
class ObjectPools : public vx::Component {
public:
  using Pool = std::vector<RoadSection*>; // the copies belong to the scene; a pool only lists them
  using TemplateSets = std::map<Difficulties, std::vector<vx::TemplateRef>>;
  // Copies per pool and sections on the road at most: every copy of every section template is built at the
  // first frame, so a typo of a few zeros would take the machine's memory before the road appeared.
  static constexpr std::int32_t MaxCapacity = 64;

  void Configure(vx::ConfigReader& config) override;

  // The game factory's hand-over of the level's item motion template, before the first frame.
  void Construct(vx::Ref<ItemBehaviourTemplate> itemBehaviourTemplate) {
    _itemBehaviourTemplate = itemBehaviourTemplate;
  }

protected:
  ObjectPools() = default;

  float DistanceBetweenPlayerAndItem() const { return _distanceBetweenPlayerAndItem; }
  float MaxNumbersOfSections() const { return static_cast<float>(_maxNumbersOfSections); }
  bool IsSwitching() const { return _isSwitching; }

  // From the next TryGetObject on, sections come from the pool after the one in force, until the pool in
  // force has none left on the road; then the pools advance towards `difficulties`.
  void StartSwitchPool(Difficulties difficulties);
  // The next TryGetObject outside a switch hands out a booster section.
  void StartSwitchBoostPool();
  // Makes every copy: _capacity per difficulty that has templates. Once, at the generator's first frame.
  void Initialize(const TemplateSets& templateSets);
  // A free section to place next, or false when the pool asked has none free. The caller activates it.
  bool TryGetObject(RoadSection*& result);
  // The ordinary sections on the road, plus one for a pending booster request. Booster sections on the
  // road do not count, so the road is filled with ordinary sections beside them.
  std::int32_t GetNumberOfActiveObject() const;
  // Every section on the road moves towards the camera by frame time x `scalingSpeed`.
  void TryMoveActiveObject(float scalingSpeed);
  // Frees the sections that have passed the lower-left corner of the view `disablePointZ` in front of the
  // camera, reactivating their collected items.
  void TryDisableObjectAbroadScreen(float disablePointZ);

private:
  void StopSwitchPool() { _isSwitching = false; }
  void StopStartSwitchBoostPool() { _isBoosting = false; }
  void FillPool(const std::vector<vx::TemplateRef>& templates, Pool& pool, Difficulties difficulties);
  void CompleteSwitchIfLastPoolIsOff();
  void MoveActiveObject(float scalingSpeed, RoadSection& roadSection);
  void DisableObjectAbroadScreen(RoadSection& roadSection, const glm::vec3& disablePoint);

  std::int32_t _capacity = 0;                  // copies made for each pool
  std::int32_t _maxNumbersOfSections = 0;      // the most sections the generator keeps on the road
  std::vector<vx::SceneObject*> _containers;   // one per Difficulties value, in the generator's tree
  float _distanceBetweenPlayerAndItem = -1.0f; // world units; exposed, read by no rule of the game
  bool _isSwitching = false;
  bool _isBoosting = false;
  Pool _easyPool;
  Pool _mediumPool;
  Pool _hardPool;
  Pool _veryHardPool;
  Pool _boosterPool;
  Pool _unassignedPool;                  // what _lastPool and _currentPool name before Initialize
  Pool* _lastPool = &_unassignedPool;    // the difficulty in force
  Pool* _currentPool = &_unassignedPool; // the next difficulty, or nullptr
  std::map<Difficulties, Pool*> _poolSets;
  vx::Ref<vx::Camera> _camera;
  [[maybe_unused]] std::int32_t _countActiveSectionLastPool = 0;            // not used by any rule
  Difficulties _difficulties = Difficulties::Default;                       // target of the switch in progress
  [[maybe_unused]] Difficulties _currentDifficulty = Difficulties::Default; // not used by any rule
  vx::Ref<ItemBehaviourTemplate> _itemBehaviourTemplate;
};

} // namespace voltrix
