#pragma once
#include <glm/glm.hpp>

#include "engine/core/type.h"

namespace engine {

class Collider;
class Rigidbody;

/// A contact that has just begun, as seen from one side.
struct Collision {
  Collider* collider = nullptr;    // the other side
  Rigidbody* rigidbody = nullptr;  // the other side's body, if any
  glm::vec3 point{0};              // world, m
  glm::vec3 normal{0};             // world, unit, from the other side towards this one
  glm::vec3 relativeVelocity{0};   // this side's velocity minus the other's, m/s
  float impulse = 0;               // N·s the solver applied at the contact
};

/// Implemented by components that want the contacts of the colliders on their object (and, for a body, of its
/// colliders). Delivered after each fixed step's solve, to active and enabled components only.
class ICollisionListener : public virtual Described {
 public:
  virtual void TriggerEnter(Collider& other) {}
  virtual void TriggerStay(Collider& other) {}
  virtual void TriggerExit(Collider& other) {}
  virtual void CollisionEnter(const Collision& collision) {}
  virtual void CollisionExit(Collider& other) {}
};

}  // namespace engine
