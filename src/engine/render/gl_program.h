#pragma once
// Private to the renderer: includes GL.
#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace engine::gl {

/// Vertex attribute slots shared by every shader: the mesh's, then the per-instance model matrix, colour and
/// parameters.
enum Attribute : GLuint {
  kPosition = 0,
  kNormal = 1,
  kUv = 2,
  kModel = 3,  // a mat4 takes 3 to 6
  kColor = 7,
  kParams = 8,  // x: whiteness of the damage flash
};

/// One linked shader program made from content/shaders/NAME.vert and NAME.frag, each keyword a #define.
class Program {
 public:
  Program(const std::string& shaderDir, const std::string& name, const std::vector<std::string>& keywords);
  Program(const Program&) = delete;
  ~Program();

  GLuint Id() const { return _id; }
  /// -1 when the program has no such uniform.
  GLint Uniform(const std::string& name) const;
  /// The active uniforms that are not the renderer's own: material properties, set from 0 for each draw.
  struct Property {
    std::string name;  // without the "u_" prefix
    GLenum type;
    GLint location;
    std::string flagsTexture;  // for "has_NAME": NAME, a texture whose presence it flags
  };
  const std::vector<Property>& Properties() const { return _properties; }

 private:
  GLuint _id = 0;
  std::unordered_map<std::string, GLint> _uniforms;
  std::vector<Property> _properties;
};

}  // namespace engine::gl
