// The board's own rules, without a server: names, frame times, rate buckets, run identity.
#include <gtest/gtest.h>

#include <string>

#include "app/replay/Replay.h"
#include "game/board/PlayerName.h"
#include "server/Identity.h"
#include "server/RateLimiter.h"
#include "server/ReplayJudge.h"

namespace voltrix::board {
namespace {

// Cases sit on both sides of a rule: 16 characters pass and 17 fail, a Latin-1 letter passes and a
// Latin-1 sign fails, and bytes that are not well-formed UTF-8 fail even where the length would
// do.
TEST(BoardNames, FollowTheFontsLettersAndTheLengthRule) {
  struct Case {
    const char* name;
    bool valid;
  };
  const Case cases[] = {
      {"Ada", true},
      {"Robo-Runner 42", true},
      {"Zoë Ångström", true},          // Latin-1 letters
      {"Łukasz", true},                // Latin Extended-A
      {"Ƀoris", true},                 // Latin Extended-B, which the game's field takes too
      {"Άλφα Ωμέγα", true},            // Greek
      {"Жёлтый", true},                // Cyrillic
      {"abcdefghijklmnop", true},      // 16
      {"ab", false},                   // too short
      {"abcdefghijklmnopq", false},    // 17
      {" Ada", false},                 // leading space
      {"Ada ", false},                 // trailing space
      {"Ada_1", false},                // underscore
      {"a×b", false},                  // a sign, not a letter
      {"日本語", false},               // a script the font lacks
      {"Ad\xc3", false},               // cut UTF-8
      {"A\xc0\xafZ", false},           // overlong '/'
      {"Ada\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidPlayerName(c.name), c.valid) << c.name;
}

TEST(BoardSecrets, HashesAndComparesTokens) {
  // The well-known SHA-256 of "abc" pins both the algorithm and the lowercase hex form.
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const std::string token = RandomHex(32);
  EXPECT_TRUE(IsLowerHex(token, kTokenDigits));
  EXPECT_NE(token, RandomHex(32));
  EXPECT_TRUE(SameHash(Sha256Hex(token), Sha256Hex(token)));
  EXPECT_FALSE(SameHash(Sha256Hex(token), Sha256Hex(token + "0")));
  // An empty hash, shorter than a real one, must compare as different.
  EXPECT_FALSE(SameHash(Sha256Hex(token), ""));
  EXPECT_FALSE(IsLowerHex("0123456789ABCDEF0123456789abcdef", kPlayerIdDigits));
}

// Wraps frame lines in a minimal replay. `frames` must end with a newline, or the closing `end`
// would join its last line.
app::Replay ReplayOf(const std::string& frames) {
  return app::Replay::Parse("voltrix-replay 3\nseed 1\nframes\n" + frames + "end\n", "test.replay");
}

TEST(BoardFrameTimes, PassADisplaysFramesAndRefuseSlowMotion) {
  struct Case {
    const char* what;
    std::string frames;
    bool passes;
  };
  // `f 0.0025 *600` is 600 frames of 0.0025 s, or 1.5 s of play. A single frame of 0.001 passes
  // beside a late one of 0.03 (the two average 0.0155 s), while sixty in a row fail even with 5 s
  // of normal play on either side.
  const Case cases[] = {
      {"60 Hz", "f 0.0166666675 *600\n", true},
      {"400 Hz, the fastest display", "f 0.0025 *600\n", true},
      {"a late frame then a quick one", "f 0.0166666675 *100\nf 0.03\nf 0.001\nf 0.0166666675 *100\n", true},
      {"the longest step", "f 0.1 *10\n", true},
      {"a stall longer than the step", "f 0.0166666675 *10\nf 0.2\n", false},
      {"1000 frames a second", "f 0.001 *600\n", false},
      {"slowed for one second only", "f 0.0166666675 *300\nf 0.001 *60\nf 0.0166666675 *300\n", false},
      {"a short replay, all in slow motion", "f 0.001 *20\n", false},
  };
  // FrameTimeFault returns a value only for a refusal, so an empty optional is a pass.
  for (const Case& c : cases) EXPECT_EQ(!FrameTimeFault(ReplayOf(c.frames)).has_value(), c.passes) << c.what;
}

TEST(BoardRunIdentity, IgnoresTheHeaderButNotTheSeedOrFrames) {
  const std::string frames = "frames\nf 0.0166666675 p 10 20\nf 0.0166666675 *5\nend\n";
  // The run the others are compared with: the second differs in its header and in the name given
  // to Parse, the third in the seed, the fourth in the pointer's x, 11 instead of 10.
  const std::string base = RunIdentity(app::Replay::Parse("voltrix-replay 3\nseed 7\nversion 1\n" + frames, "a"));
  EXPECT_EQ(RunIdentity(app::Replay::Parse("voltrix-replay 3\nseed 7\nversion 2\nscreen 600 900\n" + frames, "b")), base);
  EXPECT_NE(RunIdentity(app::Replay::Parse("voltrix-replay 3\nseed 8\nversion 1\n" + frames, "c")), base);
  EXPECT_NE(RunIdentity(app::Replay::Parse("voltrix-replay 3\nseed 7\nversion 1\nframes\nf 0.0166666675 p 11 20\n"
                                           "f 0.0166666675 *5\nend\n", "d")),
            base);
}

TEST(BoardRates, BucketEmptiesAndFillsBack) {
  RateLimiter limiter(60.0); // one a second, a bucket of 60
  const auto start = RateLimiter::Clock::now();
  // Passing the same instant each time keeps refilling out of the count, so exactly sixty takes
  // succeed and the test needs no sleep.
  for (int i = 0; i < 60; ++i) ASSERT_EQ(limiter.Take("a", start), 0) << i;
  EXPECT_EQ(limiter.Take("a", start), 1); // a second until the next token
  EXPECT_EQ(limiter.Take("b", start), 0); // buckets are per key
  // After 1.1 s about 1.1 tokens are back: this take spends one, and the next finds only 0.1 and
  // is told to wait at least a second.
  EXPECT_EQ(limiter.Take("a", start + std::chrono::milliseconds(1100)), 0);
  EXPECT_GE(limiter.Take("a", start + std::chrono::milliseconds(1100)), 1);
}

} // namespace
} // namespace voltrix::board
