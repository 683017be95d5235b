/*
 * Steers an aim object by a vertical angle held within a range. Enable resets the angle and takes
 * the opponent and the aim object from the unit's attributes, whose change events keep both
 * references current until Disable. Tick then combines them with the shoulder position to place
 * the aim object.
 */
#include "ragdoll/target_follow_controller.h"

#include <algorithm>
#include <cmath>

#include "ragdoll/ragdoll_types.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/transform_attributes.h"
#include "units/units/unit.h"

DESCRIBE(game::TargetFollowController, engine::Component, EDITOR_FIELD(_unit), EDITOR_FIELD(_shoulder),
         EDITOR_FIELD(_initialVerticalAngle), EDITOR_FIELD(_minAngle), EDITOR_FIELD(_maxAngle),
         EDITOR_FIELD(_showDebugInfo), NAMESPACE("Implementations.Ragdoll"));

namespace game {

// With the default range of -55 to 50, adding -20 to -45 gives -65 and is stored as -55, so no
// excess builds up that a later change must first undo.
void TargetFollowController::ChangeAngle(float angle) {
  _verticalAngle = std::clamp(_verticalAngle + angle, _minAngle, _maxAngle);
}

void TargetFollowController::SetAngle(float angle) { _verticalAngle = std::clamp(angle, _minAngle, _maxAngle); }

// Clamped again on reading, since Enable copies the initial angle without a range check.
float TargetFollowController::CurrentAngle() const { return std::clamp(_verticalAngle, _minAngle, _maxAngle); }

void TargetFollowController::Enable() {
  _verticalAngle = _initialVerticalAngle;
  if (!_unit) return;
  _targetAttribute = _unit->GetAttribute<VariablesTag, TargetTransformAttribute>();
  _localTargetAttribute = _unit->GetAttribute<VariablesTag, LocalTargetTransformAttribute>();
  if (_localTargetAttribute) {
    // The present value is read as well as subscribing, so an object set before enabling is not
    // missed.
    _localTargetObject = _localTargetAttribute->Value();
    _localTargetAttribute->OnValueChanged.Subscribe(this, &TargetFollowController::OnLocalTargetChanged);
  }
  if (_targetAttribute) {
    _targetAttribute->OnValueChanged.Subscribe(this, &TargetFollowController::OnTargetChanged);
    _target = _targetAttribute->Value();
  }
}

void TargetFollowController::Disable() {
  if (_targetAttribute) _targetAttribute->OnValueChanged.Unsubscribe(this, &TargetFollowController::OnTargetChanged);
  if (_localTargetAttribute)
    _localTargetAttribute->OnValueChanged.Unsubscribe(this, &TargetFollowController::OnLocalTargetChanged);
}

void TargetFollowController::Tick() {
  engine::Transform* target = _target.Get();
  engine::Transform* aim = _localTargetObject.Get();
  engine::Transform* shoulder = _shoulder.Get();
  if (!target || !aim || !shoulder) return;
  const glm::vec3 s = shoulder->Position();
  const glm::vec3 toTarget = target->Position() - s;
  _distance = glm::length(toTarget);
  glm::vec3 h = FlatNormalize(toTarget);
  // An opponent straight above or below gives no horizontal direction, so the shoulder's facing
  // stands in.
  if (glm::length(h) < 0.01f) h = shoulder->Forward();
  const float a = glm::radians(CurrentAngle());
  // The opponent's height counts only through the distance. At 2 m and -45 degrees the aim object
  // lies about 1.41 m out and 1.41 m below the shoulder.
  aim->SetPosition(s + h * (_distance * std::cos(a)) + glm::vec3(0, _distance * std::sin(a), 0));
}

}  // namespace game
