/*
 * Enters a joint into the physics world while it is enabled and passes its settings on. Changes to
 * the connected body or the motions need a new constraint, so they go through Changed and wait for
 * the next Prepare. The drive and its target are written into the existing constraint at once,
 * which makes them cheap enough to change often.
 */
#include "engine/physics/joint.h"

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_impl.h"

DESCRIBE(engine::JointDrive, engine::Described, FIELD(positionSpring), FIELD(positionDamper), FIELD(maximumForce),
         FIELD(useAcceleration));
DESCRIBE(engine::Joint, engine::Component, FIELD(_connectedBody), FIELD(_anchor), FIELD(_axis), FIELD(_secondaryAxis),
         FIELD(_angularXMotion), FIELD(_angularYMotion), FIELD(_angularZMotion), FIELD(_lowAngularXLimit),
         FIELD(_highAngularXLimit), FIELD(_angularYLimit), FIELD(_angularZLimit), FIELD(_slerpDrive),
         FIELD(_targetRotation), FIELD(_enableCollision));

namespace engine {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Enable() { Engine::Current().physics().Internal().Add(*this); }

void Joint::Disable() {
  if (_world) _world->Internal().Remove(*this);
}

void Joint::Changed() {
  if (!_world) return;
  _state->dirty = true;
  _world->Internal().MarkDirty();
}

void Joint::SetConnectedBody(Rigidbody* body) {
  _connectedBody = Ref<Rigidbody>(body);
  Changed();
}

void Joint::SetAngularMotions(JointMotion x, JointMotion y, JointMotion z) {
  if (x == _angularXMotion && y == _angularYMotion && z == _angularZMotion) return;
  _angularXMotion = x;
  _angularYMotion = y;
  _angularZMotion = z;
  Changed();
}

void Joint::SetTargetRotation(glm::quat rotation) {
  _targetRotation = rotation;
  // Does nothing to a constraint that is not built yet; BuildJoint applies the stored target when
  // it makes one.
  if (_world) _world->Internal().ApplyDrive(*this);
}

void Joint::SetSlerpDrive(const JointDrive& drive) {
  _slerpDrive = drive;
  if (_world) _world->Internal().ApplyDrive(*this);
}

float Joint::Separation() const {
  if (!_state || !_state->constraint) return 0;
  auto& c = *_state->constraint;
  // Refreshes the two anchor frames from the bodies' present poses; they would otherwise date from
  // the last solve.
  c.calculateTransforms();
  return (c.getCalculatedTransformA().getOrigin() - c.getCalculatedTransformB().getOrigin()).length();
}

}  // namespace engine
