#include "app/window/RunWindow.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "app/core/GameHost.h"
#include "app/headless/Script.h"
#include "app/render/FontFile.h"
#include "app/render/Renderer.h"
#include "app/replay/ReplaySession.h"
#include "app/sdl/SdlAudioNoise.h"
#include "app/sdl/SdlDataFolder.h"
#include "app/sdl/SdlHaptics.h"
#include "app/sdl/SdlLibrary.h"
#include "app/sdl/SdlLocales.h"
#include "app/sdl/SdlWindow.h"
#include "app/sdl/WindowSound.h"
#include "app/window/WindowRun.h"
#include "engine/ads/AdsNetwork.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/platform/ContentError.h"
#include "engine/platform/Log.h"

namespace voltrix::app {

namespace {

constexpr float kVideoSeconds = 5.0f; // unscaled seconds a video runs in the window

// The window's first frame, at once: the colour the loading curtain shows, while the renderer compiles its
// shaders and the game loads its first scene behind it. Logged before the run's trace starts, so that
// it stays out of the trace.
void ShowLaunchFrame(SdlWindow& window, const glm::vec4& color) {
  const glm::ivec2 size = window.DrawableSize();
  glViewport(0, 0, size.x, size.y);
  glClearColor(color.r, color.g, color.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  window.Swap();
  vx::Log::Info("window: first frame shown");
}

// The pieces of the window run that may be missing (sound, haptics) or fail at start (window, font).
int Start(const Options& given) {
  Options options = given;
  std::optional<Replay> replay;
  if (!PrepareReplayOptions(options, replay)) return 2;
  if (options.dataDir.empty()) options.dataDir = UserDataFolder();
  std::optional<Script> script;
  if (!Script::LoadIfGiven(options.scriptFile, script)) return 2;

  SdlLibrary sdl;
  std::string error;
  if (!sdl.Start(SDL_INIT_VIDEO, error)) throw std::runtime_error("no video: " + error);
  SdlWindow window("Voltrix Runner", options.width, options.height);
  GameHost host(options, SdlPreferredLocales());
  host.Engine().Ads().SetVideoSeconds(kVideoSeconds);
  RenderLook look = RenderLook::LoadFrom(host.Engine().Config().assetsDirectory);
  ShowLaunchFrame(window, look.launch);
  // Only the renderer's texts need the font: it is read once the player sees the window.
  Renderer renderer(ReadFontFile(FontFile(options)), std::move(look), options.samples);

  std::unique_ptr<WindowSound> audio;
  if (!options.mute) {
    OpenedSound sound;
    QuietAlsaErrors();
    if (sdl.Start(SDL_INIT_AUDIO, error)) sound = OpenWindowSound(error);
    audio = std::move(sound.controls);
    // The engine owns the device from here; it closes before SDL does.
    if (sound.device)
      vx::Engine::Current().GetAudio().SetDevice(std::move(sound.device));
    else
      vx::Log::Warning("no sound device (" + error + "): the game plays silent");
  }
  // Game pads steer when SDL can reach them; without, the keys and the pointer still do.
  if (!sdl.Start(SDL_INIT_GAMECONTROLLER, error)) vx::Log::Debug("no game pads: " + error);
  std::unique_ptr<SdlHaptics> haptics;
  if (sdl.Start(SDL_INIT_HAPTIC, error)) haptics = std::make_unique<SdlHaptics>();

  WindowRun run(options, std::move(script), std::move(replay), window, renderer, host, audio.get(), haptics.get());
  return run.Run();
}

} // namespace

int RunWindow(const Options& options) {
  try {
    return Start(options);
  } catch (const vx::ContentError&) {
    throw; // main reports bad content in one way for both runs
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "voltrix: %s\n", e.what());
    return 1;
  }
}

} // namespace voltrix::app
