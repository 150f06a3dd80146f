/*
 * Turns a folder of clips into a numbered sound table and gives its object the two sources that
 * the sound service plays through. Construct only stores the services; Init uses both, so the
 * stored mute flags count only if progress is loaded by then.
 */
#include "game/audio/AudioHolder.h"

#include <cassert>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/audio/ISoundService.h"
#include "game/services/assets/AssetPath.h"
#include "game/services/progress/IPersistentProgressService.h"

namespace voltrix {

VX_REGISTER_COMPONENT(AudioHolder);

// The holder made in the lobby keeps playing into the level scene.
void AudioHolder::OnCreated() { Owner().MarkPersistent(); }

void AudioHolder::Construct(ISoundService* soundService, IPersistentProgressService* progressService) {
  _soundService = soundService;
  _progressService = progressService;
}

void AudioHolder::Init() {
  assert(_soundService != nullptr && _progressService != nullptr && "Construct comes before Init");
  // Sorted by file name: the files' two-digit prefixes give the SoundType order (assets/Audio/README.md).
  _audioClips = vx::AudioClips::LoadFolder(AssetPath::SFX::RootSFX);
  _sounds.reserve(_audioClips.size());
  // The index becomes the type: the third clip, index 2, plays as Buttons.
  for (std::size_t i = 0; i < _audioClips.size(); ++i)
    _sounds.emplace_back(_audioClips[i], static_cast<SoundType>(i));

  _musicSource = &Owner().AddComponent<vx::AudioSource>();
  _musicSource->SetVolume(MusicVolume);
  _sfxSource = &Owner().AddComponent<vx::AudioSource>();

  if (const PlayerProgress* progress = _progressService->Progress()) {
    if (!progress->WorldData.SettingsData.IsActiveMusic) _musicSource->SetMute(true);
    if (!progress->WorldData.SettingsData.IsActiveSfx) _sfxSource->SetMute(true);
  }
  // Attached last, because the service dereferences both sources once it has a holder, and they
  // are null until Init adds them.
  _soundService->SetAudioHolder(this);
}

} // namespace voltrix
