#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/content/asset.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderState;

/// Surface properties of colliders. Two touching surfaces use the average of their values.
class PhysicsMaterial final : public Asset {
  DESCRIBED(PhysicsMaterial);

 public:
  float Friction() const { return _friction; }
  float Bounciness() const { return _bounciness; }

  float _friction = 0.6f;  // Coulomb coefficient
  float _bounciness = 0;   // 0 keeps no speed after a hit, 1 keeps all of it
};

/// Base of the shapes. A collider belongs to the nearest body on its object or above it; without one it is static.
/// A trigger never pushes anything; it reports what enters, stays in and leaves it.
class Collider : public Component {
  DESCRIBED(Collider);

 public:
  ~Collider() override;
  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool trigger);
  glm::vec3 Center() const { return _center; }
  void SetCenter(glm::vec3 center);
  PhysicsMaterial* Material() const { return _material.Get(); }
  void SetMaterial(PhysicsMaterial* material);
  /// The body this collider moves with, if any.
  Rigidbody* AttachedRigidbody() const;

 protected:
  Collider();
  /// Geometry changed: rebuild before the next step.
  void ShapeChanged();

 private:
  friend struct PhysicsWorld::Impl;
  void Enable() override;
  void Disable() override;

  bool _isTrigger = false;
  glm::vec3 _center{0};  // in the object's own space, m
  Ref<PhysicsMaterial> _material;
  PhysicsWorld* _world = nullptr;
  std::unique_ptr<ColliderState> _state;
};

class BoxCollider final : public Collider {
  DESCRIBED(BoxCollider);

 public:
  glm::vec3 Size() const { return _size; }
  void SetSize(glm::vec3 size) {
    _size = size;
    ShapeChanged();
  }

 private:
  friend struct PhysicsWorld::Impl;
  glm::vec3 _size{1};  // full edge lengths, m
};

class SphereCollider final : public Collider {
  DESCRIBED(SphereCollider);

 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
  }

 private:
  friend struct PhysicsWorld::Impl;
  float _radius = 0.5f;  // m
};

enum class Axis { X, Y, Z };

class CapsuleCollider final : public Collider {
  DESCRIBED(CapsuleCollider);

 public:
  float Radius() const { return _radius; }
  float Height() const { return _height; }
  Axis Direction() const { return _direction; }
  void SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
  }
  void SetHeight(float height) {
    _height = height;
    ShapeChanged();
  }

 private:
  friend struct PhysicsWorld::Impl;
  float _radius = 0.5f;  // m
  float _height = 2;     // end to end, caps included, m
  Axis _direction = Axis::Y;
};

template <>
struct EnumNames<Axis> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<Axis, const char*> kValues[] = {{Axis::X, "X"}, {Axis::Y, "Y"}, {Axis::Z, "Z"}};
};

}  // namespace engine
