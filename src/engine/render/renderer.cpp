#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/canvas/canvas_system.h"
#include "engine/content/catalogue.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl_canvas.h"
#include "engine/render/gl_effects.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_resources.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader_globals.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int kShadowMapSize = 2048;     // texels a side
constexpr float kShadowSoftness = 2.0f;  // texels, about how far the shadow filter blurs an edge each way
constexpr int kScreenSamples = 4;

/// One object's draw: its model matrix, its colour and its whiteness (the damage flash, 0 to 1, in x) travel per
/// instance.
struct Instance {
  glm::mat4 model;
  glm::vec4 color;
  glm::vec4 params;
};
static_assert(sizeof(Instance) == 24 * sizeof(float));

/// The per-instance float override: a flash on one renderer keeps it in its shared instanced call.
constexpr const char* kWhiteness = "_Whiteness";

struct Item {
  const MeshRenderer* renderer;
  const MeshFilter* filter;
  const Material* material;
  const Material* batch;  // the first material of the frame that draws like this one but for its base colour
  gl::Program* program;
  gl::GpuMesh* mesh;         // at `level`, chosen for each pass
  std::string_view meshKey;  // equal for equal meshes
  int level;                 // of detail, 0 the finest
  int levels;                // how many the mesh has
  Instance instance;
  const MaterialProperties* overrides;  // the renderer's, looked up before the material's
  bool ownGroup;                        // overrides more than the colour: cannot share uniforms with others
  bool transparent;
  int layer;
  glm::vec3 centre;  // world bounding sphere
  float radius;
  float scale;  // the largest of the model's axes
};

/// Items drawn in one instanced call share everything but their model matrix and colour.
using GroupKey = std::tuple<gl::Program*, const Material*, std::string_view, bool, const MeshRenderer*>;
GroupKey KeyOf(const Item& i) {
  return {i.program, i.batch, i.meshKey, i.renderer->ReceivesShadows(), i.ownGroup ? i.renderer : nullptr};
}
/// The same but for the detail level: items of one family differ at most in their level.
GroupKey FamilyOf(const Item& i) {
  return {i.program, i.batch, i.filter->MeshKey(), i.renderer->ReceivesShadows(), i.ownGroup ? i.renderer : nullptr};
}

/// A coarser level's run that would save fewer triangles than this joins the finer run before it: a draw call of
/// its own would cost more than it saves.
constexpr int64_t kTrianglesWorthACall = 512;

struct Frustum {
  glm::vec4 planes[6];
  explicit Frustum(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    for (int i = 0; i < 3; ++i) {
      planes[i * 2] = t[3] + t[i];
      planes[i * 2 + 1] = t[3] - t[i];
    }
  }
  bool Sees(glm::vec3 c, float r) const {
    for (const glm::vec4& p : planes)
      if (glm::dot(glm::vec3(p), c) + p.w < -r * glm::length(glm::vec3(p))) return false;
    return true;
  }
};

