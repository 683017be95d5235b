#pragma once
// Private to the physics folder: the simulation behind PhysicsWorld.
#include <vector>

#include "engine/physics/bullet_state.h"
#include "engine/physics/collision_listener.h"
#include "engine/physics/physics_world.h"

namespace engine {

class Collider;
class Joint;
class Rigidbody;

/// Pair filtering: the layer matrix, shared collision groups and bodies with themselves.
class FilteringDispatcher final : public btCollisionDispatcher {
 public:
  FilteringDispatcher(btCollisionConfiguration* config, const PhysicsWorld& world)
      : btCollisionDispatcher(config), _world(world) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  const PhysicsWorld& _world;
};

struct ContactPair {
  Ref<Collider> a, b;
  bool operator==(const ContactPair& o) const {
    return (a.Link().Get() == o.a.Link().Get() && b.Link().Get() == o.b.Link().Get()) ||
           (a.Link().Get() == o.b.Link().Get() && b.Link().Get() == o.a.Link().Get());
  }
};

struct PhysicsWorld::Impl {
  explicit Impl(PhysicsWorld& world);
  ~Impl();

  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Joint& joint);
  void Remove(Joint& joint);
  /// Shapes, attachments or masses changed: rebuild before the next step or query.
  void MarkDirty() { dirty = true; }
  void RebuildAll();
  void ShapeChanged(Collider& collider);
  void Prepare();
  void Step();
  int PartsOf(float seconds);
  float ClosingSpeed(const btCollisionObject& object, float reach, float seconds);
  void ApplyDrive(Joint& joint);
  /// Puts a body's drag on its simulated body, which keeps its shape, mass and contacts.
  void ApplyDamping(Rigidbody& body);

  // Queries; each filters by layer and trigger setting, and passes over the bodies of group `passOver` (0: none).
  bool Accepts(const btCollisionObject* o, uint32_t mask, bool triggers, int passOver = 0) const;
  Collider* Resolve(const btCollisionObject* o, int childIndex) const;
  bool HitTriggers(TriggerInteraction t) const {
    return t == TriggerInteraction::Collide || (t == TriggerInteraction::UseGlobal && world.queriesHitTriggers);
  }
  std::vector<RaycastHit> Ray(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t mask, bool triggers,
                              bool all, int passOver = 0);
  /// The hits, in scratch storage that the next sweep reuses.
  const std::vector<RaycastHit>& Sweep(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                       uint32_t mask, bool triggers, bool all, int passOver = 0);
  int Overlap(glm::vec3 centre, float radius, std::span<Collider*> results, uint32_t mask, bool triggers,
              int passOver = 0);

  PhysicsWorld& world;
  btDefaultCollisionConfiguration config;
  FilteringDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics;
  btRigidBody fixedBody{0, nullptr, nullptr};  // the world side of joints without a connected body
  CalculateCombinedCallback previousFriction;
  CalculateCombinedCallback previousRestitution;
  bool dirty = false;

  std::vector<Rigidbody*> bodies;  // in the order they joined
  std::vector<Collider*> colliders;
  std::vector<Joint*> joints;
  std::vector<Rigidbody*> writeOrder;  // parents first
  void BeginDraw(float alpha);
  void EndDraw();
  std::vector<ContactPair> triggerPairs;
  std::vector<ContactPair> collisionPairs;

 private:
  /// One step's contacts and the events made of them, kept between steps so that a step allocates nothing.
  struct ContactTouch {
    ContactPair pair;
    Collision forA, forB;
  };
  enum class ContactKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
  struct ContactEvent {
    ContactKind kind;
    ContactPair pair;
    Collision forA, forB;
  };
  std::vector<ContactPair> stepTriggers, stepTouching;
  std::vector<ContactTouch> stepTouches;
  std::vector<ContactEvent> stepEvents;
  std::vector<Collider*> sweepInside;  // the colliders a sweep starts in
  /// A kinematic body's pose at the start and the end of a step.
  struct KinematicMove {
    Rigidbody* body;
    btTransform from, to;
  };
  std::vector<KinematicMove> stepMoves;  // kept between steps, so a step allocates nothing
  std::vector<RaycastHit> sweepFound;    // what the sweep's callback collects
  std::vector<RaycastHit> sweepHits;     // a sweep's result

  void RebuildBody(Rigidbody& body);
  void RemoveJointsOf(Rigidbody& body);
  void BuildStandalone(Collider& collider);
  void BuildShape(Collider& collider);
  void BuildJoint(Joint& joint);
  void DropJoint(Joint& joint);
  void DeliverContacts();
};

}  // namespace engine
