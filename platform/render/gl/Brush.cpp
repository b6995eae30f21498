/*
 * Draws meshes, quads and the sky with OpenGL ES into whichever surface is bound; choosing that
 * surface is left to the caller. Each step first sets the device state it needs, then picks a
 * shader variant through Use, sets its uniforms and draws. Solids fill the depth buffer, which the
 * sky and the see-through step then test against without writing to it. Compiled programs and
 * scratch lists are kept from pass to pass, and the counts grow with each draw.
 */
#include "platform/render/gl/Brush.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "platform/math/Numbers.h"
#include "platform/render/Bitmap.h"
#include "platform/render/GroundShade.h"

namespace gl {
namespace {

constexpr int kMarkSheetSize = 512;

enum Unit { kPictureUnit, kShadowUnit, kGroundShadeUnit };
enum class Depth { Ignore, Test, TestAndWrite };

// The interface draws in between and sets state of its own, so every step sets all that it relies on.
void SetState(Depth depth, bool blended) {
  depth == Depth::Ignore ? glDisable(GL_DEPTH_TEST) : glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(depth == Depth::TestAndWrite);
  blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  // Colours come with their alpha already multiplied in, so one whose alpha is 0 is simply added
  // to what is behind it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
}

void HideFaces(GLenum faces, const MeshDraw& draw) {
  draw.material->twoSided&& faces == GL_BACK ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
  glCullFace(faces);
  // A placement that mirrors, such as a scale of -1 along one axis, reverses the winding of its
  // triangles.
  const bool mirrored = glm::determinant(glm::mat3{draw.placement}) < 0;
  glFrontFace(mirrored ? GL_CCW : GL_CW);
}

void BindTexture(Program& program, const char* sampler, Unit unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Code that binds a texture without choosing a unit, as Target does, then lands on unit 0 and
  // leaves the shadow map in place.
  glActiveTexture(GL_TEXTURE0);
  program.Set(sampler, int{unit});
}

std::vector<std::string_view> SwitchesFor(const MeshDraw& draw, std::string_view purpose) {
  if (draw.boneCount > 0) return {purpose, "SKINNED"};
  return {purpose};
}

void SetBones(Program& program, std::span<const Mat4> bones) {
  // The caller must pass at least one bone, as Set reads the first value, and at most kMaxBones.
  std::array<Vec4, size_t{3} * kMaxBones> rows;
  size_t count = 0;
  for (const Mat4& bone : bones) {
    // The fourth row of an affine matrix is 0, 0, 0, 1 and need not be sent, so 2 bones take 6
    // vectors rather than 8.
    const Mat4 byRow = glm::transpose(bone);
    for (int row = 0; row < 3; ++row) rows[count++] = byRow[row];
  }
  program.Set("boneRows", std::span{rows.data(), count});
}

void SetLighting(Program& program, const Lighting& lighting) {
  program.Set("toSun", lighting.sun.toSun);
  program.Set("sunLight", lighting.sun.color);
  program.Set("skyLight", lighting.air.skyLight);
  program.Set("groundLight", lighting.air.groundLight);
  program.Set("hazeColor", lighting.air.haze);
  // The second number is the span from the start: a start of 50 and a halfway of 200 are sent as
  // 50 and 150.
  program.Set("hazeRange", Vec2{lighting.air.hazeStart, lighting.air.hazeHalfway - lighting.air.hazeStart});
}

void SetMaterial(Program& program, const Material& material) {
  program.Set("tint", material.color);
  program.Set("wash", material.wash);
  program.Set("materialGlow", material.glow);
  program.Set("materialHaze", material.haze);
  program.Set("coverage", material.additive ? 0.f : 1.f);
  program.Set("tiling", Vec4{material.textureScale, material.textureOffset});
}

}  // namespace

Brush::Brush() {
  glGenVertexArrays(1, &_emptyLayout);
  glGenVertexArrays(1, &_quadLayout);
  glGenBuffers(1, &_quadBuffer);
  glBindVertexArray(_quadLayout);
  glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
  DescribeFloats(0, 3, sizeof(QuadCorner), offsetof(QuadCorner, position));
  DescribeFloats(1, 2, sizeof(QuadCorner), offsetof(QuadCorner, uv));
  DescribeFloats(2, 4, sizeof(QuadCorner), offsetof(QuadCorner, color));
  glBindVertexArray(0);
}

Brush::~Brush() {
  glDeleteVertexArrays(1, &_emptyLayout);
  glDeleteVertexArrays(1, &_quadLayout);
  glDeleteBuffers(1, &_quadBuffer);
}

void Brush::Clear(Color color) {
  // Depth writing must be on, since glClear leaves the depth buffer alone without it.
  SetState(Depth::TestAndWrite, false);
  const Vec4 stored = Premultiplied(color);
  glClearColor(stored.r, stored.g, stored.b, stored.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Brush::ClearDepth() {
  SetState(Depth::TestAndWrite, false);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void Brush::DrawShadowCasters(const PaintList& list, const Viewpoint& sunView) {
  SetState(Depth::TestAndWrite, false);
  for (const MeshDraw& draw : list.meshes) {
    if (draw.material->IsSeeThrough()) continue;
    HideFaces(GL_BACK, draw);
    DrawMesh(list, draw, Use("mesh", SwitchesFor(draw, "DEPTH_ONLY")), sunView);
  }
}

void Brush::DrawSolids(const PaintList& list, const Setting& setting) {
  SetState(Depth::TestAndWrite, false);
  SortMeshes(list, setting.view.eye, false);
  for (const auto& [distance, draw] : _meshOrder) DrawLit(list, *draw, setting);
  // Outlines wait until every solid has written its depth, so that a nearer one hides them.
  for (const auto& [distance, draw] : _meshOrder) {
    if (draw->outlineWidth > 0) DrawOutline(list, *draw, setting.view);
  }
}

void Brush::DrawSky(const Setting& setting) {
  SetState(Depth::Test, false);
  const Viewpoint& view = setting.view;
  const Air& air = setting.lighting.air;
  Program& program = Use("sky");
  // In a perspective view this reaches from the middle to the edge at distance 1: a right-angled
  // field of view gives 1, a narrower one less.
  program.Set("right", view.rotation * kRight / view.projection[0][0]);
  program.Set("up", view.rotation * kUp / view.projection[1][1]);
  program.Set("forward", view.rotation * kForward);
  program.Set("zenith", air.zenith);
  program.Set("sky", air.sky);
  program.Set("horizon", air.horizon);
  SetLighting(program, setting.lighting);
  CoverSurface();
}

void Brush::DrawSeeThrough(const PaintList& list, const Setting& setting) {
  SetState(Depth::Test, true);
  SortMeshes(list, setting.view.eye, true);
  for (const auto& [distance, draw] : _meshOrder) DrawLit(list, *draw, setting);
  DrawQuads(list, setting.view);
}

void Brush::Present(const Target& picture, bool smoothEdges) {
  SetState(Depth::Ignore, false);
  Program& program = smoothEdges ? Use("present", {"SMOOTH_EDGES"}) : Use("present");
  BindTexture(program, "picture", kPictureUnit, picture.Texture());
  CoverSurface();
}

void Brush::DropOrphans() {
  _meshes.DropOrphans();
  _textures.DropOrphans();
}

// Solids go nearest first, so that hidden pixels are never shaded; see-through meshes farthest first.
void Brush::SortMeshes(const PaintList& list, Vec3 eye, bool seeThrough) {
  _meshOrder.clear();
  for (const MeshDraw& draw : list.meshes) {
    if (draw.material->IsSeeThrough() != seeThrough) continue;
    // Counting its size sends a wide mesh, such as the ground, behind what stands on it.
    const float distance = glm::distance(eye, draw.bounds.Centre()) + glm::length(draw.bounds.Size()) / 2;
    // Negating makes the ascending sort run farthest first: 5 and 9 become -5 and -9, and -9
    // leads.
    _meshOrder.emplace_back(seeThrough ? -distance : distance, &draw);
  }
  std::ranges::sort(_meshOrder);
}

void Brush::DrawLit(const PaintList& list, const MeshDraw& draw, const Setting& setting) {
  const Material& material = *draw.material;
  auto switches = SwitchesFor(draw, "LIT");
  // The order of the switches is part of the key in Use, so a fixed order keeps a variant from
  // being compiled twice.
  if (material.texture) switches.push_back("TEXTURED");
  if (setting.shadows) switches.push_back("CAST_SHADOWS");
  if (draw.groundShade) switches.push_back("GROUND_SHADE");
  Program& program = Use("mesh", std::move(switches));
  SetLighting(program, setting.lighting);
  SetMaterial(program, material);
  program.Set("eye", setting.view.eye);
  if (material.texture) {
    BindTexture(program, "picture", kPictureUnit, _textures.Of(material.texture).Texture());
  }
  if (const auto& shadows = setting.shadows) {
    BindTexture(program, "shadowMap", kShadowUnit, shadows->depthTexture);
    program.Set("sunViewProjection", shadows->viewProjection);
    program.Set("shadowTexel", Vec2{1.f / shadows->resolution, shadows->texelMetres});
  }
  if (draw.groundShade) {
    BindTexture(program, "groundShade", kGroundShadeUnit, _textures.Of(draw.groundShade).Texture());
    const Vec2 size = Vec2{GroundShade::kColumns, GroundShade::kRows} * GroundShade::kCellSize;
    program.Set("groundShadeArea", Vec4{GroundShade::kCorner, size});
  }
  HideFaces(GL_BACK, draw);
  DrawMesh(list, draw, program, setting.view);
}

void Brush::DrawOutline(const PaintList& list, const MeshDraw& draw, const Viewpoint& view) {
  _meshes.Of(draw.mesh).PrepareOutline(*draw.mesh);
  Program& program = Use("mesh", SwitchesFor(draw, "OUTLINE"));
  program.Set("eye", view.eye);
  program.Set("outlineColor", draw.outlineColor);
  // The view is 2 / projection[1][1] high at distance 1, so the width is a share of the view's
  // height: 0.01 at a right-angled field of view gives 0.02.
  program.Set("outlineWidth", 2 * draw.outlineWidth / view.projection[1][1]);
  // Hiding the front faces leaves the far side of the mesh, which the solid's own depth covers
  // except around its rim.
  HideFaces(GL_FRONT, draw);
  DrawMesh(list, draw, program, view);
}

void Brush::DrawMesh(const PaintList& list, const MeshDraw& draw, Program& program, const Viewpoint& view) {
  program.Set("viewProjection", view.viewProjection);
  if (draw.boneCount > 0) {
    SetBones(program, std::span{list.bones}.subspan(draw.firstBone, draw.boneCount));
  } else {
    program.Set("placement", draw.placement);
  }
  _meshes.Of(draw.mesh).Draw();
  counts.triangles += draw.mesh->TriangleCount();
  ++counts.drawCalls;
}

void Brush::DrawQuads(const PaintList& list, const Viewpoint& view) {
  if (list.corners.empty()) return;
  // The sheet is loaded with the first quads, and held here so that DropOrphans does not take its
  // texture for an orphan.
  if (!_marks) {
    _marks = std::make_shared<Bitmap>(Bitmap::FromSvg("effects/marks.svg", kMarkSheetSize, kMarkSheetSize));
  }
  _runOrder.clear();
  for (const QuadRun& run : list.runs) _runOrder.push_back(&run);
  std::ranges::stable_sort(_runOrder, std::greater{}, &QuadRun::distance);
  // Corners are copied in the order of the sorted runs, so that neighbouring runs lie side by side
  // in the buffer and can share a call.
  _sortedCorners.clear();
  for (const QuadRun* run : _runOrder) {
    const auto first = list.corners.begin() + run->firstCorner;
    _sortedCorners.insert(_sortedCorners.end(), first, first + run->cornerCount);
  }

  SetState(Depth::Test, true);
  Program& program = Use("quads");
  program.Set("viewProjection", view.viewProjection);
  glBindVertexArray(_quadLayout);
  glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
  glBufferData(GL_ARRAY_BUFFER, _sortedCorners.size() * sizeof(QuadCorner), _sortedCorners.data(),
               GL_STREAM_DRAW);

  // Neighbours with the same texture go in one call.
  int first = 0;
  // Runs of 6, 12, 6 and 6 corners with textures A, A, B, A make three calls: 18 corners from 0, 6
  // from 18 and 6 from 24. The last A cannot join the first two, as B has to be drawn between
  // them.
  for (auto run = _runOrder.begin(); run != _runOrder.end();) {
    const auto& texture = (*run)->texture;
    int count = 0;
    for (; run != _runOrder.end() && (*run)->texture == texture; ++run) count += (*run)->cornerCount;
    BindTexture(program, "picture", kPictureUnit, _textures.Of(texture ? texture : _marks).Texture());
    glDrawArrays(GL_TRIANGLES, first, count);
    first += count;
    ++counts.drawCalls;
  }
  counts.triangles += first / 3;
}

void Brush::CoverSurface() {
  glBindVertexArray(_emptyLayout);
  // The layout feeds in no vertex data, so the shader must place the corners of this one triangle
  // from the vertex number.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++counts.triangles;
  ++counts.drawCalls;
}

// Variants are compiled when first needed, which keeps the launch short.
Program& Brush::Use(std::string_view shader, std::vector<std::string_view> switches) {
  // The key holds views and not copies, so every name passed in must outlive the map, as string
  // literals do. The shader's name goes last and is left out of the span of switches that the
  // program is given.
  switches.push_back(shader);
  Program& program =
      _programs.try_emplace(switches, shader, std::span{switches}.first(switches.size() - 1)).first->second;
  program.Use();
  return program;
}

}  // namespace gl
