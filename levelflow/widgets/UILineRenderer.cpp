/*
 * Draws a path through interface points as a row of stretched, rotated images. Each setter goes
 * through CreateLine, which discards the old segments and builds new ones, so colours set by
 * SetColorOfLine have to be applied again afterwards.
 */
#include "levelflow/widgets/UILineRenderer.h"

#include <utility>

#include "platform/math/Numbers.h"
#include "platform/ui/UiImage.h"

void UILineRenderer::CreateLine() {
  rectTransform = Object().Get<UiRect>();
  for (const Ref<UiImage>& segment : std::exchange(CreatedLines, {})) {
    if (segment) Destroy(segment->Object());
  }
  // Starting at 1 pairs each point with the one before it: 4 points give 3 segments, and none or
  // one gives no line.
  for (size_t i = 1; i < points.size(); ++i) {
    CreateSegment(points[i - 1]->AnchoredPosition(), points[i]->AnchoredPosition());
  }
}

void UILineRenderer::CreateSegment(Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  UiRect& rect = AddRect(Object(), "LineSegment", {}, {glm::length(way), thickness});
  // The pivot at the middle of the left edge lets the image start at `from` and turn about it.
  // From (0, 0) to (30, 40) it is 50 long and turned by about 53 degrees.
  rect.SetPivot({0, 0.5f}).SetAnchoredPosition(from);
  rect.Object().SetLocalEuler({0, 0, Degrees(std::atan2(way.y, way.x))});
  auto& image = rect.Object().Add<UiImage>(lineSprite);
  image.sliced = true;
  CreatedLines.push_back(image);
}

void UILineRenderer::SetColorOfLine(int current) {
  constexpr Color kTravelled{1, 0, 0, 1};
  // Passing 1 reddens segments 0 and 1, and -1 leaves the whole path black.
  for (int i = 0; i < CountOf(CreatedLines); ++i) CreatedLines[i]->color = i <= current ? kTravelled : kBlack;
}

void UILineRenderer::SetPoints(std::vector<Ref<UiRect>> value) {
  points = std::move(value);
  CreateLine();
}

void UILineRenderer::SetLineSprite(Ref<Sprite> value) {
  lineSprite = value;
  CreateLine();
}

void UILineRenderer::SetThickness(float value) {
  thickness = value;
  CreateLine();
}
