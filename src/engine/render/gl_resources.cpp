/*
 * Copies meshes, pictures and render surfaces to the GPU, each object owning the GL names it
 * generates and deleting them in its destructor, so a GL context must be current at both ends of
 * its life. Construction goes through GL's bind points and changes them: the texture types leave
 * their texture bound on the active unit, while the two framebuffer types finish with framebuffer
 * 0 bound. A render target is drawn through one framebuffer, and Resolve must run before its
 * texture shows that drawing.
 */
#include "engine/render/gl_resources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/render/gl_program.h"

namespace engine::gl {

// Needs a normal and a uv for each position, since all three lists are read with the same index.
GpuMesh::GpuMesh(const Mesh& mesh, GLuint instances) : indexCount(static_cast<GLsizei>(mesh.indices.size())) {
  // Interleaved: position, normal, uv.
  std::vector<float> data;
  // Eight floats a vertex: 3 for position, 3 for normal, 2 for uv.
  data.reserve(mesh.positions.size() * 8);
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const glm::vec3 p = mesh.positions[i], n = mesh.normals[i];
    const glm::vec2 uv = mesh.uvs[i];
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  // The bounding sphere is centred on the box and reaches its corners: a 2 x 2 x 2 box gives half
  // its diagonal, about 1.73. A mesh without positions gets centre and radius 0.
  auto [lo, hi] = mesh.Bounds();
  boundsCentre = (lo + hi) * 0.5f;
  boundsRadius = glm::length(hi - lo) * 0.5f;
  glGenVertexArrays(1, &vao);
  // Bound first, because the attribute setup and the index buffer binding below are recorded in
  // this vertex array.
  glBindVertexArray(vao);
  glGenBuffers(1, &vertices);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  constexpr GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(kPosition);
  // The pointer argument is a byte offset into the buffer bound at this moment, which the
  // attribute remembers. That is why binding `instances` later does not disturb these three slots.
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(kNormal);
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(kUv);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  // Per instance: a model matrix in four columns, a colour and the parameters, from the renderer's shared instance
  // buffer.
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  // Six vec4s, 96 bytes an instance; whatever fills the shared buffer must keep to this layout.
  constexpr GLsizei instanceStride = 24 * sizeof(float);
  // Columns 0 to 3 of the matrix go to slots 3 to 6, the colour (byte 64) to slot 7 and the
  // parameters (byte 80) to slot 8.
  for (GLuint c = 0; c < 6; ++c) {
    glEnableVertexAttribArray(kModel + c);
    glVertexAttribPointer(kModel + c, 4, GL_FLOAT, GL_FALSE, instanceStride, reinterpret_cast<void*>(c * 16));
    // Advances once per instance instead of once per vertex.
    glVertexAttribDivisor(kModel + c, 1);
  }
  glGenBuffers(1, &indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  // Unbound last, so that later index buffer bindings do not end up in this vertex array.
  glBindVertexArray(0);
}

// The instance buffer is not deleted here: it belongs to the renderer and serves other meshes too.
GpuMesh::~GpuMesh() {
  glDeleteVertexArrays(1, &vao);
  glDeleteBuffers(1, &vertices);
  glDeleteBuffers(1, &indices);
}

Texture::Texture(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) throw std::runtime_error(fmt::format("cannot load the picture {}: {}", path, IMG_GetError()));
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which is what GL_RGBA with
  // GL_UNSIGNED_BYTE reads.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) throw std::runtime_error(fmt::format("cannot convert the picture {}: {}", path, SDL_GetError()));
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // GL takes the bottom row first, so v = 0 is the bottom of the picture, as mesh uvs expect.
  std::vector<uint8_t> rows(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  // Copies row by row because SDL may pad rows, making pitch larger than width * 4. In a picture 4
  // rows high, row 0 lands in row 3.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&rows[static_cast<size_t>(rgba->h - 1 - y) * static_cast<size_t>(rgba->w) * 4],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  SDL_FreeSurface(rgba);
  // Must follow the upload of level 0, from which the smaller levels are made; the minifying
  // filter below reads them.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

Texture::~Texture() { glDeleteTextures(1, &id); }

// Makes only the name and its sampling state; storage comes with the first Upload. The filter has
// to be set, as GL's default expects mipmaps and would leave a texture without them incomplete.
ImageTexture::ImageTexture() {
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

ImageTexture::~ImageTexture() { glDeleteTextures(1, &id); }

// Allocates the storage anew on each call, so the size may change between calls. Rows are sent as
// given, without the flip that Texture does, and `revision` is left for the caller to update.
void ImageTexture::Upload(int width, int height, const uint8_t* rgba) {
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

RenderTarget::RenderTarget(int w, int h, int s) : width(w), height(h), samples(s) {
  GLint most = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // Keeps the count between 1 and the device's limit: with a limit of 4, a request for 8 becomes 4
  // and one for 0 becomes 1.
  samples = std::max(1, std::min(samples, static_cast<int>(most)));
  glGenFramebuffers(1, &drawFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
  glGenRenderbuffers(1, &colorBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
  glGenRenderbuffers(1, &depthBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error(fmt::format("cannot make a {}x{} render target", width, height));

  // Shaders cannot sample a renderbuffer, so the image is resolved into this single-sampled
  // texture, of the same size and format as a multisample blit requires.
  glGenTextures(1, &resolved);
  glBindTexture(GL_TEXTURE_2D, resolved);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &resolveFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolved, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTarget::~RenderTarget() {
  glDeleteFramebuffers(1, &drawFbo);
  glDeleteFramebuffers(1, &resolveFbo);
  glDeleteRenderbuffers(1, &colorBuffer);
  glDeleteRenderbuffers(1, &depthBuffer);
  glDeleteTextures(1, &resolved);
}

// The blit itself combines the samples; GL_NEAREST does no harm as the two rectangles match. Depth
// is not copied. Leaves framebuffer 0 bound for both reading and drawing.
void RenderTarget::Resolve() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::ShadowMap(int s) : size(s) {
  glGenTextures(1, &depth);
  glBindTexture(GL_TEXTURE_2D, depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
  // Linear filtering of a compared depth texture gives each tap a 2x2 blend: the soft part of the PCF.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling returns the result of a comparison instead of the depth: a reference of 0.4 against a
  // stored 0.5 passes and gives 1, while 0.6 gives 0.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
  // There is no colour attachment, so colour output and reading are turned off. This is state of
  // the bound framebuffer, hence set before unbinding.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("cannot make the shadow map");
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &fbo);
  glDeleteTextures(1, &depth);
}

}  // namespace engine::gl
