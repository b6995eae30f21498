// Flat strips that always turn their face to the camera: lines through given points, and trails behind
// moving objects. A material's texture runs across a strip with u and once along it with v.
#pragma once

#include <vector>

#include "platform/render/Mark.h"
#include "platform/render/Renderer.h"

class Ribbon : public Renderer {
 public:
  float startWidth = 0.1f;  // metres; a trail starts at its object
  float endWidth = 0.1f;
  Color startColor = kWhite;
  Color endColor = kWhite;
  Mark mark = Mark::Band;  // drawn when the material has no texture

 protected:
  Bounds BoundsAround(const std::vector<Vec3>& points) const;
  void DrawThrough(const std::vector<Vec3>& points, PaintList& list, const Pass& pass) const;
};

class LineRenderer : public Ribbon {
 public:
  std::vector<Vec3> points{Vec3{0}, Vec3{0}};  // in the world

  // Throws for an index that the line does not have.
  void SetPoint(int index, Vec3 point) { points.at(index) = point; }

  Bounds WorldBounds() override;
  void Draw(PaintList& list, const Pass& pass, const Bounds& bounds) override;
};

// It starts afresh whenever it is enabled.
class TrailRenderer : public Ribbon {
 public:
  float duration = 0.2f;  // seconds of game time that a point lasts

  void Clear();

  Bounds WorldBounds() override;
  void Draw(PaintList& list, const Pass& pass, const Bounds& bounds) override;

  void OnEnable() override;
  void OnLateFrame() override;

 private:
  std::vector<Vec3> _points;  // the newest first
  std::vector<float> _ages;
};
