#include "game/road/ObjectPools.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/road/Item.h"
#include "game/road/ItemAnimator.h"
#include "game/road/RoadSection.h"

namespace voltrix {

namespace {

bool IsOnRoad(const RoadSection& section) { return section.Owner().ActiveSelf(); }

std::int32_t CountOnRoad(const ObjectPools::Pool& pool) {
  std::int32_t count = 0;
  for (const RoadSection* section : pool)
    count += IsOnRoad(*section) ? 1 : 0;
  return count;
}

// A uniformly random free section of the pool, or nullptr: counts the free ones, draws an index among them
// and walks to it, so the choice needs no list of its own.
RoadSection* PickFree(const ObjectPools::Pool* pool) {
  if (pool == nullptr) return nullptr;
  const std::int32_t free = static_cast<std::int32_t>(pool->size()) - CountOnRoad(*pool);
  if (free == 0) return nullptr;
  std::int32_t index = vx::Random::Range(0, free);
  for (RoadSection* section : *pool) {
    if (IsOnRoad(*section)) continue;
    if (index-- == 0) return section;
  }
  return nullptr;
}

} // namespace

void ObjectPools::Configure(vx::ConfigReader& config) {
  config.Field("_capacity", _capacity, vx::Positive, vx::AtMost(MaxCapacity));
  config.Field("_maxNumbersOfSections", _maxNumbersOfSections, vx::Positive, vx::AtMost(MaxCapacity));
  config.ReferenceList("_containers", _containers);
  config.Field("_distanceBetweenPlayerAndItem", _distanceBetweenPlayerAndItem);
  config.Field("_isSwitching", _isSwitching);
  config.Field("_isBoosting", _isBoosting);
  if (_containers.size() != static_cast<std::size_t>(DifficultiesCount))
    config.Fail("_containers", "expected five containers: Easy, Medium, Hard, VeryHard, Booster");
}

void ObjectPools::StartSwitchPool(Difficulties difficulties) {
  _difficulties = difficulties;
  _isSwitching = true;
}

void ObjectPools::StartSwitchBoostPool() { _isBoosting = true; }

void ObjectPools::Initialize(const TemplateSets& templateSets) {
  _poolSets.emplace(Difficulties::Easy, &_easyPool);
  _poolSets.emplace(Difficulties::Medium, &_mediumPool);
  _poolSets.emplace(Difficulties::Hard, &_hardPool);
  _poolSets.emplace(Difficulties::VeryHard, &_veryHardPool);
  _poolSets.emplace(Difficulties::Booster, &_boosterPool);
  _camera = vx::Camera::Main();
  if (!_camera) vx::Log::Warning("RoadGenerator: no main camera yet; sections are freed once one exists");
  for (const auto& [difficulties, pool] : _poolSets) {
    auto templates = templateSets.find(difficulties);
    if (templates != templateSets.end()) FillPool(templates->second, *pool, difficulties);
  }
  _lastPool = &_easyPool;
  _currentPool = &_mediumPool;
}

void ObjectPools::FillPool(const std::vector<vx::TemplateRef>& templates, Pool& pool, Difficulties difficulties) {
  // A difficulty listed without templates keeps an empty pool, like one not listed at all.
  if (templates.empty()) return;
  vx::Templates& library = vx::Engine::Current().GetTemplates();
  vx::Transform& container = _containers[static_cast<std::size_t>(difficulties)]->GetTransform();
  pool.reserve(static_cast<std::size_t>(_capacity));
  for (std::int32_t i = 0; i < _capacity; ++i) {
    // Independent picks: a pool may hold several copies of one template and none of another.
    const vx::TemplateRef& picked =
        templates[static_cast<std::size_t>(vx::Random::Range(0, static_cast<std::int32_t>(templates.size())))];
    vx::SceneObject& copy = library.Instantiate(picked, &container);
    copy.SetActive(false);
    RoadSection* section = copy.GetComponent<RoadSection>();
    assert(section != nullptr && "section templates are checked for a RoadSection at load");
    for (Item* item : section->Items())
      item->Animator().Construct(_itemBehaviourTemplate);
    pool.push_back(section);
  }
}

bool ObjectPools::TryGetObject(RoadSection*& result) {
  if (_isSwitching) {
    result = PickFree(_currentPool);
    CompleteSwitchIfLastPoolIsOff();
  } else if (_isBoosting) {
    result = PickFree(&_boosterPool);
    StopStartSwitchBoostPool();
  } else {
    result = PickFree(_lastPool);
  }
  return result != nullptr;
}

// The pool in force is retired (emptied, its copies left in the scene unused) once none of its sections is on
// the road; the pools then advance one difficulty. From VeryHard the "next" pool is the retired Hard list,
// which yields nothing.
void ObjectPools::CompleteSwitchIfLastPoolIsOff() {
  if (CountOnRoad(*_lastPool) != 0) return;
  auto target = _poolSets.find(_difficulties);
  if (target == _poolSets.end()) return; // not initialized: nothing to advance to
  _lastPool->clear();
  _lastPool = target->second;
  const Difficulties next = _difficulties == Difficulties::VeryHard
                                ? Difficulties::Hard
                                : static_cast<Difficulties>(static_cast<std::int32_t>(_difficulties) + 1);
  auto nextPool = _poolSets.find(next);
  _currentPool = nextPool != _poolSets.end() ? nextPool->second : nullptr;
  StopSwitchPool();
}

// Counting, moving and recycling walk every pool rather than only the two of a switch. While each switch
// completes before the next starts, only those two (and the booster pool) hold sections on the road, so the
// result is the same; when a second switch overtakes the first, the sections of the skipped difficulty stay
// counted, keep moving and are recycled instead of standing on the road for the rest of the level.
std::int32_t ObjectPools::GetNumberOfActiveObject() const {
  std::int32_t count = _isBoosting ? 1 : 0;
  for (const auto& [difficulties, pool] : _poolSets)
    if (difficulties != Difficulties::Booster) count += CountOnRoad(*pool);
  return count;
}

void ObjectPools::TryMoveActiveObject(float scalingSpeed) {
  for (const auto& [difficulties, pool] : _poolSets)
    for (RoadSection* section : *pool)
      MoveActiveObject(scalingSpeed, *section);
}

void ObjectPools::MoveActiveObject(float scalingSpeed, RoadSection& roadSection) {
  if (!IsOnRoad(roadSection)) return;
  vx::Transform& transform = roadSection.GetTransform();
  glm::vec3 position = transform.Position();
  position.z -= vx::Time::Delta() * scalingSpeed;
  transform.SetPosition(position);
}

void ObjectPools::TryDisableObjectAbroadScreen(float disablePointZ) {
  if (!_camera) _camera = vx::Camera::Main();
  const vx::Camera* camera = _camera.Get();
  if (camera == nullptr) return;
  const glm::vec3 disablePoint = camera->ViewportToWorldPoint({0.0f, 0.0f, disablePointZ});
  for (const auto& [difficulties, pool] : _poolSets)
    for (RoadSection* section : *pool)
      DisableObjectAbroadScreen(*section, disablePoint);
}

void ObjectPools::DisableObjectAbroadScreen(RoadSection& roadSection, const glm::vec3& disablePoint) {
  if (!IsOnRoad(roadSection) || !(roadSection.GetTransform().Position().z < disablePoint.z)) return;
  // Items the hero collected were deactivated on contact, and trap zones it touched sank: the section goes
  // back with all of them.
  for (Item* item : roadSection.Items())
    if (!item->Owner().ActiveSelf()) item->Owner().SetActive(true);
  roadSection.RestoreTrapZones();
  roadSection.Owner().SetActive(false);
}

} // namespace voltrix
