/*
 * Draws canvas draw lists with GL: atlas pages and other pictures are copied into textures, and
 * each list's triangles are streamed into one pair of buffers and drawn batch by batch. Refresh
 * brings the atlas pages up to date and has to run before the lists that use them are drawn,
 * because Draw takes a page's texture as it finds it. Pictures outside the atlas are uploaded
 * during Draw instead and stamped with the current refresh number, by which the next Refresh tells
 * which to keep.
 */
#include "engine/render/gl_canvas.h"

#include <cmath>
#include <limits>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl_program.h"

namespace engine::gl {

/// The texture unit the atlas is bound to; unit 0 keeps the shadow map of the 3D pass.
constexpr GLint kAtlasUnit = 1;

CanvasPainter::CanvasPainter() {
  glGenVertexArrays(1, &_vao);
  glBindVertexArray(_vao);
  glGenBuffers(1, &_vertices);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  constexpr GLsizei stride = sizeof(CanvasVertex);
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(CanvasVertex, position)));
  glEnableVertexAttribArray(kUv);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(CanvasVertex, uv)));
  glEnableVertexAttribArray(kColor);
  // Four bytes normalised by GL, so that 255 reaches the shader as 1.0.
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(CanvasVertex, colour)));
  glGenBuffers(1, &_indices);
  // The vertex array remembers this binding, so Draw can fill the index buffer after binding the
  // array alone. The GL_ARRAY_BUFFER binding is not part of it, which is why Draw binds the vertex
  // buffer again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glBindVertexArray(0);
}

CanvasPainter::~CanvasPainter() {
  for (auto& [image, page] : _pages) glDeleteTextures(1, &page.id);
  for (auto& [image, page] : _pictures) glDeleteTextures(1, &page.id);
  glDeleteVertexArrays(1, &_vao);
  glDeleteBuffers(1, &_vertices);
  glDeleteBuffers(1, &_indices);
}

void CanvasPainter::Refresh(const std::vector<std::unique_ptr<ImageData>>& pages) {
  // This sweep runs before the counter moves on: a picture drawn since the last refresh still
  // carries the current number and stays, while one with an older number goes.
  for (auto it = _pictures.begin(); it != _pictures.end();) {
    if (it->second.used == _refresh) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.id);
    it = _pictures.erase(it);
  }
  ++_refresh;
  for (const auto& image : pages) {
    Page& page = _pages[image.get()];
    if (page.id && page.version == image->version) continue;
    Upload(*image, page);
  }
  glActiveTexture(GL_TEXTURE0);
}

void CanvasPainter::Upload(const ImageData& image, Page& page) {
  const size_t n = static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
  // With fewer pixels than the size promises nothing is uploaded. The page keeps its old id and
  // version, so the upload is tried again the next time it is asked for.
  if (image.pixels.size() < n) return;
  _scratch.resize(n);
  for (size_t i = 0; i < n; i += 4) {
    const unsigned a = image.pixels[i + 3];
    // Adding 127 rounds to the nearest value: a colour of 200 under an alpha of 128 gives (25600 +
    // 127) / 255 = 100.
    for (size_t c = 0; c < 3; ++c) _scratch[i + c] = static_cast<uint8_t>((image.pixels[i + c] * a + 127) / 255);
    _scratch[i + 3] = static_cast<uint8_t>(a);
  }
  glActiveTexture(GL_TEXTURE0 + kAtlasUnit);
  if (!page.id) {
    glGenTextures(1, &page.id);
    glBindTexture(GL_TEXTURE_2D, page.id);
    // Linear without mipmaps: glyphs are drawn at their texel size, so a pixel centre meets a texel centre.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  } else {
    glBindTexture(GL_TEXTURE_2D, page.id);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Row 0 is the top row and v runs down from it: rows go up as they are, with v = 0 on row 0.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, _scratch.data());
  page.version = image.version;
}

GLuint CanvasPainter::TextureOf(const ImageData* image) {
  if (!image) return 0;
  // Pages come first and are not checked for their version here; that is left to Refresh.
  if (auto it = _pages.find(image); it != _pages.end()) return it->second.id;
  Page& picture = _pictures[image];
  if (!picture.id || picture.version != image->version) Upload(*image, picture);
  // Stamped at each use, not just at upload, or the next Refresh would delete a picture that is
  // still being drawn.
  picture.used = _refresh;
  return picture.id;
}

int CanvasPainter::Draw(const Program& program, const CanvasDrawList& list, const glm::mat4& matrix, bool screenClip) {
  if (list.batches.empty()) return 0;
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(CanvasVertex)),
               list.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
               list.indices.data(), GL_STREAM_DRAW);
  if (GLint l = program.Uniform("u_canvasMatrix"); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(matrix));
  if (GLint l = program.Uniform("u_atlas"); l >= 0) glUniform1i(l, kAtlasUnit);
  const GLint clipUniform = program.Uniform("u_clip");
  constexpr float kFar = std::numeric_limits<float>::max();
  glActiveTexture(GL_TEXTURE0 + kAtlasUnit);
  int calls = 0;
  GLuint bound = 0;
  for (const DrawBatch& batch : list.batches) {
    if (batch.indexCount == 0) continue;
    GLuint texture = 0;
    if (batch.renderTexture) {
      texture = renderTextures ? renderTextures(*batch.renderTexture) : 0;
      if (!texture) continue;
    } else {
      texture = TextureOf(batch.texture);
    }
    // Neighbouring batches with the same texture share one bind. The first draw binds regardless,
    // since what the unit held before this call is unknown.
    if (texture != bound || calls == 0) glBindTexture(GL_TEXTURE_2D, bound = texture);
    // The shader's test at each pixel centre makes a clip's edge exact; for screen lists the scissor, in whole
    // pixels around it, also spares the rasteriser what lies outside.
    if (batch.clip)
      glUniform4f(clipUniform, batch.clip->min.x, batch.clip->min.y, batch.clip->max.x, batch.clip->max.y);
    else
      glUniform4f(clipUniform, -kFar, -kFar, kFar, kFar);
    if (screenClip && batch.clip) {
      // Rounded outwards so that no pixel partly inside is lost: a clip from 10.3 to 20.6 gives 10
      // to 21, a width of 11.
      const glm::ivec2 lo(glm::floor(batch.clip->min)), hi(glm::ceil(batch.clip->max));
      glEnable(GL_SCISSOR_TEST);
      // GL rejects a negative width or height, so an inverted clip becomes an empty box that draws
      // nothing.
      glScissor(lo.x, lo.y, std::max(0, hi.x - lo.x), std::max(0, hi.y - lo.y));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // GL wants the offset in bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(batch.firstIndex) * sizeof(uint32_t)));
    ++calls;
  }
  // Leaves the scissor off and unit 0 active, so that later passes are neither clipped nor bind
  // their textures to the atlas unit by mistake.
  glDisable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
  return calls;
}

}  // namespace engine::gl
