/*
 * Turns the enabled effects in the engine's registry into camera-facing or surface-bound quads and
 * draws them, one call for each material. Both passes go through Draw: it gathers the visible
 * effects as entries, sorts them by material, lets Append write the quads of one material into a
 * shared vertex list, and has Flush send that list to GL. Decals are drawn in the pass after the
 * opaque objects, particles and trails in the transparent one. The camera axes and eye position
 * that Append reads are set by Draw beforehand, so Append cannot be used on its own.
 */
#include "engine/render/gl_effects.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/effects_registry.h"
#include "engine/render/gl_program.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine::gl {
namespace {

bool Visible(const Component& c, const Camera& camera) {
  return c.IsActiveAndEnabled() && camera.SeesLayer(c.GetSceneObject().Layer());
}

}  // namespace

EffectsPainter::EffectsPainter(Engine& engine, std::string shaderDir)
    : _engine(engine), _shaderDir(std::move(shaderDir)) {
  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  constexpr GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(kUv);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(kColor);
  glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  glBindVertexArray(0);
  _entries.reserve(256);
  _vertices.reserve(4096);
}

EffectsPainter::~EffectsPainter() {
  _programs.clear();
  glDeleteVertexArrays(1, &_vao);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteBuffers(1, &_indexBuffer);
}

void EffectsPainter::DrawAfterOpaque(const ViewContext& view) { Draw(view, true); }
void EffectsPainter::DrawTransparent(const ViewContext& view) { Draw(view, false); }

Program* EffectsPainter::ProgramFor(const Material& material) {
  // Sorted on a copy, so that materials naming the same keywords in a different order share one
  // program.
  std::vector<std::string> keywords = material._keywords;
  std::sort(keywords.begin(), keywords.end());
  std::string key = material._shader;
  for (auto& k : keywords) key += " " + k;
  auto it = _programs.find(key);
  if (it != _programs.end()) return it->second.get();
  std::unique_ptr<Program> made;
  try {
    made = std::make_unique<Program>(_shaderDir, material._shader, keywords);
  } catch (const std::exception& e) {
    Log::Error("Cannot build the shader {}: {}", key, e.what());
  }
  // A failed build is stored as null under its key, so it is tried and logged once and not again
  // at each frame.
  return _programs.emplace(key, std::move(made)).first->second.get();
}

void EffectsPainter::Draw(const ViewContext& view, bool decals) {
  const EffectsRegistry& registry = _engine.Local<EffectsRegistry>();
  // Entries hold plain pointers to effects and materials, so they are gathered anew for each pass
  // and not used beyond it.
  _entries.clear();
  if (decals) {
    for (const Decal* d : registry.decals)
      if (d->GetMaterial() && d->Fade() > 0 && Visible(*d, view.camera))
        _entries.push_back({d->GetMaterial(), Kind::Decal, d});
  } else {
    for (const ParticleSystem* p : registry.particles)
      if (p->GetMaterial() && !p->Emitter().Particles().empty() && Visible(*p, view.camera))
        _entries.push_back({p->GetMaterial(), Kind::Particles, p});
    for (const TrailRenderer* t : registry.trails)
      if (t->GetMaterial() && !t->Points().empty() && Visible(*t, view.camera))
        _entries.push_back({t->GetMaterial(), Kind::Trail, t});
  }
  if (_entries.empty()) return;
  // By material, so that each material is one call.
  std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) { return a.material < b.material; });
  const glm::mat4& v = view.view;
  // The rotation part of a view matrix is the inverse of the camera's, which for a rotation is its
  // transpose. Its rows are thus the camera's right and up axes in world space; glm indexes by
  // column first, hence v[0][0], v[1][0], v[2][0] for the first row.
  _right = glm::vec3(v[0][0], v[1][0], v[2][0]);
  _up = glm::vec3(v[0][1], v[1][1], v[2][1]);
  _eye = view.cameraPosition;

  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Effects write no depth, so that one quad does not cut holes into those drawn after it.
  glDepthMask(GL_FALSE);
  // Shaders write premultiplied colour; an additive one writes an alpha of 0.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (decals) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative offsets pull the quads nearer in depth, more so on slopes, so that they do not
    // fight with the surface they lie on.
    glPolygonOffset(-2.0f, -8.0f);
  }
  // Each round takes one run of equal materials: for A, A, B the first covers entries 0 and 1 and
  // the second entry 2.
  for (size_t begin = 0, end; begin < _entries.size(); begin = end) {
    _vertices.clear();
    for (end = begin; end < _entries.size() && _entries[end].material == _entries[begin].material; ++end)
      Append(view, _entries[end]);
    Flush(view, *_entries[begin].material);
  }
  // Only the decal pass turns blending off and depth writes on again; after the transparent pass
  // both stay as set above.
  if (decals) {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  glEnable(GL_CULL_FACE);
  glBindVertexArray(0);
}

void EffectsPainter::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 colorAB, glm::vec4 colorCD,
                          float vAB, float vCD) {
  // a and b are one end (u 0 and 1), c and d the other.
  _vertices.push_back({a, {0, vAB}, colorAB});
  _vertices.push_back({b, {1, vAB}, colorAB});
  _vertices.push_back({c, {0, vCD}, colorCD});
  _vertices.push_back({d, {1, vCD}, colorCD});
}

