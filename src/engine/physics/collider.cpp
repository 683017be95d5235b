/*
 * Enters a collider into the physics world while it is enabled and reports changes to its trigger
 * flag, centre and material. The setters store the value and flag the change; the world rebuilds
 * what is affected in its next Prepare. On a disabled collider `_world` is null, so a setter just
 * stores the value for the next Enable.
 */
#include "engine/physics/collider.h"

#include "engine/core/engine.h"
#include "engine/physics/world_impl.h"

DESCRIBE(engine::PhysicsMaterial, engine::Asset, FIELD(_friction), FIELD(_bounciness));
DESCRIBE(engine::Collider, engine::Component, FIELD(_isTrigger), FIELD(_center), FIELD(_material));
DESCRIBE(engine::BoxCollider, engine::Collider, FIELD(_size));
DESCRIBE(engine::SphereCollider, engine::Collider, FIELD(_radius));
DESCRIBE(engine::CapsuleCollider, engine::Collider, FIELD(_radius), FIELD(_height), FIELD(_direction));

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Enable() { Engine::Current().physics().Internal().Add(*this); }

void Collider::Disable() {
  if (_world) _world->Internal().Remove(*this);
}

void Collider::ShapeChanged() {
  if (_world) _world->Internal().ShapeChanged(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (_isTrigger == trigger) return;
  _isTrigger = trigger;
  ShapeChanged();
}

void Collider::SetCenter(glm::vec3 center) {
  _center = center;
  ShapeChanged();
}

void Collider::SetMaterial(PhysicsMaterial* material) {
  _material = Ref<PhysicsMaterial>(material);
  ShapeChanged();
}

// Null until the world's Prepare has matched colliders to bodies.
Rigidbody* Collider::AttachedRigidbody() const { return _state ? _state->body : nullptr; }

}  // namespace engine
