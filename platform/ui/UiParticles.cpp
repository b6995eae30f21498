/*
 * Works out each particle afresh for the current time from a seed, so nothing but the start time
 * is stored between frames. `DrawIn` gives each slot its age and seed; `DrawParticle` repeats the
 * same draws in the same order, so a particle keeps its path. Changing the style in mid-flight can
 * make living particles jump.
 */
#include "platform/ui/UiParticles.h"

#include "platform/math/Numbers.h"
#include "platform/math/RandomSource.h"
#include "platform/scene/Time.h"
#include "platform/ui/draw/Brush.h"

namespace {

// Shares of a particle's life.
constexpr float kGrowing = 0.1f;
constexpr float kFading = 0.35f;
constexpr Vec2 kStripShape{1, 0.5f};

}  // namespace

void UiParticles::Play() { _playedAt = Time::Now(); }

bool UiParticles::IsPlaying() const {
  return _playedAt && (style.loops || Time::Now() - *_playedAt < style.seconds.y);
}

void UiParticles::OnEnable() {
  if (playsWhenEnabled) Play();
}

void UiParticles::DrawIn(const Area& /*area*/, const Brush& brush) const {
  if (!IsPlaying() || style.colors.empty()) return;
  const float longestLife = style.seconds.y;
  const uint64_t run = ToInt(*_playedAt * 1000);
  for (int slot = 0; slot < style.count; ++slot) {
    // In a stream the slots take turns, and each gives birth again once its particle must have died.
    const float sinceFirstBirth =
        Time::Now() - *_playedAt - (style.loops ? longestLife * slot / style.count : 0);
    if (sinceFirstBirth < 0) continue;
    const uint64_t generation = FloorToInt(sinceFirstBirth / longestLife);
    // The seed differs for each slot and generation: with 20 slots, slot 19 of one generation is
    // directly followed by slot 0 of the next.
    DrawParticle((run + generation) * style.count + slot, Repeat(sinceFirstBirth, longestLife), brush);
  }
}

void UiParticles::DrawParticle(uint64_t seed, float age, const Brush& brush) const {
  RandomSource random(seed);
  const auto draw = [&random](Vec2 range) { return random.Range(range.x, range.y); };
  const float lived = age / draw(style.seconds);
  if (lived >= 1) return;

  const float heading = Radians(draw(style.heading));
  // The integral of a speed that decays exponentially: at drag 2, a speed of 600 carries less than
  // 300 units. Zero drag would divide by zero, so it takes plain speed times age.
  const float flown =
      draw(style.speed) * (style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age);
  const Vec2 birthplace = Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})} * style.birthArea;
  const Vec2 position = birthplace + Vec2{std::cos(heading), std::sin(heading)} * flown -
                        Vec2{0, style.gravity * age * age / 2};
  const float firstAngle = draw({0, 360});
  const float angle = firstAngle + draw(style.spin) * age;
  const float size = draw(style.size) * Clamp01(lived / kGrowing) * Lerp(1.f, style.endScale, lived);

  Color tint = style.colors[random.Range(0, CountOf(style.colors))] * color;
  tint.a *= Clamp01((1 - lived) / kFading);
  const Area area = Area::Around({}, size * (style.sprite ? Vec2{1} : kStripShape));
  brush.Moved(position, angle).DrawSprite(area, style.sprite.Get(), tint);
}
