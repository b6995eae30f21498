/*
 * Composes the battle sounds from noise, glides and the small instruments, with each recipe
 * returning a finished Wave. A chain applies in the order written: a filter, fade or Drive shapes
 * what has been mixed so far, and a layer added by With afterwards stays untouched by it. The
 * numbers after a layer are its start in seconds and its level. Gunshot, Ricochet, Groan and
 * Heartbeat hold what several recipes share, and some recipes reuse whole others, as PlayerHurt
 * does BodyHit.
 */
#include <cstdint>
#include <utility>

#include "content/sounds/Instruments.h"
#include "content/sounds/Recipes.h"

namespace synth {
namespace {

struct Gun {
  float crackHertz;
  float bodyHertz;
  // Also sets the length of the thump (3 times this) and the decay of the street's noise (4
  // times): 0.045 gives 0.135 s and 0.18 s.
  float bodySeconds;
  float echoSeconds;
};

// The crack of the muzzle, the punch of the charge, and the street giving both back.
Wave Gunshot(const Gun& gun) {
  // Drive comes after the crack, charge and thump, so they are distorted as one. The street's
  // noise joins later and stays undistorted, while Echo repeats the lot.
  return Noise(0.08f, 11)
      .HighPass(gun.crackHertz)
      .Decay(0.011f)
      .With(Noise(0.6f, 12).LowPass(gun.crackHertz).Decay(gun.bodySeconds), 0, 2.2f)
      .With(Thump(gun.bodyHertz, 3 * gun.bodySeconds), 0, 1.1f)
      .Drive(3.5f)
      .With(Noise(1.2f, 13).Band(900, 250, 0.8f).FadeIn(0.03f).Decay(4 * gun.bodySeconds), 0.02f, 0.5f)
      .Echo(gun.echoSeconds, 0.22f);
}

// Uses `seed` and `seed + 1`, so callers should pick seeds at least two apart, like 51 and 53.
Wave Ricochet(float fromHertz, float toHertz, std::uint32_t seed) {
  return Glide(0.5f, fromHertz, toHertz)
      .Tremolo(47, 0.55f)
      .With(Noise(0.5f, seed).Band(fromHertz, toHertz, 14), 0, 0.8f)
      .FadeIn(0.02f)
      .Decay(0.15f)
      .Gain(0.5f)
      .With(Noise(0.15f, seed + 1).LowPass(1800).Decay(0.025f), 0, 1.8f);
}

// A voice pushed through the two resonances of an open "uh".
Wave Groan(float hertz, float seconds) {
  // Made afresh for each resonance, since the two bands filter the same source side by side; one
  // after the other, each would remove what the other lets through.
  const auto throat = [=] { return Buzz(seconds, hertz, hertz * 0.6f).With(Noise(seconds, 21), 0, 0.25f); };
  return throat()
      .Band(680, 520, 5)
      .With(throat().Band(1150, 950, 6), 0, 0.6f)
      .Tremolo(31, 0.3f)
      .FadeIn(0.02f)
      .FadeOut(seconds * 0.7f);
}

// The second, weaker beat follows after 0.2 s, and the pair lasts 0.44 s. Recipes that add it late
// need that much room in their clip.
Wave Heartbeat() { return Thump(62, 0.2f).With(Thump(52, 0.24f), 0.2f, 0.75f).Drive(2); }

}  // namespace

Wave PistolShot() {
  return Gunshot({.crackHertz = 2100, .bodyHertz = 130, .bodySeconds = 0.045f, .echoSeconds = 0.17f});
}

Wave RifleShot() {
  // Added after the shot is complete, so the cocking has no echo from the street.
  return Gunshot({.crackHertz = 3000, .bodyHertz = 95, .bodySeconds = 0.075f, .echoSeconds = 0.27f})
      .With(GunCock(), 0.5f, 0.2f);
}

Wave ShotgunShot() {
  return Gunshot({.crackHertz = 1300, .bodyHertz = 72, .bodySeconds = 0.1f, .echoSeconds = 0.22f});
}

Wave DistantShot() {
  // Filtering last dulls the echoes along with the shot.
  return Gunshot({.crackHertz = 1500, .bodyHertz = 170, .bodySeconds = 0.03f, .echoSeconds = 0.21f})
      .LowPass(2600);
}

Wave GunCock() {
  return Click(1900, 31)
      .Gain(0.6f)
      .With(Click(2700, 32), 0.06f, 0.45f)
      .With(Click(1400, 33), 0.15f)
      .With(Knock(320), 0.15f, 0.5f);
}

Wave Reload() {
  Wave wave = Click(1500, 41).With(Knock(380), 0, 0.4f);
  for (std::uint32_t shell = 0; shell < 3; ++shell) {
    // The shells go in at 0.14, 0.24 and 0.34 s.
    wave.Mix(Click(3300, 42 + shell), 0.14f + 0.1f * static_cast<float>(shell), 0.55f);
  }
  // The cylinder spins and slows.
  float time = 0.45f;
  // Each gap is 14% longer than the last, which gives nine clicks from 0.45 to about 0.69 s. The
  // limit keeps them clear of the cylinder closing at 0.78 s.
  for (float gap = 0.018f; time < 0.72f; gap *= 1.14f) {
    wave.Mix(Click(4200, 47), time, 0.3f);
    time += gap;
  }
  return std::move(wave).With(Click(1300, 48), 0.78f).With(Knock(300), 0.78f, 0.6f);
}

Wave RicochetHigh() { return Ricochet(4200, 1500, 51); }

Wave RicochetLow() { return Ricochet(2900, 800, 53); }

Wave BodyHit() {
  return Thump(150, 0.14f).With(Noise(0.12f, 61).Band(1500, 500, 1.2f).Decay(0.025f), 0, 2).Drive(2.5f);
}

Wave HeadShot() {
  return Click(2600, 62)
      .With(Chime(Pitch("E6"), 0.1f), 0.01f, 0.7f)
      .With(Chime(Pitch("B6"), 0.2f), 0.07f, 0.6f);
}

Wave GroanHigh() { return Groan(175, 0.36f); }

Wave GroanLow() { return Groan(125, 0.44f); }

Wave PlayerHurt() {
  // The groan is brought to a fixed peak first, so its level against the blow does not hang on how
  // loud Groan turns out.
  return BodyHit().With(Groan(150, 0.22f).Normalized(0.5f), 0.03f).With(Heartbeat(), 0.25f, 0.6f);
}

Wave KillConfirm() { return Thump(85, 0.22f).Drive(2).With(TwangGuitar(Pitch("E3"), 0.35f), 0.02f, 0.5f); }

Wave GlassBreak() {
  Wave wave = Noise(0.3f, 71).HighPass(3200).Decay(0.045f).With(Knock(900), 0, 0.5f);
  float time = 0;
  float level = 0.45f;
  for (float shard : {4300.0f, 6100.0f, 3500.0f, 7400.0f, 5200.0f, 6700.0f, 3900.0f, 8100.0f, 5600.0f}) {
    wave.Mix(Sine(0.2f, shard).With(Sine(0.2f, shard * 1.47f), 0, 0.5f).Decay(0.03f), time, level);
    // Higher shards leave a longer gap: 4300 Hz gives 0.033 s and 8100 Hz gives 0.062 s. The ninth
    // and last falls at about 0.35 s, at a quarter of the first one's level.
    time += shard / 130000;
    level *= 0.84f;
  }
  return wave;
}

Wave Blast() {
  // The falling debris, from 0.25 s on, is mixed in after Drive so that its fast tremolo stays
  // distinct.
  return Noise(2, 81)
      .Band(900, 60, 0.7f)
      .Decay(0.4f)
      .Gain(3.5f)
      .With(Thump(55, 1.0f), 0, 1.2f)
      .With(Noise(0.2f, 82).Decay(0.03f))
      .Drive(3)
      .With(Noise(1.2f, 83).Band(2400, 900, 2).Tremolo(17, 0.9f).Decay(0.35f), 0.25f, 0.2f)
      .Echo(0.33f, 0.2f);
}

Wave FuseThrow() {
  // The whoosh is over after 0.35 s; the fuse's hiss carries on to a full second.
  return Noise(0.35f, 91)
      .Band(400, 1700, 2)
      .FadeIn(0.15f)
      .FadeOut(0.2f)
      .With(Noise(1, 92).HighPass(4500).Tremolo(29, 0.6f).FadeOut(0.4f), 0, 0.16f);
}

Wave Footstep() { return Noise(0.14f, 95).Band(1100, 500, 1).Decay(0.03f).With(Thump(90, 0.08f), 0, 0.4f); }

Wave Gallop() {
  Wave wave;
  // Two strides of 0.45 s fill the 0.9 s clip. The last hoof of each stride is 0.26 s ahead of the
  // next stride, also across the loop's seam.
  for (float stride : {0.0f, 0.45f}) {
    wave.Mix(Knock(430, 101), stride, 0.7f);
    wave.Mix(Knock(360, 102), stride + 0.09f, 0.8f);
    wave.Mix(Knock(290, 103).With(Thump(80, 0.1f), 0, 0.7f), stride + 0.19f);
  }
  return wave;
}

Wave Neigh() {
  // The second buzz starts at the pitch and moment where the first stops, so the cry rises and
  // falls without a break.
  const Wave cry = Buzz(0.12f, 620, 1050).With(Buzz(0.75f, 1050, 380).Tremolo(12, 0.85f), 0.12f);
  return Wave(cry)
      .Band(1700, 900, 2)
      .FadeIn(0.04f)
      .FadeOut(0.4f)
      .Normalized(0.7f)
      .With(Thump(60, 0.35f), 0.55f);
}

Wave TrainWheels() {
  Wave wave;
  for (std::uint32_t puff = 0; puff < 4; ++puff) {
    // Four puffs a quarter of a second apart fill the one-second loop, with the first one
    // stressed.
    wave.Mix(Noise(0.4f, 111 + puff).Band(900, 450, 0.9f).FadeIn(0.02f).Decay(0.09f),
             0.25f * static_cast<float>(puff), puff == 0 ? 1.4f : 0.9f);
  }
  return std::move(wave).With(Knock(210), 0.5f, 0.5f).With(Knock(180), 0.62f, 0.5f);
}

Wave Heal() {
  // The notes start at 0, 0.08, 0.16 and 0.24 s, and the last is held for three beats.
  return Play(Chime, 0.08f, "G5 B5 D6 G6:3")
      .With(Noise(0.6f, 121).Band(1500, 6000, 3).FadeIn(0.2f).FadeOut(0.3f), 0, 0.3f);
}

Wave DeadEyeMark() {
  return Click(2200, 131).With(Thump(110, 0.16f), 0, 0.8f).With(Chime(Pitch("A5"), 0.05f), 0, 0.3f);
}

Wave SlowMotion() {
  // The heartbeat comes in at 0.8 s, after the fades are applied, so it keeps its strength while
  // the glide dies away.
  return Glide(1.1f, 420, 45)
      .FadeIn(0.03f)
      .FadeOut(0.6f)
      .Gain(0.5f)
      .With(Noise(1.1f, 141).Band(3500, 150, 2).FadeIn(0.05f).FadeOut(0.6f))
      .With(Heartbeat(), 0.8f);
}

Wave BulletFlight() {
  return Noise(1.4f, 151)
      .Band(180, 2200, 3)
      .Tremolo(14, 0.5f)
      .FadeIn(1)
      .FadeOut(0.1f)
      .Normalized(0.6f)
      .With(Heartbeat(), 0.25f);
}

Wave ClockTick() {
  // Tick at 0 and a lower tock at 0.5 s, so a one-second loop keeps an even beat.
  return Knock(1150).With(Click(2400), 0, 0.4f).With(Knock(820), 0.5f, 0.5f).With(Heartbeat(), 0, 0.7f);
}

Wave DuelBell() { return Bell(Pitch("E4"), 1); }

}  // namespace synth
