/*
 * Makes and shapes sound as a plain array of samples. Noise and Oscillate, which is behind Glide,
 * Sine and Buzz, fill a fresh wave. The operations marked && change the samples in place and move
 * the buffer into their result, so a chain carries one buffer along, and a named wave must be
 * copied or moved to start one. Mixing does not clip: layers may add up beyond 1 until Normalized,
 * Gain or Drive brings them down.
 */
#include "content/sounds/Wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.0f / Wave::kSampleRate;
constexpr float kInaudible = 0.003f;
constexpr float kEchoDullnessHertz = 2200;
constexpr float kEndFadeSeconds = 0.05f;

std::size_t SampleCount(float seconds) {
  return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * Wave::kSampleRate));
}

// The share of the gap that a one-pole filter closes per sample.
float Smoothing(float hertz) { return 1 - std::exp(-kTurn * hertz * kSampleSeconds); }

// The factor per sample that takes `from` to `to` in `count` samples.
double RatioPerSample(float from, float to, std::size_t count) {
  // Both ends must be above zero, since the glide goes by equal ratios: 45 to 95 Hz over 9600
  // samples multiplies by about 1.000078 each time. An empty wave counts as one sample to avoid
  // dividing by zero.
  return std::pow(static_cast<double>(to) / from, 1.0 / static_cast<double>(std::max<std::size_t>(count, 1)));
}

// `shape` maps a phase in 0..1 to a sample.
template <class Shape>
Wave Oscillate(float seconds, float fromHertz, float toHertz, Shape shape) {
  Wave wave(seconds);
  const double ratio = RatioPerSample(fromHertz, toHertz, wave.Samples().size());
  double step = fromHertz * kSampleSeconds;
  double phase = 0;
  for (float& sample : wave.Samples()) {
    sample = shape(static_cast<float>(phase));
    phase += step;
    // Phase counts in cycles, so 440 Hz steps 0.01375 per sample. One subtraction is enough while
    // the pitch stays below the sample rate.
    if (phase >= 1) phase -= 1;
    step *= ratio;
  }
  return wave;
}

}  // namespace

Wave::Wave(float seconds) : _samples(SampleCount(seconds)) {}

float Wave::Seconds() const { return static_cast<float>(_samples.size()) * kSampleSeconds; }

