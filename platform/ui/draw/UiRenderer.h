// The GL side of the interface: its shaders, the glyph sheet and the rasterised icons. Needs a current GL
// context for as long as it lives.
#pragma once

#include <array>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/gl/Program.h"
#include "platform/ui/draw/DrawList.h"
#include "platform/ui/draw/IconRaster.h"
#include "platform/ui/text/GlyphAtlas.h"

class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  GlyphAtlas& Glyphs() { return _glyphs; }

  // Draws into the bound framebuffer, hidden by what its depth buffer holds if `testsDepth`.
  void Draw(const DrawList& list, const Mat4& canvasToClip, bool testsDepth);

 private:
  using IconKey = std::pair<std::string, int>;  // its name and size

  unsigned TextureFor(const Paint& paint);
  // Starts rasterising the icons of sprites that may soon be shown, away from the frames, and uploads
  // those that are done.
  void Foresee(std::span<const Paint> paints);
  void UploadIcon(const IconKey& key, const IconRaster& raster);
  // The texture of the same icon at the size nearest to that one, if it has been rasterised at any.
  std::optional<unsigned> NearestSize(const IconKey& key) const;
  void UploadNewGlyphs();
  void UploadTriangles(const DrawList& list);

  GlyphAtlas _glyphs;
  std::array<gl::Program, 4> _programs;  // by PaintKind
  unsigned _glyphSheet = 0;
  unsigned _vertexArray = 0;
  unsigned _vertexBuffer = 0;
  std::map<IconKey, unsigned> _icons;
  std::map<IconKey, std::future<IconRaster>> _rasterising;
  std::vector<UiVertex> _vertices;
};
