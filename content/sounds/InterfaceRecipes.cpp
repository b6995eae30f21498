/*
 * Builds interface and reward sounds by layering: With lays a further wave over the first at a
 * start time in seconds and with a gain of its own. Clink supplies the metal and Sparkle the
 * shimmer for several of them. Gains here matter only against each other, because the layers
 * simply add up.
 */
#include <utility>

#include "content/sounds/Instruments.h"
#include "content/sounds/Recipes.h"

namespace synth {
namespace {

// A small disc of metal; its overtones are not in tune with it.
Wave Clink(float hertz) {
  return Sine(0.3f, hertz)
      .Decay(0.06f)
      .With(Sine(0.3f, hertz * 1.59f).Decay(0.045f), 0, 0.6f)
      .With(Sine(0.2f, hertz * 2.31f).Decay(0.02f), 0, 0.4f);
}

Wave Sparkle(float seconds) {
  return Noise(seconds, 5).Band(4000, 9000, 5).Tremolo(21, 0.7f).FadeIn(seconds / 4).FadeOut(seconds / 2);
}

}  // namespace

Wave ButtonTap() { return Knock(640).With(Knock(900, 2), 0.035f, 0.45f); }

Wave WheelTick() { return Click(2100).With(Knock(1000), 0, 0.6f); }

Wave WindowSwish() { return Noise(0.28f, 9).Band(500, 2600, 1.5f).FadeIn(0.13f).FadeOut(0.14f); }

Wave Coin() { return Clink(2500).With(Clink(3340), 0.055f, 0.9f); }

Wave CoinShower() {
  Wave wave;
  float time = 0;
  for (float hertz : {2500.0f, 3100.0f, 2750.0f, 3400.0f, 2350.0f, 3000.0f, 3600.0f, 2650.0f, 3250.0f}) {
    // The gap after a coin grows with its pitch, and later coins are softer: 2500 Hz puts the
    // second at 0.052 seconds with gain 0.948, and the ninth comes at 0.486 with gain 0.514.
    wave.Mix(Clink(hertz), time, 1 - time);
    time += hertz / 48000;
  }
  return wave;
}

Wave Star() { return Play(Chime, 0.06f, "D6 A6 D7:3").With(Sparkle(0.5f), 0.05f, 0.4f); }

Wave KeyJingle() {
  return Clink(3900).With(Clink(4700), 0.05f, 0.7f).With(Play(Chime, 0.09f, "E6 G#6 B6:2"), 0.1f);
}

Wave Purchase() {
  return Knock(300)
      .With(Click(1700), 0.05f, 0.7f)
      .With(Chime(Pitch("C7"), 0.4f), 0.13f)
      .With(CoinShower(), 0.16f, 0.35f);
}

Wave Upgrade() { return Clink(1150).With(Knock(420)).With(Play(Chime, 0.07f, "C5 G5 C6 E6:2"), 0.06f, 0.7f); }

Wave Unlock() {
  return GunCock().With(Play(Chime, 0.1f, "G5 C6 E6 G6:3"), 0.2f, 0.6f).With(Sparkle(0.8f), 0.35f, 0.3f);
}

Wave Refusal() {
  return Play(TwangGuitar, 0.12f, "Bb2 E2:1.6").With(Knock(190), 0, 0.5f).With(Knock(150), 0.12f, 0.5f);
}

Wave HammerBlows() {
  const Wave blow = Knock(340).With(Clink(1900), 0, 0.25f).With(Thump(110, 0.1f), 0, 0.6f);
  // With consumes the wave it is called on, so the chain starts from a copy and `blow` stays whole
  // for the later strikes.
  return Wave(blow).With(blow, 0.17f, 0.85f).With(blow, 0.34f);
}

Wave ChestOpening() {
  const Wave creak = Buzz(0.3f, 45, 95).Band(700, 1300, 9).FadeIn(0.05f).FadeOut(0.08f).Normalized(0.5f);
  return Click(1300)
      .With(creak, 0.05f)
      .With(Knock(220), 0.34f)
      .With(Play(Chime, 0.06f, "C6 E6 G6 C7:3"), 0.36f, 0.5f)
      .With(Sparkle(0.6f), 0.4f, 0.3f);
}

}  // namespace synth
