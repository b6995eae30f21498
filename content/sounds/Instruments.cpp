/*
 * Makes notes and short strikes from waves, and plays written tunes with them. Pitched instruments
 * rest on three generators: Pluck for strings, Blow for held notes and Strike for metal, while
 * Bass adds up plain sines. Play splits a line into steps, Strum splits a step into notes, and
 * Pitch turns each note into hertz for the instrument. Instruments may return more than the
 * seconds asked for, so that notes ring on over the following ones.
 */
#include "content/sounds/Instruments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kStrumSeconds = 0.011f;

// A plucked string: a burst of noise that circles in a delay line one period long and dulls as it goes.
Wave Pluck(float hertz, float seconds, float brightnessHertz, float ringSeconds) {
  const float period = Wave::kSampleRate / hertz - 0.5f;  // the averaging below delays half a sample
  // The period is rarely a whole number of samples, so the loop blends two neighbours. A period of
  // 100.3 takes 70% of the sample 100 back and 30% of the one 101 back; rounding instead would put
  // high notes out of tune.
  const auto whole = static_cast<std::size_t>(period);
  const float fraction = period - static_cast<float>(whole);
  // The loss for one trip round the string, chosen so that the level falls to about 37% after
  // `ringSeconds`: at 100 Hz and 0.7 s, that takes 70 trips.
  const float loss = std::exp(-1 / (hertz * ringSeconds));

  Wave string = Wave(seconds).With(Noise(1 / hertz, 7).LowPass(brightnessHertz).Normalized(1));
  std::vector<float>& samples = string.Samples();
  float previous = 0;
  // Starts where both delayed samples exist. They have already been updated in this loop, and that
  // feedback keeps the string sounding.
  for (std::size_t i = whole + 1; i < samples.size(); ++i) {
    const float delayed = std::lerp(samples[i - whole], samples[i - whole - 1], fraction);
    // Averaging with the previous sample weakens high tones more than low ones on every trip.
    samples[i] += loss * 0.5f * (delayed + previous);
    previous = delayed;
  }
  return std::move(string).HighPass(50).FadeOut(0.06f);
}

// A blown note that scoops up to its pitch and gains vibrato as it is held. `shape` maps a phase in 0..1
// to a sample.
template <class Shape>
Wave Blow(float hertz, float seconds, float vibrato, Shape shape) {
  constexpr float kVibratoHertz = 5.6f;
  constexpr float kVibratoOnsetSeconds = 0.35f;
  constexpr float kScoop = 0.035f;
  constexpr float kScoopEasing = 0.999f;
  constexpr std::size_t kSamplesPerWobble = 32;

  Wave wave(seconds);
  std::vector<float>& samples = wave.Samples();
  float phase = 0;
  float scoop = kScoop;
  float wobble = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The vibrato changes slowly, so its sine is worked out only once in 32 samples. It grows to
    // full depth over the first 0.35 s.
    if (i % kSamplesPerWobble == 0) {
      const float time = static_cast<float>(i) / Wave::kSampleRate;
      wobble = vibrato * std::min(time / kVibratoOnsetSeconds, 1.0f) * std::sin(kTurn * kVibratoHertz * time);
    }
    samples[i] = shape(phase);
    // Adding up the phase, rather than computing it from time, keeps the wave unbroken while the
    // pitch moves. The note starts 3.5% flat, a little over half a semitone.
    phase += hertz * (1 + wobble - scoop) / Wave::kSampleRate;
    if (phase >= 1) phase -= 1;
    // Shrinks by a thousandth each sample, halving in about 700, and ends at exactly 0 instead of
    // dwindling on.
    scoop = scoop > 1e-5f ? scoop * kScoopEasing : 0;
  }
  return wave;
}

// One sine of a struck sound; `ratio` is its pitch relative to the note.
struct Partial {
  float ratio;
  float level;
  float decaySeconds;
};

Wave Strike(float hertz, float seconds, std::initializer_list<Partial> partials) {
  Wave wave;
  for (const Partial& partial : partials) {
    // A tone above half the sample rate would fold back as a false lower one.
    if (hertz * partial.ratio > Wave::kSampleRate / 2.f) continue;
    wave.Mix(Sine(seconds, hertz * partial.ratio).Decay(partial.decaySeconds), 0, partial.level);
  }
  return std::move(wave).FadeIn(0.002f).FadeOut(seconds / 4);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(separator), text.size());
    // Empty parts are dropped, so double spaces in a tune do no harm. The parts are views into
    // `text`, which must outlive them.
    if (end > 0) parts.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return parts;
}

float Beats(std::string_view step) {
  const std::size_t colon = step.find(':');
  // Stands when there is no colon, and also when no number can be read after it, as from_chars
  // then leaves it alone. "G6:3" gives 3.
  float beats = 1;
  if (colon != std::string_view::npos)
    std::from_chars(step.data() + colon + 1, step.data() + step.size(), beats);
  return beats;
}

Wave Strum(Instrument instrument, std::string_view chord, float seconds) {
  Wave wave;
  float delay = 0;
  for (std::string_view note : Split(chord, '+')) {
    wave.Mix(instrument(Pitch(note), seconds), delay);
    // Each note starts 11 ms after the one before, like a thumb drawn across the strings: three
    // notes start at 0, 11 and 22 ms.
    delay += kStrumSeconds;
  }
  return wave;
}

}  // namespace

// The extra 0.12 s lets a note ring into the next step.
Wave Guitar(float hertz, float seconds) { return Pluck(hertz, seconds + 0.12f, 2600, 0.7f); }

