/*
 * Renders the game's clips and some synthesised notes to raw samples and measures those, without
 * launching the game.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/sounds/Clips.h"
#include "content/sounds/Instruments.h"

namespace {

TEST(Clips, EveryClipIsAudibleAsLongAsItSaysAndNeitherClipsNorClicks) {
  for (const AudioClipPtr& clip : AllClips()) {
    SCOPED_TRACE(clip->name);
    const std::vector<float> samples = clip->makeSamples();
    ASSERT_NEAR(samples.size(), clip->seconds * clip->sampleRate, 1);
    double energy = 0;
    double offset = 0;
    for (float sample : samples) {
      ASSERT_LT(std::abs(sample), 0.9f);
      energy += sample * sample;
      offset += sample;
    }
    // The root mean square shows loudness, and the plain mean shows how far the wave sits off
    // zero.
    EXPECT_GT(std::sqrt(energy / samples.size()), 0.03);
    EXPECT_LT(std::abs(offset / samples.size()), 0.02);
    EXPECT_LT(std::abs(samples.back()), 0.05f);
  }
}

TEST(Clips, PluckedAndBlownNotesAreInTune) {
  for (synth::Instrument instrument : {synth::Guitar, synth::TwangGuitar, synth::Harmonica, synth::Trumpet}) {
    const std::vector<float> samples = synth::Play(instrument, 0.6f, "A3").Samples();
    // The sum peaks when the lag is one whole period of the note. The highest index read is 13999
    // + 199, so the note needs at least 14199 samples.
    const auto likeness = [&](int lag) {
      double sum = 0;
      for (int i = 8000; i < 14000; ++i) sum += samples[i] * samples[i + lag];
      return sum;
    };
    int period = 100;
    for (int lag = 100; lag < 200; ++lag) {
      if (likeness(lag) > likeness(period)) period = lag;
    }
    // A3 is 220 Hz; its period in samples must lie within the lags tried, 100 to 199.
    EXPECT_NEAR(period, synth::Wave::kSampleRate / 220.0, 1);
  }
}

}  // namespace
