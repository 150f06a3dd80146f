#include "engine/audio/Audio.h"

#include <cassert>

#include "engine/core/Engine.h"

namespace vx {

namespace {
constexpr int kModuleOrder = 60;

[[maybe_unused]] const bool registered =
    EngineModules::Register(kModuleOrder, [](Engine& e) { return std::make_unique<Audio>(e); });
} // namespace

Audio::Audio(Engine&) {}

Audio& Audio::Current() {
  Audio* audio = Engine::Current().Module<Audio>();
  assert(audio != nullptr && "the audio module is linked into every engine");
  return *audio;
}

} // namespace vx
