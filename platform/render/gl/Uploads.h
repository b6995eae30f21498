// Copies of meshes and bitmaps on the graphics device, made on first use and dropped with their originals.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.h"

struct Bitmap;
struct GroundShade;

namespace gl {

// Keeps one `Copy` for each living original.
template <class Copy>
class CopyCache {
 public:
  template <class Original>
  Copy& Of(const std::shared_ptr<Original>& original) {
    Entry& entry = _entries[original.get()];
    // An expired entry belonged to an earlier object at the same address.
    if (entry.original.expired()) entry = {original, std::make_unique<Copy>(*original)};
    return *entry.copy;
  }

  void DropOrphans() {
    std::erase_if(_entries, [](const auto& item) { return item.second.original.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const void> original;
    std::unique_ptr<Copy> copy;
  };
  std::unordered_map<const void*, Entry> _entries;
};

class UploadedMesh {
 public:
  explicit UploadedMesh(const Mesh& mesh);
  UploadedMesh(const UploadedMesh&) = delete;
  UploadedMesh& operator=(const UploadedMesh&) = delete;
  ~UploadedMesh();

  // Adds the directions along which an outline swells the mesh. Only the first call does anything.
  void PrepareOutline(const Mesh& mesh);
  void Draw() const;

 private:
  unsigned _layout = 0;
  unsigned _vertices = 0;
  unsigned _indices = 0;
  unsigned _swellDirections = 0;
  int _indexCount;
};

class UploadedTexture {
 public:
  // Premultiplied and repeating, with v = 0 at the bottom.
  explicit UploadedTexture(const Bitmap& bitmap);
  explicit UploadedTexture(const GroundShade& shade);
  UploadedTexture(const UploadedTexture&) = delete;
  UploadedTexture& operator=(const UploadedTexture&) = delete;
  ~UploadedTexture();

  unsigned Texture() const { return _texture; }

 private:
  unsigned _texture = 0;
};

// Points a shader input at `count` floats in each element of the bound buffer.
void DescribeFloats(int location, int count, size_t stride, size_t offset);

}  // namespace gl
