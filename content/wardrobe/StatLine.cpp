/*
 * Builds two small pieces of interface: a line that sets a stat beside its next value, and a burst
 * of sparkles.
 */
#include "content/wardrobe/StatLine.h"

#include "content/ui/Kit.h"
#include "platform/ui/UiParticles.h"

std::pair<Ref<UiText>, Ref<UiText>> AddStatLine(SceneObject& parent, Vec2 position) {
  SceneObject& line = kit::Group(parent, "Stat", position, {400, 70});
  // The two texts span -200 to -44 and 44 to 200, which leaves 88 units between them for the arrow
  // of 54.
  UiText& current = kit::Value(line, "Current", {-122, 0}, {156, 70}, kit::Dark(54));
  kit::Icon(line, "arrow-right", {}, 54);
  return {current,
          kit::Value(line, "Next", {122, 0}, {156, 70}, kit::Dark(54).In(theme::kGreen.Shaded(0.7f)))};
}

UiParticles& AddSparkles(SceneObject& parent, Vec2 position, int count) {
  SceneObject& burst = kit::Group(parent, "Sparkles", position);
  // Hidden before the particles are added, so that the burst does not play on being built.
  burst.SetActive(false);
  return burst.Add<UiParticles>(UiParticleStyle{.sprite = Sprite::Named("sparkle"),
                                                .colors = {theme::kGold, theme::kCream},
                                                .count = count,
                                                .size = {50, 110},
                                                .speed = {300, 800}});
}
