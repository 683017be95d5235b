/*
 * Breaks a prop into physical fragments. DestroyableObject shows and detaches the shattered
 * object, then passes the force to each listed destroyable. A piece is made dynamic at once but
 * receives its impulse a frame later, in Launch. Colliders are switched off at once or after a
 * delay, and Destroyed removes the detached object together with the prop.
 */
#include "units/destroyables/destroyable.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace game {

void DestroyableObject::Awake() {
  Destroyable::Awake();
  if (_destroyables.empty()) CollectDestroyables();
}

void DestroyableObject::CollectDestroyables() {
  engine::SceneObject* shattered = _shatteredObject.Get();
  if (!shattered) return;
  std::vector<Destroyable*> found;
  shattered->GetComponentsInChildren<Destroyable>(found, true);
  // The list is replaced, not extended, so a repeated call leaves no duplicates.
  _destroyables.clear();
  for (Destroyable* d : found) _destroyables.emplace_back(d);
}

void DestroyableObject::Destroy(glm::vec3 force) {
  _solidObject->SetActive(false);
  _shatteredObject->SetActive(true);
  // Detached so that the fragments no longer move with the prop or get switched off with it.
  _shatteredObject->GetTransform().SetParent(nullptr, true);
  for (const engine::Ref<Destroyable>& d : _destroyables) d->Destroy(force);
  _onDestroyed.Raise(this);
  // With no delay the colliders go off before the pieces get their impulse, which waits for the
  // next frame.
  if (_disableColliderDelay > 0)
    DisableCollidersLater(_disableColliderDelay);
  else
    DisableCollider();
}

engine::Async<> DestroyableObject::DisableCollidersLater(double seconds) {
  co_await engine::Delay(seconds);
  DisableCollider();
}

void DestroyableObject::DisableCollider() {
  for (const engine::Ref<Destroyable>& d : _destroyables) d->DisableCollider();
}

void DestroyableObject::Destroyed() {
  // Once detached the pieces are no longer below the prop: without this they would outlive it in the scene.
  engine::SceneObject* shattered = _shatteredObject.Get();
  // A shattered object still attached goes with the prop's hierarchy, one pending destruction
  // needs no second request, and one that is the prop itself is already being destroyed.
  if (shattered && !shattered->IsPendingDestroy() && shattered->GetTransform().Parent() == nullptr &&
      shattered != &GetSceneObject())
    engine::Engine::Current().world().Destroy(*shattered);
  Destroyable::Destroyed();
}

void DestroyablePiece::Awake() {
  Destroyable::Awake();
  if (!_rigidbody.Get()) _rigidbody = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
  if (!_collider.Get()) _collider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
}

void DestroyablePiece::Destroy(glm::vec3 force) {
  engine::Rigidbody* body = _rigidbody.Get();
  // A piece without a body cannot be thrown; it is hidden and raises no OnDestroyed.
  if (!body) {
    GetSceneObject().SetActive(false);
    return;
  }
  GetSceneObject().SetActive(true);
  body->SetKinematic(false);
  body->SetUseGravity(false);
  body->SetUseGravity(true);
  Launch(force);
}

engine::Async<> DestroyablePiece::Launch(glm::vec3 force) {
  // Destroy returns before this wait ends, so its caller sees neither the impulse nor the event
  // until a later frame.
  co_await engine::NextFrame();
  engine::Rigidbody& body = *_rigidbody;
  body.SetUseGravity(true);
  body.SetKinematic(false);
  // Each piece gets the full impulse, so lighter ones fly faster: 6 N·s gives a 2 kg piece 3 m/s
  // and a 1 kg piece 6 m/s.
  body.AddForce(force, engine::ForceMode::Impulse);
  _onDestroyed.Raise(this);
}

void DestroyablePiece::DisableCollider() {
  if (engine::Rigidbody* body = _rigidbody.Get()) {
    body->SetUseGravity(false);
    body->SetUseGravity(true);
  }
  // The body stays dynamic with gravity on, so without its collider the piece sinks through the
  // ground.
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
}

}  // namespace game

DESCRIBE(game::Destroyable, engine::Component, NAMESPACE("Implementations.Gameplay"));
DESCRIBE(game::DestroyableObject, game::Destroyable, EDITOR_FIELD(_solidObject), EDITOR_FIELD(_shatteredObject),
         EDITOR_FIELD(_destroyables), EDITOR_FIELD(_disableColliderDelay), NAMESPACE("Implementations.Gameplay"));
DESCRIBE(game::DestroyablePiece, game::Destroyable, EDITOR_FIELD(_rigidbody), EDITOR_FIELD(_collider),
         NAMESPACE("Implementations.Gameplay"));
