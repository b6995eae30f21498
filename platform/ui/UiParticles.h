// Small sprites that fly out of an element: sparks, dust, confetti. Where each one is follows from the time
// since `Play`, so they cost nothing undrawn and leave the game's random source alone. They move with their
// object.
#pragma once

#include <optional>
#include <vector>

#include "platform/ui/Sprite.h"
#include "platform/ui/UiGraphic.h"

// Each pair is the least and the most that a particle draws.
struct UiParticleStyle {
  Ref<Sprite> sprite;  // none gives paper strips
  std::vector<Color> colors{kWhite};
  int count = 20;
  bool loops = false;  // a steady stream of `count` living particles, in place of one burst
  Vec2 seconds{0.6f, 1};
  Vec2 size{30, 60};
  Vec2 speed{200, 600};
  Vec2 heading{0, 360};  // degrees anticlockwise from the right
  Vec2 spin{-180, 180};  // degrees a second
  Vec2 birthArea{0};     // the size of the area around the object in which they start
  float gravity = 0;     // units a second squared, downwards
  float drag = 2;        // the rate at which they lose their first speed
  float endScale = 0.4f;
};

class UiParticles : public UiGraphic {
 public:
  explicit UiParticles(UiParticleStyle particleStyle = {}) : style(std::move(particleStyle)) {}

  UiParticleStyle style;
  bool playsWhenEnabled = true;

  // From the beginning.
  void Play();
  void Stop() { _playedAt.reset(); }
  bool IsPlaying() const;

  void DrawIn(const Area& area, const Brush& brush) const override;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void DrawParticle(uint64_t seed, float age, const Brush& brush) const;

  std::optional<float> _playedAt;
};
