/*
 * Makes framebuffers with the attachments that each kind needs, and binds, copies and replaces
 * them. Drawing goes to a target after Bind, which also fits the viewport to it. A multisampled
 * target has no texture, so its picture must go through CopyTo into another target before a shader
 * can read it. BoundSurface records the framebuffer and viewport in force, for Restore to put
 * back.
 */
#include "platform/render/gl/Target.h"

#include <GLES3/gl3.h>

namespace gl {
namespace {

constexpr int kSamples = 4;

GLuint AttachTexture(GLenum attachment, GLenum format, Size size) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  const bool isDepth = attachment == GL_DEPTH_ATTACHMENT;
  glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, isDepth ? GL_DEPTH_COMPONENT : GL_RGBA,
               isDepth ? GL_UNSIGNED_SHORT : GL_UNSIGNED_BYTE, nullptr);
  // The default filter expects smaller copies, and without them the texture would count as
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
  return texture;
}

GLuint AttachBuffer(GLenum attachment, GLenum format, Size size, int samples) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

}  // namespace

Target::Target(Kind kind, Size size) : kind(kind), size(size) {
  // This must come before the new framebuffer is bound, or it would record that one instead of the
  // caller's.
  const BoundSurface before;
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  switch (kind) {
    case Kind::Deep:
      _depthBuffer = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, 0);
      [[fallthrough]];
    case Kind::Flat:
      _texture = AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
      break;
    case Kind::Multisampled:
      _colorBuffer = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);
      _depthBuffer = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, kSamples);
      break;
    case Kind::ShadowMap:
      _texture = AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, size);
      // This acts on the texture that AttachTexture left bound. Reading it then gives the result
      // of a depth comparison, not the depth.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
      break;
  }
}

Target::~Target() {
  // Names still 0, for attachments this kind does not have, are ignored by OpenGL.
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteTextures(1, &_texture);
  glDeleteRenderbuffers(1, &_colorBuffer);
  glDeleteRenderbuffers(1, &_depthBuffer);
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void Target::CopyTo(const Target& other) const {
  other.Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  // From a multisampled target this also resolves the samples, for which OpenGL ES demands equal
  // sizes.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y, GL_COLOR_BUFFER_BIT,
                    size == other.size ? GL_NEAREST : GL_LINEAR);
  // Reading was split off to this target above, so both directions are joined on the other again,
  // which stays bound.
  other.Bind();
}

void Target::MakeSmallerCopies() const {
  glBindTexture(GL_TEXTURE_2D, _texture);
  glGenerateMipmap(GL_TEXTURE_2D);
  // The copies do not follow later drawing, so they have to be made again once the picture
  // changes.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

Target& Fit(std::optional<Target>& kept, Target::Kind kind, Size size) {
  // On a mismatch emplace destroys the old target, and references returned earlier end with it.
  return kept && kept->kind == kind && kept->size == size ? *kept : kept.emplace(kind, size);
}

BoundSurface::BoundSurface() {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_framebuffer);
  glGetIntegerv(GL_VIEWPORT, _viewport);
}

void BoundSurface::Restore() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
}

}  // namespace gl
