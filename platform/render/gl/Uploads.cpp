/*
 * Turns meshes, bitmaps and ground shades into graphics objects that live as long as their owners.
 * A mesh becomes a vertex array that remembers its index buffer and where each shader input is
 * read, so drawing binds just that one object. Outline directions join it later, on request. The
 * functions leave what they bind bound, so a caller can't count on earlier bindings.
 */
#include "platform/render/gl/Uploads.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <map>

#include "platform/math/Numbers.h"
#include "platform/render/Bitmap.h"
#include "platform/render/GroundShade.h"

namespace gl {
namespace {

// As numbered in mesh.glsl.
enum Input { kPosition, kNormal, kColor, kUv, kBone, kGlow, kSwell };

// The buffer is still bound on return, and DescribeFloats relies on that: it ties an input to the
// GL_ARRAY_BUFFER of the moment.
template <class T>
GLuint MakeBuffer(GLenum kind, const std::vector<T>& items) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(kind, buffer);
  glBufferData(kind, items.size() * sizeof(T), items.data(), GL_STATIC_DRAW);
  return buffer;
}

// Faces that meet at a point must swell the same way there, or the outline would crack along hard edges.
std::vector<Vec3> SwellDirections(const Mesh& mesh) {
  // Rounding joins positions that differ by a hair: 1.0002 and 1.0004 both give 1000. The bone is
  // in the key because points on different bones can move apart.
  const auto pointOf = [](const Vertex& vertex) {
    const glm::ivec3 millimetres{glm::round(vertex.position * 1000.f)};
    return std::array{millimetres.x, millimetres.y, millimetres.z, vertex.bone};
  };
  std::map<std::array<int, 4>, Vec3> sums;
  // At a cube's corner (1,0,0), (0,1,0) and (0,0,1) add up to (1,1,1), so all three vertices swell
  // along the diagonal.
  for (const Vertex& vertex : mesh.vertices) sums[pointOf(vertex)] += vertex.normal;
  std::vector<Vec3> directions;
  for (const Vertex& vertex : mesh.vertices) directions.push_back(Normalized(sums[pointOf(vertex)]));
  return directions;
}

}  // namespace

void DescribeFloats(int location, int count, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

UploadedMesh::UploadedMesh(const Mesh& mesh) : _indexCount(CountOf(mesh.indices)) {
  glGenVertexArrays(1, &_layout);
  // Bound before the buffers are made, since the index buffer is recorded in the vertex array
  // bound at that time.
  glBindVertexArray(_layout);
  _vertices = MakeBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  _indices = MakeBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  DescribeFloats(kPosition, 3, sizeof(Vertex), offsetof(Vertex, position));
  DescribeFloats(kNormal, 3, sizeof(Vertex), offsetof(Vertex, normal));
  DescribeFloats(kColor, 4, sizeof(Vertex), offsetof(Vertex, color));
  DescribeFloats(kUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
  DescribeFloats(kGlow, 1, sizeof(Vertex), offsetof(Vertex, glow));
  // The bone stays an integer in the shader; DescribeFloats would turn it into a float.
  glEnableVertexAttribArray(kBone);
  glVertexAttribIPointer(kBone, 1, GL_INT, sizeof(Vertex),
                         reinterpret_cast<const void*>(offsetof(Vertex, bone)));
}

UploadedMesh::~UploadedMesh() {
  glDeleteVertexArrays(1, &_layout);
  // GL ignores the name 0, which _swellDirections keeps if no outline was prepared.
  for (const GLuint buffer : {_vertices, _indices, _swellDirections}) glDeleteBuffers(1, &buffer);
}

void UploadedMesh::PrepareOutline(const Mesh& mesh) {
  if (_swellDirections) return;
  glBindVertexArray(_layout);
  // One direction per vertex in the same order, so `mesh` must have the vertices this was built
  // from.
  _swellDirections = MakeBuffer(GL_ARRAY_BUFFER, SwellDirections(mesh));
  DescribeFloats(kSwell, 3, sizeof(Vec3), 0);
}

void UploadedMesh::Draw() const {
  glBindVertexArray(_layout);
  glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
}

UploadedTexture::UploadedTexture(const Bitmap& bitmap) {
  std::vector<std::uint8_t> bytes(bitmap.bytes.size());
  const size_t rowSize = size_t{4} * bitmap.width;
  for (int row = 0; row < bitmap.height; ++row) {
    // GL takes the bottom row first: of 4 rows, row 0 is filled from row 3.
    const std::uint8_t* from = &bitmap.bytes[(bitmap.height - 1 - row) * rowSize];
    std::uint8_t* to = &bytes[row * rowSize];
    // `i | 3` is the alpha byte of the same pixel. A colour of 200 at alpha 128 becomes 200 * 128
    // / 255 = 100.
    for (size_t i = 0; i < rowSize; ++i) to[i] = i % 4 == 3 ? from[i] : from[i] * from[i | 3] / 255;
  }
  glGenTextures(1, &_texture);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bytes.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

UploadedTexture::UploadedTexture(const GroundShade& shade) {
  glGenTextures(1, &_texture);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RG16F, GroundShade::kColumns, GroundShade::kRows, 0, GL_RG, GL_FLOAT,
               shade.cells.data());
  // The default filter needs mipmaps, and without them this texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

UploadedTexture::~UploadedTexture() { glDeleteTextures(1, &_texture); }

}  // namespace gl
