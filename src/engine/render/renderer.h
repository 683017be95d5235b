#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_feature.h"

namespace engine {

class Engine;
class RenderTexture;

/// Counts over the frames drawn since they were last taken.
struct DrawStats {
  int frames = 0;
  double microsTotal = 0;    // wall time spent drawing
  int drawCallsMax = 0;      // the most draw calls of one frame
  int64_t trianglesMax = 0;  // the most triangles of one frame, shadow passes included
};

/// Draws the world's cameras with OpenGL ES 3.0: mesh renderers lit by one sun with soft shadows, ambient light, a
/// sky gradient and distance fog, with smooth edges. Needs a current GL context (a Window's or a GraphicsContext's)
/// for all of its life. Objects with the same mesh and material are drawn in one instanced call.
class Renderer {
 public:
  explicit Renderer(Engine& engine);
  Renderer(const Renderer&) = delete;
  ~Renderer();

  /// Size of the screen image in pixels: what cameras without a target texture draw into.
  void SetScreenSize(int width, int height);
  int ScreenWidth() const;
  int ScreenHeight() const;
  /// Draws on the engine's draw step of every frame; otherwise only when Render is called.
  void SetDrawEachFrame(bool each);

  /// Draws every enabled camera, lowest depth first.
  void Render();
  /// Copies the screen image to the default framebuffer of `width` x `height` pixels, scaled to fit.
  void Present(int width, int height);
  /// The screen image as RGBA bytes, top row first.
  std::vector<uint8_t> ReadScreen() const;
  /// A render texture's image as RGBA bytes, top row first (empty before it was drawn into).
  std::vector<uint8_t> ReadPixels(RenderTexture& texture) const;
  /// Writes the screen image as a PNG file; throws when it cannot.
  void SaveScreenshot(const std::string& path) const;

  void AddFeature(RenderFeature& feature);
  void RemoveFeature(RenderFeature& feature);

  /// The counts since the last call, then starts counting afresh.
  DrawStats TakeStats();
  /// Draw calls of the last frame drawn.
  int LastDrawCalls() const;
  /// Triangles drawn in the last frame, shadow passes included.
  int64_t LastTriangles() const;
  /// Wall time of the last frame drawn, in microseconds, and the number of frames drawn so far.
  double LastDrawMicros() const;
  uint64_t FramesDrawn() const;

 private:
  void OnDraw();
  struct Impl;
  std::unique_ptr<Impl> _impl;
  Engine& _engine;
};

}  // namespace engine
