#include "app/core/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <limits>
#include <type_traits>

#include "app/board/BoardAddress.h"
#include "app/core/ContentFolders.h"
#include "app/core/DecimalNumber.h"
#include "engine/platform/Device.h"

namespace voltrix::app {

namespace {

// The shortest headless frame time: below it the frame time rounds away in the clock's sums (a run would
// never end) and a second takes more than 10000 frames.
constexpr double kMinFrameTime = 1e-4; // seconds
// The longest run a flag asks for, as a script's times: no flag makes a run that never ends.
constexpr double kMaxRunSeconds = 1e7;
constexpr std::uint64_t kMaxRunFrames = 100'000'000; // about 19 days at 60 frames a second

// Value checks run on a flag's text before the parser converts it, so a refused value is reported with the
// reason below ("--seconds: needs ...") and never as a bare conversion failure.

// Whole numbers are read as plain decimal: the parser's own reading takes a leading 0 as octal and wraps a
// negative count into a huge unsigned one, so the text is checked here and handed on without leading zeros
// (a transform, as a check may not change the text).
template <class T> CLI::Validator WholeNumber(T low, T high, std::string need) {
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        T value{};
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
          return need + ", not '" + text + "'";
        text = std::to_string(value);
        return {};
      },
      "");
}

template <class T> CLI::Validator WholeNumber(std::string need) {
  return WholeNumber<T>(std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), std::move(need));
}

// A number of seconds (or a fraction of one) that `accept` takes, written as a plain decimal: NaN, infinities
// and hexadecimal are refused, so no duration or time is one that never comes.
template <class Accept> CLI::Validator Real(Accept accept, std::string need) {
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        double value = 0;
        if (ParseDecimal(text, value) != DecimalProblem::None || !accept(value))
          return need + ", not '" + Printable(text) + "'";
        return {};
      },
      "");
}

CLI::Validator NotEmpty() {
  return CLI::Validator([](std::string& text) { return text.empty() ? std::string("needs a value") : std::string(); },
                        "");
}

CLI::Validator PlatformName() {
  return CLI::Validator(
      [](std::string& text) {
        return vx::Device::ParsePlatform(text) ? std::string()
                                               : "must be android, iphone or desktop, not '" + text + "'";
      },
      "");
}

// Four whole numbers of pixels, 0 to kMostInset each, split by commas: "TOP,RIGHT,BOTTOM,LEFT".
constexpr int kMostInset = 4096; // pixels
std::optional<vx::ScreenInsets> ParseInsets(const std::string& text) {
  int values[4] = {};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (at == end || *at != ',') return std::nullopt;
      ++at;
    }
    const auto [next, ec] = std::from_chars(at, end, values[i]);
    if (ec != std::errc() || next == at || values[i] < 0 || values[i] > kMostInset) return std::nullopt;
    at = next;
  }
  if (at != end) return std::nullopt;
  return vx::ScreenInsets{values[0], values[1], values[2], values[3]};
}

CLI::Validator Insets() {
  return CLI::Validator(
      [](std::string& text) {
        return ParseInsets(text) ? std::string()
                                 : "needs TOP,RIGHT,BOTTOM,LEFT in whole pixels (0.." + std::to_string(kMostInset) +
                                       " each), not '" + Printable(text) + "'";
      },
      "");
}

// Names a flag's value in the help and in the error for a missing one ("1 required DIR missing").
CLI::Option* Named(CLI::Option* flag, const char* value) { return flag->type_name(value)->option_text(value); }

