/*
 * Builds GL programs from a pair of shader files and records their uniforms. The constructor reads
 * and compiles both stages with the keywords as defines, links them, then asks GL for the active
 * uniforms: all go into a map for lookup by name, and those the renderer does not set itself are
 * also listed as material properties. A file that cannot be read, a failed compile or a failed
 * link throws, with the GL objects made so far released first.
 */
#include "engine/render/gl_program.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace engine::gl {
namespace {

/// Uniforms that the renderer sets itself each pass; every other one is a material property.
bool IsRendererUniform(const std::string& name) {
  static const char* kOwn[] = {"u_viewProjection",
                               "u_shadowMatrix",
                               "u_shadowMap",
                               "u_shadowTexel",
                               "u_shadowStrength",
                               "u_normalOffset",
                               "u_sunDirection",
                               "u_sunColor",
                               "u_ambientSky",
                               "u_ambientGround",
                               "u_cameraPosition",
                               "u_fogColor",
                               "u_fog",
                               "u_receiveShadows",
                               "u_inverseViewProjection",
                               "u_skyTop",
                               "u_skyHorizon",
                               "u_skyBottom",
                               "u_canvasMatrix",
                               "u_atlas",
                               "u_clip"};
  for (const char* own : kOwn)
    if (name == own) return true;
  return false;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(fmt::format("cannot read the shader {}", path));
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

GLuint Compile(GLenum kind, const std::string& path, const std::vector<std::string>& keywords) {
  std::string text = ReadText(path);
  // Keywords go right after the #version line, which must come first.
  std::string defines;
  // A keyword FOG becomes the line "#define FOG 1", so a shader can test it with either #if or
  // #ifdef.
  for (const auto& k : keywords) defines += "#define " + k + " 1\n";
  const size_t eol = text.find('\n');
  text.insert(eol == std::string::npos ? text.size() : eol + 1, defines);
  const GLuint shader = glCreateShader(kind);
  const char* source = text.c_str();
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(fmt::format("{}: {}", path, log));
  }
  return shader;
}

}  // namespace

Program::Program(const std::string& shaderDir, const std::string& name, const std::vector<std::string>& keywords) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, shaderDir + "/" + name + ".vert", keywords);
  GLuint fs = 0;
  try {
    fs = Compile(GL_FRAGMENT_SHADER, shaderDir + "/" + name + ".frag", keywords);
  } catch (...) {
    // Without this the finished vertex shader would leak when the fragment shader fails.
    glDeleteShader(vs);
    throw;
  }
  _id = glCreateProgram();
  glAttachShader(_id, vs);
  glAttachShader(_id, fs);
  // Locations only take effect at the next link, so they are set before it. Being the same for all
  // programs, they let one vertex array serve whichever program is in use.
  glBindAttribLocation(_id, kPosition, "a_position");
  glBindAttribLocation(_id, kNormal, "a_normal");
  glBindAttribLocation(_id, kUv, "a_uv");
  glBindAttribLocation(_id, kModel, "a_model");
  glBindAttribLocation(_id, kColor, "a_color");
  glLinkProgram(_id);
  // Shaders attached to a program are only marked here; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(_id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(_id, sizeof log, nullptr, log);
    // A destructor does not run for an object whose constructor throws, so the program is deleted
    // by hand.
    glDeleteProgram(_id);
    throw std::runtime_error(fmt::format("shader {}: {}", name, log));
  }
  GLint count = 0;
  glGetProgramiv(_id, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char buffer[128];
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(_id, static_cast<GLuint>(i), sizeof buffer, nullptr, &size, &type, buffer);
    const std::string u = buffer;
    const GLint location = glGetUniformLocation(_id, buffer);
    _uniforms[u] = location;
    if (u.rfind("u_", 0) != 0 || IsRendererUniform(u)) continue;
    const std::string name = u.substr(2);
    // "u_color" gives the name "color" and an empty last field, while "u_has_map" gives "has_map"
    // and "map", the property whose presence it reports.
    _properties.push_back({name, type, location, name.rfind("has_", 0) == 0 ? name.substr(4) : std::string()});
  }
}

Program::~Program() { glDeleteProgram(_id); }

GLint Program::Uniform(const std::string& name) const {
  // The linker drops uniforms that the shader does not use, so -1 is an ordinary answer that
  // callers have to expect.
  auto it = _uniforms.find(name);
  return it == _uniforms.end() ? -1 : it->second;
}

}  // namespace engine::gl
