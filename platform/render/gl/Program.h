// A shader program, compiled from one file of assets/shaders that holds both of its stages.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace gl {

class Program {
 public:
  // `switches` are defined for the shader's #ifdef lines. Throws with the compiler's complaint.
  Program(std::string_view name, std::span<const std::string_view> switches = {});
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  void Use() const;

  // The program must be in use. A uniform that this variant does not have is skipped.
  void Set(const char* uniform, int value);
  void Set(const char* uniform, float value);
  void Set(const char* uniform, Vec2 value);
  void Set(const char* uniform, Vec3 value);
  void Set(const char* uniform, Vec4 value);
  void Set(const char* uniform, Color value) { Set(uniform, Vec4{value.r, value.g, value.b, value.a}); }
  void Set(const char* uniform, const Mat4& value);
  void Set(const char* uniform, std::span<const Vec4> values);

 private:
  int LocationOf(const char* uniform);

  unsigned _id;
  std::map<std::string, int, std::less<>> _locations;
};

}  // namespace gl
