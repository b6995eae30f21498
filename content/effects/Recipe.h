// What the effects' recipes share.
#pragma once

#include "platform/render/ParticleEmitter.h"
#include "platform/scene/SceneObject.h"

namespace effects {

using Facing = Spray::Facing;

// From here to kEmber the fire colours run from hottest to coolest. Sparks start in the first two
// and cool to the third.
inline constexpr Color kWhiteHeat = Color::Hex(0xFFFBE0);
inline constexpr Color kFlameYellow = Color::Hex(0xFFD23F);
inline constexpr Color kFlameOrange = Color::Hex(0xFF8A1E);
inline constexpr Color kEmber = Color::Hex(0xD9431A);
inline constexpr Color kPaleDust = Color::Hex(0xFBEBCB);
inline constexpr Color kDust = Color::Hex(0xEFD2A0);
inline constexpr Color kGunSmoke = Color::Hex(0xF4F0EA);
inline constexpr Color kSoot = Color::Hex(0x5A4C4A);

// Each call adds another emitter, so an effect passes all its sprays in one list; they then finish
// as one.
inline void PlayOnce(SceneObject& object, std::vector<Spray> sprays, float duration = 0) {
  auto& emitter = object.Add<ParticleEmitter>(std::move(sprays));
  emitter.duration = duration;
  emitter.deactivatesWhenDone = true;
}

inline void PlayAlways(SceneObject& object, std::vector<Spray> sprays) {
  object.Add<ParticleEmitter>(std::move(sprays));
}

// A single mark that swells and is gone.
inline Spray Flare(Mark mark, Color color, float size, float life, float additive, Vec3 offset = {}) {
  // `size` is what the mark reaches, not where it starts: for a size of 1 it begins at 0.7, and
  // the growth of 1 / 0.7 brings it to 1.
  return {.mark = mark,
          .burst = 1,
          .life{life},
          .offset = offset,
          .size{size * 0.7f},
          .growth = 1 / 0.7f,
          .colors{color},
          .additive = additive,
          .attached = true};
}

inline Spray Sparks(int count, float speed, float size, Vec3 direction = kUp, float spread = 180) {
  // `speed` is the upper limit: 8 gives sparks from 3.2 to 8. The fall follows it, so quicker
  // sparks are also pulled down harder.
  return {.mark = Mark::Dot,
          .facing = Facing::Motion,
          .burst = count,
          .life{0.18f, 0.45f},
          .direction = direction,
          .spread = spread,
          .speed{speed * 0.4f, speed},
          .drag = 3,
          .fall = speed,
          .size{size * 0.6f, size},
          .growth = 0.3f,
          .stretch = 5,
          .colors{kWhiteHeat, kFlameYellow},
          .cooling = kFlameOrange,
          .fadeFrom = 0.7f,
          .additive = 0.2f};
}

inline Spray Debris(int count, float speed, float size, std::vector<Color> colors, float stretch = 1) {
  // Unlike in Sparks, the fall is fixed at 11, so a higher `speed` really throws the pieces
  // further. A speed of 4 gives 2 to 4.
  return {.mark = Mark::Shard,
          .facing = Facing::Tumbling,
          .burst = count,
          .life{0.45f, 0.8f},
          .spread = 65,
          .speed{speed * 0.5f, speed},
          .fall = 11,
          .size{size * 0.5f, size},
          .stretch = stretch,
          .spin = 900,
          .colors = std::move(colors),
          .fadeFrom = 0.8f};
}

// Puffs thrown out that hang in the air and thin away.
inline Spray Cloud(int count, float speed, float size, std::vector<Color> colors, float spread = 70) {
  // `size` is about the largest puff when fully grown: for 1, puffs start at 0.25 to 0.45 and the
  // growth of 2.2 takes them to 0.55 to 0.99.
  return {.mark = Mark::Puff,
          .burst = count,
          .life{0.45f, 0.85f},
          .spread = spread,
          .speed{speed * 0.3f, speed},
          .drag = 6,
          .fall = -0.6f,
          .size{size * 0.25f, size * 0.45f},
          .growth = 2.2f,
          .spin = 50,
          .upright = true,
          .colors = std::move(colors),
          .fadeFrom = 0.3f};
}

}  // namespace effects
