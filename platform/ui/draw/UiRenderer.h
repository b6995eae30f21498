// The GL side of the interface: its shaders, the glyph sheet and the rasterised icons. Needs a current GL
// context for as long as it lives.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/gl/Program.h"
#include "platform/ui/draw/DrawList.h"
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
  unsigned TextureFor(const Paint& paint);
  void UploadNewGlyphs();
  void UploadTriangles(const DrawList& list);

  GlyphAtlas _glyphs;
  std::array<gl::Program, 4> _programs;  // by PaintKind
  unsigned _glyphSheet = 0;
  unsigned _vertexArray = 0;
  unsigned _vertexBuffer = 0;
  std::map<std::pair<std::string, int>, unsigned> _icons;  // by name and size
  std::vector<UiVertex> _vertices;
};
