#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/async.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game {

/// A prop or a fragment of one that can be shattered: thrown by an impulse and later let fall through the ground.
class Destroyable : public engine::Component {
  DESCRIBED(Destroyable);

 public:
  using DestroyedEvent = engine::Event<Destroyable*>;

  /// Raised with the destroyable once it has been launched.
  virtual DestroyedEvent& OnDestroyed() = 0;
  /// Shatters; `force` is a world-space impulse (N·s) given to every piece.
  virtual void Destroy(glm::vec3 force) = 0;
  virtual void DisableCollider() = 0;

 protected:
  Destroyable() = default;
};

/// The prop as a whole: swaps its intact model for its pieces, launches them all with one impulse and, after
/// `_disableColliderDelay`, lets them drop through the ground. Its shattered parent is detached to the scene root
/// when it breaks, and goes with the prop when the prop is destroyed.
class DestroyableObject final : public Destroyable {
  DESCRIBED(DestroyableObject);

 public:
  DestroyedEvent& OnDestroyed() override { return _onDestroyed; }
  void Destroy(glm::vec3 force) override;
  void DisableCollider() override;
  /// Lists every destroyable below the shattered parent, inactive ones too (the parent stays off until it breaks).
  void CollectDestroyables();

 protected:
  void Awake() override;
  void Destroyed() override;

 private:
  engine::Async<> DisableCollidersLater(double seconds);

  DestroyedEvent _onDestroyed;
  engine::Ref<engine::SceneObject> _solidObject;
  engine::Ref<engine::SceneObject> _shatteredObject;
  std::vector<engine::Ref<Destroyable>> _destroyables;  // filled from the shattered parent when left empty
  float _disableColliderDelay = 0;                      // seconds of game time; 0 or less: at once
};

/// One physical fragment of a prop.
class DestroyablePiece final : public Destroyable {
  DESCRIBED(DestroyablePiece);

 public:
  DestroyedEvent& OnDestroyed() override { return _onDestroyed; }
  void Destroy(glm::vec3 force) override;
  void DisableCollider() override;

 protected:
  void Awake() override;

 private:
  engine::Async<> Launch(glm::vec3 force);

  DestroyedEvent _onDestroyed;
  engine::Ref<engine::Rigidbody> _rigidbody;  // none: the piece is only hidden
  engine::Ref<engine::Collider> _collider;
};

}  // namespace game