// Every flag of the executable, one statement each: name, value name, help text, the field it fills and the
// check of its value. A new flag is a field in `Options` and a line here.
void DeclareFlags(CLI::App& cli, Options& o) {
  cli.add_flag("--headless", o.headless, "run without window or sound, with a fixed frame time");
  Named(cli.add_option("--data-dir", o.dataDir, "where settings.json lives (headless default: in memory)"), "DIR")
      ->check(NotEmpty());
  auto* seconds =
      Named(cli.add_option("--seconds", o.seconds, "run S unscaled seconds, then quit (not with --frames)"), "S")
          ->check(Real([](double s) { return s >= 0 && s <= kMaxRunSeconds; }, "needs a number of seconds (0..1e7)"));
  auto* frames = Named(cli.add_option("--frames", o.frames, "run N frames, then quit (not with --seconds)"), "N")
                     ->transform(WholeNumber<std::uint64_t>(0, kMaxRunFrames, "needs a whole number (0..100000000)"));
  seconds->excludes(frames);
  Named(cli.add_option("--width", o.width, "screen width in pixels (default 540)"), "W")
      ->transform(WholeNumber(16, 8192, "needs a size in pixels (16..8192)"));
  Named(cli.add_option("--height", o.height, "screen height in pixels (default 960)"), "H")
      ->transform(WholeNumber(16, 8192, "needs a size in pixels (16..8192)"));
  Named(cli.add_option_function<std::string>(
            "--safe-area", [&o](const std::string& text) { o.safeArea = ParseInsets(text); },
            "keep buttons and texts this far in from the screen's edges (default: the phone's own, else none)"),
        "T,R,B,L")
      ->check(Insets());
  Named(cli.add_option("--dt", o.dt, "headless frame time (default 1/60)"), "SECONDS")
      ->check(Real([](double dt) { return dt >= kMinFrameTime && dt <= 1; },
                   "needs a frame time in seconds (0.0001 <= dt <= 1)"));
  Named(cli.add_option("--seed", o.seed, "seed of the shared random generator"), "N")
      ->transform(WholeNumber<std::uint32_t>("needs a whole number (0..4294967295)"));
  Named(cli.add_option("--script", o.scriptFile, "scripted input and outcomes (see README)"), "FILE")
      ->check(NotEmpty());
  cli.add_flag("--trace", o.trace, "print one line per game event to stdout");
  Named(cli.add_option("--platform", o.platform, "android | iphone | desktop (default desktop)"), "NAME")
      ->check(PlatformName());
  Named(cli.add_option("--scene", o.startScene, "start in another scene (default 00_Initial)"), "NAME")
      ->check(NotEmpty());
  Named(cli.add_option("--assets", o.assetsDir, "read the assets from DIR"), "DIR")->check(NotEmpty());
  Named(cli.add_option("--screenshot", o.screenshotFile, "write the last frame as PNG when the run ends"), "FILE")
      ->check(NotEmpty());
  const auto addShots = [&o](const std::vector<std::pair<double, std::string>>& shots) {
    for (const auto& [at, file] : shots)
      o.screenshotsAt.push_back({at, file});
  };
  Named(cli.add_option_function<std::vector<std::pair<double, std::string>>>(
            "--screenshot-at", addShots, "write the frame at S unscaled seconds as PNG (repeatable)"),
        "S FILE")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->check(Real([](double at) { return at >= 0 && at <= kMaxRunSeconds; }, "needs SECONDS (0..1e7) and a FILE")
                 .application_index(0))
      ->check(NotEmpty().application_index(1));
  Named(cli.add_option("--font", o.fontFile, "TrueType font of the texts (default DejaVu Sans)"), "FILE")
      ->check(NotEmpty());
  Named(cli.add_option("--samples", o.samples,
                       "multisampling: N samples a pixel, 0 for none (default 4 on a GPU, 0 on a software one)"),
        "N")
      ->transform(WholeNumber(0, 16, "needs a whole number of samples (0..16)"));
  Named(cli.add_option("--scene-scale", o.sceneScale,
                       "draw the world at S (0.5..1) of the screen's pixels each way, the UI at all of them "
                       "(default: adapted to the frames' cost in a window, 1 in headless screenshots)"),
        "S")
      ->check(Real([](double s) { return s >= 0.5 && s <= 1.0; }, "needs a share of the pixels (0.5..1)"));
  cli.add_flag("--mute", o.mute, "play no sound");
  Named(cli.add_option("--locale", o.locale, "the texts' language for this run (en, de, es, ru); not stored"), "CODE")
      ->check(NotEmpty());
  auto* autoplay = cli.add_flag("--autoplay", o.autoplay, "a player bot plays (headless or in the window)");
  Named(cli.add_option("--policy", o.policy,
                       "the bot at the continue window: continue-once | never-continue | always-continue"),
        "NAME")
      ->check(CLI::IsMember({"continue-once", "never-continue", "always-continue"}))
      ->needs(autoplay);
  Named(cli.add_option("--runs", o.runs, "autoplay: quit after N runs"), "N")
      ->transform(WholeNumber(1, 1000000, "needs a whole number of runs >= 1"))
      ->needs(autoplay);
  Named(cli.add_option("--report", o.reportFile, "autoplay: a table of the runs on stdout, a chart of them as SVG"),
        "FILE.svg")
      ->check(NotEmpty())
      ->needs(autoplay);
  Named(cli.add_option("--board", o.boardAddress, "send each run to the leaderboard server at URL (http://host:port)"),
        "URL")
      ->check([](const std::string& text) {
        std::string reason;
        return NormalBoardAddress(text, reason) ? std::string() : reason;
      });
  Named(cli.add_option("--record", o.recordFile, "write a replay of this run (seed, options that change play, input)"),
        "FILE")
      ->check(NotEmpty());
  // Checked after the parse (see ParseOptions): an exclusion declared on a flag prints a stray line in the help.
  Named(cli.add_option("--replay", o.replayFile, "play a recorded run again, headless or in the window (not with "
                                                 "--script or --autoplay)"),
        "FILE")
      ->check(NotEmpty());
  Named(cli.add_option_function<std::string>(
            "--log-level", [&o](const std::string& name) { o.logLevel = *vx::ParseLogLevel(name); },
            "least log line shown: error | warning | info | debug (default warning)"),
        "LEVEL")
      ->check(CLI::Validator(
          [](std::string& name) {
            return vx::ParseLogLevel(name) ? std::string()
                                           : "must be error, warning, info or debug, not '" + name + "'";
          },
          ""));
  cli.add_flag_callback("--quiet", [&o] { o.logLevel = vx::LogLevel::Error; }, "show errors only (--log-level error)");
}

