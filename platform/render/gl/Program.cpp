/*
 * Builds both stages of a shader from one source text, told apart by the macros put in front of
 * it, and links them. A failed compile or link throws with the driver's log, so a constructed
 * Program has linked. Uniforms are set by name, and each location is asked of the driver once and
 * then remembered.
 */
#include "platform/render/gl/Program.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "platform/storage/AssetFiles.h"

namespace gl {
namespace {

void AttachStage(GLuint program, GLenum stage, std::string_view name, const std::string& body) {
  // The version must be the first line of the source, ahead of the switches. BLENDED turns into
  // out or in, so one declaration can serve both stages.
  const std::string source = fmt::format(
      "#version 300 es\n#define {}\nprecision highp float;\n{}",
      stage == GL_VERTEX_SHADER ? "VERTEX\n#define BLENDED out" : "FRAGMENT\n#define BLENDED in", body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char complaint[1024] = "";
  glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion, so it lasts until the program lets go of it.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("shader {}: {}", name, complaint));
}

}  // namespace

Program::Program(std::string_view name, std::span<const std::string_view> switches) : _id(glCreateProgram()) {
  std::string body;
  for (const std::string_view option : switches) body += fmt::format("#define {}\n", option);
  // Restarting the line count makes the driver's complaints match the lines of the file, however
  // many switches precede it.
  body += "#line 1\n" + ReadAsset(fmt::format("shaders/{}.glsl", name));
  AttachStage(_id, GL_VERTEX_SHADER, name, body);
  AttachStage(_id, GL_FRAGMENT_SHADER, name, body);
  glLinkProgram(_id);
  GLint linked = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &linked);
  if (linked) return;
  char complaint[1024] = "";
  glGetProgramInfoLog(_id, sizeof complaint, nullptr, complaint);
  throw std::runtime_error(fmt::format("shader {}: {}", name, complaint));
}

Program::~Program() { glDeleteProgram(_id); }

void Program::Use() const { glUseProgram(_id); }

int Program::LocationOf(const char* uniform) {
  // A name the program lacks gets location -1, which is remembered too, and which OpenGL ignores
  // when a value is set.
  auto found = _locations.find(std::string_view{uniform});
  if (found == _locations.end())
    found = _locations.emplace(uniform, glGetUniformLocation(_id, uniform)).first;
  return found->second;
}

void Program::Set(const char* uniform, int value) { glUniform1i(LocationOf(uniform), value); }
void Program::Set(const char* uniform, float value) { glUniform1f(LocationOf(uniform), value); }
void Program::Set(const char* uniform, Vec2 value) { glUniform2fv(LocationOf(uniform), 1, &value.x); }
void Program::Set(const char* uniform, Vec3 value) { glUniform3fv(LocationOf(uniform), 1, &value.x); }
void Program::Set(const char* uniform, Vec4 value) { glUniform4fv(LocationOf(uniform), 1, &value.x); }

void Program::Set(const char* uniform, const Mat4& value) {
  glUniformMatrix4fv(LocationOf(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* uniform, std::span<const Vec4> values) {
  // The span must not be empty, since its first element is read.
  glUniform4fv(LocationOf(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

}  // namespace gl
