// voltrix in a browser: the page passes its address's arguments (see index.html), having fetched the files
// they name (--script, --replay) into the file system; the game runs on the page's canvas until the page
// closes. main makes the game (the renderer's shaders and glyphs take a
// while) as the page's worker still synthesises the sound clips; the game boots once they are in place.

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/GameHost.h"
#include "app/core/Options.h"
#include "app/render/FontFile.h"
#include "app/render/Renderer.h"
#include "app/web/LocalStorageSettingsStore.h"
#include "app/web/OpenAlAudioDevice.h"
#include "app/web/WebCanvas.h"
#include "app/web/WebRun.h"
#include "app/headless/Script.h"
#include "app/replay/ReplaySession.h"
#include "engine/audio/Audio.h"
#include "engine/platform/ContentError.h"

namespace voltrix::app {

namespace {

// Where the build packs the assets (their font among them) in the page's file system.
constexpr const char* kPackedAssets = "/assets";

// The browser's preferred languages, most wanted first, separated by commas ("de-AT,de,en"); for the
// caller to free.
// clang-format off
EM_JS(char*, voltrix_browser_languages, (), {
  const languages = (navigator.languages && navigator.languages.length) ? navigator.languages
                                                                        : [navigator.language || ""];
  const text = languages.join(",");
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// Has the page call voltrix_boot once the sound clips are in the file system (at once without such a page).
EM_JS(void, voltrix_boot_with_sound_clips, (), {
  if (Module.bootWithSoundClips) Module.bootWithSoundClips(() => _voltrix_boot());
  else _voltrix_boot();
});
// clang-format on

std::vector<std::string> BrowserLocales() {
  const std::unique_ptr<char, decltype(&std::free)> text(voltrix_browser_languages(), &std::free);
  std::vector<std::string> locales;
  for (std::string_view rest = text.get(); !rest.empty();) {
    const std::size_t comma = rest.find(',');
    if (comma != 0) locales.emplace_back(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
  }
  return locales;
}

void MakeWebGl2Current() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_FALSE; // the renderer draws into buffers of its own
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(WebCanvas::kSelector, &attributes);
  if (context <= 0) throw std::runtime_error("this browser has no WebGL 2");
  emscripten_webgl_make_context_current(context);
}

// Everything the page runs on. Made once and never destroyed: the browser calls into it until the page
// closes. Members in the order they are made; the GL context is current before the run makes its renderer.
class WebGame {
public:
  WebGame(const Options& options, std::optional<Script> script, std::optional<Replay> replay)
      : _host(options, BrowserLocales(), std::make_unique<LocalStorageSettingsStore>()),
        _font(ReadFontFile(FontFile(options))), _samples(options.samples), _audio(InstallAudio(options.mute)),
        _run(
            options, _host, std::move(script), std::move(replay), [this] { return MakeRenderer(); }, *_audio) {}

  WebRun& Run() { return _run; }

private:
  std::unique_ptr<Renderer> MakeRenderer() {
    return std::make_unique<Renderer>(_font, RenderLook::LoadFrom(_host.Engine().Config().assetsDirectory), _samples);
  }

  OpenAlAudioDevice* InstallAudio(bool mute) {
    if (mute) return &_silent;
    return &_host.Engine().GetAudio().InstallDevice<OpenAlAudioDevice>();
  }

  GameHost _host;
  std::vector<std::uint8_t> _font; // the TrueType file, for a renderer made again
  std::optional<int> _samples;
  OpenAlAudioDevice _silent; // --mute: never started, never installed
  OpenAlAudioDevice* _audio;
  WebRun _run;
};

WebGame* g_game = nullptr; // set once in main

Options WebOptions(Options options) {
  if (options.assetsDir.empty()) options.assetsDir = kPackedAssets;
  return options;
}

// The messages of a fault at the start, on stderr: the page shows the line.
template <typename Step> int ReportingFaults(Step step) {
  try {
    step();
    return 0;
  } catch (const vx::ContentError& e) {
    std::fprintf(stderr, "voltrix: bad content: %s\n", e.what());
    return 1;
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "voltrix: %s\n", e.what());
    return 1;
  }
}

// Exit code 2, as the headless runner's: a script or replay that cannot be read (said on stderr).
int Start(const Options& given) {
  Options options = given;
  std::optional<Replay> replay;
  if (!PrepareReplayOptions(options, replay)) return 2;
  std::optional<Script> script;
  if (!Script::LoadIfGiven(options.scriptFile, script)) return 2;
  return ReportingFaults([&] {
    MakeWebGl2Current();
    static std::unique_ptr<WebGame> game; // lives as long as the page
    game = std::make_unique<WebGame>(options, std::move(script), std::move(replay));
    g_game = game.get();
    voltrix_boot_with_sound_clips();
  });
}

} // namespace

} // namespace voltrix::app

extern "C" {

// Boots the game made by main; its frames follow. Called by the page once the sound clips are in place.
EMSCRIPTEN_KEEPALIVE int voltrix_boot() {
  if (voltrix::app::g_game == nullptr) return 1;
  return voltrix::app::ReportingFaults([] { voltrix::app::g_game->Run().Start(); });
}

// For the page's tests and benchmark.

// The page position (CSS pixels of the window) of a UI object's centre, by path as the script's `tap`
// names it ("LobbyWindow/PlayButton"); null when there is none.
EMSCRIPTEN_KEEPALIVE const float* voltrix_locate(const char* path) {
  static float point[2];
  if (voltrix::app::g_game == nullptr) return nullptr;
  const std::optional<glm::vec2> found = voltrix::app::g_game->Run().LocateOnPage(path);
  if (!found) return nullptr;
  point[0] = found->x;
  point[1] = found->y;
  return point;
}

// The frames since the last reset: count, engine ms, whole-frame ms, longest frame ms, interval ms, seconds
// played (sums).
EMSCRIPTEN_KEEPALIVE const double* voltrix_frame_times() {
  static double times[6];
  if (voltrix::app::g_game == nullptr) return nullptr;
  const voltrix::app::FrameTimes& t = voltrix::app::g_game->Run().Times();
  times[0] = t.frames;
  times[1] = t.engineMilliseconds;
  times[2] = t.frameMilliseconds;
  times[3] = t.longestFrameMilliseconds;
  times[4] = t.intervalMilliseconds;
  times[5] = t.playedSeconds;
  return times;
}

EMSCRIPTEN_KEEPALIVE void voltrix_reset_frame_times() {
  if (voltrix::app::g_game != nullptr) voltrix::app::g_game->Run().ResetTimes();
}

} // extern "C"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const voltrix::app::ParseResult parsed = voltrix::app::ParseOptions(args);
  if (parsed.help) {
    std::fputs(voltrix::app::Usage().c_str(), stdout);
    return 0;
  }
  if (!parsed.options) {
    std::fprintf(stderr, "voltrix: %s\n", parsed.error.c_str());
    return 2;
  }
  return voltrix::app::Start(voltrix::app::WebOptions(*parsed.options));
}
