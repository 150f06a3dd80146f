/*
 * Drives the SDL_mixer audio device through real playback, so the checks depend on time actually
 * passing. Each test opens a fresh device, plays generated clips on two voices, and asks the
 * device or the mixer itself what is still sounding. The waits are chosen to outlast the click but
 * end before the trap sound or the music would.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/sdl/SdlMixerAudioDevice.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"

namespace voltrix::app {
namespace {

// The real mixer on SDL's dummy driver, which plays silence at the speed of a real sound card.
class MixerDevice : public ::testing::Test {
protected:
  void SetUp() override {
    // SDL picks its audio driver when the subsystem starts, so the variable must be set before
    // that call.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    std::string error;
    device = SdlMixerAudioDevice::Open(error);
    ASSERT_NE(device, nullptr) << error;
  }
  void TearDown() override {
    // The device goes first, while the audio subsystem it was opened on is still running.
    device.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  static vx::AudioClip Clip(const char* name) {
    return {name, std::filesystem::path(VOLTRIX_GENERATED_ASSETS_DIR) / "Audio/SFX" / name, std::nullopt};
  }
  static void Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

  static constexpr vx::VoiceId kMusic = 1;
  static constexpr vx::VoiceId kEffects = 2;
  const vx::AudioClip music = Clip("04_VoltrixMusic.wav"); // about 21 s
  const vx::AudioClip click = Clip("02_Buttons.wav");      // 0.08 s
  const vx::AudioClip trap = Clip("05_Trap.wav");          // 0.55 s
  std::unique_ptr<SdlMixerAudioDevice> device;
};

TEST_F(MixerDevice, MusicAndEffectsPlayTogetherAndANewEffectCutsOffTheLast) {
  device->Play(kMusic, music, {.loop = true});
  device->Play(kEffects, trap, {});
  EXPECT_TRUE(device->IsPlaying(kMusic));
  EXPECT_TRUE(device->IsPlaying(kEffects));
  device->Play(kEffects, trap, {});
  device->Play(kEffects, click, {});
  // Channel -1 asks for the number of channels playing: four Play calls on two voices must leave
  // two.
  EXPECT_EQ(Mix_Playing(-1), 2) << "one channel per voice, whatever was played on it";
  // 0.4 s lies between the click's 0.08 s and the trap's 0.55 s, so a trap left running would
  // still show as playing.
  Wait(0.4);
  EXPECT_FALSE(device->IsPlaying(kEffects)) << "the click replaced the longer trap sound";
  EXPECT_TRUE(device->IsPlaying(kMusic));
  device->Stop(kMusic);
  EXPECT_FALSE(device->IsPlaying(kMusic));
}

TEST_F(MixerDevice, LoopsRepeatAndMutedVoicesKeepPlaying) {
  device->Play(kEffects, click, {.loop = true, .muted = true});
  Wait(0.3);
  EXPECT_TRUE(device->IsPlaying(kEffects)) << "a muted loop runs on, silently, past its clip's length";
  device->SetMuted(kEffects, false);
  EXPECT_TRUE(device->IsPlaying(kEffects));
  device->Play(kMusic, click, {.loop = false});
  Wait(0.3);
  EXPECT_FALSE(device->IsPlaying(kMusic)) << "a one-shot ends with its clip";
}

TEST_F(MixerDevice, AFileThatDoesNotDecodePlaysNothingAndSaysWhich) {
  vx::LogCapture log;
  // A loop runs first, so a voice that kept its old sound after the failed play would still report
  // playing.
  device->Play(kEffects, click, {.loop = true});
  device->Play(kEffects, vx::AudioClip("missing", "/nonexistent/missing.ogg", std::nullopt), {});
  EXPECT_FALSE(device->IsPlaying(kEffects)) << "the voice's old sound is cut off all the same";
  EXPECT_TRUE(log.Contains(vx::LogLevel::Warning, "missing.ogg"));
}

TEST_F(MixerDevice, LowOnMemoryFreesOnlyTheClipsNotPlaying) {
  device->Play(kMusic, music, {.loop = true});
  device->Play(kEffects, trap, {});
  device->Play(kEffects, click, {});
  // Pausing keeps the 0.08 s click from ending before the next check, however slowly the test
  // runs.
  device->PauseAll();
  EXPECT_EQ(device->ReleaseIdleClips(), 1u) << "the replaced trap sound; the paused music and click are held";
  device->ResumeAll();
  Wait(0.3);
  // The trap was freed by the first call and is not counted again.
  EXPECT_EQ(device->ReleaseIdleClips(), 1u) << "the click has ended";
  EXPECT_TRUE(device->IsPlaying(kMusic));
  device->Play(kEffects, trap, {});
  EXPECT_TRUE(device->IsPlaying(kEffects)) << "a freed clip decodes again";
}

} // namespace
} // namespace voltrix::app
