#pragma once
#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "ui/markers/screen_limits.h"
#include "ui/markers/visibility_handler.h"

namespace game {

/// A scene target that asks for a marker while its handler reports one of _consideredStates.
class MarkerTarget final : public engine::Component {
  DESCRIBED(MarkerTarget);

 public:
  IVisibilityHandler* VisibilityHandler() const { return _visibilityHandler.Get(); }
  const std::string& Id() const { return _id; }
  uint32_t ConsideredStates() const { return _consideredStates; }
  glm::vec4 MarkerColor() const { return _markerColor; }
  bool ShowIcon() const { return _showIcon; }
  bool RotateIcon() const { return _showIcon && _rotateIcon; }
  glm::vec4 IconColor() const { return _iconColor; }
  const std::string& IconSprite() const { return _iconSprite; }
  void SetId(std::string id) { _id = std::move(id); }
  void SetConsideredStates(uint32_t states) { _consideredStates = states; }
  void SetMarkerColor(glm::vec4 color) { _markerColor = color; }
  void SetShowIcon(bool on) { _showIcon = on; }
  void SetRotateIcon(bool on) { _rotateIcon = on; }
  void SetIconColor(glm::vec4 color) { _iconColor = color; }
  void SetIconSprite(std::string sprite) { _iconSprite = std::move(sprite); }

  /// Its own object is active and its handler's state is one it considers.
  bool MustConsider() const;

 private:
  engine::Ref<IVisibilityHandler> _visibilityHandler;
  std::string _id;
  uint32_t _consideredStates = 0;  // VisibilityState bits
  glm::vec4 _markerColor{1};
  bool _showIcon = false;
  bool _rotateIcon = false;
  glm::vec4 _iconColor{1};
  std::string _iconSprite;
};

/// One pooled arrow. After every frame's updates it places itself at its target's screen point, kept inside the
/// screen minus the margins, pinned to the nearer side when the target is behind the camera, and turned from the
/// screen's centre towards the target. It lies on a screen canvas, anchored at the lower left corner.
class Marker final : public engine::Component {
  DESCRIBED(Marker);

 public:
  /// Sizes in screen pixels, from the marker's rectangle when it was initialized and the margins.
  struct Dimensions {
    float ImageWidth = 0, ImageHeight = 0;
    std::shared_ptr<IScreenLimits> ScreenLimits;
    float HalfX() const { return ImageWidth / 2; }
    float HalfY() const { return ImageHeight / 2; }
    float MinX() const;
    float MaxX() const;
    float MinY() const;
    float MaxY() const;
  };

  void Initialize(engine::Camera* camera, std::shared_ptr<IScreenLimits> screenLimits);
  void SetCamera(engine::Camera* camera) { _camera = camera; }
  void SetVisibilityHandler(IVisibilityHandler* handler) { _targetVisibilityHandler = handler; }
  void SetTargetId(std::string id) { _targetId = std::move(id); }
  void SetMarkerColor(glm::vec4 color);
  void SetIconColor(glm::vec4 color);
  void SetIconActive(bool on);
  void SetIconSprite(const std::string& sprite);
  void SetRotateIcon(bool on) { _rotateIcon = on; }
  const std::string& TargetId() const { return _targetId; }
  const Dimensions& GetDimensions() const { return _dimensions; }
  /// Where the marker was last put, in screen pixels, and its turn about the screen's normal in degrees.
  glm::vec2 ScreenPosition() const { return _screenPosition; }
  float Angle() const { return _angle; }

  /// The turn, in degrees, of the direction from the screen centre to a screen point; 0 at the centre itself.
  static float AngleFromCentre(glm::vec2 point, glm::vec2 screen);

 protected:
  void LateTick() override;

 private:
  engine::Ref<engine::Rect> _rectTransform;
  engine::Ref<engine::Transform> _iconTransform;
  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::Image> _image;
  glm::vec3 _angleWhenVisible{0};  // Euler degrees
  glm::vec3 _deltaAngle{0};        // Euler degrees
  engine::Ref<IVisibilityHandler> _targetVisibilityHandler;
  engine::Ref<engine::Camera> _camera;
  bool _initialized = false;
  bool _rotateIcon = false;
  Dimensions _dimensions;
  std::string _targetId;
  glm::vec2 _screenPosition{0};
  float _angle = 0;
};

}  // namespace game