// What the parser cannot say in a declaration without a stray line in the help.
std::string CheckCombinations(const Options& o) {
  if (o.replayFile.empty()) return {};
  if (o.autoplay) return "--replay excludes --autoplay";
  if (!o.scriptFile.empty()) return "--replay excludes --script";
  return {};
}

// Thrown out of the parse by --version.
struct VersionAsked {};

void Describe(CLI::App& cli) {
  cli.description("Voltrix Runner: the game in a window, or headless for tests, tools and benchmarks.");
  cli.set_help_flag("-h,--help", "print this text and quit");
  // Caught by ParseOptions as the help is: nothing else is checked or run.
  cli.add_flag_callback("--version", [] { throw VersionAsked(); }, "print the version and the content's fingerprint");
  // A flag given twice keeps its last value, so a flag appended to a wrapper's command line overrides it.
  cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  cli.get_formatter()->column_width(26);
  // Unknown flags and stray words are kept aside and reported by name below.
  cli.allow_extras();
}

std::string Unexpected(const std::string& word) {
  if (word.rfind('-', 0) == 0) return "unknown option '" + word + "'";
  return "unexpected argument '" + word + "'";
}

} // namespace

std::filesystem::path AssetsDirectory(const Options& options) { return FindContentFolders(options.assetsDir).assets; }

std::filesystem::path FontFile(const Options& options) {
  if (!options.fontFile.empty()) return options.fontFile;
  return AssetsDirectory(options) / "Fonts/DejaVuSans.ttf";
}

std::string Usage() {
  CLI::App cli("", "voltrix");
  Options ignored;
  Describe(cli);
  DeclareFlags(cli, ignored);
  return cli.help();
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  Options o;
  CLI::App cli("", "voltrix");
  Describe(cli);
  DeclareFlags(cli, o);
  // The parser takes the words last first.
  std::vector<std::string> words(args.rbegin(), args.rend());
  try {
    cli.parse(words);
  } catch (const CLI::CallForHelp&) {
    result.help = true;
    return result;
  } catch (const VersionAsked&) {
    result.version = true;
    return result;
  } catch (const CLI::ParseError& e) {
    result.error = e.what();
    return result;
  }
  if (!cli.remaining().empty()) {
    result.error = Unexpected(cli.remaining().front());
    return result;
  }
  result.error = CheckCombinations(o);
  if (!result.error.empty()) return result;
  result.options = std::move(o);
  return result;
}

} // namespace voltrix::app
