// Renderers of meshes: rigid ones, figures that follow a skeleton, and the outline that either can wear.
#pragma once

#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

struct MeshDraw;

class MeshRenderer : public Renderer {
 public:
  explicit MeshRenderer(MeshPtr mesh = nullptr, Material look = {});

  MeshPtr mesh;

  Bounds WorldBounds() override;
  void Draw(PaintList& list, const Pass& pass, const Bounds& bounds) override;

 protected:
  MeshDraw& AddMesh(PaintList& list, const Bounds& bounds);

 private:
  friend class MergedScenery;

  bool _merged = false;  // drawn as a part of its scenery instead
};

// Draws, in one call, a mesh whose every vertex follows one bone. Bones are ordinary scene objects.
class SkinnedRenderer : public MeshRenderer {
 public:
  // The mesh is modelled in this object's space, around the bones as they stand when Bind is called.
  using MeshRenderer::MeshRenderer;

  // `Vertex::bone` counts into this list, of at most 64.
  void Bind(std::vector<Ref<SceneObject>> bones);
  // For bones that are not in their rest pose now: each matrix leads from the mesh's space into a bone's.
  void Bind(std::vector<Ref<SceneObject>> bones, std::vector<Mat4> meshToBone);

  Bounds WorldBounds() override;
  void Draw(PaintList& list, const Pass& pass, const Bounds& bounds) override;

 private:
  void MeasureBones();

  std::vector<Ref<SceneObject>> _bones;
  std::vector<Mat4> _meshToBone;
  std::vector<Mat4> _pose;  // from the mesh's space to the world, as of the last WorldBounds
  MeshPtr _measuredMesh;
  std::vector<Bounds> _boneBounds;  // of the vertices that follow each bone, in the mesh's space
};

// While enabled, draws a line of even width around the mesh of its object.
class Outline : public Component {
 public:
  explicit Outline(Color color = kWhite) : color(color) {}

  Color color;
  float width = 5;  // units of the interface's canvas
};