Wave TwangGuitar(float hertz, float seconds) {
  // The low-pass has to follow Drive, to soften the harsh overtones that the distortion adds.
  return Pluck(hertz, seconds + 0.1f, 5000, 1.6f).Drive(3).LowPass(4200);
}

Wave Bass(float hertz, float seconds) {
  return Sine(seconds, hertz)
      .With(Sine(seconds, 2 * hertz).Decay(0.25f), 0, 0.55f)
      .With(Sine(seconds, 3 * hertz).Decay(0.12f), 0, 0.3f)
      .Decay(0.5f)
      .FadeIn(0.006f)
      .FadeOut(0.05f);
}

Wave Whistle(float hertz, float seconds) {
  return Blow(hertz, seconds, 0.011f, [](float phase) { return std::sin(kTurn * phase); })
      .With(Noise(seconds, 3).Band(hertz, hertz, 12), 0, 0.07f)
      .FadeIn(0.04f)
      .FadeOut(0.09f);
}

Wave Harmonica(float hertz, float seconds) {
  constexpr float kOpenShare = 0.3f;  // of each period, during which the reed lets air through
  return Blow(
             hertz, seconds, 0.005f,
             [](float phase) { return phase < kOpenShare ? std::sin(0.5f * kTurn * phase / kOpenShare) : 0; })
      .HighPass(420)
      .LowPass(4200)
      .Tremolo(4.6f, 0.22f)
      .FadeIn(0.06f)
      .FadeOut(0.1f);
}

Wave Trumpet(float hertz, float seconds) {
  return Blow(hertz, seconds, 0.007f, [](float phase) { return 2 * phase - 1; })
      .LowPass(std::min(4.5f * hertz, 3200.0f))
      .Drive(1.6f)
      .FadeIn(0.025f)
      .FadeOut(std::min(0.12f, seconds / 3));
}

Wave Chime(float hertz, float seconds) {
  return Strike(hertz, seconds + 0.5f, {{1, 1, 0.22f}, {2, 0.3f, 0.12f}, {4.02f, 0.18f, 0.05f}});
}

Wave Bell(float hertz, float seconds) {
  // Ratios such as 1.19 and 2.66 are not whole multiples of the note, which is what makes it sound
  // like a bell. The low ones ring longest.
  return Strike(hertz, seconds + 1,
                {{0.5f, 0.5f, 1.1f},
                 {1, 1, 0.8f},
                 {1.19f, 0.6f, 0.6f},
                 {2, 0.7f, 0.4f},
                 {2.66f, 0.35f, 0.2f},
                 {4.1f, 0.2f, 0.1f}});
}

Wave Knock(float hertz, std::uint32_t seed) {
  return Glide(0.09f, hertz * 1.1f, hertz * 0.8f)
      .Decay(0.016f)
      .With(Noise(0.05f, seed).Band(hertz * 2.3f, hertz * 2, 3).Decay(0.008f), 0, 1.2f);
}

Wave Click(float hertz, std::uint32_t seed) {
  return Noise(0.06f, seed)
      .Band(hertz, hertz, 9)
      .Decay(0.01f)
      .With(Noise(0.02f, seed + 1).HighPass(3000).Decay(0.002f), 0, 0.6f)
      .Normalized(1);
}

Wave Thump(float hertz, float seconds) {
  // Falls two octaves, from 1.8 to 0.45 times `hertz`: 60 Hz glides from 108 to 27.
  return Glide(seconds, hertz * 1.8f, hertz * 0.45f).Decay(seconds / 3.5f).FadeOut(seconds / 4);
}

Wave Brush(std::uint32_t seed) { return Noise(0.14f, seed).Band(4200, 3000, 0.9f).Decay(0.03f); }

float Pitch(std::string_view note) {
  // A letter's place in the string is its semitone within the octave, and the blanks stand for the
  // black keys: C is 0, E is 4, F is 5 and A is 9.
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr int kConcertA = 57;  // semitones above C0
  // The length is checked first, because front, back and note[1] need characters to read.
  const std::size_t letter = note.size() < 2 ? std::string_view::npos : kScale.find(note.front());
  if (letter == std::string_view::npos || note.back() < '0' || note.back() > '8') {
    throw std::invalid_argument("not a note: " + std::string(note));
  }
  const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  // A4 is 12 * 4 + 9 = 57, which gives 440 Hz. Bb3 is 36 + 11 - 1 = 46, eleven semitones lower,
  // about 233 Hz.
  const int semitones = 12 * (note.back() - '0') + static_cast<int>(letter) + accidental;
  return 440 * std::exp2(static_cast<float>(semitones - kConcertA) / 12);
}

Wave Play(Instrument instrument, float beatSeconds, std::string_view line) {
  Wave wave;
  // Keyed by the whole step with its length, so "G5" and "G5:2" are made separately. The keys are
  // views into `line`, which outlasts the map.
  std::map<std::string_view, Wave> sounded;  // a tune repeats few steps many times
  float beat = 0;
  for (std::string_view step : Split(line, ' ')) {
    // Bar lines are for the reader and take no time.
    if (step == "|") continue;
    const float beats = Beats(step);
    // A step starting with '-' is a rest: "-:2" makes no sound but moves the tune on by two beats.
    if (step.front() != '-') {
      auto [entry, isNew] = sounded.try_emplace(step);
      if (isNew) entry->second = Strum(instrument, step.substr(0, step.find(':')), beats * beatSeconds);
      wave.Mix(entry->second, beat * beatSeconds);
    }
    beat += beats;
  }
  return wave;
}

}  // namespace synth
