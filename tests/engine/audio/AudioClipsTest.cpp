/*
 * Tests how clips are gathered from two asset roots, and how an AudioSource in a JSON template
 * gets its clip. SoundAssets writes silent WAV files and a few decoys into a scratch directory,
 * and the fixture then starts the engine on that directory and on its build-assets subfolder. Each
 * WAV has a different duration, so a clip's length tells the tests which file, and so which root,
 * it came from.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "support/EngineFixture.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace vx {
namespace {

// Emits the lowest byte first whatever the host's byte order: 8000 is 0x1F40, so with two bytes it
// becomes 40 1F. `bytes` must not exceed 4, since shifting a 32-bit value by 32 or more is
// undefined.
void WriteLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A PCM WAV file (mono, 16 bits) of `seconds`, with an extra chunk before the data as some tools write.
void WriteWav(const std::filesystem::path& file, float seconds) {
  constexpr std::uint32_t rate = 8000;
  constexpr std::uint32_t bytesPerSecond = rate * 2;
  // At 16000 bytes per second, 0.25 s gives 4000 bytes. The durations used here are exact in
  // binary, so nothing is lost when the product is truncated.
  const auto dataSize = static_cast<std::uint32_t>(seconds * bytesPerSecond);
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  // The RIFF size counts what follows this field: "WAVE", the format chunk (8 + 16), the padded
  // LIST chunk (8 + 3 + 1), the data header and the samples, so 48 + dataSize. Change it together
  // with the chunks below.
  WriteLittleEndian(out, 4 + 8 + 16 + 8 + 3 + 1 + 8 + dataSize, 4);
  out << "WAVEfmt ";
  WriteLittleEndian(out, 16, 4);
  WriteLittleEndian(out, 1, 2); // PCM
  WriteLittleEndian(out, 1, 2); // mono
  WriteLittleEndian(out, rate, 4);
  WriteLittleEndian(out, bytesPerSecond, 4);
  WriteLittleEndian(out, 2, 2);
  WriteLittleEndian(out, 16, 2);
  out << "LIST";
  // The chunk size leaves out the pad byte. A reader that skips just these 3 bytes lands on the
  // padding instead of on "data".
  WriteLittleEndian(out, 3, 4);
  out << "abc" << '\0'; // odd size, padded
  out << "data";
  WriteLittleEndian(out, dataSize, 4);
  for (std::uint32_t i = 0; i < dataSize; ++i)
    out.put('\0');
}

// An assets folder of sounds, made before the engine that reads it.
struct SoundAssets {
  SoundAssets() {
    const std::filesystem::path sfx = scratch.Path() / "Audio" / "SFX";
    std::filesystem::create_directories(sfx / "Unused");
    WriteWav(sfx / "02_buttons.wav", 0.25f);
    WriteWav(sfx / "00_battery.wav", 0.5f);
    std::ofstream(sfx / "01_booster.ogg") << "not decoded here";
    std::ofstream(sfx / "README.txt") << "not a sound";
    WriteWav(sfx / "Unused" / "00_first.wav", 1.0f);
    // What the build synthesised: one clip of its own and one that replaces a packaged one.
    const std::filesystem::path built = Built() / "Audio" / "SFX";
    std::filesystem::create_directories(built);
    WriteWav(built / "00_battery.wav", 0.75f);
    WriteWav(built / "03_lose.wav", 1.5f);
  }
  std::filesystem::path Built() const { return scratch.Path() / "build-assets"; }
  test::ScratchDirectory scratch;
};

// Bases are constructed in the order listed, so the files exist and `scratch` is usable when the
// EngineFixture constructor takes its paths. The folder also outlives the engine, because
// destruction runs the other way.
class AudioClipsTest : protected SoundAssets, public test::EngineFixture {
protected:
  AudioClipsTest() : EngineFixture(EngineConfig{scratch.Path(), Built()}) {}
};

TEST_F(AudioClipsTest, AFolderLoadsInFileNameOrderFromBothRoots) {
  const std::vector<AudioClips::Clip> clips = AudioClips::LoadFolder("Audio/SFX");
  // Three packaged sounds plus two built ones, less the 00_battery they share, make four.
  ASSERT_EQ(clips.size(), 4u) << "other kinds of files and subfolders are left out";
  EXPECT_EQ(clips[0]->Name(), "00_battery");
  EXPECT_EQ(clips[1]->Name(), "01_booster");
  EXPECT_EQ(clips[2]->Name(), "02_buttons");
  EXPECT_EQ(clips[3]->Name(), "03_lose");
  EXPECT_NEAR(*clips[0]->Length(), 0.75f, 1e-4f) << "the build's clip hides the packaged one";
  EXPECT_FALSE(clips[1]->Length()) << "only WAV headers are read";
  EXPECT_NEAR(*clips[2]->Length(), 0.25f, 1e-4f);
  EXPECT_NEAR(*clips[3]->Length(), 1.5f, 1e-4f);
  EXPECT_NEAR(*AudioClips::Load("Audio/SFX/00_battery")->Length(), 0.75f, 1e-4f);

  LogCapture logs;
  EXPECT_TRUE(AudioClips::LoadFolder("Audio/Missing").empty());
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "Audio/Missing"));
}

TEST_F(AudioClipsTest, ASourceTemplateNamesItsClipByPath) {
  // These files are written while the engine is already running, so Instantiate has to find them
  // at the time of the call.
  const std::filesystem::path templates = scratch.Path() / "Audio";
  std::ofstream(templates / "Holder.json")
      << R"({ "components": [ { "type": "AudioSource", "clip": "Audio/SFX/00_battery", "loop": true, "volume": 2 } ] })";
  std::ofstream(templates / "Broken.json")
      << R"({ "components": [ { "type": "AudioSource", "clip": "Audio/SFX/09_missing" } ] })";

  SceneObject& holder = engine().GetTemplates().Instantiate("Audio/Holder");
  const AudioSource& source = *holder.GetComponent<AudioSource>();
  ASSERT_TRUE(source.Clip());
  EXPECT_EQ(source.Clip()->Name(), "00_battery");
  EXPECT_TRUE(source.Loop());
  EXPECT_FLOAT_EQ(source.Volume(), 1.0f) << "clamped";
  try {
    engine().GetTemplates().Instantiate("Audio/Broken");
    ADD_FAILURE() << "a missing clip must fail the load";
  } catch (const ContentError& e) {
    // The message must lead an author to the faulty field: the file, then the JSON path, where 0
    // is the first component.
    EXPECT_NE(std::string(e.what()).find("Broken.json: /components/0/clip"), std::string::npos) << e.what();
  }
}

} // namespace
} // namespace vx
