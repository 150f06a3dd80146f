/*
 * Checks what audio sources ask of the audio device, using one that records the calls it receives.
 * Each test adds sources to one holder object, drives them, then reads the recorded calls or asks
 * whether a source is still playing.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Engine.h"
#include "support/EngineFixture.h"

namespace vx {
namespace {

using Kind = RecordingAudioDevice::Call::Kind;

class AudioSourceTest : public test::EngineFixture {
protected:
  // The device is installed before a test adds its first source, so the calls of those sources
  // reach it from the start.
  AudioSourceTest() : device(Engine::Current().GetAudio().InstallDevice<RecordingAudioDevice>(engine().GetClock())) {}

  static std::shared_ptr<const AudioClip> Clip(const char* name, std::optional<float> length) {
    return std::make_shared<const AudioClip>(name, std::string(name) + ".wav", length);
  }
  AudioSource& Source() { return holder.AddComponent<AudioSource>(); }

  RecordingAudioDevice& device;
  SceneObject& holder = world().CreateObject("holder");
};

TEST_F(AudioSourceTest, EachSourceDrivesItsOwnVoice) {
  AudioSource& music = Source();
  AudioSource& sfx = Source();
  ASSERT_NE(music.Voice(), sfx.Voice());
  music.SetClip(Clip("theme", std::nullopt));
  music.SetLoop(true);
  music.SetVolume(0.75f);
  music.SetMute(true);
  music.Play();
  // The play call has to be the third and last, and it carries clip, loop, volume and mute
  // together. An extra call from adding or setting up a source would shift the index below.
  ASSERT_EQ(device.Calls().size(), 3u);
  const RecordingAudioDevice::Call& play = device.Calls()[2];
  EXPECT_EQ(play.kind, Kind::Play);
  EXPECT_EQ(play.voice, music.Voice());
  EXPECT_EQ(play.clip, "theme");
  EXPECT_TRUE(play.loop);
  EXPECT_TRUE(play.muted) << "a muted source still starts its clip, silently";
  EXPECT_FLOAT_EQ(play.volume, 0.75f);

  music.SetMute(false);
  EXPECT_TRUE(music.IsPlaying());
  // Unmuting changes the running voice and does not start the clip again, or the last call would
  // be Play.
  EXPECT_EQ(device.Calls().back().kind, Kind::SetMuted);

  sfx.SetClip(Clip("battery", 0.5f));
  sfx.Play();
  sfx.SetClip(Clip("trap", 0.5f));
  sfx.Play(); // cuts the battery off: same voice, new clip
  EXPECT_EQ(device.ClipOf(sfx.Voice()), "trap");
  EXPECT_TRUE(music.IsPlaying()) << "the other source plays on";

  // Stopped first so that the music is the one voice left for the deactivation to stop.
  sfx.Stop();
  EXPECT_FALSE(sfx.IsPlaying());
  holder.SetActive(false);
  EXPECT_EQ(device.Calls().back().kind, Kind::Stop);
  EXPECT_EQ(device.Calls().back().voice, music.Voice()) << "deactivation stops the music";
  EXPECT_FALSE(music.IsPlaying());
  music.Play();
  EXPECT_EQ(device.Calls().back().kind, Kind::Stop) << "an inactive source does not play";
}

TEST_F(AudioSourceTest, OneShotsPlayForTheirLengthAndLoopsUntilStopped) {
  AudioSource& source = Source();
  struct Case {
    const char* name;
    std::optional<float> length;
    bool loop;
    bool playingAfterOneSecond;
  };
  // Clips run for one second: 0.5 s is over by then and 2 s is not. An unknown length counts as
  // still playing, and a loop outlasts its clip's length.
  const Case cases[] = {
      {"short one-shot", 0.5f, false, false},
      {"long one-shot", 2.0f, false, true},
      {"one-shot of unknown length", std::nullopt, false, true},
      {"loop", 0.5f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source.SetClip(Clip("clip", c.length));
    source.SetLoop(c.loop);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(1.0f);
    EXPECT_EQ(source.IsPlaying(), c.playingAfterOneSecond);
    // Three of the cases are still playing here, and the next one reuses the same source.
    source.Stop();
  }
}

} // namespace
} // namespace vx
