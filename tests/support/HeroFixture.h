#pragma once
// The real hero template in a headless level: services wired as the game factory wires them, the real
// audio holder on the recording audio device, and road items and trap zones built in code at the hero's
// feet so the physics reports real trigger contacts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/platform/Json.h"
#include "support/GameFixture.h"

namespace vx {
class Component;
class SceneObject;
} // namespace vx

namespace voltrix {
class HeroView;
class HeroEnergy;
class HeroDeath;
class PersistentProgressService;
class SoundService;
struct PlayerProgress;
} // namespace voltrix

namespace voltrix::test {

class HeroFixture : public GameFixture {
protected:
  HeroFixture();
  ~HeroFixture() override;

  // Reconfigures a component from template fields, as if its template had said so (retunes values;
  // references already set may be left out). "@..." references are relative to the component's object.
  void Tune(vx::Component& component, const vx::Json& fields);

  HeroView& Hero() const { return *_hero; }
  HeroEnergy& Energy() const;
  HeroDeath& Death() const;
  float EnergyValue() const;
  PlayerProgress& Progress() const;
  vx::RecordingAudioDevice& AudioDevice() const { return *_audio; }
  // Sound effects played so far, by type name ("Battery", "Lose", ...).
  std::vector<std::string> Sounds() const { return TraceOf("sound"); }

  // A road item or trap zone touching the hero; the contact begins at the next physics step.
  vx::SceneObject& PlaceBattery(std::int32_t reward);
  vx::SceneObject& PlaceBooster(std::int32_t reward);
  vx::SceneObject& PlaceTrapZone(std::int32_t energyValue, float perTime, float influenceTime);
  // Runs frames until a physics step has run since the last placement: the contact with the hero has
  // been reported (or, after a death, ignored) by then.
  void Touch();

private:
  template <class TItem> vx::SceneObject& PlaceItem(const char* name, std::int32_t reward);
  vx::SceneObject& PlaceTrigger(const std::string& name);

  std::unique_ptr<PersistentProgressService> _progressService;
  std::unique_ptr<SoundService> _soundService;
  vx::RecordingAudioDevice* _audio = nullptr; // owned by the engine's audio module
  HeroView* _hero = nullptr;
  const int* _physicsSteps = nullptr; // counted by a probe that lives as long as the fixture
};

} // namespace voltrix::test
