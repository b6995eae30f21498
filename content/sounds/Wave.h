// A stretch of mono sound and the few operations that shape it. Every sound of the game is written as a
// chain of these: Noise(0.3f).LowPass(900).Decay(0.05f).
#pragma once

#include <cstdint>
#include <vector>

namespace synth {

class Wave {
 public:
  static constexpr int kSampleRate = 32000;

  // Silence.
  explicit Wave(float seconds = 0);

  std::vector<float>& Samples() { return _samples; }
  const std::vector<float>& Samples() const { return _samples; }
  float Seconds() const;
  float Peak() const;

  Wave Gain(float factor) &&;
  // Falls to about a third every `seconds`.
  Wave Decay(float seconds) &&;
  Wave FadeIn(float seconds) &&;
  Wave FadeOut(float seconds) &&;
  Wave Tremolo(float hertz, float depth) &&;
  // Soft saturation; `amount` 1 is nearly clean, 6 is a roar.
  Wave Drive(float amount) &&;
  Wave LowPass(float hertz) &&;
  Wave HighPass(float hertz) &&;
  // Keeps a band around a centre that glides over the wave's length. `sharpness` 1 is wide, 20 rings.
  Wave Band(float fromHertz, float toHertz, float sharpness) &&;
  // Dull repeats off the canyon walls; lengthens the wave to hold them.
  Wave Echo(float delaySeconds, float feedback) &&;

  // Adds `other` from `atSeconds` on, growing as needed.
  void Mix(const Wave& other, float atSeconds = 0, float gain = 1);
  Wave With(const Wave& other, float atSeconds = 0, float gain = 1) &&;

  // Cuts or pads to `seconds`, ending in silence.
  Wave Trimmed(float seconds) &&;
  // Cuts to `seconds` and folds what rings on past the end onto the start, so that it loops seamlessly.
  Wave Looped(float seconds) &&;
  Wave Normalized(float peak) &&;

 private:
  std::vector<float> _samples;
};

// White noise. The same seed gives the same noise.
Wave Noise(float seconds, std::uint32_t seed = 1);
// A sine that glides from one pitch to another.
Wave Glide(float seconds, float fromHertz, float toHertz);
Wave Sine(float seconds, float hertz);
// A sawtooth that glides from one pitch to another: the raw stuff of voices and brass.
Wave Buzz(float seconds, float fromHertz, float toHertz);

}  // namespace synth
