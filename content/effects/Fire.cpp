// Blasts, flames, smoke and dust.
#include "content/effects/Effects.h"
#include "content/effects/Recipe.h"
#include "content/shapes/Palette.h"

namespace effects {

// The layers start almost together and are told apart by how long they live: the white core is
// gone by 0.4 s and the fire by 0.7 s, while the smoke lasts up to 1.7 s. Changing one life shifts
// that order from white heat through flame to soot.
void Explosion(SceneObject& object) {
  // The common centre of smoke, fire, core and both flares, raised so that the blast does not sit
  // half in the ground.
  const Vec3 heart{0, 0.7f, 0};
  // Lies flat, and is lifted by 0.1 to keep it clear of the ground's own surface.
  const Spray shockWave{.mark = Mark::Ring,
                        .facing = Facing::Ground,
                        .burst = 1,
                        .life{0.45f},
                        .offset{0, 0.1f, 0},
                        .size{1.5f},
                        .growth = 6,
                        .colors{kWhiteHeat},
                        .fadeFrom = 0.1f};
  // Scattered 2.6 sideways but only 0.1 in height, which makes a low, wide skirt of dust under the
  // fireball.
  const Spray groundDust{.mark = Mark::Puff,
                         .burst = 12,
                         .life{0.6f, 1.1f},
                         .offset{0, 0.35f, 0},
                         .scatter{2.6f, 0.1f, 2.6f},
                         .speed{0.4f},
                         .size{0.4f, 0.7f},
                         .growth = 2.2f,
                         .spin = 40,
                         .upright = true,
                         .colors{kDust.WithAlpha(0.8f)},
                         .fadeFrom = 0.2f};
  // The delay of 0.08 s lets the flash and the fire show first. A negative fall makes the puffs
  // rise once the drag has used up their first speed.
  const Spray smoke{.mark = Mark::Puff,
                    .burst = 12,
                    .delay = 0.08f,
                    .life{1, 1.7f},
                    .offset = heart,
                    .spread = 65,
                    .speed{2, 7},
                    .drag = 3.5f,
                    .fall = -4.5f,
                    .size{0.7f, 1.1f},
                    .growth = 2.1f,
                    .spin = 35,
                    .upright = true,
                    .colors{kSoot, kSoot.Shaded(1.35f), kSoot.Shaded(0.8f)},
                    .fadeFrom = 0.45f};
  // Cooling is much stronger in red than in green and blue, so the puffs redden as they age.
  const Spray fire{.mark = Mark::Puff,
                   .burst = 14,
                   .life{0.4f, 0.7f},
                   .offset = heart,
                   .spread = 95,
                   .speed{5, 12},
                   .drag = 7,
                   .fall = -8,
                   .size{0.7f, 1.1f},
                   .growth = 1.9f,
                   .spin = 90,
                   .upright = true,
                   .colors{kFlameOrange, kFlameYellow},
                   .cooling{0.9f, 0.45f, 0.3f},
                   .fadeFrom = 0.65f};
  // Shares the fire's drag and fall, so both rise as one body. Its lower speed, 2 to 5 against 5
  // to 12, keeps the white heat in the middle.
  const Spray core{.mark = Mark::Puff,
                   .burst = 6,
                   .life{0.25f, 0.4f},
                   .offset = heart,
                   .spread = 120,
                   .speed{2, 5},
                   .drag = 7,
                   .fall = -8,
                   .size{0.8f, 1.1f},
                   .growth = 1.6f,
                   .spin = 90,
                   .upright = true,
                   .colors{kWhiteHeat},
                   .cooling = kFlameYellow,
                   .additive = 0.25f};
  Spray wreckage = Debris(16, 10, 0.22f, {palette::kDarkTimber, palette::kRed, palette::kBlackIron}, 1.8f);
  // Replaces the life that Debris chose, so that pieces are still flying when the fire, at most
  // 0.7 s long, has gone.
  wreckage.life = {0.9f, 1.4f};
  PlayOnce(object,
           {shockWave, groundDust, smoke, Flare(Mark::Flash, kFlameYellow, 5, 0.12f, 0.3f, heart), fire, core,
            wreckage, Sparks(22, 20, 0.1f, kUp, 85), Flare(Mark::Glow, kFlameYellow, 7, 0.18f, 1, heart)});
}

// At 4 puffs a second that live 2.2 to 3 s, about 9 to 12 are in the air at a time. The direction
// leans a little towards +X, so the column looks blown by a light wind.
void Smoke(SceneObject& object) {
  PlayAlways(object, {{.mark = Mark::Puff,
                       .perSecond = 4,
                       .life{2.2f, 3},
                       .scatter = Vec3{0.1f},
                       .direction{0.2f, 1, 0},
                       .spread = 12,
                       .speed{0.9f, 1.3f},
                       .size{0.25f, 0.4f},
                       .growth = 3.2f,
                       .spin = 25,
                       .upright = true,
                       .colors{kGunSmoke.WithAlpha(0.7f), kGunSmoke.Shaded(0.85f).WithAlpha(0.7f)},
                       .fadeFrom = 0.3f}});
}

// Some 7 to 11 flames burn at a time, being 16 a second with lives of 0.45 to 0.7 s. The embers
// start higher, at 0.4 against 0.25, and live longer, so they are seen above the flames.
void Campfire(SceneObject& object) {
  const Spray flames{.mark = Mark::Flame,
                     .perSecond = 16,
                     .life{0.45f, 0.7f},
                     .offset{0, 0.25f, 0},
                     .scatter{0.16f, 0.03f, 0.16f},
                     .spread = 8,
                     .speed{0.5f, 0.9f},
                     .size{0.35f, 0.5f},
                     .growth = 0.2f,
                     .stretch = 1.3f,
                     .upright = true,
                     .colors{kFlameYellow, kFlameOrange},
                     .cooling{1, 0.6f, 0.4f},
                     .fadeFrom = 0.7f,
                     .additive = 0.15f};
  const Spray embers{.mark = Mark::Dot,
                     .perSecond = 5,
                     .life{0.8f, 1.4f},
                     .offset{0, 0.4f, 0},
                     .spread = 25,
                     .speed{0.7f, 1.3f},
                     .size{0.025f, 0.04f},
                     .colors{kFlameYellow},
                     .cooling = kEmber};
  PlayAlways(object, {flames, embers});
}

void BurningFuse(SceneObject& object) {
  // A burst of 0, because the sparks come as a steady stream at the rate set next.
  Spray sparks = Sparks(0, 1.4f, 0.012f);
  sparks.perSecond = 45;
  // At 30 a second with a life of 0.08 s, two or three flashes overlap, so the glow flickers
  // without going out. Attached, they stay at the burning end as it moves.
  const Spray flicker{.mark = Mark::Flash,
                      .perSecond = 30,
                      .life{0.08f},
                      .size{0.05f, 0.09f},
                      .colors{kWhiteHeat, kFlameYellow},
                      .additive = 0.2f,
                      .attached = true};
  PlayAlways(object, {sparks, flicker});
}

// The puffs start 0.4 behind the hooves and are thrown towards -Z, slightly upwards. They are not
// attached, so a horse that moves leaves them behind, and their own speed carries them off when it
// runs on the spot. With 18 a second living 0.6 to 1 s, about 11 to 18 exist at a time.
void HoofDust(SceneObject& object) {
  PlayAlways(object, {{.mark = Mark::Puff,
                       .perSecond = 18,
                       .life{0.6f, 1},
                       .offset{0, 0.12f, -0.4f},
                       .scatter{0.35f, 0.05f, 0.6f},
                       .direction{0, 0.18f, -1},
                       .spread = 14,
                       .speed{2.5f, 4.5f},
                       .drag = 1,
                       .size{0.22f, 0.38f},
                       .growth = 2.8f,
                       .spin = 60,
                       .upright = true,
                       .colors{kPaleDust.WithAlpha(0.65f), kDust.WithAlpha(0.65f)},
                       .fadeFrom = 0.25f}});
}

}  // namespace effects