float Wave::Peak() const {
  float peak = 0;
  for (float sample : _samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

Wave Wave::Gain(float factor) && {
  for (float& sample : _samples) sample *= factor;
  return std::move(*this);
}

Wave Wave::Decay(float seconds) && {
  const double ratio = std::exp(-kSampleSeconds / static_cast<double>(seconds));
  double level = 1;
  for (float& sample : _samples) {
    sample *= static_cast<float>(level);
    level = level > 1e-6 ? level * ratio : 0;  // denormal numbers are slow
  }
  return std::move(*this);
}

Wave Wave::FadeIn(float seconds) && {
  const std::size_t count = std::min(SampleCount(seconds), _samples.size());
  for (std::size_t i = 0; i < count; ++i) _samples[i] *= static_cast<float>(i) / static_cast<float>(count);
  return std::move(*this);
}

Wave Wave::FadeOut(float seconds) && {
  // A fade longer than the wave is shortened to fit. The last sample is multiplied by exactly 0,
  // so the wave ends in silence.
  const std::size_t count = std::min(SampleCount(seconds), _samples.size());
  for (std::size_t i = 0; i < count; ++i) {
    _samples[_samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
  }
  return std::move(*this);
}

Wave Wave::Tremolo(float hertz, float depth) && {
  const Wave swing = Sine(Seconds(), hertz);
  // Seconds() is a rounded float, so the sine may differ in length by a sample. The gain below
  // swings between 1 - depth and 1: depth 0.7 gives 0.3 to 1.
  const std::size_t count = std::min(_samples.size(), swing._samples.size());
  for (std::size_t i = 0; i < count; ++i) _samples[i] *= 1 - depth * (0.5f - 0.5f * swing._samples[i]);
  return std::move(*this);
}

Wave Wave::Drive(float amount) && {
  // The result stays within -1 and 1 however loud the input: at amount 6, 0.5 becomes 3 / 4 = 0.75
  // and 1 becomes 6 / 7.
  for (float& sample : _samples) sample = sample * amount / (1 + std::abs(sample * amount));
  return std::move(*this);
}

Wave Wave::LowPass(float hertz) && {
  const float smoothing = Smoothing(hertz);
  float first = 0;
  float second = 0;
  for (float& sample : _samples) {
    first += (sample - first) * smoothing;
    second += (first - second) * smoothing;
    sample = second;
  }
  return std::move(*this);
}

Wave Wave::HighPass(float hertz) && {
  const float smoothing = Smoothing(hertz);
  float low = 0;
  for (float& sample : _samples) {
    low += (sample - low) * smoothing;
    sample -= low;
  }
  return std::move(*this);
}

Wave Wave::Band(float fromHertz, float toHertz, float sharpness) && {
  // A state-variable filter in the form that stays stable at every centre.
  const auto warp = [](float hertz) { return std::tan(0.5f * kTurn * hertz * kSampleSeconds); };
  // The warped centre climbs to infinity at half the sample rate, so both ends must lie above 0
  // and below 16000 Hz.
  const double ratio = RatioPerSample(warp(fromHertz), warp(toHertz), _samples.size());
  const double damping = 1.0 / sharpness;
  double centre = warp(fromHertz);
  double bandState = 0;
  double lowState = 0;
  for (float& sample : _samples) {
    const double band = (bandState + centre * (sample - lowState)) / (1 + centre * (centre + damping));
    bandState = 2 * band - bandState;
    lowState += 2 * centre * band;
    // A sharper band is narrower but peaks higher. This factor keeps filtered noise about equally
    // loud at any sharpness, while a tone at the centre still gains the square root of it:
    // sharpness 9 makes it 3 times as loud.
    sample = static_cast<float>(band * std::sqrt(damping));
    centre *= ratio;
  }
  return std::move(*this);
}

Wave Wave::Echo(float delaySeconds, float feedback) && {
  const std::size_t delay = SampleCount(delaySeconds);
  // Counts the repeats until the echo sinks below kInaudible: feedback 0.25 needs 5, as four leave
  // 0.0039 and five 0.00098. Feedback must be below 1, or the echo would not die away.
  const auto repeats = static_cast<std::size_t>(std::ceil(std::log(kInaudible) / std::log(feedback)));
  _samples.resize(_samples.size() + delay * repeats);
  const float smoothing = Smoothing(kEchoDullnessHertz);
  float dull = 0;
  for (std::size_t i = delay; i < _samples.size(); ++i) {
    // Reads samples that already hold earlier echoes, so each repeat feeds the next, quieter and
    // duller. The loop must therefore run forwards.
    dull += (_samples[i - delay] - dull) * smoothing;
    if (std::abs(dull) < 1e-9f) dull = 0;
    _samples[i] += dull * feedback;
  }
  return std::move(*this);
}

void Wave::Mix(const Wave& other, float atSeconds, float gain) {
  const std::size_t start = SampleCount(atSeconds);
  // Grows but does not shrink, and new samples start at zero. `other` must be a different wave,
  // since resizing would change its length too.
  _samples.resize(std::max(_samples.size(), start + other._samples.size()));
  for (std::size_t i = 0; i < other._samples.size(); ++i) _samples[start + i] += other._samples[i] * gain;
}

Wave Wave::With(const Wave& other, float atSeconds, float gain) && {
  Mix(other, atSeconds, gain);
  return std::move(*this);
}

Wave Wave::Trimmed(float seconds) && {
  _samples.resize(SampleCount(seconds));
  return std::move(*this).FadeOut(std::max(kEndFadeSeconds, seconds / 8));
}

Wave Wave::Looped(float seconds) && {
  const std::size_t count = SampleCount(seconds);
  // A tail longer than the loop wraps round as often as needed. `seconds` must come to at least
  // one sample for the remainder to exist.
  for (std::size_t i = count; i < _samples.size(); ++i) _samples[i % count] += _samples[i];
  _samples.resize(count);
  return std::move(*this);
}

Wave Wave::Normalized(float peak) && {
  const float present = Peak();
  // Silence has no peak to divide by and is left as it is.
  return std::move(*this).Gain(present > 0 ? peak / present : 1);
}

Wave Noise(float seconds, std::uint32_t seed) {
  Wave wave(seconds);
  // A state of 0 would stay 0 through the shifts below; the + 1 keeps seed 0 from starting there.
  std::uint32_t state = seed * 2654435761u + 1;
  for (float& sample : wave.Samples()) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    sample = static_cast<float>(state) / 2147483648.0f - 1;
  }
  return wave;
}

Wave Glide(float seconds, float fromHertz, float toHertz) {
  return Oscillate(seconds, fromHertz, toHertz, [](float phase) { return std::sin(kTurn * phase); });
}

Wave Sine(float seconds, float hertz) { return Glide(seconds, hertz, hertz); }

Wave Buzz(float seconds, float fromHertz, float toHertz) {
  return Oscillate(seconds, fromHertz, toHertz, [](float phase) { return 2 * phase - 1; });
}

}  // namespace synth
