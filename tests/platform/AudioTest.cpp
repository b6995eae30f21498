/*
 * Plays a generated tone through the audio service and measures what reaches a loopback speaker,
 * so no sound hardware is needed. The sources of a test share one clip, whose samples are made on
 * demand and counted. A test that listens connects the loopback first, because the speaker pointer
 * is null until then. Listening runs frames before it renders, so that changes to sources and
 * mixer reach the speaker. The first test connects no speaker and checks timing alone.
 */
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/RuntimeTest.h"

namespace {

class AudioTest : public RuntimeTest {
 protected:
  // Half a second of a loud 400 Hz tone.
  AudioSource& MakeSource() {
    const auto makeSamples = [this] {
      ++timesMade;
      std::vector<float> samples(8000);
      // A period of 40 samples at 16000 Hz gives 400 Hz, and 8000 samples last 0.5 s.
      for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.8f * std::sin(2 * kPi * i / 40);
      return samples;
    };
    if (!tone) tone = std::make_shared<AudioClip>(AudioClip{"Tone", 0.5f, 16000, makeSamples});
    return Make<AudioSource>([this](AudioSource& source) { source.clip = tone; });
  }

  void ConnectLoopback() {
    auto opened = Speaker::OpenLoopback();
    ASSERT_TRUE(opened);
    // The service takes ownership on the next line, so the raw pointer has to be taken before the
    // move.
    speaker = opened.get();
    Service<AudioService>().Connect(std::move(opened));
  }

  // A twentieth of a second, after the fade that follows a change.
  std::vector<Vec2> Listen() {
    RunFrames();
    speaker->Render(0.05f);
    return speaker->Render(0.05f);
  }

  Vec2 Peaks() {
    Vec2 peaks{0};
    for (const Vec2& pair : Listen()) peaks = glm::max(peaks, glm::abs(pair));
    return peaks;
  }

  AudioClipPtr tone;
  int timesMade = 0;
  Speaker* speaker = nullptr;
};

TEST_F(AudioTest, WithoutADeviceASourceStillPlaysForItsLengthOverItsPitch) {
  AudioSource& slow = MakeSource();
  // Half the pitch stretches 0.5 s to 1 s, which the checks at 0.95 s and 1.05 s bracket.
  slow.pitch = 0.5f;
  AudioSource& looping = MakeSource();
  looping.loops = true;
  slow.Play();
  looping.Play();
  RunSeconds(0.95f);
  EXPECT_TRUE(slow.IsPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(slow.IsPlaying());
  EXPECT_TRUE(looping.IsPlaying());
  looping.Object().SetActive(false);
  EXPECT_FALSE(looping.IsPlaying());
  EXPECT_EQ(timesMade, 0);
}

TEST_F(AudioTest, TheMixerMutesAndSamplesAreMadeOnceWhenFirstHeard) {
  ConnectLoopback();
  auto& group = CreateAsset<AudioMixerGroup>("Effects");
  group.mixer = CreateAsset<AudioMixer>("Mixer");
  group.exposedVolume = "Volume";
  group.mixer->SetParameter("Volume", -80);
  AudioSource& source = MakeSource();
  source.output = group;
  source.Play();
  EXPECT_LT(Peaks().x, 1e-3f);
  // A muted source must not cause the samples to be made.
  EXPECT_EQ(timesMade, 0);

  group.mixer->SetParameter("Volume", 0);
  const float full = Peaks().x;
  EXPECT_GT(full, 0.3f);
  source.volume = 0.5f;
  source.Play();
  EXPECT_NEAR(Peaks().x, full / 2, 0.02f);
  Destroy(source.Object());
  RunFrames();
  EXPECT_LT(Peaks().x, 1e-3f);
  EXPECT_EQ(timesMade, 1);
}

TEST_F(AudioTest, APositionalSourceComesFromItsSideAndFadesWithDistance) {
  ConnectLoopback();
  SceneObject& ears = CreateObject("Camera");
  ears.tag = "MainCamera";
  ears.SetEuler({0, 90, 0});
  AudioSource& source = MakeSource();
  source.positional = source.loops = true;
  source.Object().SetPosition({0, 0, -2});  // on the right of someone looking along +X
  source.Play();
  const Vec2 near = Peaks();
  EXPECT_GT(near.y, 2 * near.x);
  source.Object().SetPosition({0, 0, -8});
  // Loudness goes as one over the distance: from 2 to 8 it falls to 2 / 8 = 1/4.
  EXPECT_NEAR(Peaks().y, near.y / 4, 0.02f);
}

TEST_F(AudioTest, PitchChangesTheToneAndACrowdOfSourcesDoesNotClip) {
  ConnectLoopback();
  for (int i = 0; i < Speaker::kVoiceLimit + 10; ++i) {
    AudioSource& source = MakeSource();
    source.pitch = 2;
    source.Play();
  }
  const std::vector<Vec2> heard = Listen();
  int cycles = 0;
  for (size_t i = 1; i < heard.size(); ++i) {
    cycles += heard[i - 1].x < 0 && heard[i].x >= 0;
    // Peaks of 0.8 from so many sources would add up far beyond 1 if they were merely summed.
    ASSERT_LE(std::abs(heard[i].x), 1.001f);
  }
  // Pitch 2 turns 400 Hz into 800 Hz, so 0.05 s holds 40 cycles, give or take one for where the
  // window starts.
  EXPECT_NEAR(cycles, 800 * 0.05f, 1);
}

}  // namespace
