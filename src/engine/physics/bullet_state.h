#pragma once
// Private to the physics folder: the simulation library's objects behind the components.
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"

namespace engine {

class Collider;
class Rigidbody;

inline btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBt(glm::vec3 p, glm::quat r) { return btTransform(ToBt(r), ToBt(p)); }

/// What a simulation object stands for; its user pointer.
struct PhysicsOwner {
  Rigidbody* body = nullptr;     // the body it is, or the body a trigger moves with
  Collider* collider = nullptr;  // set for a collider that is its own object (static or trigger)
};

struct BodyState {
  PhysicsOwner owner;
  std::unique_ptr<btCompoundShape> compound = std::make_unique<btCompoundShape>(false);
  std::unique_ptr<btRigidBody> body;
  std::vector<Collider*> colliders;  // compound child i is colliders[i]
  glm::vec3 centerOfMass{0};         // in the object's frame (rotation and position, no scale), m
  glm::vec3 writtenPosition{0};      // the world pose last written to the transform
  glm::quat writtenRotation{1, 0, 0, 0};
  // A kinematic body sent somewhere by MovePosition or MoveRotation in this step; one left alone follows its transform.
  bool kinematicMoved = false;
  // Drawing runs between fixed steps: the pose before the last step, and the simulated pose kept while drawing.
  glm::vec3 previousPosition{0};
  glm::quat previousRotation{1, 0, 0, 0};
  bool hasPrevious = false;
  glm::vec3 drawSavedPosition{0};
  glm::quat drawSavedRotation{1, 0, 0, 0};
  bool drawMoved = false;
  bool inWorld = false;
  bool rebuild = true;  // shape, mass or kind changed
  int depth = 0;        // hierarchy depth, so parents are written first
};

struct ColliderState {
  std::unique_ptr<btCollisionShape> shape;
  glm::vec3 scale{1};                         // the lossy scale the shape was built for
  std::unique_ptr<btCollisionObject> object;  // when it is its own simulation object
  PhysicsOwner owner;
  Rigidbody* body = nullptr;  // attached body, for triggers and children of a compound
  bool shapeDirty = true;
};

struct JointState {
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  Rigidbody* builtOwn = nullptr;
  Rigidbody* builtConnected = nullptr;
  bool dirty = true;
  // The rest frame in the connected object's space (or the world), captured at the first connection to that body.
  Ref<Rigidbody> restFor;
  bool restToWorld = false;
  bool hasRest = false;
  glm::vec3 restPosition{0};
  glm::quat restRotation{1, 0, 0, 0};
};

}  // namespace engine
