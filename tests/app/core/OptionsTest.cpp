/*
 * Hands argument lists, without a program name, to ParseOptions and checks the ParseResult that
 * comes back. Options are present only when the whole line was accepted; a request for help or the
 * version, or a bad argument, leaves them empty and sets a flag or an error text instead. Tests
 * therefore assert that options exist before reading them. Accepted lines are checked field by
 * field, while refused ones sit in a table that a single parameterised test runs through, so
 * another refusal needs only another row.
 */
#include "app/core/Options.h"

#include <gtest/gtest.h>

#include <ostream>

namespace voltrix::app {
namespace {

TEST(Options, NoFlagsGiveTheDefaults) {
  const ParseResult parsed = ParseOptions({});
  // ASSERT and not EXPECT, because the next line dereferences the options: on a refused line the
  // test has to stop here, showing the parser's own error.
  ASSERT_TRUE(parsed.options) << parsed.error;
  const Options& o = *parsed.options;
  EXPECT_FALSE(o.headless);
  // Run length and seed stay unset when no flag gives them, so code reading them can tell "not
  // given" from a number that was given.
  EXPECT_FALSE(o.seconds);
  EXPECT_FALSE(o.frames);
  EXPECT_FALSE(o.seed);
  EXPECT_EQ(o.width, 540);
  EXPECT_EQ(o.height, 960);
  EXPECT_DOUBLE_EQ(o.dt, 1.0 / 60.0);
  EXPECT_EQ(o.platform, "desktop");
  EXPECT_EQ(o.startScene, "00_Initial");
  EXPECT_TRUE(o.screenshotsAt.empty());
  EXPECT_FALSE(o.samples) << "antialiasing as the look gives for the rasteriser";
  EXPECT_FALSE(o.safeArea) << "the phone's own safe area, or none";
}

TEST(Options, EveryFlagFillsItsField) {
  // Both spellings of a value are covered: --height=200 joins it to the flag, the others pass it
  // as the next argument. --frames has to be left out, since it can't stand beside --seconds.
  const ParseResult parsed =
      ParseOptions({"--headless",   "--data-dir", "d",           "--seconds",  "2.5",           "--width",  "100",
                    "--height=200", "--dt",       "0.02",        "--seed",     "4294967295",    "--script", "s.txt",
                    "--trace",      "--platform", "iphone",      "--scene",    "01_Lobby",      "--assets", "a",
                    "--screenshot", "last.png",   "--font",      "f.ttf",      "--mute",        "--locale", "ru",
                    "--samples",    "0",          "--safe-area", "90,0,60,12", "--scene-scale", "0.75"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const Options& o = *parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.seconds, 2.5);
  EXPECT_EQ(o.width, 100);
  EXPECT_EQ(o.height, 200);
  EXPECT_DOUBLE_EQ(o.dt, 0.02);
  // This is 2^32 - 1, the largest seed that fits 32 bits; one more is refused in the table below.
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_EQ(o.scriptFile, "s.txt");
  EXPECT_TRUE(o.trace);
  EXPECT_EQ(o.platform, "iphone");
  EXPECT_EQ(o.startScene, "01_Lobby");
  EXPECT_EQ(o.assetsDir, "a");
  EXPECT_EQ(o.screenshotFile, "last.png");
  EXPECT_EQ(o.fontFile, "f.ttf");
  EXPECT_TRUE(o.mute);
  EXPECT_EQ(o.locale, "ru");
  // Zero is the low end of the accepted range 0..16, so it must arrive as a value and not be taken
  // for a missing one.
  EXPECT_EQ(o.samples, 0);
  EXPECT_EQ(o.sceneScale, 0.75f);
  // The order is top, right, bottom, left, both in the flag and in the struct: 90 at the top, 60
  // at the bottom and 12 on the left.
  EXPECT_EQ(o.safeArea, (vx::ScreenInsets{90, 0, 60, 12}));
}

TEST(Options, TimedScreenshotsKeepTheirOrderAndALaterFlagOverridesAnEarlierOne) {
  const ParseResult parsed = ParseOptions(
      {"--screenshot-at", "3", "late.png", "--frames", "5", "--screenshot-at", "0.5", "early.png", "--frames", "010"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const Options& o = *parsed.options;
  // --screenshot-at adds an entry each time it appears, whereas the second --frames replaces the
  // first. The list keeps the order of the command line, 3.0 before 0.5; sorting by time is left
  // to ScreenshotSchedule.
  ASSERT_EQ(o.screenshotsAt.size(), 2u);
  EXPECT_EQ(o.screenshotsAt[0].at, 3.0);
  EXPECT_EQ(o.screenshotsAt[0].file, "late.png");
  EXPECT_EQ(o.screenshotsAt[1].at, 0.5);
  EXPECT_EQ(o.screenshotsAt[1].file, "early.png");
  EXPECT_EQ(o.frames, 10u) << "a leading zero is decimal, not octal";
}

TEST(Options, HelpIsAskedForWithEitherSpelling) {
  for (const char* flag : {"-h", "--help"}) {
    // --bogus alone would be an error, but after a help flag it must not hide the help. The valid
    // --headless before it doesn't produce options either.
    const ParseResult parsed = ParseOptions({"--headless", flag, "--bogus"});
    EXPECT_TRUE(parsed.help) << flag;
    EXPECT_FALSE(parsed.options) << flag;
  }
  EXPECT_NE(Usage().find("--screenshot-at S FILE"), std::string::npos) << Usage();
}

// The message is matched as a substring, so a row may hold the full text with the offending value
// or just the start that names the flag.
struct BadLine {
  std::vector<std::string> args;
  std::string message; // part of the error
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadLine. A failing row then shows its command line instead of raw bytes.
void PrintTo(const BadLine& line, std::ostream* out) {
  for (const std::string& arg : line.args)
    *out << arg << ' ';
}

class OptionsRefuse : public testing::TestWithParam<BadLine> {};

TEST_P(OptionsRefuse, NamesTheFlagAndTheReason) {
  const ParseResult parsed = ParseOptions(GetParam().args);
  EXPECT_FALSE(parsed.options);
  // A refused line must not look like a request for help, or the error would go unseen.
  EXPECT_FALSE(parsed.help);
  EXPECT_NE(parsed.error.find(GetParam().message), std::string::npos) << parsed.error;
}

// Rows probe both sides of each range and the ways a number can slip past a check. 8192 is the
// widest size, so 16384 fails, as does 15 under the minimum of 16. 4294967296 is 2^32 and would
// wrap to 0 in 32 bits. "nan" compares false with every bound, so a test for "too small or too
// large" alone would let it in, and 1e400 is beyond what a double can hold. Hexadecimal and a
// space inside a list are refused too.
INSTANTIATE_TEST_SUITE_P(
    BadInput, OptionsRefuse,
    testing::Values(BadLine{{"--headless", "--bogus"}, "unknown option '--bogus'"},
                    BadLine{{"run"}, "unexpected argument 'run'"}, BadLine{{"--data-dir"}, "--data-dir"},
                    BadLine{{"--font", ""}, "--font: needs a value"},
                    BadLine{{"--seconds", "soon"}, "--seconds: needs a number of seconds (0..1e7), not 'soon'"},
                    BadLine{{"--seconds", "-1"}, "--seconds: needs a number of seconds (0..1e7)"},
                    BadLine{{"--frames", "-1"}, "--frames: needs a whole number (0..100000000), not '-1'"},
                    BadLine{{"--frames", "0x10"}, "--frames: needs a whole number"},
                    // Runs that would never end.
                    BadLine{{"--seconds", "1e300"}, "--seconds: needs a number of seconds (0..1e7), not '1e300'"},
                    BadLine{{"--frames", "4294967296"}, "--frames: needs a whole number (0..100000000)"},
                    BadLine{{"--screenshot-at", "1e8", "a.png"}, "--screenshot-at: needs SECONDS (0..1e7) and a FILE"},
                    BadLine{{"--width", "16384"}, "--width: needs a size in pixels (16..8192)"},
                    BadLine{{"--seed", "4294967296"}, "--seed: needs a whole number"},
                    BadLine{{"--samples", "17"}, "--samples: needs a whole number of samples (0..16)"},
                    BadLine{{"--scene-scale", "0.4"}, "--scene-scale: needs a share of the pixels (0.5..1), not '0.4'"},
                    BadLine{{"--scene-scale", "nan"}, "--scene-scale: needs a share of the pixels (0.5..1)"},
                    BadLine{{"--width", "15"}, "--width: needs a size in pixels (16..8192)"},
                    BadLine{{"--height", "16385"}, "--height: needs a size in pixels"},
                    BadLine{{"--dt", "0"}, "--dt: needs a frame time in seconds (0.0001 <= dt <= 1)"},
                    BadLine{{"--dt", "1e-300"}, "--dt: needs a frame time in seconds (0.0001 <= dt <= 1)"},
                    BadLine{{"--dt", "nan"}, "--dt: needs a frame time"},
                    BadLine{{"--seconds", "inf"}, "--seconds: needs a number of seconds (0..1e7), not 'inf'"},
                    BadLine{{"--seconds", "1e400"}, "--seconds: needs a number of seconds (0..1e7)"},
                    BadLine{{"--seconds", "nan"}, "--seconds: needs a number of seconds (0..1e7)"},
                    BadLine{{"--seconds", "0x10"}, "--seconds: needs a number of seconds (0..1e7)"},
                    BadLine{{"--screenshot-at", "inf", "a.png"}, "--screenshot-at: needs SECONDS (0..1e7) and a FILE"},
                    BadLine{{"--dt", "1.5"}, "--dt: needs a frame time"},
                    BadLine{{"--platform", "amiga"}, "--platform: must be android, iphone or desktop"},
                    BadLine{{"--seconds", "1", "--frames", "2"}, "--seconds excludes --frames"},
                    BadLine{{"--screenshot-at", "1"}, "--screenshot-at"},
                    BadLine{{"--screenshot-at", "-1", "a.png"}, "--screenshot-at: needs SECONDS (0..1e7) and a FILE"},
                    BadLine{{"--safe-area", "90,0,60"},
                            "--safe-area: needs TOP,RIGHT,BOTTOM,LEFT in whole pixels (0..4096 each)"},
                    BadLine{{"--safe-area", "90,0,60,0,0"}, "--safe-area: needs TOP,RIGHT,BOTTOM,LEFT"},
                    BadLine{{"--safe-area", "-1,0,0,0"}, "--safe-area: needs TOP,RIGHT,BOTTOM,LEFT"},
                    BadLine{{"--safe-area", "4097,0,0,0"}, "--safe-area: needs TOP,RIGHT,BOTTOM,LEFT"},
                    BadLine{{"--safe-area", "90, 0,60,0"}, "--safe-area: needs TOP,RIGHT,BOTTOM,LEFT"},
                    BadLine{{"--safe-area", "0x5,0,0,0"}, "--safe-area: needs TOP,RIGHT,BOTTOM,LEFT"},
                    BadLine{{"--log-level", "loud"}, "--log-level: must be error, warning, info or debug, not 'loud'"},
                    BadLine{{"--replay", "r", "--autoplay"}, "--replay excludes --autoplay"},
                    BadLine{{"--script", "s", "--replay", "r"}, "--replay excludes --script"}));

TEST(Options, LogLevelsDefaultToWarningsAndQuietMeansErrors) {
  // The last row gives both flags: --quiet after --log-level debug still ends at Error.
  const struct {
    std::vector<std::string> args;
    vx::LogLevel level;
  } cases[] = {{{}, vx::LogLevel::Warning},
               {{"--log-level", "debug"}, vx::LogLevel::Debug},
               {{"--log-level", "info"}, vx::LogLevel::Info},
               {{"--log-level", "error"}, vx::LogLevel::Error},
               {{"--quiet"}, vx::LogLevel::Error},
               {{"--log-level", "debug", "--quiet"}, vx::LogLevel::Error}};
  for (const auto& c : cases) {
    const ParseResult parsed = ParseOptions(c.args);
    ASSERT_TRUE(parsed.options) << parsed.error;
    // The cases have no names, so the arguments are printed to tell which one failed.
    EXPECT_EQ(parsed.options->logLevel, c.level) << testing::PrintToString(c.args);
  }
}

TEST(Options, VersionIsAskedForAndTheHelpHasNoStrayLines) {
  // As with help, asking for the version leaves the options empty even though --headless is valid
  // by itself.
  const ParseResult parsed = ParseOptions({"--headless", "--version"});
  EXPECT_TRUE(parsed.version);
  EXPECT_FALSE(parsed.options);
  // Every line of the help is a flag (with its value's name) and its explanation, or a heading.
  EXPECT_EQ(Usage().find("Excludes"), std::string::npos) << Usage();
  // The search is case-sensitive: it catches a line that starts with the capitalised word, while
  // "needs" within an explanation passes.
  EXPECT_EQ(Usage().find("Needs"), std::string::npos) << Usage();
}

} // namespace
} // namespace voltrix::app
