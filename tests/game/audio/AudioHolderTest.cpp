/*
 * Drives the sound service against a device that records calls instead of playing them, so the
 * tests can check which clip started on which voice, looped or muted. A holder built from the
 * shipped template takes its mute state from the progress settings and attaches itself to the
 * service. The service then plays through the holder's two sources, one for music and one for
 * effects. Progress must be set before a holder is created, and a test that wants other settings
 * changes them before that too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "game/audio/AudioHolder.h"
#include "game/audio/SoundService.h"
#include "game/common/Constants.h"
#include "game/services/assets/AssetPath.h"
#include "game/services/progress/PersistentProgressService.h"
#include "support/GameFixture.h"

namespace voltrix {
namespace {

using Strings = std::vector<std::string>;

class AudioHolderTest : public test::GameFixture {
protected:
  // The recording device is installed while the members are initialized, so it is in place before
  // any test creates a holder. The stored reference is to the device the engine's audio now uses.
  AudioHolderTest()
      : _device(vx::Engine::Current().GetAudio().InstallDevice<vx::RecordingAudioDevice>(engine().GetClock())) {
    _progress.SetProgress(std::make_shared<PlayerProgress>());
  }
  // Derived members die before the base fixture, so the world is emptied here, while the services
  // the holder was given pointers to still exist. The list of roots is read afresh on each pass
  // because destroying one changes it.
  ~AudioHolderTest() override {
    while (!world().Roots().empty())
      world().DestroyImmediately(*world().Roots().back());
  }

  // As the game factory creates it.
  AudioHolder& CreateHolder() {
    auto& holder = *engine().GetTemplates().Instantiate(AssetPath::AudioHolder).GetComponent<AudioHolder>();
    // Construct hands over the services before Init runs. Both are fixture members, so the
    // pointers stay good for the whole test.
    holder.Construct(&_sounds, &_progress);
    holder.Init();
    return holder;
  }
  SettingsData& Settings() { return _progress.Progress()->WorldData.SettingsData; }
  // Returns copies in the order the device received them, so index 0 is the first start on that
  // voice and index 1 the restart. Other kinds of call are left out.
  std::vector<vx::RecordingAudioDevice::Call> PlaysOn(vx::VoiceId voice) const {
    std::vector<vx::RecordingAudioDevice::Call> plays;
    for (const auto& call : _device.Calls())
      if (call.kind == vx::RecordingAudioDevice::Call::Kind::Play && call.voice == voice) plays.push_back(call);
    return plays;
  }

  vx::RecordingAudioDevice& _device;
  PersistentProgressService _progress;
  SoundService _sounds;
};

TEST_F(AudioHolderTest, NumbersTheFolderClipsInSoundTypeOrder) {
  AudioHolder& holder = CreateHolder();
  // The folder's files in name order, each with the type it plays as: a renamed or reordered file shows here.
  const struct {
    SoundType type;
    const char* clip;
  } expected[] = {{SoundType::Battery, "00_Battery"}, {SoundType::Booster, "01_Booster"},
                  {SoundType::Buttons, "02_Buttons"}, {SoundType::Lose, "03_Lose"},
                  {SoundType::VoltrixMusic, "04_VoltrixMusic"}, {SoundType::Trap, "05_Trap"},
                  {SoundType::LowEnergy, "06_LowEnergy"}, {SoundType::NewBest, "07_NewBest"}};
  // Stops the test on a different count, since the loop below indexes `expected` by the holder's
  // size.
  ASSERT_EQ(holder.Sounds().size(), std::size(expected));
  for (std::size_t i = 0; i < holder.Sounds().size(); ++i) {
    const AudioHolder::Sound& sound = holder.Sounds()[i];
    EXPECT_EQ(sound.Type, expected[i].type) << i;
    EXPECT_EQ(sound.Clip->Name(), expected[i].clip) << i;
  }
  EXPECT_EQ(_sounds.GetAudioHolder(), &holder);
  EXPECT_TRUE(holder.Owner().Persistent()) << "it keeps playing into the level";
  EXPECT_EQ(holder.Owner().Tag(), Constants::Tags::AudioHolder);
}

struct MuteCase {
  const char* name;
  bool music;
  bool sfx;
  friend void PrintTo(const MuteCase& c, std::ostream* out) { *out << c.name; }
};

class StoredMute : public AudioHolderTest, public ::testing::WithParamInterface<MuteCase> {};

TEST_P(StoredMute, ANewHolderStartsFromTheStoredSettingsAndStillPlaysSilently) {
  // Written before the holder exists, because the test is about what a new holder reads. The
  // settings say active while the sources say mute, hence the negations: MusicOff stores false and
  // expects Mute() to be true.
  Settings().IsActiveMusic = GetParam().music;
  Settings().IsActiveSfx = GetParam().sfx;
  AudioHolder& holder = CreateHolder();
  EXPECT_EQ(holder.MusicSource().Mute(), !GetParam().music);
  EXPECT_EQ(holder.SfxSource().Mute(), !GetParam().sfx);
  // The volumes are the same in every case: silence comes from the mute flag, not from a volume of
  // zero.
  EXPECT_EQ(holder.MusicSource().Volume(), 0.75f);
  EXPECT_EQ(holder.SfxSource().Volume(), 1.0f);

  _sounds.PlayMusic(SoundType::VoltrixMusic);
  _sounds.PlaySound(SoundType::Trap);
  // A muted source must still send its Play call. In MusicOff the music voice has exactly one,
  // looping and marked muted, while the effect's is marked audible.
  const auto music = PlaysOn(holder.MusicSource().Voice());
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].clip, "04_VoltrixMusic");
  EXPECT_TRUE(music[0].loop);
  EXPECT_EQ(music[0].muted, !GetParam().music);
  const auto sfx = PlaysOn(holder.SfxSource().Voice());
  ASSERT_EQ(sfx.size(), 1u);
  EXPECT_EQ(sfx[0].clip, "05_Trap");
  EXPECT_FALSE(sfx[0].loop);
  EXPECT_EQ(sfx[0].muted, !GetParam().sfx);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredMute,
                         ::testing::Values(MuteCase{"BothOn", true, true}, MuteCase{"MusicOff", false, true},
                                           MuteCase{"SfxOff", true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(AudioHolderTest, OneEffectsChannelAndAMusicThatRestartsFromTheBeginning) {
  AudioHolder& holder = CreateHolder();
  _sounds.PlayMusic(SoundType::VoltrixMusic);
  _sounds.PlaySound(SoundType::Battery);
  _sounds.PlaySound(SoundType::Booster);
  // Both effects share one voice, so it holds only the later clip, though the trace lists both.
  EXPECT_EQ(_device.ClipOf(holder.SfxSource().Voice()), "01_Booster") << "the second effect cuts off the first";
  EXPECT_EQ(TraceOf("sound"), (Strings{"Battery", "Booster"}));

  // Lets the music get under way first. RepeatMusic names no clip, so the service has to remember
  // the last one; a second Play call on the same voice shows the restart.
  RunSeconds(3.0f);
  _sounds.RepeatMusic();
  const auto music = PlaysOn(holder.MusicSource().Voice());
  ASSERT_EQ(music.size(), 2u) << "started again, not resumed";
  EXPECT_EQ(music[1].clip, "04_VoltrixMusic");
  EXPECT_TRUE(music[1].loop);
  EXPECT_EQ(TraceOf("music"), (Strings{"VoltrixMusic", "VoltrixMusic"}));

  _sounds.MuteMusic();
  EXPECT_TRUE(holder.MusicSource().Mute());
  EXPECT_TRUE(_device.IsPlaying(holder.MusicSource().Voice())) << "muted music plays on silently";
  // Muting effects after the music is unmuted shows that the two switches are independent.
  _sounds.UnmuteMusic();
  _sounds.MuteSfx();
  EXPECT_FALSE(holder.MusicSource().Mute());
  EXPECT_TRUE(holder.SfxSource().Mute());
}

TEST_F(AudioHolderTest, ADestroyedHolderLeavesTheServiceSilentUntilTheNextOneAttaches) {
  AudioHolder& first = CreateHolder();
  world().Destroy(first.Owner());
  // The frame lets the destruction take effect before the service is asked for its holder.
  RunFrames(1);
  EXPECT_EQ(_sounds.GetAudioHolder(), nullptr);
  // With no holder attached these calls must neither crash nor leave a sound in the trace.
  _sounds.PlaySound(SoundType::Lose);
  _sounds.RepeatMusic();
  _sounds.MuteSfx();
  EXPECT_EQ(TraceOf("sound"), Strings{});

  // The same service works again once a new holder attaches, with no other setup.
  AudioHolder& second = CreateHolder();
  _sounds.PlaySound(SoundType::Lose);
  EXPECT_EQ(_device.ClipOf(second.SfxSource().Voice()), "03_Lose");
}

} // namespace
} // namespace voltrix