void EffectsPainter::Append(const ViewContext& view, const Entry& entry) {
  switch (entry.kind) {
    case Kind::Particles: {
      const auto& system = *static_cast<const ParticleSystem*>(entry.source);
      const ParticleEmitter& emitter = system.Emitter();
      // Particles simulated in world space are used as they are; others are carried along by their
      // system's transform.
      const glm::mat4 toWorld = emitter.WorldSpace() ? glm::mat4(1) : system.GetTransform().LocalToWorld();
      const float stretch = emitter.Stretch();
      for (const Particle& p : emitter.Particles()) {
        const glm::vec3 centre(toWorld * glm::vec4(p.position, 1));
        const float half = emitter.SizeOf(p) * 0.5f;
        const glm::vec4 color = emitter.ColorOf(p);
        if (stretch > 0) {
          // A streak from where it was `stretch` seconds ago to where it is, as wide as the particle.
          const glm::vec3 travel = glm::vec3(toWorld * glm::vec4(p.velocity, 0)) * stretch;
          const glm::vec3 toEye = _eye - centre;
          glm::vec3 side = glm::cross(travel, toEye);
          const float len = glm::length(side);
          // The cross product vanishes when the particle stands still or flies straight along the
          // line to the eye; the camera's right axis then stands in, which avoids dividing by
          // zero.
          side = len > 1e-6f ? side / len * half : _right * half;
          const glm::vec3 tail = centre - travel;
          Quad(tail - side, tail + side, centre - side, centre + side, color, color);
        } else {
          const glm::vec3 r = _right * half, u = _up * half;
          Quad(centre - r - u, centre + r - u, centre - r + u, centre + r + u, color, color);
        }
      }
      break;
    }
    case Kind::Trail: {
      const auto& trail = *static_cast<const TrailRenderer*>(entry.source);
      const auto& points = trail.Points();
      const double now = _engine.time.Now();
      const float life = std::max(trail.Lifetime(), 1e-4f);
      // Newest first: the head, then the kept points back to the oldest.
      const size_t count = points.size() + (trail.HasHead() ? 1 : 0);
      auto pointAt = [&](size_t i, float& t) {
        if (trail.HasHead()) {
          if (i == 0) {
            t = 0;
            return trail.Head();
          }
          --i;
        }
        // The list is read from its back, where the newest point is, so i = 0 gives the last
        // element once the head is accounted for.
        const auto& p = points[points.size() - 1 - i];
        // Age as a share of the lifetime: half a second out of two gives 0.25. Width, colour and
        // the v coordinate all follow from it.
        t = std::clamp(static_cast<float>(now - p.born) / life, 0.0f, 1.0f);
        return p.position;
      };
      for (size_t i = 0; i + 1 < count; ++i) {
        float t0 = 0, t1 = 0;
        const glm::vec3 p0 = pointAt(i, t0), p1 = pointAt(i + 1, t1);
        const glm::vec3 along = p1 - p0;
        glm::vec3 side = glm::cross(along, _eye - p0);
        const float len = glm::length(side);
        // Two points in one place, or a segment seen exactly end on, have no sideways direction,
        // so the segment is left out.
        if (len < 1e-7f) continue;
        side /= len;
        const glm::vec3 s0 = side * (trail.WidthAt(t0) * 0.5f), s1 = side * (trail.WidthAt(t1) * 0.5f);
        Quad(p0 - s0, p0 + s0, p1 - s1, p1 + s1, trail.ColorAt(t0), trail.ColorAt(t1), t0, t1);
      }
      break;
    }
    case Kind::Decal: {
      const auto& decal = *static_cast<const Decal*>(entry.source);
      const glm::mat4 m = decal.GetTransform().LocalToWorld();
      const glm::vec3 centre(m[3]);
      // Unscaled axes: a mark keeps its own size on a scaled limb.
      const glm::vec3 x = glm::normalize(glm::vec3(m[0])) * (decal.Size().x * 0.5f);
      const glm::vec3 y = glm::normalize(glm::vec3(m[1])) * (decal.Size().y * 0.5f);
      const glm::vec3 z = glm::normalize(glm::vec3(m[2]));
      // Null when the material has no such property, and then only the fixed lift counts. A bias
      // of 0.1 gives 0.004 + 0.005 = 0.009.
      const float* bias = decal.GetMaterial()->_properties.Float("_DepthBias");
      // Lifted off the surface, back along the look, by a hair plus the material's bias.
      const glm::vec3 c = centre - z * (0.004f + (bias ? *bias * 0.05f : 0.0f));
      glm::vec4 color = decal.Color();
      color.w *= decal.Fade();
      Quad(c - x - y, c + x - y, c - x + y, c + x + y, color, color);
      break;
    }
  }
  (void)view;
}

void EffectsPainter::Flush(const ViewContext& view, const Material& material) {
  if (_vertices.empty()) return;
  Program* program = ProgramFor(material);
  if (!program) return;
  const size_t quads = _vertices.size() / 4;
  // Bound before the index buffer is filled, because the element buffer binding belongs to the
  // vertex array.
  glBindVertexArray(_vao);
  if (quads > _quadRoom) {
    // Room for twice as many, so that the index buffer grows seldom; it is the same for every draw.
    _quadRoom = std::max<size_t>(quads * 2, 1024);
    std::vector<uint32_t> indices;
    indices.reserve(_quadRoom * 6);
    for (uint32_t q = 0; q < _quadRoom; ++q)
      for (uint32_t i : {0u, 1u, 2u, 2u, 1u, 3u}) indices.push_back(q * 4 + i);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  if (_vertices.size() > _vertexRoom) {
    _vertexRoom = std::max<size_t>(_vertices.size() * 2, 4096);
    // Passing null only reserves the room; the vertices of this draw are copied in below, whether
    // or not the buffer grew.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexRoom * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data());
  glUseProgram(program->Id());
  const glm::mat4 viewProjection = view.projection * view.view;
  if (GLint l = program->Uniform("u_viewProjection"); l >= 0)
    glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(viewProjection));
  if (GLint l = program->Uniform("u_color"); l >= 0) glUniform4fv(l, 1, glm::value_ptr(material._color));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
  ++view.drawCalls;
}

}  // namespace engine::gl
