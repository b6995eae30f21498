// Draws a paint list into the bound surface. It knows shaders and device state, and nothing of scenes.
#pragma once

#include <map>
#include <optional>

#include "platform/render/DrawCounts.h"
#include "platform/render/Lighting.h"
#include "platform/render/PaintList.h"
#include "platform/render/gl/Program.h"
#include "platform/render/gl/Target.h"
#include "platform/render/gl/Uploads.h"

namespace gl {

// The sun's view of the world, already drawn.
struct CastShadows {
  unsigned depthTexture;
  Mat4 viewProjection;
  float texelMetres;
  int resolution;
};

class Brush {
 public:
  // What a pass is drawn from and lit by.
  struct Setting {
    const Viewpoint& view;
    const Lighting& lighting;
    std::optional<CastShadows> shadows;
  };

  Brush();
  Brush(const Brush&) = delete;
  Brush& operator=(const Brush&) = delete;
  ~Brush();

  void Clear(Color color);
  void ClearDepth();

  void DrawShadowCasters(const PaintList& list, const Viewpoint& sunView);
  // The three steps of a pass, in this order. The sky only fills what the solids left.
  void DrawSolids(const PaintList& list, const Setting& setting);
  void DrawSky(const Setting& setting);
  void DrawSeeThrough(const PaintList& list, const Setting& setting);

  // Covers the bound surface with the target's picture.
  void Present(const Target& picture, bool smoothEdges);

  // Frees the copies of meshes and bitmaps that no longer exist.
  void DropOrphans();

  DrawCounts counts;

 private:
  void SortMeshes(const PaintList& list, Vec3 eye, bool seeThrough);
  void DrawLit(const PaintList& list, const MeshDraw& draw, const Setting& setting);
  void DrawOutline(const PaintList& list, const MeshDraw& draw, const Viewpoint& view);
  void DrawQuads(const PaintList& list, const Viewpoint& view);
  void DrawMesh(const PaintList& list, const MeshDraw& draw, Program& program, const Viewpoint& view);
  void CoverSurface();
  Program& Use(std::string_view shader, std::vector<std::string_view> switches = {});

  std::map<std::vector<std::string_view>, Program> _programs;  // by switches, then the shader's name
  CopyCache<UploadedMesh> _meshes;
  CopyCache<UploadedTexture> _textures;
  std::shared_ptr<const Bitmap> _marks;
  unsigned _quadLayout = 0;
  unsigned _quadBuffer = 0;
  unsigned _emptyLayout = 0;

  // Scratch space, kept between passes.
  std::vector<std::pair<float, const MeshDraw*>> _meshOrder;
  std::vector<const QuadRun*> _runOrder;
  std::vector<QuadCorner> _sortedCorners;
};

}  // namespace gl
