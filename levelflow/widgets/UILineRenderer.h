#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class Sprite;
class UiImage;
class UiRect;

// Straight segments from each of a list of interface points to the next: the path on the houses map.
class UILineRenderer : public Component {
 public:
  // In place of any earlier line.
  void CreateLine();
  // Segments up to and including that one turn red, the rest black.
  void SetColorOfLine(int current);

  // Each setter builds the line again.
  const std::vector<Ref<UiRect>>& Points() const { return points; }
  void SetPoints(std::vector<Ref<UiRect>> value);
  Ref<Sprite> LineSprite() const { return lineSprite; }
  void SetLineSprite(Ref<Sprite> value);
  float Thickness() const { return thickness; }
  void SetThickness(float value);

  std::vector<Ref<UiRect>> points;
  Ref<Sprite> lineSprite;
  float thickness = 2;
  Ref<UiRect> rectTransform;
  std::vector<Ref<UiImage>> CreatedLines;

 private:
  void CreateSegment(Vec2 from, Vec2 to);
};
