/*
 * Tests the WAV reader on files assembled byte by byte. MakeWav turns a WavCase into bytes, the
 * fixture's Write stores them in a scratch directory, and the parameterised test hands the file to
 * ReadWavFormat for the header and to ReadPcmWav for the samples. A header can be readable while
 * its samples are refused, which is why the two results are checked separately. The plain tests
 * cover the length calculation and files that both functions turn down.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace vx {
namespace {

void Put(std::string& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i)
    bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The declared and stored sizes are separate so that a case can describe a file whose data ends
// early. Encoding 1 is integer PCM and 3 is floating point.
struct WavCase {
  const char* name;
  std::uint16_t encoding;
  std::uint16_t channels;
  std::uint16_t bits;
  std::uint32_t declaredData; // the "data" chunk's size field
  std::uint32_t storedData;   // the bytes that follow it
  bool decodes;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of the struct's raw bytes.
void PrintTo(const WavCase& c, std::ostream* os) { *os << c.name; }

// A RIFF file with an odd-sized chunk before "fmt " and another between "fmt " and "data", as tools write.
std::string MakeWav(const WavCase& c) {
  std::string bytes = "RIFF";
  Put(bytes, 0, 4); // the RIFF size is not read
  bytes += "WAVE";
  bytes += "JUNK";
  Put(bytes, 3, 4);
  // The explicit length is needed: built from a plain C string, the text would end at the first
  // '\0' and lose the last two bytes.
  bytes += std::string("ab\0\0", 4); // 3 bytes and the pad byte
  bytes += "fmt ";
  // 18 is the usual 16 bytes plus the two-byte extension size written last, here 0. A reader that
  // assumes 16 would look for the next chunk two bytes too early.
  Put(bytes, 18, 4); // the extended format chunk, two bytes longer
  Put(bytes, c.encoding, 2);
  Put(bytes, c.channels, 2);
  Put(bytes, 8000, 4);
  // For Mono16 this is 8000 * 1 * 16 / 8 = 16000 bytes per second, and the next field is 2 bytes
  // per sample frame.
  Put(bytes, 8000u * c.channels * c.bits / 8, 4);
  Put(bytes, c.channels * c.bits / 8u, 2);
  Put(bytes, c.bits, 2);
  Put(bytes, 0, 2);
  bytes += "LIST";
  Put(bytes, 4, 4);
  bytes += "info";
  bytes += "data";
  Put(bytes, c.declaredData, 4);
  // A repeating ramp from 0 to 255 rather than silence, so samples read from a wrong offset do not
  // match.
  for (std::uint32_t i = 0; i < c.storedData; ++i)
    bytes.push_back(static_cast<char>(i & 0xFF));
  return bytes;
}

class WavFileTest : public ::testing::TestWithParam<WavCase> {
protected:
  std::filesystem::path Write(const std::string& bytes) {
    const std::filesystem::path file = _scratch.Path() / "clip.wav";
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

private:
  test::ScratchDirectory _scratch;
};

TEST_P(WavFileTest, DecodesIntegerPcmOfOneOrTwoChannelsOnly) {
  const WavCase& c = GetParam();
  const std::filesystem::path file = Write(MakeWav(c));

  const std::optional<WavFormat> format = ReadWavFormat(file);
  ASSERT_TRUE(format) << "every case has a readable header";
  EXPECT_EQ(format->channels, c.channels);
  EXPECT_EQ(format->bitsPerSample, c.bits);
  EXPECT_EQ(format->sampleRate, 8000u);
  // The header reports the declared size even for DataCutShort, where 998 of the 1000 bytes are
  // stored; ReadPcmWav is what refuses that file.
  EXPECT_EQ(format->dataBytes, c.declaredData);

  const std::optional<WavSound> sound = ReadPcmWav(file);
  ASSERT_EQ(sound.has_value(), c.decodes);
  // Reaching this without a sound means that the refusal was expected, so there are no samples to
  // compare.
  if (!sound) return;
  ASSERT_EQ(sound->samples.size(), c.declaredData);
  for (std::size_t i = 0; i < sound->samples.size(); ++i)
    ASSERT_EQ(sound->samples[i], static_cast<std::uint8_t>(i & 0xFF)) << "sample byte " << i;
}

INSTANTIATE_TEST_SUITE_P(Files, WavFileTest,
                         ::testing::Values(WavCase{"Mono16", 1, 1, 16, 16000, 16000, true},
                                           WavCase{"Stereo8", 1, 2, 8, 1000, 1000, true},
                                           WavCase{"FloatSamples", 3, 1, 32, 400, 400, false},
                                           WavCase{"SixChannels", 1, 6, 16, 120, 120, false},
                                           WavCase{"DataCutShort", 1, 1, 16, 1000, 998, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(WavFile, SecondsFollowTheByteRate) {
  const WavFormat format{.bytesPerSecond = 16000, .dataBytes = 8000};
  EXPECT_FLOAT_EQ(*format.Seconds(), 0.5f);
  EXPECT_FALSE(WavFormat{}.Seconds()) << "no byte rate, no length";
}

TEST(WavFile, OtherFilesAreNotRead) {
  test::ScratchDirectory scratch;
  const std::filesystem::path noData = scratch.Path() / "header-only.wav";
  // With no samples, the "data" header is the last 8 bytes, so the cut below leaves a valid format
  // chunk and no data chunk.
  std::string bytes = MakeWav({"", 1, 1, 16, 0, 0, true});
  bytes.resize(bytes.size() - 8); // drop the "data" chunk's header
  std::ofstream(noData, std::ios::binary) << bytes;
  const std::filesystem::path text = scratch.Path() / "text.wav";
  // Starts with the RIFF marker, but offset 8, where "WAVE" belongs, holds " no ".
  std::ofstream(text) << "RIFF but no wave";

  for (const auto& file : {noData, text, scratch.Path() / "missing.wav"}) {
    EXPECT_FALSE(ReadWavFormat(file)) << file;
    EXPECT_FALSE(ReadPcmWav(file)) << file;
  }
}

} // namespace
} // namespace vx
