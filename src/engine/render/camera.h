#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace engine {

enum class Projection { Perspective, Orthographic };
/// What a camera draws before its objects.
enum class ClearMode { Sky, Color, DepthOnly, Nothing };

template <>
struct EnumNames<Projection> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<Projection, const char*> kValues[] = {{Projection::Perspective, "Perspective"},
                                                                   {Projection::Orthographic, "Orthographic"}};
};
template <>
struct EnumNames<ClearMode> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<ClearMode, const char*> kValues[] = {{ClearMode::Sky, "Sky"},
                                                                  {ClearMode::Color, "Color"},
                                                                  {ClearMode::DepthOnly, "DepthOnly"},
                                                                  {ClearMode::Nothing, "Nothing"}};
};

/// A half-line in world space; `direction` is of unit length.
struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};
};

/// Looks along its object's +Z and draws the objects whose layer is in its mask, into the screen or a render
/// texture. Cameras draw in order of depth, lowest first.
class Camera final : public Component {
  DESCRIBED(Camera);

 public:
  glm::mat4 ViewMatrix() const;
  /// `aspect` is width over height.
  glm::mat4 ProjectionMatrix(float aspect) const;
  /// The ray from the near plane through a screen pixel (y up) of a screen `screenSize` pixels large.
  Ray ScreenPointToRay(glm::vec2 pixel, glm::vec2 screenSize) const;
  /// A world point as the camera sees it: x and y from 0 to 1 across the view (y up), z its distance in front of the
  /// camera along the view in metres, negative behind it.
  glm::vec3 WorldToViewportPoint(glm::vec3 world, float aspect) const;
  /// The camera that draws the scene to the screen: of the enabled screen cameras the one drawn first (the lowest
  /// depth, then the first found), or none.
  static Camera* Main();
  bool SeesLayer(int layer) const { return (_cullingMask >> layer) & 1u; }
  RenderTexture* Target() const { return _targetTexture.Get(); }
  void SetTarget(RenderTexture* texture) { _targetTexture = Ref<RenderTexture>(texture); }

  Projection _projection = Projection::Perspective;
  float _fieldOfView = 50;      // vertical, degrees
  float _orthographicSize = 5;  // half the height seen, metres
  float _near = 0.1f;           // metres
  float _far = 200;             // metres
  ClearMode _clear = ClearMode::Sky;
  glm::vec4 _backgroundColor{0.2f, 0.3f, 0.5f, 1};
  float _depth = 0;
  uint32_t _cullingMask = 0xFFFFFFFFu;  // bit n: layer n

 private:
  Ref<RenderTexture> _targetTexture;
};

}  // namespace engine
