// Healing, prizes and celebration.
#include "content/effects/Effects.h"
#include "content/effects/Recipe.h"
#include "content/shapes/Palette.h"

namespace effects {
namespace {

constexpr Color kHealing = Color::Hex(0x5FE06A);
constexpr Color kPaleHealing = Color::Hex(0xD2FFC4);

// Sets neither burst nor perSecond, so the caller has to choose: Sparkle sets a rate and Poof a
// burst. Sizes run from 55% of the given one up to all of it, so 0.6 gives marks of 0.33 to 0.6.
Spray Twinkles(Vec3 scatter, float size, std::vector<Color> colors) {
  return {.mark = Mark::Star,
          .life{0.5f, 0.9f},
          .scatter = scatter,
          .speed{0.15f, 0.4f},
          .size{size * 0.55f, size},
          .growth = 0.1f,
          .spin = 60,
          .upright = true,
          .colors = std::move(colors),
          .fadeFrom = 0.8f,
          .additive = 0.2f};
}

}  // namespace

void Heal(SceneObject& object) {
  // Rings and crosses come at a rate, so the effect needs an end. One second gives about 3 rings,
  // and 3 + 13 = 16 crosses. Poof and Confetti consist of bursts and pass no duration.
  constexpr float kSeconds = 1;
  const Spray rings{.mark = Mark::Ring,
                    .facing = Facing::Ground,
                    .perSecond = 3,
                    .life{0.9f},
                    .offset{0, 0.08f, 0},
                    .speed{1.7f},
                    .size{1.4f},
                    .growth = 0.6f,
                    .colors{kHealing},
                    .additive = 0.2f,
                    .attached = true};
  // The burst of 3 makes crosses appear at once, before the rate has produced many. Green is
  // listed twice against one pale entry, so that it prevails.
  const Spray crosses{.mark = Mark::Cross,
                      .burst = 3,
                      .perSecond = 13,
                      .life{0.6f, 0.9f},
                      .offset{0, 0.9f, 0},
                      .scatter{0.65f, 0.6f, 0.65f},
                      .speed{0.8f, 1.4f},
                      .size{0.13f, 0.24f},
                      .growth = 0.5f,
                      .upright = true,
                      .colors{kHealing, kHealing, kPaleHealing},
                      .fadeFrom = 0.7f,
                      .attached = true};
  PlayOnce(object, {Flare(Mark::Glow, kHealing.WithAlpha(0.6f), 3, 0.6f, 0.5f, kUp), rings, crosses},
           kSeconds);
}

// Attached, so that the twinkles keep to an object that moves or turns, such as the key's model.
void Sparkle(SceneObject& object) {
  Spray twinkles = Twinkles(Vec3{0.45f}, 0.3f, {kWhiteHeat, kFlameYellow});
  twinkles.perSecond = 8;
  twinkles.attached = true;
  PlayAlways(object, {twinkles});
}

// The twinkles start 0.1 s after the cloud and scatter over 1.3 against its 0.4, so they show
// around the dust and not inside it.
void Poof(SceneObject& object) {
  Spray cloud = Cloud(16, 8, 1.3f, {kGunSmoke, kPaleDust}, 100);
  cloud.scatter = Vec3{0.4f};
  Spray twinkles = Twinkles(Vec3{1.3f}, 0.6f, {kWhiteHeat, kFlameYellow});
  twinkles.burst = 12;
  twinkles.delay = 0.1f;
  twinkles.offset = kUp * 0.7f;
  PlayOnce(object, {cloud, twinkles});
}

// The pieces start fast, are soon slowed by the drag and then sink. fadeFrom is a share of the
// life: a piece that lives 2 s begins to fade at 1.7 s.
void Confetti(SceneObject& object) {
  PlayOnce(object, {{.mark = Mark::Solid,
                     .facing = Facing::Tumbling,
                     .burst = 90,
                     .life{1.8f, 2.8f},
                     .spread = 38,
                     .speed{4, 12},
                     .drag = 2.6f,
                     .fall = 3.6f,
                     .size{0.07f, 0.11f},
                     .stretch = 1.7f,
                     .spin = 700,
                     .colors{palette::kGold, palette::kRed, kWhite, Color::Hex(0x2FA8E0), kHealing},
                     .fadeFrom = 0.85f}});
}

}  // namespace effects
