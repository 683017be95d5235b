#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/async.h"
#include "engine/render/mesh_filter.h"
#include "framework/attributes/attribute_handler.h"
#include "units/combat/combat_interfaces.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game {

class Destroyable;
class HealthAttribute;

/// Breaks its prop on the first hit, whatever the damage, pushing the pieces away from where the hit came from. It
/// keeps no memory: every later hit breaks it again with its own push.
class DestroyableDamageReceiver final : public engine::Component, public IDamageReceiver {
  DESCRIBED(DestroyableDamageReceiver);

 public:
  DamageEvent& OnDamageReceived() override { return _onDamageReceived; }
  /// None, so that area queries never take the prop for a dead target and records carry no victim.
  IAttributable* Target() const override { return nullptr; }
  void ReceiveDamage(std::shared_ptr<IData> data) override;

 protected:
  void Awake() override;

 private:
  engine::Ref<Destroyable> _destroyable;  // the destroyable on the same object when unset
  engine::Ref<engine::SceneObject> _objectToDisable;
  float _forceStrength = 0;  // N·s
  DamageEvent _onDamageReceived;
};

/// A shape to show in a mesh filter.
struct MeshShape final : engine::Described {
  DESCRIBED(MeshShape);

 public:
  engine::PrimitiveShape shape = engine::PrimitiveShape::Box;
  glm::vec3 size{1, 1, 1};  // metres
  float radius = 0.1f;      // rounded edges, metres
};

/// Shows the damage stage that matches a prop's lost health, from the intact look to the most damaged, and breaks
/// the prop once when its health reaches 0.
class DestroyableMeshHandler final : public AttributeHandler {
  DESCRIBED(DestroyableMeshHandler);

 public:
  int32_t CurrentMeshIndex() const { return _currentActiveMeshIndex; }

 protected:
  void Enable() override;
  void Disable() override;
  void HandleAttributeRemoving(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

 private:
  void HandleHealthChanged(int32_t health);
  engine::Async<> Break();

  std::vector<MeshShape> _meshes;  // intact first
  engine::Ref<engine::MeshFilter> _meshFilter;
  engine::Ref<engine::Transform> _transform;
  engine::Ref<Destroyable> _destroyable;
  engine::Ref<engine::Rigidbody> _rigidbody;
  float _forceStrength = 0;  // N·s
  std::shared_ptr<HealthAttribute> _healthAttribute;
  int32_t _currentActiveMeshIndex = -1;  // -1: none chosen yet
  bool _isDead = false;
};

}  // namespace game
