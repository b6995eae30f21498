// A surface to draw into that is not the screen, and the texture that then holds what was drawn.
#pragma once

#include <optional>

#include "platform/math/Math.h"

namespace gl {

using Size = glm::ivec2;

class Target {
 public:
  enum class Kind {
    Flat,          // colour alone
    Deep,          // colour and depth
    Multisampled,  // colour and depth, with no texture: it is read by CopyTo
    ShadowMap,     // depth alone, read by comparison
  };

  Target(Kind kind, Size size);
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  ~Target();

  void Bind() const;
  // Stretches the colours over the other, which is left bound.
  void CopyTo(const Target& other) const;

  // For a picture that will be shown smaller than it was drawn.
  void MakeSmallerCopies() const;

  unsigned Texture() const { return _texture; }

  const Kind kind;
  const Size size;

 private:
  unsigned _framebuffer = 0;
  unsigned _texture = 0;
  unsigned _colorBuffer = 0;
  unsigned _depthBuffer = 0;
};

// The kept target, made anew unless it has this kind and size already.
Target& Fit(std::optional<Target>& kept, Target::Kind kind, Size size);

// Remembers the bound framebuffer and its viewport, and returns to them at the latest when it ends.
class BoundSurface {
 public:
  BoundSurface();
  BoundSurface(const BoundSurface&) = delete;
  BoundSurface& operator=(const BoundSurface&) = delete;
  ~BoundSurface() { Restore(); }

  void Restore() const;

 private:
  int _framebuffer = 0;
  int _viewport[4] = {};
};

}  // namespace gl
