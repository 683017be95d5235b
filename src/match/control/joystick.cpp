/*
 * Turns pointer events into a stick deflection and a vertical drag amount. A press moves the base
 * under the thumb, a drag computes the deflection and moves the knob, and a release hides the base
 * and centres everything. Tick then raises the change events while the current direction differs
 * from the cached one.
 */
#include "match/control/joystick.h"

#include <algorithm>

#include "engine/canvas/rect.h"
#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "framework/input/input_data.h"
#include "framework/input/input_manager.h"
#include "framework/input/touch.h"

namespace game {

void Joystick::Construct(DataManager& dataManager, InputManager& inputManager) {
  _dataManager = &dataManager;
  _inputManager = &inputManager;
}

void Joystick::Awake() {
  const glm::vec2 screen = engine::Engine::Current().input().ScreenSize();
  // The smaller ratio wins: with the default reference, a 1080 by 2400 screen gives min(1, 0.8) =
  // 0.8. A screen without a size keeps the factor 1.
  if (screen.x > 0 && screen.y > 0)
    _scaleFactor = std::min(_referenceResolution.x / screen.x, _referenceResolution.y / screen.y);
}

void Joystick::Enable() {
  Interactable::Enable();
  if (_inputManager) _inputManager->OnPointerUp.Subscribe(this, &Joystick::PointerUp);
}

void Joystick::Disable() {
  Interactable::Disable();
  if (_inputManager) _inputManager->OnPointerUp.Unsubscribe(this, &Joystick::PointerUp);
}

void Joystick::PointerDown(const game::InputData& data) {
  if (!IsInteractable()) return;
  engine::Rect* area = GetSceneObject().GetComponent<engine::Rect>();
  if (engine::Rect* base = _baseTransform.Get(); base && area && data.Touch()) {
    if (auto local = area->ScreenToLocal(data.Touch()->InitPosition())) {
      // The base's anchor point inside the area, measured from the area's pivot.
      const glm::vec2 anchor = (base->AnchorMin() - area->Pivot()) * area->Size();
      // With an area of 400 by 600, its pivot at 0.5 and the base anchored at 0, the anchor is
      // (-200, -300), so a press at local (50, 0) places the base at (250, 300).
      base->SetAnchoredPosition(*local - anchor);
    }
    base->GetSceneObject().SetActive(true);
  }
  _deltaY = 0;
  Interactable::PointerDown(data);
}

void Joystick::PointerDrag(const game::InputData& data) {
  if (const Touch* touch = data.Touch()) {
    _cachedDirection = _direction;
    // A drag of 300 pixels at scale 0.75 and radius 150 gives 1.5, which is cut to length 1 below.
    glm::vec2 v = touch->AbsoluteDelta() * _scaleFactor / _radius;
    _direction = v;
    const float length = glm::length(v);
    if (length > 1) {
      v = length > 1e-5f ? v / length : glm::vec2(0);
      _direction = v;
    }
    // The length is at most 1 here, so the curve is sampled only between 0 and 1.
    const float c = _smoothingCurve.Evaluate(glm::length(v));
    _direction = v * c;
    if (engine::Rect* stick = _stickTransform.Get()) stick->SetAnchoredPosition(v * c * _radius);
    // Unlike the deflection, this is neither limited by the radius nor shaped by the curve.
    _deltaY = touch->Delta().y * _scaleFactor;
  }
  Interactable::PointerDrag(data);
}

void Joystick::PointerUp(const game::InputData&) {
  if (engine::Rect* base = _baseTransform.Get()) base->GetSceneObject().SetActive(false);
  if (engine::Rect* stick = _stickTransform.Get()) stick->SetAnchoredPosition({0, 0});
  // Keeping the last deflection before zeroing gives Tick a difference, so the events also report
  // the return to the centre.
  _cachedDirection = _direction;
  _deltaY = 0;
  _direction = {0, 0};
}

void Joystick::Tick() {
  Interactable::Tick();
  if (!IsInteractable() || glm::distance(_direction, _cachedDirection) <= 0) return;
  OnHorizontalChanged.Raise(_direction.x);
  OnVerticalChanged.Raise(_direction.y);
  OnDirectionChanged.Raise(_direction);
}

}  // namespace game

DESCRIBE_DATA_PROVIDER(game::DataProvider<game::Joystick>);
DESCRIBE(game::JoystickProvider, game::DataProvider<game::Joystick>, NAMESPACE("Implementations.Data"));
DESCRIBE(game::Joystick, game::Interactable, EDITOR_FIELD(_baseTransform), EDITOR_FIELD(_stickTransform),
         EDITOR_FIELD(_radius), EDITOR_FIELD(_referenceResolution), EDITOR_FIELD(_smoothingCurve),
         NAMESPACE("Implementations.Gameplay"), INJECT(Construct));
