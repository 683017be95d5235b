#pragma once
#include <glm/glm.hpp>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "framework/data/data_provider.h"
#include "framework/input/interactable.h"

namespace engine {
class Rect;
}

namespace game {

class InputManager;

/// Something that reports a two-axis deflection, -1 to 1 on each axis.
class IDirectionProvider {
 public:
  virtual ~IDirectionProvider() = default;
  virtual float Horizontal() const = 0;
  virtual float Vertical() const = 0;
  virtual glm::vec2 Direction() const = 0;
};

/// A floating stick: its base appears where the thumb presses inside the joystick's area and the knob follows the
/// drag. It reports the deflection and the vertical movement of the latest drag.
class Joystick final : public Interactable, public IDirectionProvider {
  DESCRIBED(Joystick);

 public:
  engine::Event<float> OnHorizontalChanged;
  engine::Event<float> OnVerticalChanged;
  engine::Event<glm::vec2> OnDirectionChanged;

  void Construct(DataManager& dataManager, InputManager& inputManager);

  /// UI units that the latest drag moved vertically; 0 after a press or a release.
  float DeltaY() const { return _deltaY; }
  float Horizontal() const override { return IsInteractable() ? _direction.x : 0; }
  float Vertical() const override { return IsInteractable() ? _direction.y : 0; }
  glm::vec2 Direction() const override { return IsInteractable() ? _direction : glm::vec2(0); }

  void PointerDown(const game::InputData& data) override;
  void PointerDrag(const game::InputData& data) override;

 private:
  void Awake() override;
  void Enable() override;
  void Disable() override;
  void Tick() override;
  /// Any pointer's release anywhere on the screen.
  void PointerUp(const game::InputData& data);
  using Interactable::PointerUp;

  engine::Ref<engine::Rect> _baseTransform;
  engine::Ref<engine::Rect> _stickTransform;
  float _radius = 150;  // UI units of full deflection
  glm::vec2 _referenceResolution{1080, 1920};
  engine::Curve _smoothingCurve = engine::Curve({{0, 1}});  // deflection 0..1 to a factor
  float _scaleFactor = 1;                                   // screen pixels to UI units
  float _deltaY = 0;
  glm::vec2 _direction{0};
  glm::vec2 _cachedDirection{0};
  DataManager* _dataManager = nullptr;
  InputManager* _inputManager = nullptr;
};

/// Publishes the scene's joystick under "Joystick".
class JoystickProvider final : public DataProvider<Joystick> {
  DESCRIBED(JoystickProvider);
};

}  // namespace game
