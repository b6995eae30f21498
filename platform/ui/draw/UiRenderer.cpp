/*
 * Turns a DrawList into GL draw calls, one per batch, all reading from a single vertex buffer.
 * Draw readies the textures first, then uploads changed glyph rows and the triangles, and only
 * then sets its state and draws. Foreseen icons are rasterised on other threads; their futures
 * wait in _rasterising until Foresee or TextureFor uploads the pixels and files the texture in
 * _icons. The GL calls themselves stay on the thread that calls Draw.
 */
#include "platform/ui/draw/UiRenderer.h"

#include <GLES3/gl3.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdlib>

#include "platform/storage/AssetFiles.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

namespace {

gl::Program ProgramFor(std::string_view paint) { return gl::Program("interface", std::array{paint}); }

// Leaves the new texture bound, which UploadIcon relies on to fill it.
GLuint MakeTexture(GLenum format, int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// Locations count up in the order of the table, so the shader's inputs must follow the same order.
// The vertex array and buffer have to be bound beforehand, because glVertexAttribPointer records
// the buffer bound at that moment.
void DescribeVertex() {
  constexpr std::size_t kFinish = offsetof(UiVertex, finish);
  constexpr std::pair<int, std::size_t> kAttributes[] = {{2, offsetof(UiVertex, position)},
                                                         {2, offsetof(UiVertex, source)},
                                                         {4, offsetof(UiVertex, color)},
                                                         {4, kFinish + offsetof(PatchFinish, shape)},
                                                         {4, kFinish + offsetof(PatchFinish, accent)},
                                                         {1, kFinish + offsetof(PatchFinish, sharpness)}};
  GLuint location = 0;
  for (const auto& [floats, offset] : kAttributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offset));
  }
}

