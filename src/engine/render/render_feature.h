#pragma once
#include <glm/glm.hpp>

namespace engine {

class Camera;

/// One camera's view while it is drawn.
struct ViewContext {
  const Camera& camera;
  glm::mat4 view;
  glm::mat4 projection;
  glm::vec3 cameraPosition;
  int width, height;  // pixels of the target
  int& drawCalls;     // add one for each draw call made
};

/// A kind of drawing that is not a mesh renderer (particles, trails, decals) joins the renderer through this. The
/// renderer calls it for each camera with the GL state of its pass set up and the frame's depth buffer bound.
class RenderFeature {
 public:
  virtual ~RenderFeature() = default;
  /// After the opaque objects and the sky: decals, which read and respect the depth of what is drawn.
  virtual void DrawAfterOpaque(const ViewContext& view) {}
  /// After the transparent objects: particles and trails, blended over everything.
  virtual void DrawTransparent(const ViewContext& view) {}
};

}  // namespace engine
