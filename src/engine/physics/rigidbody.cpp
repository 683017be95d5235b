/*
 * Gives scene objects a handle on a Bullet rigid body, which the world's Impl takes in on Enable
 * and lets go on Disable. Settings are stored in fields first. A change of mass, gravity or
 * kinematic state then marks the body for rebuilding, while drag and sleep settings go to the
 * existing body. Velocities go straight to a simulated body and otherwise wait in fields.
 * Continuous forces and torques add up in _force and _torque, while impulses and velocity changes
 * act at once through the velocity setters.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/engine.h"
#include "engine/physics/world_impl.h"
#include "engine/scene/scene_object.h"

DESCRIBE(engine::Rigidbody, engine::Component, FIELD(_mass), FIELD(_drag), FIELD(_angularDrag),
         FIELD(_maxAngularVelocity), FIELD(_isKinematic), FIELD(_useGravity), FIELD(_canSleep), FIELD(_collisionGroup));

namespace engine {

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::Enable() { Engine::Current().physics().Internal().Add(*this); }

void Rigidbody::Disable() {
  if (_world) _world->Internal().Remove(*this);
}

namespace {
// Only sets flags, so several setters called in a row share one rebuild. Without a world or state
// the new value simply stays in its field.
void Rebuild(PhysicsWorld* world, BodyState* state) {
  if (!world || !state) return;
  state->rebuild = true;
  world->Internal().MarkDirty();
}
}  // namespace

void Rigidbody::SetMass(float kilograms) {
  _mass = kilograms;
  Rebuild(_world, _state.get());
}
void Rigidbody::SetKinematic(bool kinematic) {
  if (_isKinematic == kinematic) return;
  _isKinematic = kinematic;
  Rebuild(_world, _state.get());
}
void Rigidbody::SetUseGravity(bool use) {
  if (_useGravity == use) return;
  _useGravity = use;
  Rebuild(_world, _state.get());
}
void Rigidbody::SetCollisionGroup(int group) { _collisionGroup = group; }

// Drag changes only the damping: the ragdoll sets it on every limb each step, and a rebuild would remake the body.
void Rigidbody::SetDrag(float perSecond) {
  if (_drag == perSecond) return;
  _drag = perSecond;
  if (_world) _world->Internal().ApplyDamping(*this);
}
void Rigidbody::SetAngularDrag(float perSecond) {
  if (_angularDrag == perSecond) return;
  _angularDrag = perSecond;
  if (_world) _world->Internal().ApplyDamping(*this);
}

void Rigidbody::SetCanSleep(bool canSleep) {
  if (_canSleep == canSleep) return;
  _canSleep = canSleep;
  if (_state && _state->body && !_isKinematic) {
    // The forced call is needed because Bullet's setActivationState will not move a body out of
    // DISABLE_DEACTIVATION. Clearing the timer makes the body rest for the full delay before it
    // sleeps.
    _state->body->forceActivationState(canSleep ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    _state->body->setDeactivationTime(0);
  }
}

bool Rigidbody::IsSleeping() const {
  return _state && _state->body && _state->body->getActivationState() == ISLAND_SLEEPING;
}
void Rigidbody::WakeUp() {
  if (_state && _state->body) _state->body->activate(true);
}
void Rigidbody::Sleep() {
  // A body that may not sleep is in DISABLE_DEACTIVATION, where the state change below would be
  // ignored and only its velocity lost.
  if (_state && _state->body && _canSleep) {
    _state->body->setLinearVelocity(btVector3(0, 0, 0));
    _state->body->setAngularVelocity(btVector3(0, 0, 0));
    _state->body->setActivationState(ISLAND_SLEEPING);
  }
}

bool Rigidbody::Simulated() const {
  // Both flags are checked because _isKinematic changes at once, but the library's body only when
  // it is rebuilt.
  return _state && _state->body && !_isKinematic && !_state->body->isKinematicObject();
}

// A kinematic body reports how it is moved; one switched to dynamic and not yet rebuilt, what it was given since.
glm::vec3 Rigidbody::Velocity() const {
  if (Simulated() || (_isKinematic && _state && _state->body)) return ToGlm(_state->body->getLinearVelocity());
  return _velocity;
}
void Rigidbody::SetVelocity(glm::vec3 v) {
  if (!Simulated()) {
    _velocity = v;  // for when it is next built
    return;
  }
  _state->body->setLinearVelocity(ToBt(v));
  // Setting a velocity does not wake a Bullet body, and a sleeping one would not move.
  _state->body->activate();
}
glm::vec3 Rigidbody::AngularVelocity() const {
  if (Simulated() || (_isKinematic && _state && _state->body)) return ToGlm(_state->body->getAngularVelocity());
  return _angularVelocity;
}
void Rigidbody::SetAngularVelocity(glm::vec3 w) {
  if (!Simulated()) {
    _angularVelocity = w;
    return;
  }
  _state->body->setAngularVelocity(ToBt(w));
  _state->body->activate();
}

glm::vec3 Rigidbody::Position() const {
  if (!_state || !_state->body) return GetTransform().Position();
  const btTransform& t = _state->body->getWorldTransform();
  // Bullet's origin is the centre of mass, so the rotated offset is taken off. With an offset of
  // (0, 1, 0), no rotation and an origin at (0, 3, 0), the object is at (0, 2, 0).
  return ToGlm(t.getOrigin()) - ToGlm(t.getRotation()) * _state->centerOfMass;
}
glm::quat Rigidbody::Rotation() const {
  if (!_state || !_state->body) return GetTransform().Rotation();
  return ToGlm(_state->body->getWorldTransform().getRotation());
}
glm::vec3 Rigidbody::WorldCenterOfMass() const {
  if (!_state || !_state->body) return GetTransform().Position();
  return ToGlm(_state->body->getWorldTransform().getOrigin());
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  if (_isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      _force += force;
      return;
    case ForceMode::Acceleration:
      // Scaled to newtons to share one sum with plain forces: 3 m/s² on 2 kg adds 6 N.
      _force += force * _mass;
      return;
    case ForceMode::Impulse:
      SetVelocity(Velocity() + force / _mass);
      return;
    case ForceMode::VelocityChange:
      SetVelocity(Velocity() + force);
      return;
  }
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
  // Unlike AddForce, this needs a built body, since the inertia comes from it; before that,
  // torques are dropped.
  if (_isKinematic || !_state || !_state->body) return;
  btRigidBody& b = *_state->body;
  // World inertia: R I R^T; its inverse is what the library keeps.
  const btMatrix3x3& invInertia = b.getInvInertiaTensorWorld();
  switch (mode) {
    case ForceMode::Force:
      _torque += torque;
      return;
    case ForceMode::Acceleration:
      // Inverting the inverse gives the inertia itself, which turns an angular acceleration into a
      // torque.
      _torque += ToGlm(invInertia.inverse() * ToBt(torque));
      return;
    case ForceMode::Impulse:
      SetAngularVelocity(AngularVelocity() + ToGlm(invInertia * ToBt(torque)));
      return;
    case ForceMode::VelocityChange:
      SetAngularVelocity(AngularVelocity() + torque);
      return;
  }
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode) {
  AddForce(force, mode);
  const glm::vec3 arm = position - WorldCenterOfMass();
  if (mode == ForceMode::Force || mode == ForceMode::Impulse) {
    AddTorque(glm::cross(arm, force), mode);
  } else {
    // Mass-free modes: the same turn an impulse would give a body of this mass.
    AddTorque(glm::cross(arm, force * _mass),
              mode == ForceMode::VelocityChange ? ForceMode::Impulse : ForceMode::Force);
  }
}

}  // namespace engine
