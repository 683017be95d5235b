#pragma once
// Private to the renderer: device copies of meshes, pictures and render targets.
#include <GLES3/gl3.h>

#include <string>

#include "engine/render/mesh.h"

namespace engine::gl {

/// A mesh's vertex and index buffers, with its vertex array. The array also reads one model matrix and colour per
/// instance from `instances`.
struct GpuMesh {
  GpuMesh(const Mesh& mesh, GLuint instances);
  GpuMesh(const GpuMesh&) = delete;
  ~GpuMesh();
  GLuint vao = 0, vertices = 0, indices = 0;
  GLsizei indexCount = 0;
  glm::vec3 boundsCentre{0};
  float boundsRadius = 0;  // metres, in the mesh's own space
};

/// A picture loaded from a file, with mipmaps.
struct Texture {
  explicit Texture(const std::string& path);
  Texture(const Texture&) = delete;
  ~Texture();
  GLuint id = 0;
};

/// The device copy of a PixelImage: smooth, clamped at its edges, no mipmaps. Upload sends the pixels again.
struct ImageTexture {
  ImageTexture();
  ImageTexture(const ImageTexture&) = delete;
  ~ImageTexture();
  void Upload(int width, int height, const uint8_t* rgba);
  GLuint id = 0;
  uint64_t revision = ~0ull;  // of the image last uploaded
};

/// Where a camera draws: a multisampled colour and depth buffer, resolved into a texture after drawing.
struct RenderTarget {
  RenderTarget(int width, int height, int samples);
  RenderTarget(const RenderTarget&) = delete;
  ~RenderTarget();
  /// Averages the samples into the resolved texture.
  void Resolve() const;
  int width, height, samples;
  GLuint drawFbo = 0, colorBuffer = 0, depthBuffer = 0;
  GLuint resolveFbo = 0, resolved = 0;
};

/// The sun's depth from its side, compared with filtering for soft edges.
struct ShadowMap {
  explicit ShadowMap(int size);
  ShadowMap(const ShadowMap&) = delete;
  ~ShadowMap();
  int size;
  GLuint fbo = 0, depth = 0;
};

}  // namespace engine::gl
