// Shots, and what they strike.
#include "content/effects/Effects.h"
#include "content/effects/Recipe.h"
#include "content/shapes/Palette.h"
#include "platform/render/Ribbons.h"

namespace effects {
namespace {

// Lengths and speeds are multiples of `size`, so one recipe serves a gun near or far. Only the
// smoke's and the sparks' lifetimes stand apart from `life`, which times the flash itself.
void AddMuzzleFlash(SceneObject& object, float size, float life) {
  // The smoke waits for half the flash: a `life` of 0.07 delays it by 0.035, so the flash is seen
  // before the puffs cover it.
  const Spray smoke{.mark = Mark::Puff,
                    .burst = 5,
                    .delay = life / 2,
                    .life{0.3f, 0.55f},
                    .direction = kForward,
                    .spread = 25,
                    .speed{size * 2, size * 9},
                    .drag = 7,
                    .fall = -size * 5,
                    .size{size * 0.15f, size * 0.28f},
                    .growth = 2.2f,
                    .spin = 80,
                    .upright = true,
                    .colors{kGunSmoke.WithAlpha(0.3f)},
                    .fadeFrom = 0.1f};
  const Spray tongues{.mark = Mark::Flame,
                      .facing = Facing::Motion,
                      .burst = 3,
                      .life{life},
                      .offset{0, 0, size * 0.55f},
                      .direction = kForward,
                      .spread = 14,
                      .speed{size * 2},
                      .size{size * 0.4f, size * 0.55f},
                      .stretch = 2.4f,
                      .colors{kFlameYellow, kFlameOrange},
                      .additive = 0.2f,
                      .attached = true};
  const Vec3 mouth{0, 0, size * 0.2f};
  // The three flashes share one centre and shrink as they whiten, 1.15, 0.85 and 0.5 of `size`, so
  // the middle reads hottest. For a `size` of 0.19 they swell to about 0.22, 0.16 and 0.1.
  PlayOnce(object, {smoke, Flare(Mark::Glow, kFlameOrange.WithAlpha(0.7f), size * 2.2f, life, 0.7f, mouth),
                    tongues, Flare(Mark::Flash, kFlameOrange, size * 1.15f, life, 0.1f, mouth),
                    Flare(Mark::Flash, kFlameYellow, size * 0.85f, life, 0.1f, mouth),
                    Flare(Mark::Flash, kWhiteHeat, size * 0.5f, life, 0.1f, mouth),
                    Sparks(5, size * 16, size * 0.035f, kForward, 30)});
}

// For a width of 0.04 the trail narrows to 0.012 at its end, while the head has a glow of 0.14 and
// a dot of 0.036.
void AddTracer(SceneObject& object, Color tail, float width, float duration) {
  auto& trail = object.Add<TrailRenderer>();
  trail.duration = duration;
  trail.startWidth = width;
  trail.endWidth = width * 0.3f;
  trail.startColor = Lerp(kWhiteHeat, tail, 0.35f);
  // The end keeps the tail's own colour and only loses its alpha, so the trail thins out without
  // changing hue.
  trail.endColor = tail.WithAlpha(0);
  // Seen end on, as it nearly always is, a trail has no width: the head keeps the bullet in sight.
  const auto head = [](Mark mark, Color color, float size) {
    // A life of 60 far outlasts the trail's 0.09 or 0.14, so the mark does not run out while the
    // bullet flies.
    return Spray{
        .mark = mark, .burst = 1, .life{60}, .size{size}, .colors{color}, .additive = 0.2f, .attached = true};
  };
  // PlayOnce would ask the emitter to deactivate when done; a tracer's end is left to whoever owns
  // the object.
  PlayAlways(object, {head(Mark::Glow, tail, width * 3.5f), head(Mark::Dot, kWhiteHeat, width * 0.9f)});
}

}  // namespace

void MuzzleFlash(SceneObject& object) { AddMuzzleFlash(object, 0.19f, 0.07f); }
// Nearly four times the size of the near flash, and over half as long again.
void DistantMuzzleFlash(SceneObject& object) { AddMuzzleFlash(object, 0.7f, 0.11f); }

void Tracer(SceneObject& object) { AddTracer(object, kFlameYellow, 0.04f, 0.09f); }
// A trail covers speed times duration: at a speed of 50 this one is 7 long, where the other
// tracer's is 4.5.
void EnemyTracer(SceneObject& object) { AddTracer(object, kEmber, 0.07f, 0.14f); }

void DustImpact(SceneObject& object) {
  PlayOnce(object,
           {Cloud(5, 3, 0.5f, {kDust.WithAlpha(0.85f)}, 88), Cloud(6, 6.5f, 0.42f, {kPaleDust, kDust}, 14),
            Debris(8, 4.5f, 0.09f, {palette::kTimber, palette::kDirt})});
}

// The stretch of 3 draws the shards out into splinters; DustImpact leaves its debris at the
// default of 1.
void WoodImpact(SceneObject& object) {
  PlayOnce(object, {Cloud(5, 2.5f, 0.38f, {kPaleDust.WithAlpha(0.8f)}, 180),
                    Debris(10, 4.5f, 0.07f, {palette::kPalePlank, palette::kPlank, kPaleDust}, 3),
                    Flare(Mark::Flash, kWhiteHeat, 0.35f, 0.06f, 0.2f)});
}

void Ricochet(SceneObject& object) {
  PlayOnce(object, {Cloud(3, 1.5f, 0.3f, {kGunSmoke.WithAlpha(0.6f)}, 180), Sparks(12, 8, 0.04f, kUp, 110),
                    Flare(Mark::Star, kWhiteHeat, 0.8f, 0.1f, 0.3f)});
}

void GlassBurst(SceneObject& object) {
  PlayOnce(object,
           {Debris(18, 4, 0.11f, {Color::Hex(0x3E9C62), Color::Hex(0x8FE0A8), Color::Hex(0xE4FFF0)}, 1.4f),
            Flare(Mark::Star, kWhite, 0.8f, 0.12f, 0.3f)});
}

// Cloud's usual life of 0.45 to 0.85 is cut to about half. The change must come before the list is
// made, since the list takes a copy of the spray.
void HitPuff(SceneObject& object) {
  Spray cloud = Cloud(7, 3.4f, 0.36f, {palette::kRed, Color::Hex(0xE5533C)}, 180);
  cloud.life = {0.22f, 0.42f};
  PlayOnce(object, {cloud, Debris(7, 3.5f, 0.07f, {palette::kRed, Color::Hex(0x8E1F1A)}),
                    Flare(Mark::Flash, kWhiteHeat, 0.5f, 0.08f, 0.1f)});
}

// Growth multiplies the starting size: the stars shrink from 0.22 to 0.36 down to about 0.07 to
// 0.11, while the single ring opens from 0.3 to 1.5.
void HeadShotBurst(SceneObject& object) {
  const Spray stars{.mark = Mark::Star,
                    .burst = 8,
                    .life{0.35f, 0.6f},
                    .spread = 120,
                    .speed{2.5f, 4.5f},
                    .drag = 5,
                    .fall = 2,
                    .size{0.22f, 0.36f},
                    .growth = 0.3f,
                    .spin = 300,
                    .colors{kFlameYellow, kWhiteHeat},
                    .fadeFrom = 0.8f};
  const Spray ring{.mark = Mark::Ring,
                   .burst = 1,
                   .life{0.3f},
                   .size{0.3f},
                   .growth = 5,
                   .colors{kWhiteHeat},
                   .fadeFrom = 0.2f};
  PlayOnce(object, {ring, Flare(Mark::Flash, palette::kRed, 0.95f, 0.16f, 0),
                    Flare(Mark::Flash, kFlameYellow, 0.65f, 0.14f, 0), stars});
}

// The mark lies 0.02 above the surface, as two faces at the same depth would flicker. With a life
// of 4 and a fade from 0.75, it starts to thin at 3.
void BulletHole(SceneObject& object) {
  PlayOnce(object, {{.mark = Mark::Hole,
                     .facing = Facing::Ground,
                     .burst = 1,
                     .life{4},
                     .offset{0, 0.02f, 0},
                     .size{0.2f, 0.28f},
                     .colors{palette::kGloom.WithAlpha(0.75f)},
                     .fadeFrom = 0.75f,
                     .attached = true}});
}

}  // namespace effects