void SetDrawingState(bool testsDepth) {
  (testsDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
  // Patches are blended in list order, so they must not hide one another through the depth buffer.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace

// The programs stand in the order of PaintKind, whose value is the index Draw uses.
UiRenderer::UiRenderer()
    : _programs{ProgramFor("FLAT"), ProgramFor("BOX"), ProgramFor("SPRITE"), ProgramFor("GLYPH")} {
  _glyphSheet = MakeTexture(GL_R8, GlyphAtlas::kWidth, GlyphAtlas::kHeight);
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  DescribeVertex();
  glBindVertexArray(0);
}

// Futures left in _rasterising are destroyed after this body, and one from std::async blocks there
// until its task ends.
UiRenderer::~UiRenderer() {
  for (const auto& [key, texture] : _icons) glDeleteTextures(1, &texture);
  glDeleteTextures(1, &_glyphSheet);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteVertexArrays(1, &_vertexArray);
}

void UiRenderer::Draw(const DrawList& list, const Mat4& canvasToClip, bool testsDepth) {
  // Comes before the early return, so a list that draws nothing can still get its icons started.
  Foresee(list.Foreseen());
  if (list.Batches().empty()) return;

  // Textures come first: a picture may draw a scene of its own, canvases included.
  std::vector<GLuint> textures;
  for (const DrawList::Batch& batch : list.Batches()) textures.push_back(TextureFor(batch.paint));
  UploadNewGlyphs();
  UploadTriangles(list);
  SetDrawingState(testsDepth);

  GLint first = 0;
  for (std::size_t index = 0; index < textures.size(); ++index) {
    const DrawList::Batch& batch = list.Batches()[index];
    const auto count = static_cast<GLsizei>(batch.triangles.size());
    gl::Program& program = _programs[static_cast<std::size_t>(batch.paint.kind)];
    program.Use();
    program.Set("canvasToClip", canvasToClip);
    glBindTexture(GL_TEXTURE_2D, textures[index]);
    // A sprite whose texture is 0 is skipped, while flat and box paints have no sprite and draw
    // without a texture.
    if (textures[index] != 0 || !batch.paint.sprite) glDrawArrays(GL_TRIANGLES, first, count);
    // Moves on even past a skipped batch, since its vertices are in the buffer too: after batches
    // of 6 and 12 vertices the third starts at 18.
    first += count;
  }
  glBindVertexArray(0);
  // Clearing the depth buffer obeys this mask as well, so leaving it off would make a later clear
  // do nothing.
  glDepthMask(GL_TRUE);
}

unsigned UiRenderer::TextureFor(const Paint& paint) {
  if (paint.kind == PaintKind::Glyph) return _glyphSheet;
  if (!paint.sprite) return 0;
  if (Picture* picture = paint.sprite->ShownPicture()) return picture->Texture();

  const IconKey key{paint.sprite->IconFile(), paint.spritePixels};
  if (const auto known = _icons.find(key); known != _icons.end()) return known->second;
  // An icon already rasterised at another size stands in for the few frames until this size is done, so
  // that a sight or a glow that grows is never waited for.
  if (const std::optional<unsigned> standIn = NearestSize(key)) {
    // Besides starting this size, the call uploads whatever has finished, so the size may be there
    // on the second look.
    Foresee(std::array{paint});
    if (const auto known = _icons.find(key); known != _icons.end()) return known->second;
    return *standIn;
  }
  // One that was foreseen but is not yet done is waited for.
  if (auto started = _rasterising.extract(key)) {
    // Here get blocks until the raster is done and rethrows what RasterizeIcon threw.
    UploadIcon(key, started.mapped().get());
  } else {
    UploadIcon(key, RasterizeIcon(ReadAsset(key.first), key.second));
  }
  return _icons.at(key);
}

std::optional<unsigned> UiRenderer::NearestSize(const IconKey& key) const {
  std::optional<unsigned> nearest;
  int nearestPixels = 0;
  // Keys sort by name and then size, so all sizes of one icon are neighbours. With 32 and 64 at
  // hand, a wish for 50 gets 64; on a tie the smaller size stays, as it comes first.
  for (auto icon = _icons.lower_bound({key.first, 0}); icon != _icons.end() && icon->first.first == key.first;
       ++icon) {
    const int pixels = icon->first.second;
    if (!nearest || std::abs(pixels - key.second) < std::abs(nearestPixels - key.second)) {
      nearest = icon->second;
      nearestPixels = pixels;
    }
  }
  return nearest;
}

// Each paint must have a sprite, as it is dereferenced unchecked.
void UiRenderer::Foresee(std::span<const Paint> paints) {
  for (const Paint& paint : paints) {
    IconKey key{paint.sprite->IconFile(), paint.spritePixels};
    if (_icons.contains(key) || _rasterising.contains(key)) continue;
    std::string svg = ReadAsset(key.first);
    // The task owns its copy of the text and size, so it shares nothing with the drawing thread.
    _rasterising.emplace(std::move(key),
                         std::async(std::launch::async, [svg = std::move(svg), pixels = paint.spritePixels] {
                           return RasterizeIcon(svg, pixels);
                         }));
  }
  for (auto started = _rasterising.begin(); started != _rasterising.end();) {
    // A wait of zero only polls, so an unfinished icon is left for a later call and holds up no
    // frame.
    if (started->second.wait_for(std::chrono::seconds{0}) != std::future_status::ready) {
      ++started;
      continue;
    }
    UploadIcon(started->first, started->second.get());
    started = _rasterising.erase(started);
  }
}

void UiRenderer::UploadIcon(const IconKey& key, const IconRaster& raster) {
  const GLuint texture = MakeTexture(GL_RGBA8, raster.width, raster.height);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, raster.width, raster.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  raster.pixels.data());
  _icons.emplace(key, texture);
}

void UiRenderer::UploadNewGlyphs() {
  // Taking the range also resets it, so these rows must be uploaded now. An empty range returns
  // before Row is asked for a row that may not exist.
  const auto [first, end] = _glyphs.TakeChangedRows();
  if (first == end) return;
  glBindTexture(GL_TEXTURE_2D, _glyphSheet);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, GlyphAtlas::kWidth, end - first, GL_RED, GL_UNSIGNED_BYTE,
                  _glyphs.Row(first));
}

void UiRenderer::UploadTriangles(const DrawList& list) {
  _vertices.clear();
  for (const DrawList::Batch& batch : list.Batches()) {
    _vertices.insert(_vertices.end(), batch.triangles.begin(), batch.triangles.end());
  }
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  // Gives the buffer new storage each time, so draws still pending keep their old vertices. The
  // vertex array stays bound for Draw.
  glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(UiVertex), _vertices.data(), GL_STREAM_DRAW);
}