void SetVec3(const gl::Program& p, const char* name, glm::vec3 v) {
  if (GLint l = p.Uniform(name); l >= 0) glUniform3fv(l, 1, glm::value_ptr(v));
}
void SetFloat(const gl::Program& p, const char* name, float v) {
  if (GLint l = p.Uniform(name); l >= 0) glUniform1f(l, v);
}
void SetMat4(const gl::Program& p, const char* name, const glm::mat4& m) {
  if (GLint l = p.Uniform(name); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace

struct Renderer::Impl {
  explicit Impl(Engine& e) : engine(e), contentDir(e.catalogue().ContentDir()) {}

  Engine& engine;
  std::string contentDir;
  int width = 540, height = 960;
  bool eachFrame = false;
  std::unique_ptr<gl::RenderTarget> screen;
  std::unique_ptr<gl::ShadowMap> shadow;
  std::unique_ptr<gl::CanvasPainter> canvas;
  std::unique_ptr<gl::EffectsPainter> effects;                   // particles, trails and decals
  std::map<std::string, std::unique_ptr<gl::Program>> programs;  // null: failed, already logged
  struct MeshEntry {
    std::unique_ptr<gl::GpuMesh> mesh;
    uint64_t lastUsed;  // frame number
  };
  std::unordered_map<std::string, MeshEntry> meshes;
  std::unordered_map<std::string, std::unique_ptr<gl::Texture>> textures;  // null: failed, already logged
  std::vector<Ref<RenderTexture>> targets;                                 // those with device objects
  struct ImageEntry {
    std::unique_ptr<gl::ImageTexture> texture;
    uint64_t lastUsed;  // frame number
  };
  std::unordered_map<uint64_t, ImageEntry> images;  // run-time pictures, by their id
  std::vector<RenderFeature*> features;
  GLuint instanceBuffer = 0;
  GLuint emptyVao = 0;  // for the sky's full-screen triangle, which has no vertex data
  DrawStats stats;
  int lastCalls = 0;
  int64_t triangles = 0;  // of the frame being drawn, shadow passes included
  int64_t lastTriangles = 0;
  double lastMicros = 0;
  uint64_t framesDrawn = 0;

  // The frame's scene, gathered once for all cameras.
  std::vector<Camera*> cameras;
  std::vector<Item> items;
  std::vector<std::pair<const Material*, const Material*>> batches;  // each material of the frame, its batch
  // Scratch lists kept from frame to frame, so that drawing allocates little.
  std::vector<Item*> visible, transparent;
  /// What the transparent queue draws, farthest first: a mesh or a world canvas.
  struct Blended {
    float distance;  // squared, metres
    const Item* item;
    const CanvasDrawList* canvas;
    size_t order;  // keeps equal distances in the order they were gathered
  };
  std::vector<Blended> blended;
  std::vector<Instance> instances;
  const Light* sun = nullptr;
  const Environment defaults;
  const Environment* env = &defaults;

  gl::Program* ProgramFor(const std::string& shader, std::vector<std::string> keywords) {
    std::sort(keywords.begin(), keywords.end());
    std::string key = shader;
    for (auto& k : keywords) key += " " + k;
    auto it = programs.find(key);
    if (it != programs.end()) return it->second.get();
    std::unique_ptr<gl::Program> made;
    try {
      made = std::make_unique<gl::Program>(contentDir + "/shaders", shader, keywords);
    } catch (const std::exception& e) {
      Log::Error("Cannot build the shader {}: {}", key, e.what());
    }
    return programs.emplace(key, std::move(made)).first->second.get();
  }

  gl::Texture* TextureFor(const std::string& path) {
    auto it = textures.find(path);
    if (it != textures.end()) return it->second.get();
    std::unique_ptr<gl::Texture> made;
    try {
      made = std::make_unique<gl::Texture>(contentDir + "/" + path);
    } catch (const std::exception& e) {
      Log::Error("{}", e.what());
    }
    return textures.emplace(path, std::move(made)).first->second.get();
  }

  /// The device copy of a shader-global picture, uploaded again when it changed.
  gl::ImageTexture* ImageFor(const PixelImage& image) {
    auto& entry = images[image.id];
    if (!entry.texture) entry.texture = std::make_unique<gl::ImageTexture>();
    entry.lastUsed = framesDrawn;
    gl::ImageTexture& t = *entry.texture;
    if (t.revision != image.revision) {
      t.Upload(image.width, image.height, image.rgba.data());
      t.revision = image.revision;
    }
    return &t;
  }

  gl::GpuMesh* MeshFor(const MeshFilter& filter, int level) {
    auto& slot = meshes[filter.MeshKeyAt(level)];
    if (!slot.mesh) slot.mesh = std::make_unique<gl::GpuMesh>(filter.GetMesh(level), instanceBuffer);
    slot.lastUsed = framesDrawn;
    return slot.mesh.get();
  }

  gl::RenderTarget& TargetFor(RenderTexture& texture) {
    auto* t = static_cast<gl::RenderTarget*>(texture.device.get());
    if (!t || t->width != texture.Width() || t->height != texture.Height() || t->samples > texture.Samples()) {
      texture.device = std::shared_ptr<void>(
          new gl::RenderTarget(std::max(1, texture.Width()), std::max(1, texture.Height()), texture.Samples()),
          [](void* p) { delete static_cast<gl::RenderTarget*>(p); });
      if (std::find(targets.begin(), targets.end(), &texture) == targets.end())
        targets.push_back(Ref<RenderTexture>(&texture));
    }
    return *static_cast<gl::RenderTarget*>(texture.device.get());
  }

  void Gather() {
    cameras.clear();
    items.clear();
    batches.clear();
    sun = nullptr;
    env = nullptr;
    auto visit = [&](SceneObject& o) {
      if (!o.IsActiveInHierarchy()) return;
      for (auto& c : o.Components()) {
        if (!c->IsEnabled()) continue;
        if (auto* cam = dynamic_cast<Camera*>(c.get())) {
          cameras.push_back(cam);
        } else if (auto* light = dynamic_cast<Light*>(c.get())) {
          if (!sun) sun = light;
        } else if (auto* found = dynamic_cast<Environment*>(c.get())) {
          if (!env) this->env = found;
        } else if (auto* r = dynamic_cast<MeshRenderer*>(c.get())) {
          AddItem(*r);
        }
      }
    };
    for (auto& scene : engine.world().Scenes())
      for (auto& root : scene->Roots()) root->Visit(visit);
    if (!env) env = &defaults;
    // By depth; cameras of equal depth in the order they were found.
    std::vector<std::pair<size_t, Camera*>> order;
    order.reserve(cameras.size());
    for (size_t i = 0; i < cameras.size(); ++i) order.emplace_back(i, cameras[i]);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
      return a.second->_depth != b.second->_depth ? a.second->_depth < b.second->_depth : a.first < b.first;
    });
    for (size_t i = 0; i < order.size(); ++i) cameras[i] = order[i].second;
  }

  /// Materials that differ in their base colour alone share one call: the colour travels with each instance.
  const Material* BatchOf(const Material* material) {
    for (const auto& [seen, batch] : batches)
      if (seen == material) return batch;
    const Material* batch = material;
    for (const auto& [seen, other] : batches)
      if (seen == other && material->SameButColour(*other)) {
        batch = other;
        break;
      }
    batches.emplace_back(material, batch);
    return batch;
  }

  void AddItem(const MeshRenderer& r) {
    const MeshFilter* filter = r.GetComponent<MeshFilter>();
    const Material* material = r.GetMaterial();
    if (!filter || !material) return;
    gl::Program* program = ProgramFor(material->_shader, material->_keywords);
    if (!program) return;
    Item item{};
    item.renderer = &r;
    item.filter = filter;
    item.material = material;
    item.batch = BatchOf(material);
    item.program = program;
    item.mesh = MeshFor(*filter, 0);
    item.meshKey = filter->MeshKey();
    item.levels = filter->DetailLevels();
    item.overrides = &r.Overrides();
    const MaterialProperties& own = r.Overrides();
    const float* whiteness = own.Float(kWhiteness);
    item.ownGroup = own.Floats().size() > (whiteness ? 1u : 0u) || !own.Textures().empty() ||
                    own.Colors().size() > (own.Color("color") ? 1u : 0u);
    const glm::vec4* color = own.Color("color");
    item.instance = {r.GetTransform().LocalToWorld(), color ? *color : material->_color,
                     glm::vec4(whiteness ? *whiteness : 0.0f, 0, 0, 0)};
    item.transparent = material->HasKeyword("TRANSPARENT");
    item.layer = r.GetSceneObject().Layer();
    const glm::mat4& m = item.instance.model;
    item.centre = glm::vec3(m * glm::vec4(item.mesh->boundsCentre, 1));
    item.scale = std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
    item.radius = item.mesh->boundsRadius * item.scale;
    items.push_back(item);
  }

  /// The sun's view-projection, fitted around the first `_shadowDistance` metres of the camera's view and snapped to
  /// whole texels so that shadows do not shimmer as the camera moves.
  glm::mat4 SunMatrix(const Camera& camera, float aspect) const {
    const Transform& t = camera.GetTransform();
    const float d = std::min(sun->_shadowDistance, camera._far);
    float halfH = camera._orthographicSize;
    if (camera._projection == Projection::Perspective) halfH = d * std::tan(glm::radians(camera._fieldOfView) * 0.5f);
    const float radius = std::sqrt(d * d * 0.25f + halfH * halfH * (1 + aspect * aspect));
    const glm::vec3 centre = t.Position() + t.Forward() * (d * 0.5f);
    const glm::mat4 rotation = glm::inverse(glm::mat4_cast(LookRotation(sun->Direction())));
    glm::vec3 c = glm::vec3(rotation * glm::vec4(centre, 1));
    const float texel = 2 * radius / kShadowMapSize;
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    // Casters up to 50 m towards the sun beyond the fitted sphere still throw their shadows into it.
    const glm::mat4 projection =
        glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius, c.z - radius - 50, c.z + radius);
    return projection * rotation;
  }

  /// Draws the item at the coarsest detail level whose outline stays within `tolerance` pixels of its true shape's,
  /// where a metre at the item covers `pixelsPerMetre` pixels on the target (or texels of the shadow map).
  void ChooseDetail(Item& item, float pixelsPerMetre, float tolerance) {
    if (item.levels > 1) SetLevel(item, item.filter->DetailLevelFor(pixelsPerMetre * item.scale, tolerance));
  }

  void SetLevel(Item& item, int level) {
    if (level == item.level) return;
    item.level = level;
    item.mesh = MeshFor(*item.filter, level);
    item.meshKey = item.filter->MeshKeyAt(level);
  }

  /// Sorts the list by family and then level, finest first, and moves the items of runs too small to be worth their
  /// own call to the finer level before them.
  template <typename Family>
  void SortAndMergeLevels(std::vector<Item*>& list, Family family) {
    std::sort(list.begin(), list.end(), [&](const Item* a, const Item* b) {
      const auto fa = family(*a), fb = family(*b);
      return fa != fb ? fa < fb : a->level < b->level;
    });
    for (size_t begin = 0, end; begin < list.size(); begin = end) {
      for (end = begin + 1; end < list.size() && family(*list[end]) == family(*list[begin]);) ++end;
      // [begin, end) is one family. From its coarsest run on: [first, last) share a level.
      for (size_t last = end;;) {
        size_t first = last - 1;
        while (first > begin && list[first - 1]->level == list[last - 1]->level) --first;
        if (first == begin) break;
        const Item& finer = *list[first - 1];
        const int64_t saved = static_cast<int64_t>(finer.mesh->indexCount - list[first]->mesh->indexCount) / 3 *
                              static_cast<int64_t>(last - first);
        if (saved < kTrianglesWorthACall)
          for (size_t i = first; i < last; ++i) SetLevel(*list[i], finer.level);  // the run grows; look again
        else
          last = first;
      }
    }
  }

  void UploadInstances(const std::vector<Instance>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                 GL_STREAM_DRAW);
  }

  void DrawInstanced(const gl::GpuMesh& mesh, const std::vector<Instance>& instances, int& calls) {
    UploadInstances(instances);
    glBindVertexArray(mesh.vao);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    ++calls;
    triangles += static_cast<int64_t>(mesh.indexCount / 3) * static_cast<int64_t>(instances.size());
  }

  /// Sets the program's material uniforms from the renderer's overrides, else the material's, else 0.
  void ApplyProperties(const gl::Program& program, const Material& material, const MaterialProperties& overrides) {
    const MaterialProperties& shared = material._properties;
    const ShaderGlobals& globals = engine.Local<ShaderGlobals>();
    // A device texture name: the material's picture, else a shader-global one, else 0.
    auto texture = [&](const std::string& name) -> GLuint {
      const std::string* path = overrides.Texture(name);
      if (!path) path = shared.Texture(name);
      if (path) {
        gl::Texture* t = TextureFor(*path);
        return t ? t->id : 0;
      }
      const PixelImage* image = globals.Texture(name);
      return image ? ImageFor(*image)->id : 0;
    };
    GLint unit = 1;  // unit 0 holds the shadow map
    for (const auto& p : program.Properties()) {
      switch (p.type) {
        case GL_FLOAT: {
          const float* f = overrides.Float(p.name);
          if (!f) f = shared.Float(p.name);
          if (!f) f = globals.Float(p.name);
          float v = f ? *f : 0.0f;
          if (!p.flagsTexture.empty()) v = texture(p.flagsTexture) ? 1.0f : 0.0f;
          glUniform1f(p.location, v);
          break;
        }
        case GL_FLOAT_VEC3:
        case GL_FLOAT_VEC4: {
          const glm::vec4* c = overrides.Color(p.name);
          if (!c) c = shared.Color(p.name);
          if (!c) c = globals.Vector(p.name);
          const glm::vec4 v = c ? *c : glm::vec4(0);
          if (p.type == GL_FLOAT_VEC3)
            glUniform3fv(p.location, 1, glm::value_ptr(v));
          else
            glUniform4fv(p.location, 1, glm::value_ptr(v));
          break;
        }
        case GL_SAMPLER_2D: {
          glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
          glBindTexture(GL_TEXTURE_2D, texture(p.name));
          glUniform1i(p.location, unit++);
          glActiveTexture(GL_TEXTURE0);
          break;
        }
        default:
          break;
      }
    }
  }

  void SetSceneUniforms(const gl::Program& p, const glm::mat4& viewProjection, const glm::mat4& shadowMatrix,
                        glm::vec3 cameraPosition, bool shadows) {
    SetMat4(p, "u_viewProjection", viewProjection);
    SetMat4(p, "u_shadowMatrix", shadowMatrix);
    if (GLint l = p.Uniform("u_shadowMap"); l >= 0) glUniform1i(l, 0);
    SetFloat(p, "u_shadowTexel", 1.0f / kShadowMapSize);
    SetFloat(p, "u_shadowStrength", shadows ? sun->_shadowStrength : 0.0f);
    const glm::vec3 dir = sun ? sun->Direction() : glm::normalize(glm::vec3(0.3f, -1, 0.4f));
    SetVec3(p, "u_sunDirection", dir);
    SetVec3(p, "u_sunColor", sun ? sun->_color * sun->_intensity : glm::vec3(0));
    SetVec3(p, "u_ambientSky", env->_ambientSky * env->_ambientIntensity);
    SetVec3(p, "u_ambientGround", env->_ambientGround * env->_ambientIntensity);
    SetVec3(p, "u_cameraPosition", cameraPosition);
    SetVec3(p, "u_fogColor", env->_fogColor);
    SetVec3(p, "u_fog", {env->_fogStart, std::max(env->_fogEnd, env->_fogStart + 0.01f), env->_fog ? 1.0f : 0.0f});
  }

  void DrawShadows(const glm::mat4& sunMatrix, int& calls) {
    gl::Program* program = ProgramFor("shadow", {});
    if (!program) return;
    if (!shadow) shadow = std::make_unique<gl::ShadowMap>(kShadowMapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, shadow->fbo);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glEnable(GL_DEPTH_TEST);  // without the test GL writes no depth
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);  // planes and quads cast from both sides
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    glUseProgram(program->Id());
    SetMat4(*program, "u_viewProjection", sunMatrix);
    const Frustum frustum(sunMatrix);
    // Depth needs nothing but the mesh: one call for each mesh.
    // The sun's projection is orthographic: its first row is one over the fitted radius.
    const float texelsPerMetre =
        glm::length(glm::vec3(sunMatrix[0][0], sunMatrix[1][0], sunMatrix[2][0])) * kShadowMapSize * 0.5f;
    visible.clear();
    for (Item& item : items)
      if (item.renderer->CastsShadows() && !item.transparent && frustum.Sees(item.centre, item.radius)) {
        ChooseDetail(item, texelsPerMetre, kShadowSoftness);
        visible.push_back(&item);
      }
    SortAndMergeLevels(visible, [](const Item& i) -> std::string_view { return i.filter->MeshKey(); });
    for (size_t begin = 0, end; begin < visible.size(); begin = end) {
      instances.clear();
      for (end = begin; end < visible.size() && visible[end]->mesh == visible[begin]->mesh; ++end)
        instances.push_back(visible[end]->instance);
      DrawInstanced(*visible[begin]->mesh, instances, calls);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  void DrawSky(const glm::mat4& viewProjection, int& calls) {
    gl::Program* program = ProgramFor("sky", {});
    if (!program) return;
    // At the far plane, behind everything drawn so far; it writes no depth.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glUseProgram(program->Id());
    SetMat4(*program, "u_inverseViewProjection", glm::inverse(viewProjection));
    SetVec3(*program, "u_skyTop", env->_skyTop);
    SetVec3(*program, "u_skyHorizon", env->_skyHorizon);
    SetVec3(*program, "u_skyBottom", env->_skyBottom);
    SetVec3(*program, "u_sunDirection", sun ? sun->Direction() : glm::vec3(0, -1, 0));
    SetVec3(*program, "u_sunColor", sun ? sun->_color * sun->_intensity : glm::vec3(0));
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++calls;
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
  }

  void DrawCamera(Camera& camera, int& calls) {
    RenderTexture* texture = camera.Target();
    gl::RenderTarget& target = texture ? TargetFor(*texture) : *screen;
    const float aspect = static_cast<float>(target.width) / static_cast<float>(target.height);
    const glm::mat4 view = camera.ViewMatrix(), projection = camera.ProjectionMatrix(aspect);
    const glm::mat4 viewProjection = projection * view;
    const glm::vec3 eye = camera.GetTransform().Position();

    // A camera that sees none of the objects (the UI camera) needs no shadow map of them.
    const bool shadows =
        sun && sun->_shadows && sun->_shadowStrength > 0 &&
        std::any_of(items.begin(), items.end(), [&](const Item& i) { return camera.SeesLayer(i.layer); });
    glm::mat4 shadowMatrix(1);
    if (shadows) {
      const glm::mat4 sunMatrix = SunMatrix(camera, aspect);
      DrawShadows(sunMatrix, calls);
      const glm::mat4 toTexture =
          glm::translate(glm::mat4(1), glm::vec3(0.5f)) * glm::scale(glm::mat4(1), glm::vec3(0.5f));
      shadowMatrix = toTexture * sunMatrix;
    }

    glBindFramebuffer(GL_FRAMEBUFFER, target.drawFbo);
    glViewport(0, 0, target.width, target.height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    switch (camera._clear) {
      case ClearMode::Sky:
        // The sky is drawn after the opaque objects, where they left the far depth: a software rasteriser then
        // shades each of those pixels once.
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case ClearMode::Color: {
        const glm::vec4 c = camera._backgroundColor;
        glClearColor(c.x, c.y, c.z, c.w);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      }
      case ClearMode::DepthOnly:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case ClearMode::Nothing:
        break;
    }

    // Meshes wind so that cross products point outwards; in a left-handed world that is clockwise on screen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadow->depth : 0);

    const Frustum frustum(viewProjection);
    // Pixels on the target for each metre at unit distance (perspective) or anywhere (orthographic).
    const float pixelsPerMetre = projection[1][1] * static_cast<float>(target.height) * 0.5f;
    const bool perspective = camera._projection == Projection::Perspective;
    visible.clear();
    transparent.clear();
    for (Item& item : items) {
      if (!camera.SeesLayer(item.layer) || !frustum.Sees(item.centre, item.radius)) continue;
      const float distance = perspective ? std::max(glm::length(item.centre - eye), camera._near) : 1.0f;
      ChooseDetail(item, pixelsPerMetre / distance, 1.0f);
      (item.transparent ? transparent : visible).push_back(&item);
    }
    // Sorted by what they share, so that each run of equal keys is one instanced call.
    SortAndMergeLevels(visible, FamilyOf);
    gl::Program* bound = nullptr;
    // Draws items [begin, end), which share everything but their instance data.
    auto drawRun = [&](const Item* const* begin, const Item* const* end) {
      const Item& first = **begin;
      if (first.program != bound) {
        bound = first.program;
        glUseProgram(bound->Id());
        SetSceneUniforms(*bound, viewProjection, shadowMatrix, eye, shadows);
      }
      glCullFace(first.material->_cullFront ? GL_FRONT : GL_BACK);
      SetFloat(*bound, "u_receiveShadows", first.renderer->ReceivesShadows() ? 1.0f : 0.0f);
      ApplyProperties(*bound, *first.material, *first.overrides);
      instances.clear();
      for (auto i = begin; i != end; ++i) instances.push_back((*i)->instance);
      DrawInstanced(*first.mesh, instances, calls);
    };
    for (size_t begin = 0, end; begin < visible.size(); begin = end) {
      for (end = begin + 1; end < visible.size() && KeyOf(*visible[end]) == KeyOf(*visible[begin]);) ++end;
      drawRun(&visible[begin], visible.data() + end);
    }

    glCullFace(GL_BACK);
    if (camera._clear == ClearMode::Sky) DrawSky(viewProjection, calls);

    ViewContext context{camera, view, projection, eye, target.width, target.height, calls};
    for (RenderFeature* f : features) f->DrawAfterOpaque(context);
    bound = nullptr;  // a feature may have used its own program

    // Transparent objects and world canvases one by one, farthest first, blended over what is behind them.
    blended.clear();
    for (const Item* item : transparent)
      blended.push_back({Distance2(item->centre, eye), item, nullptr, blended.size()});
    bool canvasSeen = false;
    for (const CanvasDrawList& list : engine.canvas().DrawLists()) {
      if (list.mode != RenderMode::World || list.batches.empty() || !camera.SeesLayer(list.layer)) continue;
      const auto [centre, radius] = CanvasBounds(list);
      if (!frustum.Sees(centre, radius)) continue;
      blended.push_back({Distance2(centre, eye), nullptr, &list, blended.size()});
      canvasSeen = true;
    }
    std::sort(blended.begin(), blended.end(), [](const Blended& a, const Blended& b) {
      return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
    });
    // The screen's camera is the one through which world canvases are picked.
    if (canvasSeen && !texture) engine.canvas().SetWorldCamera(viewProjection);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (const Blended& b : blended) {
      if (b.item) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        drawRun(&b.item, &b.item + 1);
      } else if (gl::Program* ui = ProgramFor("ui", {})) {
        // Both faces, tested against the scene's depth but leaving it as it is.
        glUseProgram(ui->Id());
        bound = ui;
        glDisable(GL_CULL_FACE);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        calls += canvas->Draw(*ui, *b.canvas, viewProjection * b.canvas->worldMatrix, false);
        glEnable(GL_CULL_FACE);
      }
    }
    glCullFace(GL_BACK);
    for (RenderFeature* f : features) f->DrawTransparent(context);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    // The screen is resolved once, after its canvases: on a software rasteriser each copy of it costs milliseconds.
    if (texture) target.Resolve();
  }

  static float Distance2(glm::vec3 a, glm::vec3 b) { return glm::dot(a - b, a - b); }

  /// A world canvas's bounding sphere in the world.
  static std::pair<glm::vec3, float> CanvasBounds(const CanvasDrawList& list) {
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const CanvasVertex& v : list.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    const glm::mat4& m = list.worldMatrix;
    const float scale = std::max(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])));
    return {glm::vec3(m * glm::vec4((lo + hi) * 0.5f, 0, 1)), glm::length(hi - lo) * 0.5f * scale};
  }

  /// Screen canvases over the final image, in screen pixels with y up, in the canvas system's order.
  void DrawScreenCanvases(int& calls) {
    const auto& lists = engine.canvas().DrawLists();
    if (std::none_of(lists.begin(), lists.end(),
                     [](const CanvasDrawList& l) { return l.mode != RenderMode::World && !l.batches.empty(); }))
      return;
    gl::Program* ui = ProgramFor("ui", {});
    if (!ui) return;
    glBindFramebuffer(GL_FRAMEBUFFER, screen->drawFbo);
    glViewport(0, 0, screen->width, screen->height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(ui->Id());
    const glm::mat4 pixels =
        glm::ortho(0.0f, static_cast<float>(screen->width), 0.0f, static_cast<float>(screen->height));
    for (const CanvasDrawList& list : lists)
      if (list.mode != RenderMode::World) calls += canvas->Draw(*ui, list, pixels, true);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
  }

  std::vector<uint8_t> Read(const gl::RenderTarget& target) const {
    std::vector<uint8_t> pixels(static_cast<size_t>(target.width) * static_cast<size_t>(target.height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, target.resolveFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL reads the bottom row first.
    const size_t row = static_cast<size_t>(target.width) * 4;
    for (int y = 0; y < target.height / 2; ++y)
      std::swap_ranges(pixels.begin() + static_cast<ptrdiff_t>(y * row),
                       pixels.begin() + static_cast<ptrdiff_t>((y + 1) * row),
                       pixels.begin() + static_cast<ptrdiff_t>((target.height - 1 - y) * row));
    return pixels;
  }
};

Renderer::Renderer(Engine& engine) : _impl(std::make_unique<Impl>(engine)), _engine(engine) {
  glGenBuffers(1, &_impl->instanceBuffer);
  glGenVertexArrays(1, &_impl->emptyVao);
  _impl->screen = std::make_unique<gl::RenderTarget>(_impl->width, _impl->height, kScreenSamples);
  _impl->canvas = std::make_unique<gl::CanvasPainter>();
  _impl->effects = std::make_unique<gl::EffectsPainter>(engine, _impl->contentDir + "/shaders");
  AddFeature(*_impl->effects);
  _impl->canvas->renderTextures = [](const RenderTexture& texture) -> GLuint {
    const auto* target = static_cast<const gl::RenderTarget*>(texture.device.get());
    return target ? target->resolved : 0;
  };
  _engine.canvas().SetScreenSize({_impl->width, _impl->height});
  _engine.onDraw.Subscribe(this, &Renderer::OnDraw);
}

Renderer::~Renderer() {
  _engine.onDraw.Unsubscribe(this, &Renderer::OnDraw);
  // Device objects go while the context is still current.
  for (auto& t : _impl->targets)
    if (RenderTexture* texture = t.Get()) texture->device.reset();
  _impl->programs.clear();
  _impl->meshes.clear();
  _impl->textures.clear();
  _impl->images.clear();
  _impl->screen.reset();
  _impl->shadow.reset();
  _impl->canvas.reset();
  _impl->effects.reset();
  glDeleteBuffers(1, &_impl->instanceBuffer);
  glDeleteVertexArrays(1, &_impl->emptyVao);
}

void Renderer::SetScreenSize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  // Screen canvases lay out over the image they are drawn on.
  _engine.canvas().SetScreenSize({width, height});
  if (width == _impl->width && height == _impl->height) return;
  _impl->width = width;
  _impl->height = height;
  _impl->screen = std::make_unique<gl::RenderTarget>(width, height, kScreenSamples);
}

int Renderer::ScreenWidth() const { return _impl->width; }
int Renderer::ScreenHeight() const { return _impl->height; }
void Renderer::SetDrawEachFrame(bool each) { _impl->eachFrame = each; }

void Renderer::OnDraw() {
  if (_impl->eachFrame) Render();
}

void Renderer::Render() {
  const auto start = std::chrono::steady_clock::now();
  Impl& d = *_impl;
  d.Gather();
  int calls = 0;
  const bool screenSeen =
      std::any_of(d.cameras.begin(), d.cameras.end(), [](const Camera* c) { return c->Target() == nullptr; });
  if (!screenSeen) {
    // No camera draws on the screen: it shows the sky's horizon colour.
    const glm::vec3 c = d.env->_skyHorizon;
    glBindFramebuffer(GL_FRAMEBUFFER, d.screen->drawFbo);
    glViewport(0, 0, d.screen->width, d.screen->height);
    glClearColor(c.x, c.y, c.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  d.canvas->Refresh(_engine.canvas().Textures());
  for (Camera* camera : d.cameras) d.DrawCamera(*camera, calls);
  d.DrawScreenCanvases(calls);
  d.screen->Resolve();
  // Device meshes that nothing has drawn for a while go: meshes made in code may come and go each frame.
  constexpr uint64_t kKeepFrames = 600;
  std::erase_if(d.meshes, [&](const auto& e) { return e.second.lastUsed + kKeepFrames < d.framesDrawn; });
  std::erase_if(d.images, [&](const auto& e) { return e.second.lastUsed + kKeepFrames < d.framesDrawn; });
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  d.lastCalls = calls;
  d.lastTriangles = std::exchange(d.triangles, 0);
  ++d.stats.frames;
  d.stats.drawCallsMax = std::max(d.stats.drawCallsMax, calls);
  d.stats.trianglesMax = std::max(d.stats.trianglesMax, d.lastTriangles);
  d.lastMicros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  d.stats.microsTotal += d.lastMicros;
  ++d.framesDrawn;
}

void Renderer::Present(int width, int height) {
  const gl::RenderTarget& s = *_impl->screen;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Scaled to fit, centred, keeping the image's shape.
  const float scale = std::min(static_cast<float>(width) / static_cast<float>(s.width),
                               static_cast<float>(height) / static_cast<float>(s.height));
  const int w = static_cast<int>(static_cast<float>(s.width) * scale);
  const int h = static_cast<int>(static_cast<float>(s.height) * scale);
  const int x = (width - w) / 2, y = (height - h) / 2;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.resolveFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, s.width, s.height, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> Renderer::ReadScreen() const { return _impl->Read(*_impl->screen); }

std::vector<uint8_t> Renderer::ReadPixels(RenderTexture& texture) const {
  auto* t = static_cast<gl::RenderTarget*>(texture.device.get());
  return t ? _impl->Read(*t) : std::vector<uint8_t>();
}

void Renderer::SaveScreenshot(const std::string& path) const {
  std::vector<uint8_t> pixels = ReadScreen();
  const int w = _impl->width, h = _impl->height;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(fmt::format("cannot make a picture: {}", SDL_GetError()));
  const int result = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (result != 0) throw std::runtime_error(fmt::format("cannot write {}: {}", path, IMG_GetError()));
}

void Renderer::AddFeature(RenderFeature& feature) { _impl->features.push_back(&feature); }

void Renderer::RemoveFeature(RenderFeature& feature) {
  auto& f = _impl->features;
  f.erase(std::remove(f.begin(), f.end(), &feature), f.end());
}

DrawStats Renderer::TakeStats() { return std::exchange(_impl->stats, DrawStats{}); }

int Renderer::LastDrawCalls() const { return _impl->lastCalls; }
int64_t Renderer::LastTriangles() const { return _impl->lastTriangles; }
double Renderer::LastDrawMicros() const { return _impl->lastMicros; }
uint64_t Renderer::FramesDrawn() const { return _impl->framesDrawn; }

}  // namespace engine
