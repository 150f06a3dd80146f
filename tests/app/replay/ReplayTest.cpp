/*
 * Tests the replay text format in both directions. Bad input must be refused with a message that
 * starts with the file name and shows no raw control bytes, and good input must come back from the
 * writer character for character. One path parses text into a Replay and prints it with
 * ReplayText; the other feeds the parsed frames, events and checks to a ReplayRecorder and
 * compares what it writes. The ReplayFiles tests do the same work through real files, where the
 * kind of file, its size and the moment the record appears matter too.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "app/replay/Replay.h"
#include "app/replay/ReplayRecorder.h"
#include "app/replay/ReplayText.h"

namespace voltrix::app {
namespace {

namespace fs = std::filesystem;

const std::string kHead = "voltrix-replay 3\nseed 7\nscreen 540 960\nplatform desktop\nscene 00_Initial\n"
                          "video-seconds 0\nframes\n";

// Gives "(read)" when the text is accepted, so a case that should be refused fails on its message
// instead of passing silently. An exception of another type is not caught and fails the test.
std::string RefusalOf(const std::string& text, const std::string& file = "run.replay") {
  try {
    Replay::Parse(text, file);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "(read)";
}

struct RefusedCase {
  const char* name;
  std::string text;
  const char* message; // a part of the refusal
};

// gtest finds this by argument-dependent lookup and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class ReplayRefusal : public testing::TestWithParam<RefusedCase> {};

// The message is compared by a part of it, so wording around it may change; the file name must
// still come first, which is what rfind at position 0 checks.
TEST_P(ReplayRefusal, NamesTheFileAndLine) {
  const std::string refusal = RefusalOf(GetParam().text);
  EXPECT_NE(refusal.find(GetParam().message), std::string::npos) << refusal;
  EXPECT_EQ(refusal.rfind("run.replay", 0), 0u) << refusal;
  for (const char c : refusal) EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20) << refusal;
}

// Each case breaks one rule while staying inside the others, so that the expected refusal is the
// one that fires. Two lines of 8000000 frames make 16000000, over the frame bound, yet at 0.0001 s
// they last only 1600 s; 8000000 frames of 1 s stay under the frame bound but far exceed 86400 s.
// 4294967296 is 2^32, which would wrap to 0 in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayRefusal,
    testing::Values(
        RefusedCase{"RepeatNotANumber", kHead + "f 0.1 *x\nend\n", "run.replay:8: 'x' is not a whole number"},
        RefusedCase{"RepeatZero", kHead + "f 0.1 *0\nend\n", ":8: '0' is not a whole number"},
        RefusedCase{"RepeatBeyondBound", kHead + "f 0.1 *4294967296\nend\n", ":8: '4294967296'"},
        RefusedCase{"RepeatAfterEvents", kHead + "f 0.1 p 1 2 *3\nend\n", ":8: a repeat count"},
        RefusedCase{"TooManyFramesInAll", kHead + "f 0.0001 *8000000\nf 0.0001 *8000000\nend\n",
                    ":9: a replay of more than 8640000 frames"},
        RefusedCase{"TooLongInAll", kHead + "f 1 *8000000\nend\n", ":8: a replay longer than 86400 seconds"},
        RefusedCase{"FrameTooShort", kHead + "f 0.00001\nend\n", ":8: '0.00001' is not in"},
        RefusedCase{"FrameNotFinite", kHead + "f nan\nend\n", ":8: 'nan' is not a number"},
        RefusedCase{"PointerFarAway", kHead + "f 0.1 p 1e9 5\nend\n", ":8: '1e9' is not in"},
        RefusedCase{"TooManyEvents",
                    kHead + "f 0.1" + [] {
                      // Builds 257 events, one more than a frame may hold.
                      std::string events;
                      for (int i = 0; i < 257; ++i) events += " back";
                      return events;
                    }() + "\nend\n",
                    ":8: more than 256 events in one frame"},
        RefusedCase{"HugeScreen", "voltrix-replay 3\nscreen 16384 16384\nframes\nend\n",
                    ":2: '16384' is not a whole number in 16..8192"},
        RefusedCase{"HugeScreenEvent", kHead + "f 0.1 screen 20000 20\nend\n", ":8: '20000'"},
        RefusedCase{"SceneOutsideContent", "voltrix-replay 3\nscene ../../..\nframes\nend\n",
                    ":2: unknown scene '../../..'"},
        RefusedCase{"UnknownPlatform", "voltrix-replay 3\nplatform toaster\nframes\nend\n", ":2: unknown platform"},
        RefusedCase{"ControlBytesEscaped", "voltrix-replay 3\nplatform \x1b[2J\x07\nframes\nend\n",
                    ":2: unknown platform '\\x1b[2J\\x07'"},
        RefusedCase{"SettingTwice", "voltrix-replay 3\nseed 1\nseed 2\nframes\nend\n", ":3: 'seed' is given twice"},
        RefusedCase{"VideoForHours", "voltrix-replay 3\nvideo-seconds 99999\nframes\nend\n", ":2: '99999' is not in"},
        RefusedCase{"StoreOfAnotherKey", "voltrix-replay 3\nstore Bank 1\nframes\nend\n", ":2: a store record of an unknown key 'Bank'"},
        RefusedCase{"StoreTwice", "voltrix-replay 3\nstore Progress a\nstore Progress b\nframes\nend\n", ":3: the store record 'Progress' is given twice"},
        RefusedCase{"BadFingerprint", "voltrix-replay 3\ncontent 12\nframes\nend\n", ":2: '12' is not a content fingerprint"},
        RefusedCase{"CheckNotRising", kHead + "f 1 *5\ncheck 2 0000000000000001\ncheck 2 0000000000000001\nend\n",
                    ":10: '2' is not a whole number in 3.."},
        RefusedCase{"CheckBeyondTheRun", kHead + "f 1\ncheck 9 0000000000000001\nend\n", ":9: a check beyond the run's time"},
        RefusedCase{"CheckInAnOldFormat", "voltrix-replay 1\nframes\nf 1\ncheck 1 0000000000000001\nend\n", ":4: expected a frame"},
        RefusedCase{"CutOff", kHead + "f 0.1\n", "run.replay: damaged: it ends before its last line"},
        RefusedCase{"LinesAfterTheEnd", kHead + "end\nf 0.1\n", ":9: lines after the end"},
        RefusedCase{"FutureFormat", "voltrix-replay 99\nframes\nend\n", ":1: made by an incompatible version"},
        RefusedCase{"NotAReplay", "hello\n", ":1: not a replay of this game"}),
    [](const testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.name); });

// A refusal of a repeat count read freed memory; with a long name the message lost the file or the process died.
TEST(Replay, RefusalOfARepeatKeepsALongFileName) {
  // Comparing the whole message, not a part, shows that neither the 300 letters of the name nor
  // the text after them were cut.
  const std::string file(300, 'r');
  EXPECT_EQ(RefusalOf(kHead + "f 0.1 *-1\nend\n", file), file + ":8: '-1' is not a whole number in 1..8640000");
}

// A raw newline in the name would split the message over two lines; it must appear as the four
// characters \x0a.
TEST(Replay, FileNameControlBytesAreEscaped) {
  EXPECT_EQ(RefusalOf("x\n", "a\nb"), "a\\x0ab:1: not a replay of this game");
}

// Covers settings, a store record, repeats, a check and many event kinds in one text, written
// exactly as the writer formats it, since the comparison is character by character.
TEST(Replay, ReadsAndWritesBackTheSameText) {
  const std::string text = "voltrix-replay 3\nseed 9\nscreen 600 1000\nplatform android\nscene 02_Main\nvideo-seconds 2.5\n"
                           "content 0123456789abcdef\nversion 0.1.0\n"
                           "store Progress a\\\\b\\nc\\rd\\0e\n"
                           "frames\nf 0.0166666675 p 270 702.5 m -3 4 r 5 6\nf 0.0166666675 *59\ncheck 1 00000000000000ff\n"
                           "f 0.25 skip click pause resume back screen 700 1200 ad fail\nend\n";
  const Replay replay = Replay::Parse(text, "t");
  ASSERT_EQ(replay.Setup().store.size(), 1u);
  // The length is given because the value holds a zero byte, at which a plain literal would stop:
  // a, backslash, b, newline, c, carriage return, d, zero, e make 9.
  EXPECT_EQ(replay.Setup().store[0].second, std::string("a\\b\nc\rd\0e", 9));
  // A repeat counts as that many frames: 1 + 59 + 1 = 61. The check stands after the first 60 of
  // them.
  EXPECT_EQ(replay.FrameCount(), 61u);
  ASSERT_EQ(replay.Checks().size(), 1u);
  EXPECT_EQ(replay.Checks()[0].afterFrames, 60u);
  EXPECT_EQ(ReplayText(replay), text);
}

// The recorder gets single frames and must join equal ones again: three calls of 0.5 s become
// "*3". The first 0.5 s frame carries a pointer event, so it stays on a line of its own.
TEST(Replay, RecordedAgainFrameByFrameGivesTheSameText) {
  const std::string text = kHead + "f 0.5 p 1 2\nf 0.5 *3\ncheck 2 0000000000000002\nf 0.25 *2\nf 0.5 back\nend\n";
  const Replay replay = Replay::Parse(text, "t");
  ReplaySetup setup = replay.Setup();
  ReplayRecorder recorder(setup);
  std::size_t check = 0;
  std::uint64_t frames = 0;
  for (const ReplayFrame& frame : replay.Frames()) {
    for (std::uint32_t i = 0; i < frame.repeat; ++i) {
      // Checks due at this frame count go in before the next frame's events, or the check line
      // would land after the wrong frame. Here it falls due at 4 frames, 0.5 + 3 * 0.5 = 2
      // seconds.
      for (; check < replay.Checks().size() && replay.Checks()[check].afterFrames == frames; ++check)
        recorder.Check(replay.Checks()[check].second, replay.Checks()[check].checksum);
      for (const ReplayEvent& event : frame.events) recorder.Event(event);
      recorder.EndFrame(frame.delta);
      ++frames;
    }
  }
  ASSERT_TRUE(recorder.Finish());
  EXPECT_EQ(recorder.Text(), text);
}

TEST(Replay, RecorderChecksTheStateEachSecond) {
  ReplayRecorder recorder(ReplaySetup{});
  std::uint64_t sum = 10;
  // Counts its own calls, so the sums 11 and 12 below also prove that it is asked once per check
  // and not once per frame.
  recorder.SetStateChecksum([&sum] { return ++sum; });
  for (int frame = 0; frame < 10; ++frame) recorder.EndFrame(0.25f);
  ASSERT_TRUE(recorder.Finish());
  const Replay replay = Replay::Parse(recorder.Text(), "t");
  // Ten frames of 0.25 s last 2.5 s: whole seconds pass after frames 4 and 8, and the last half
  // second gets no check.
  ASSERT_EQ(replay.Checks().size(), 2u);
  EXPECT_EQ(replay.Checks()[0], (ReplayCheck{4, 1, 11}));
  EXPECT_EQ(replay.Checks()[1], (ReplayCheck{8, 2, 12}));
}

class ReplayFiles : public testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's files.
    _dir = fs::temp_directory_path() / ("voltrix-replay-test-" + std::to_string(::getpid()));
    fs::remove_all(_dir);
    fs::create_directories(_dir);
  }
  void TearDown() override { fs::remove_all(_dir); }

  // The counterpart of RefusalOf for a file on disk.
  static std::string LoadRefusal(const fs::path& file) {
    try {
      Replay::Load(file.string());
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "(read)";
  }

  fs::path _dir;
};

TEST_F(ReplayFiles, OnlyARegularFileOfBoundedSizeIsRead) {
  const fs::path pipe = _dir / "pipe.replay";
  // Nobody opens this pipe for writing, so a plain blocking open for reading would wait without
  // end; the file's kind has to be looked at first.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const fs::path large = _dir / "large.replay";
  // resize_file needs an existing file. It then sets the size one byte over the limit without the
  // test writing that many bytes.
  std::ofstream(large).close();
  fs::resize_file(large, kMaxReplayBytes + 1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NE(LoadRefusal(pipe).find("is a named pipe"), std::string::npos);
  EXPECT_NE(LoadRefusal("/dev/zero").find("is a character device"), std::string::npos);
  EXPECT_NE(LoadRefusal(_dir).find("is a directory"), std::string::npos);
  EXPECT_NE(LoadRefusal(large).find("larger than"), std::string::npos);
  EXPECT_NE(LoadRefusal(_dir / "missing.replay").find("no such file"), std::string::npos);
  // Bounds the time of all five refusals together: none may wait on the pipe or read on through
  // the endless device.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(ReplayFiles, TheRecordAppearsWholeWhenFinished) {
  const fs::path file = _dir / "run.replay";
  std::ofstream(file) << "an older record\n";
  {
    ReplayRecorder recorder(file.string(), ReplaySetup{});
    for (int i = 0; i < 100000; ++i) {
      // An event in each frame keeps the frames from joining into one repeat, so the record really
      // grows to 100000 frame lines before Finish.
      recorder.Word(ReplayEvent::Kind::Back);
      recorder.EndFrame(0.01f);
    }
    // Read while the recorder is still open: the older record must stay untouched until Finish
    // puts the new one in its place.
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "an older record");
    ASSERT_TRUE(recorder.Finish());
  }
  EXPECT_EQ(Replay::Load(file.string()).FrameCount(), 100000u);
  // The finished record must be the only file in the folder, with no temporary file left beside
  // it.
  for (const fs::directory_entry& entry : fs::directory_iterator(_dir)) EXPECT_EQ(entry.path(), file);
}

} // namespace
} // namespace voltrix::app
