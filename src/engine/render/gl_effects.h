#pragma once
// Private to the renderer: includes GL.
#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/render_feature.h"

namespace engine {
class Engine;
class Material;
}  // namespace engine

namespace engine::gl {

class Program;

/// Draws the engine's particle systems, trails and decals as quads: all effects of one material in one call, from
/// one stream of vertices rebuilt each frame into buffers that keep their room.
class EffectsPainter final : public RenderFeature {
 public:
  EffectsPainter(Engine& engine, std::string shaderDir);
  EffectsPainter(const EffectsPainter&) = delete;
  ~EffectsPainter() override;

  void DrawAfterOpaque(const ViewContext& view) override;
  void DrawTransparent(const ViewContext& view) override;

 private:
  struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
  };
  enum class Kind { Particles, Trail, Decal };
  struct Entry {
    const Material* material;
    Kind kind;
    const void* source;
  };

  void Draw(const ViewContext& view, bool decals);
  void Append(const ViewContext& view, const Entry& entry);
  void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 colorAB, glm::vec4 colorCD, float vAB = 0,
            float vCD = 1);
  void Flush(const ViewContext& view, const Material& material);
  Program* ProgramFor(const Material& material);

  Engine& _engine;
  std::string _shaderDir;
  std::map<std::string, std::unique_ptr<Program>> _programs;  // null: failed, already logged
  std::vector<Entry> _entries;
  std::vector<Vertex> _vertices;
  GLuint _vao = 0, _vertexBuffer = 0, _indexBuffer = 0;
  size_t _vertexRoom = 0, _quadRoom = 0;
  glm::vec3 _right{1, 0, 0}, _up{0, 1, 0}, _eye{0};
};

}  // namespace engine::gl
