#include "app/core/Options.h"

#include <charconv>
#include <functional>
#include <map>

#include "engine/platform/Device.h"

namespace voltrix::app {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    try {
      std::size_t used = 0;
      out = static_cast<T>(std::stod(text, &used));
      return used == text.size();
    } catch (...) {
      return false;
    }
  } else {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
  }
}

} // namespace

const char* Usage() {
  return "usage: voltrix [options]\n"
         "  --headless            run without window or sound, with a fixed frame time\n"
         "  --data-dir DIR        where settings.json lives (headless default: in memory)\n"
         "  --seconds S           run S unscaled seconds, then quit\n"
         "  --frames N            run N frames, then quit\n"
         "  --width W --height H  screen size in pixels (default 540 x 960)\n"
         "  --dt SECONDS          headless frame time (default 1/60)\n"
         "  --seed N              seed of the shared random generator\n"
         "  --script FILE         scripted input and outcomes (see README)\n"
         "  --trace               print one line per game event to stdout\n"
         "  --platform NAME       android | iphone | desktop (default desktop)\n"
         "  --scene NAME          start in another scene (default 00_Initial)\n"
         "  --assets DIR          read the assets from DIR\n"
         "  --screenshot FILE     write the last frame as PNG when the run ends\n"
         "  --screenshot-at S FILE  write the frame at S unscaled seconds as PNG (repeatable)\n"
         "  --font FILE           TrueType font of the texts (default DejaVu Sans)\n"
         "  --mute                play no sound\n"
         "  --help                this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  Options o;
  ParseResult result;
  auto fail = [&](std::string message) {
    result.options.reset();
    result.error = std::move(message);
    return result;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    auto number = [&](auto& out) {
      const std::string* v = value();
      return v != nullptr && ParseNumber(*v, out);
    };
    if (flag == "--help" || flag == "-h") {
      result.help = true;
      return result;
    } else if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--trace") {
      o.trace = true;
    } else if (flag == "--mute") {
      o.mute = true;
    } else if (flag == "--data-dir" || flag == "--script" || flag == "--platform" || flag == "--scene" ||
               flag == "--assets" || flag == "--screenshot" || flag == "--font") {
      const std::string* v = value();
      if (v == nullptr || v->empty()) return fail(flag + " needs a value");
      if (flag == "--data-dir") o.dataDir = *v;
      else if (flag == "--script") o.scriptFile = *v;
      else if (flag == "--scene") o.startScene = *v;
      else if (flag == "--assets") o.assetsDir = *v;
      else if (flag == "--screenshot") o.screenshotFile = *v;
      else if (flag == "--font") o.fontFile = *v;
      else if (!vx::Device::ParsePlatform(*v)) return fail("--platform must be android, iphone or desktop");
      else o.platform = *v;
    } else if (flag == "--seconds") {
      double s = 0;
      if (!number(s) || s < 0) return fail("--seconds needs a number of seconds >= 0");
      o.seconds = s;
    } else if (flag == "--screenshot-at") {
      double at = 0;
      if (!number(at) || at < 0) return fail("--screenshot-at needs SECONDS >= 0 and a FILE");
      const std::string* file = value();
      if (file == nullptr || file->empty()) return fail("--screenshot-at needs SECONDS >= 0 and a FILE");
      o.screenshotsAt.push_back({at, *file});
    } else if (flag == "--frames") {
      std::uint64_t n = 0;
      if (!number(n)) return fail("--frames needs a whole number");
      o.frames = n;
    } else if (flag == "--width" || flag == "--height") {
      int n = 0;
      if (!number(n) || n < 16 || n > 16384) return fail(flag + " needs a size in pixels (16..16384)");
      (flag == "--width" ? o.width : o.height) = n;
    } else if (flag == "--dt") {
      double dt = 0;
      if (!number(dt) || dt <= 0 || dt > 1) return fail("--dt needs a frame time in seconds (0 < dt <= 1)");
      o.dt = dt;
    } else if (flag == "--seed") {
      std::uint32_t seed = 0;
      if (!number(seed)) return fail("--seed needs a whole number");
      o.seed = seed;
    } else {
      return fail("unknown option '" + flag + "'");
    }
  }
  if (o.seconds && o.frames) return fail("give --seconds or --frames, not both");
  result.options = o;
  return result;
}

} // namespace voltrix::app
