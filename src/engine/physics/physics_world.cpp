/*
 * Runs rigid bodies, triggers and joints on the Bullet library and answers ray, sweep and overlap
 * queries. Components come and go through Add and Remove, which mostly set flags; Prepare turns
 * the flags into Bullet objects before a step or a query uses them. A step reads the transforms,
 * simulates in substeps, writes the poses back parents first and then tells the listeners about
 * contacts. BeginDraw puts blended poses into the transforms and EndDraw takes them out again, so
 * the two belong in pairs around drawing. The user pointer of a body or collider object leads to a
 * PhysicsOwner in the component's state, which is how filters, queries and contacts get back to
 * components.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_listener.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_impl.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Queries reach this far at most, so the library never sees an infinite length.
constexpr float kMaxQueryDistance = 1000;

// Friction 0.6 against 0.2 gives 0.4, where Bullet's own rule multiplies the two.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

/// Adds the time spent in a scope to a counter.
class InsideTimer {
 public:
  explicit InsideTimer(uint64_t& counter) : _counter(counter), _start(std::chrono::steady_clock::now()) {}
  ~InsideTimer() {
    _counter += static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - _start).count());
  }

 private:
  // Held by reference and written in the destructor, so the counter has to outlive the timer.
  uint64_t& _counter;
  std::chrono::steady_clock::time_point _start;
};

// Null for an object that was given no owner, such as the probe sphere in Overlap, so callers
// check the result.
const PhysicsOwner* OwnerOf(const btCollisionObject* o) {
  return static_cast<const PhysicsOwner*>(o->getUserPointer());
}

// A static collider or trigger answers with its own object's layer. A body's compound has no
// collider in its owner, so the body's layer stands for all its children when pairs are filtered.
int LayerOf(const PhysicsOwner& owner) {
  if (owner.collider) return owner.collider->GetSceneObject().Layer();
  if (owner.body) return owner.body->GetSceneObject().Layer();
  return 0;
}

/// Joint space in its object: X along the axis, Y along the secondary axis made square to it.
glm::quat JointBasis(glm::vec3 axis, glm::vec3 secondary) {
  glm::vec3 x = glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec3(1, 0, 0);
  glm::vec3 z = glm::cross(x, secondary);
  // Parallel axes have no cross product. A helper takes the second axis's place: Y, or Z when x
  // already points nearly along Y.
  if (glm::length(z) < 1e-6f) z = glm::cross(x, std::abs(x.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1));
  z = glm::normalize(z);
  // The columns are x, z × x and z, a right-handed set. Axis X with secondary Y gives z = Z and a
  // middle column of Y, so the basis is the identity.
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

// Used to share a body's mass among its colliders, so the sizes follow the same scaling rules as
// BuildShape. A box of 1 × 2 × 1 at scale 2 counts 2 × 4 × 2 = 16. The scale is expected to be
// positive; BuildShape stores it that way.
float Volume(const Collider& c, glm::vec3 scale) {
  constexpr float kPi = 3.14159265f;
  if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
    glm::vec3 s = box->Size() * scale;
    return s.x * s.y * s.z;
  }
  if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
    float r = sphere->Radius() * std::max({scale.x, scale.y, scale.z});
    return 4.0f / 3.0f * kPi * r * r * r;
  }
  if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
    const int a = static_cast<int>(capsule->Direction());
    // The two axes across the capsule: for Y, index 1, they are 2 and 0. The larger scale wins
    // because the cross-section stays round.
    float r = capsule->Radius() * std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
    // The height includes both caps, so a height of 2 with radius 0.5 leaves a cylinder of 1. A
    // capsule shorter than its caps becomes a sphere.
    float h = std::max(0.0f, capsule->Height() * scale[a] - 2 * r);
    return kPi * r * r * h + 4.0f / 3.0f * kPi * r * r * r;
  }
  return 0;
}

/// Bullet's damping keeps (1 - d)^dt of the speed; drag keeps 1 / (1 + drag * dt) each substep.
btScalar DampingFor(float drag) {
  const double dt = PhysicsWorld::kSubstepSeconds;
  const double kept = 1.0 / (1.0 + std::max(0.0f, drag) * dt);
  // Solves (1 - d)^dt = kept for d. Drag 1 with a 0.005 s substep keeps 1 / 1.005 of the speed,
  // and raising that to the power 200 gives a d of about 0.63. Bullet applies the power for the
  // time it simulates, so splitting a substep into parts leaves the total unchanged.
  return static_cast<btScalar>(std::clamp(1.0 - std::pow(kept, 1.0 / dt), 0.0, 1.0));
}

// Without a collider or a material this falls back to 0.6, the default of PhysicsMaterial.
float MaterialFriction(const Collider* c) { return c && c->Material() ? c->Material()->Friction() : 0.6f; }
float MaterialBounciness(const Collider* c) { return c && c->Material() ? c->Material()->Bounciness() : 0.0f; }

/// A stable sort for the short lists here (the library's buffered stable sort is deprecated).
template <typename T, typename Less>
void SortStable(std::vector<T>& v, Less less) {
  // An insertion sort: an element moves forward only past strictly greater ones, so equals keep
  // their order. The work grows with the square of the length.
  for (size_t i = 1; i < v.size(); ++i)
    for (size_t k = i; k > 0 && less(v[k], v[k - 1]); --k) std::swap(v[k], v[k - 1]);
}

template <typename T>
void Erase(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// The active check comes right before each call, so a component that an earlier listener has just
// disabled is passed over. A listener that is not a component has no such state and is called
// regardless.
void CallListeners(SceneObject& object, const std::function<void(ICollisionListener&)>& call) {
  for (auto* listener : object.GetComponents<ICollisionListener>()) {
    auto* component = dynamic_cast<Component*>(listener);
    if (component && !component->IsActiveAndEnabled()) continue;
    GuardedCall("collision listener", [&] { call(*listener); });
  }
}

/// The listeners of a collider: on its object and, when different, on its body's object.
void CallListeners(Collider& collider, const std::function<void(ICollisionListener&)>& call) {
  CallListeners(collider.GetSceneObject(), call);
  Rigidbody* body = collider.AttachedRigidbody();
  // The comparison keeps a listener from being told twice when the body sits on the collider's own
  // object.
  if (body && &body->GetSceneObject() != &collider.GetSceneObject()) CallListeners(body->GetSceneObject(), call);
}

}  // namespace

Transform& RaycastHit::GetTransform() const { return collider->GetTransform(); }

// Bullet asks this for each pair whose boxes overlap; ClosingSpeed and DeliverContacts ask it too,
// so all three agree on which pairs count. Layers are read at the time of asking, so a changed
// layer mask needs no rebuild.
bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  if (!btCollisionDispatcher::needsCollision(a, b)) return false;
  const PhysicsOwner* oa = OwnerOf(a);
  const PhysicsOwner* ob = OwnerOf(b);
  if (!oa || !ob) return true;
  if (!_world.LayersCollide(LayerOf(*oa), LayerOf(*ob))) return false;
  if (oa->body && ob->body) {
    // A trigger that moves with a body is an object of its own and would otherwise report that
    // body's other colliders.
    if (oa->body == ob->body) return false;
    // Bodies that share a group pass through each other; group 0 means no group.
    if (oa->body->CollisionGroup() != 0 && oa->body->CollisionGroup() == ob->body->CollisionGroup()) return false;
  }
  return true;
}

// ---- World ----

PhysicsWorld::PhysicsWorld(Engine& engine) : _engine(engine), _impl(std::make_unique<Impl>(*this)) {
  _layerMasks.fill(kAllLayers);
  _impl->dynamics.setGravity(ToBt(_gravity));  // members after _impl were not ready when it was made
  _engine.onFixedStep.Subscribe(this, &PhysicsWorld::Step);
  _engine.onBeforeDraw.Subscribe(this, &PhysicsWorld::BeginDraw);
  _engine.onAfterDraw.Subscribe(this, &PhysicsWorld::EndDraw);
}

PhysicsWorld::~PhysicsWorld() {
  _engine.onFixedStep.Unsubscribe(this, &PhysicsWorld::Step);
  _engine.onBeforeDraw.Unsubscribe(this, &PhysicsWorld::BeginDraw);
  _engine.onAfterDraw.Unsubscribe(this, &PhysicsWorld::EndDraw);
}

void PhysicsWorld::BeginDraw() {
  // EndDraw may still run after this; it finds no body marked as moved and changes nothing.
  if (_engine.onDraw.Count() == 0) return;  // nothing draws this frame
  // Frames fall between fixed steps: draw moving bodies between their last two poses.
  _impl->BeginDraw(std::clamp(static_cast<float>(_engine.time.FixedBacklog() / Time::kFixedDeltaTime), 0.0f, 1.0f));
}

void PhysicsWorld::EndDraw() { _impl->EndDraw(); }

// An `alpha` of 0 shows the pose before the last step and 1 the newest one; a backlog of half a
// fixed step gives 0.5. Drawing therefore trails the simulation by up to one step.
void PhysicsWorld::Impl::BeginDraw(float alpha) {
  // Every simulated pose is kept before any moves: moving a parent carries its children along.
  for (Rigidbody* rb : writeOrder) {
    BodyState& s = *rb->_state;
    // Kinematic and sleeping bodies are drawn where their transforms stand. Without a step behind
    // it a body has no earlier pose to blend from.
    s.drawMoved = s.hasPrevious && !rb->_isKinematic && s.body && s.body->isActive();
    if (!s.drawMoved) continue;
    Transform& t = rb->GetTransform();
    s.drawSavedPosition = t.Position();
    s.drawSavedRotation = t.Rotation();
  }
  for (Rigidbody* rb : writeOrder) {
    BodyState& s = *rb->_state;
    if (!s.drawMoved) continue;
    // Parents come first in `writeOrder`, so a child's world pose is set after its parent has
    // carried it along and is not disturbed again.
    rb->GetTransform().SetPositionAndRotation(glm::mix(s.previousPosition, s.drawSavedPosition, alpha),
                                              glm::slerp(s.previousRotation, s.drawSavedRotation, alpha));
  }
}

void PhysicsWorld::Impl::EndDraw() {
  for (Rigidbody* rb : writeOrder) {
    BodyState& s = *rb->_state;
    if (!s.drawMoved) continue;
    // Restores in the same parents-first order. Step compares transforms with the poses it wrote,
    // so a blended pose left behind would look like a move made from outside.
    rb->GetTransform().SetPositionAndRotation(s.drawSavedPosition, s.drawSavedRotation);
    s.drawMoved = false;
  }
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
  _gravity = gravity;
  _impl->dynamics.setGravity(ToBt(gravity));
  // Bullet hands new gravity only to bodies that are awake. The rebuild takes every body out and
  // adds it again, which gives sleeping ones the new value as well.
  _impl->RebuildAll();
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  // Wraps the layer into 0 to 31, so that the shifts below stay within the 32-bit masks.
  a &= 31;
  b &= 31;
  if (collide) {
    // Both directions are written so that the order of a pair does not matter: layers 2 and 5 set
    // bit 5 in mask 2 and bit 2 in mask 5.
    _layerMasks[a] |= 1u << b;
    _layerMasks[b] |= 1u << a;
  } else {
    _layerMasks[a] &= ~(1u << b);
    _layerMasks[b] &= ~(1u << a);
  }
}

void PhysicsWorld::Step() {
  _impl->Step();
  ++_steps;
}

// Asks Ray for the nearest hit, so the list holds one entry at most. Bodies whose collision group
// is `passOverGroup` are passed through; 0 passes over none.
std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                uint32_t layerMask, TriggerInteraction triggers, int passOverGroup) {
  auto hits = _impl->Ray(origin, direction, maxDistance, layerMask, _impl->HitTriggers(triggers), false, passOverGroup);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 uint32_t layerMask, TriggerInteraction triggers) {
  return _impl->Ray(origin, direction, maxDistance, layerMask, _impl->HitTriggers(triggers), true);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                                   float maxDistance, uint32_t layerMask, TriggerInteraction triggers,
                                                   int passOverGroup) {
  const auto& hits = _impl->Sweep(origin, radius, direction, maxDistance, layerMask, _impl->HitTriggers(triggers),
                                  false, passOverGroup);
  if (hits.empty()) return std::nullopt;
  // Copies the hit out: the list belongs to the world and the next sweep overwrites it.
  return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction,
                                                    float maxDistance, uint32_t layerMask,
                                                    TriggerInteraction triggers) {
  return _impl->Sweep(origin, radius, direction, maxDistance, layerMask, _impl->HitTriggers(triggers), true);
}

// Fills the caller's own list, so one that is kept between calls reuses its memory. Earlier
// contents are replaced.
void PhysicsWorld::SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                 uint32_t layerMask, std::vector<RaycastHit>& hits, TriggerInteraction triggers) {
  const std::vector<RaycastHit>& found =
      _impl->Sweep(origin, radius, direction, maxDistance, layerMask, _impl->HitTriggers(triggers), true);
  hits.assign(found.begin(), found.end());
}

// Stops at the size of `results` and returns how many entries were filled; the entries after those
// are left alone.
int PhysicsWorld::OverlapSphere(glm::vec3 centre, float radius, std::span<Collider*> results, uint32_t layerMask,
                                TriggerInteraction triggers) {
  return _impl->Overlap(centre, radius, results, layerMask, _impl->HitTriggers(triggers));
}

// ---- Simulation ----

PhysicsWorld::Impl::Impl(PhysicsWorld& w)
    : world(w), dispatcher(&config, w), dynamics(&dispatcher, &broadphase, &solver, &config) {
  // Room for a busy cast from the start, so that the first duel's casts do not grow the kept lists.
  constexpr size_t kCastRoom = 64;
  sweepHits.reserve(kCastRoom);
  sweepFound.reserve(kCastRoom);
  auto& info = dynamics.getSolverInfo();
  info.m_numIterations = kSolverIterations;
  // Solves friction along two directions of the contact plane, so that sliding is resisted
  // whichever way it goes.
  info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  // Mass 0 makes it immovable. It stands in for the world as the other body of joints that have no
  // connected body.
  fixedBody.setMassProps(0, btVector3(0, 0, 0));
  // Stateless combination rules; the previous ones come back when this world goes.
  previousFriction = gCalculateCombinedFrictionCallback;
  previousRestitution = gCalculateCombinedRestitutionCallback;
  // These callbacks are globals of the library, shared by all worlds in the process. Worlds that
  // overlap in time have to go in the reverse order of their making, or the wrong rule comes back.
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
}

PhysicsWorld::Impl::~Impl() {
  // Constraints point at bodies, and bodies at the colliders' shapes, so each kind goes before
  // what it uses. The loops run over copies because Remove erases from the lists themselves.
  for (Joint* j : std::vector<Joint*>(joints)) Remove(*j);
  for (Rigidbody* b : std::vector<Rigidbody*>(bodies)) Remove(*b);
  for (Collider* c : std::vector<Collider*>(colliders)) Remove(*c);
  gCalculateCombinedFrictionCallback = previousFriction;
  gCalculateCombinedRestitutionCallback = previousRestitution;
}

void PhysicsWorld::Impl::RebuildAll() {
  for (Rigidbody* b : bodies) b->_state->rebuild = true;
  MarkDirty();
}

void PhysicsWorld::Impl::ShapeChanged(Collider& c) {
  // A collider outside the world has no state; it gets a fresh one, marked for building, when it
  // is added.
  if (!c._state) return;
  c._state->shapeDirty = true;
  // The shape is a child of the body's compound, and its size also affects the mass centre and the
  // inertia, so the whole body is rebuilt.
  if (c._state->body && c._state->body->_state) c._state->body->_state->rebuild = true;
  if (c._state->object) {
    // The object goes at once and Prepare makes a new one, which picks up a changed trigger flag,
    // centre or material.
    dynamics.removeCollisionObject(c._state->object.get());
    c._state->object.reset();
  }
  MarkDirty();
}

// Just registers the body; its Bullet body is made by the next Prepare. The owner lives in the
// heap-allocated state, so the user pointer that will refer to it stays valid until Remove.
void PhysicsWorld::Impl::Add(Rigidbody& body) {
  body._world = &world;
  body._state = std::make_unique<BodyState>();
  body._state->owner.body = &body;
  bodies.push_back(&body);
  MarkDirty();
}

void PhysicsWorld::Impl::Remove(Rigidbody& body) {
  BodyState* s = body._state.get();
  if (!s) return;
  // A constraint holds references to its bodies, so joints on either side go before the body does.
  RemoveJointsOf(body);
  if (s->body && s->inWorld) dynamics.removeRigidBody(s->body.get());
  // A body that comes back (a pooled object used again) starts at rest: nothing of this life carries over.
  body._velocity = body._angularVelocity = body._force = body._torque = glm::vec3(0);
  body._movePosition.reset();
  body._moveRotation.reset();
  for (Collider* c : colliders)
    if (c->_state->body == &body) {
      // The collider stays in the world. The next Prepare gives it to a body further up or makes
      // it static.
      c->_state->body = nullptr;
      c->_state->owner.body = nullptr;
    }
  Erase(bodies, &body);
  // Drawing walks this list without calling Prepare, so the pointer has to leave it now.
  Erase(writeOrder, &body);
  body._state.reset();
  body._world = nullptr;
  MarkDirty();
}

void PhysicsWorld::Impl::Add(Collider& collider) {
  collider._world = &world;
  collider._state = std::make_unique<ColliderState>();
  collider._state->owner.collider = &collider;
  colliders.push_back(&collider);
  MarkDirty();
}

// Takes out a collider of either kind: a standalone one loses its own object, an attached one
// makes its body give up the compound that uses the shape.
void PhysicsWorld::Impl::Remove(Collider& collider) {
  ColliderState* s = collider._state.get();
  if (!s) return;
  if (s->object) dynamics.removeCollisionObject(s->object.get());
  if (s->body && s->body->_state) s->body->_state->rebuild = true;
  Erase(colliders, &collider);
  // The compound that holds the shape is rebuilt before the next use; until then it must not be freed.
  if (s->body && s->body->_state && s->body->_state->body) {
    BodyState& b = *s->body->_state;
    // The body is about to leave the world, so its constraints have to leave first; Prepare builds
    // them again with the body.
    RemoveJointsOf(*s->body);
    if (b.inWorld) dynamics.removeRigidBody(b.body.get());
    b.inWorld = false;
    // The body gets an empty compound in place of the one that still points at the departing
    // shape. Clearing the collider list with it keeps child i matched to entry i.
    b.compound = std::make_unique<btCompoundShape>(false);
    b.body->setCollisionShape(b.compound.get());
    b.colliders.clear();
  }
  collider._state.reset();
  collider._world = nullptr;
  MarkDirty();
}

void PhysicsWorld::Impl::Add(Joint& joint) {
  joint._world = &world;
  // State from an earlier spell in the world is kept, and with it the rest pose, so disabling and
  // enabling a joint does not redefine its zero.
  if (!joint._state) joint._state = std::make_unique<JointState>();
  joint._state->dirty = true;
  joints.push_back(&joint);
  MarkDirty();
}

void PhysicsWorld::Impl::Remove(Joint& joint) {
  DropJoint(joint);
  Erase(joints, &joint);
  joint._world = nullptr;
}

// Removes the constraint from Bullet before freeing it and marks the joint for rebuilding. The
// rest frame is left untouched so that a rebuild can use it again.
void PhysicsWorld::Impl::DropJoint(Joint& joint) {
  JointState* s = joint._state.get();
  if (!s) return;
  if (s->constraint) dynamics.removeConstraint(s->constraint.get());
  s->constraint.reset();
  s->builtOwn = s->builtConnected = nullptr;
  s->dirty = true;
}

// Covers joints that hold the body from either end. Their frames are measured from its mass
// centre, which a rebuild may move, so they cannot outlive one.
void PhysicsWorld::Impl::RemoveJointsOf(Rigidbody& body) {
  for (Joint* j : joints)
    if (j->_state->constraint && (j->_state->builtOwn == &body || j->_state->builtConnected == &body)) {
      DropJoint(*j);
      MarkDirty();
    }
}

void PhysicsWorld::Impl::BuildShape(Collider& c) {
  ColliderState& s = *c._state;
  // The absolute value lets a mirrored object, with a negative scale, have shapes of positive
  // size.
  const glm::vec3 scale = glm::abs(c.GetTransform().LossyScale());
  s.scale = scale;
  if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
    // Bullet takes half lengths: an edge of 2 at scale 3 gives 2 × 3 × 0.5 = 3.
    s.shape = std::make_unique<btBoxShape>(ToBt(box->Size() * scale * 0.5f));
  } else if (auto* sphere = dynamic_cast<SphereCollider*>(&c)) {
    // A Bullet sphere has one radius, so uneven scale uses the largest axis.
    s.shape = std::make_unique<btSphereShape>(sphere->Radius() * std::max({scale.x, scale.y, scale.z}));
  } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(&c)) {
    const int a = static_cast<int>(capsule->Direction());
    const float r = capsule->Radius() * std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
    // Bullet wants the length between the cap centres. Height 2 and radius 0.5 along Y at scale
    // (1, 2, 1) give 4 - 1 = 3.
    const float h = std::max(0.0f, capsule->Height() * scale[a] - 2 * r);
    if (a == 0) s.shape = std::make_unique<btCapsuleShapeX>(r, h);
    if (a == 1) s.shape = std::make_unique<btCapsuleShape>(r, h);
    if (a == 2) s.shape = std::make_unique<btCapsuleShapeZ>(r, h);
  }
  s.shapeDirty = false;
}

void PhysicsWorld::Impl::BuildStandalone(Collider& c) {
  ColliderState& s = *c._state;
  // The filter group is fixed when an object is added, so it leaves the world before being set up
  // and is added again at the end.
  if (s.object) dynamics.removeCollisionObject(s.object.get());
  if (s.shapeDirty || !s.shape) BuildShape(c);
  if (!s.object) s.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *s.object;
  o.setCollisionShape(s.shape.get());
  o.setUserPointer(&s.owner);
  s.owner.body = s.body;
  Transform& t = c.GetTransform();
  // Going through TransformPoint applies the object's scale to the collider's centre; the shape
  // itself already has its scale built in.
  o.setWorldTransform(ToBt(t.TransformPoint(c.Center()), t.Rotation()));
  o.setInterpolationWorldTransform(o.getWorldTransform());
  o.setFriction(MaterialFriction(&c));
  o.setRestitution(MaterialBounciness(&c));
  if (c.IsTrigger()) {
    // Contacts are still found for a trigger, but the solver does not act on them.
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Triggers are left out of each other's mask, so two triggers never meet.
    dynamics.addCollisionObject(&o, btBroadphaseProxy::SensorTrigger,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::SensorTrigger);
  } else {
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // Bullet skips a pair when neither side is active, so a sleeping body on a sleeping floor
    // costs no contact test. Triggers are left active and go on meeting bodies that sleep inside
    // them.
    o.forceActivationState(ISLAND_SLEEPING);
    dynamics.addCollisionObject(&o, btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  }
}

// Makes the body's compound, mass, inertia, flags and pose again from its components and puts it
// back in the world. Prepare fills `colliders` before calling this, and the state must exist. The
// btRigidBody itself is made once and reused; its joints are dropped here and built again later in
// Prepare.
void PhysicsWorld::Impl::RebuildBody(Rigidbody& rb) {
  BodyState& s = *rb._state;
  RemoveJointsOf(rb);
  // A body that was simulated keeps moving through a rebuild (a new collider, a new mass); a new one, or one that was
  // kinematic, starts with what it was given since, which is rest unless something set a velocity.
  glm::vec3 velocity = rb._velocity, angular = rb._angularVelocity;
  if (s.body) {
    // Asks for the kind the body had before this rebuild; the flags below set the new one.
    if (s.inWorld && !s.body->isKinematicObject()) {
      velocity = ToGlm(s.body->getLinearVelocity());
      angular = ToGlm(s.body->getAngularVelocity());
    }
    if (s.inWorld) dynamics.removeRigidBody(s.body.get());
    s.inWorld = false;
  }
  // The stored velocities have been taken over into the locals; left in place, they would be
  // applied again at a later rebuild.
  rb._velocity = rb._angularVelocity = glm::vec3(0);
  Transform& t = rb.GetTransform();
  const glm::vec3 position = t.Position();
  const glm::quat rotation = t.Rotation();
  const glm::quat toLocal = glm::inverse(rotation);

  // Child frames in the object's frame, the volume-weighted centre, then inertia about it.
  struct Child {
    glm::vec3 position;
    glm::quat rotation;
    float volume;
  };
  std::vector<Child> children;
  glm::vec3 centre{0};
  float volume = 0;
  for (Collider* c : s.colliders) {
    if (c->_state->shapeDirty || !c->_state->shape) BuildShape(*c);
    Transform& ct = c->GetTransform();
    // Removes the object's position and rotation but not its scale, so child positions are in
    // metres along the object's axes.
    Child child{toLocal * (ct.TransformPoint(c->Center()) - position), toLocal * ct.Rotation(),
                Volume(*c, c->_state->scale)};
    centre += child.position * child.volume;
    volume += child.volume;
    children.push_back(child);
  }
  // A collider of volume 1 at x = 0 and one of volume 3 at x = 4 put the centre at 12 / 4 = 3.
  // With no volume at all the object's origin serves.
  s.centerOfMass = volume > 0 ? centre / volume : glm::vec3(0);
  s.compound = std::make_unique<btCompoundShape>(false);
  glm::mat3 inertia(0);
  // Mass 0 would tell Bullet that the body is static, so a small floor applies.
  const float mass = std::max(rb._mass, 1e-4f);
  for (size_t i = 0; i < children.size(); ++i) {
    const Child& ch = children[i];
    // Bullet takes a body's origin as its mass centre, so each child is shifted to be measured
    // from there.
    const glm::vec3 offset = ch.position - s.centerOfMass;
    s.compound->addChildShape(ToBt(offset, ch.rotation), s.colliders[i]->_state->shape.get());
    // Mass is shared by volume. If every collider is flat, with no volume, each gets an equal part
    // instead.
    const float m = volume > 0 ? mass * ch.volume / volume : mass / float(children.size());
    btVector3 local;
    s.colliders[i]->_state->shape->calculateLocalInertia(m, local);
    const glm::mat3 r = glm::mat3_cast(ch.rotation);
    // Turns the child's diagonal inertia from its own axes to the body's: R D Rᵀ.
    inertia += r * glm::mat3(glm::vec3(local.x(), 0, 0), glm::vec3(0, local.y(), 0), glm::vec3(0, 0, local.z())) *
               glm::transpose(r);
    // The parallel axis rule: 2 kg at offset (3, 0, 0) adds nothing about x and 2 × 9 = 18 about y
    // and z.
    inertia += m * (glm::dot(offset, offset) * glm::mat3(1) - glm::outerProduct(offset, offset));
  }
  // Bullet's bodies take the inertia as three values along their own axes, so the off-diagonal
  // terms are left out.
  btVector3 diagonal(inertia[0][0], inertia[1][1], inertia[2][2]);
  if (children.empty()) diagonal = btVector3(1, 1, 1) * (0.4f * mass * 0.01f);  // a small ball, 0.1 m

  const bool kinematic = rb._isKinematic;
  if (!s.body) s.body = std::make_unique<btRigidBody>(kinematic ? 0 : mass, nullptr, s.compound.get(), diagonal);
  btRigidBody& b = *s.body;
  b.setCollisionShape(s.compound.get());
  b.setMassProps(kinematic ? 0 : mass, kinematic ? btVector3(0, 0, 0) : diagonal);
  b.updateInertiaTensor();
  b.setUserPointer(&s.owner);
  // Giving mass 0 above makes Bullet mark the body as static, so both kind flags are cleared after
  // it and the wanted one is set. A body that stops being kinematic loses its old flag the same
  // way.
  int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  b.setCollisionFlags(flags);
  // Has to be settled before addRigidBody, which gives the world's gravity to bodies without this
  // flag. The zero gravity below clears what an earlier stay in the world left on the body.
  b.setFlags(rb._useGravity ? (b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY) : (b.getFlags() | BT_DISABLE_WORLD_GRAVITY));
  if (!rb._useGravity) b.setGravity(btVector3(0, 0, 0));
  b.setDamping(DampingFor(rb._drag), DampingFor(rb._angularDrag));
  b.setSleepingThresholds(0.2f, 0.25f);
  // The whole compound has one friction and one bounciness in Bullet, so the first collider's
  // material speaks for all of them.
  const Collider* first = s.colliders.empty() ? nullptr : s.colliders.front();
  b.setFriction(MaterialFriction(first));
  b.setRestitution(MaterialBounciness(first));
  // The Bullet pose is that of the mass centre: an unrotated object at (1, 0, 0) with its centre
  // at (0, 0.5, 0) is placed at (1, 0.5, 0). Step undoes this when it writes poses back.
  const btTransform pose = ToBt(position + rotation * s.centerOfMass, rotation);
  b.setWorldTransform(pose);
  b.setInterpolationWorldTransform(pose);
  b.setLinearVelocity(kinematic ? btVector3(0, 0, 0) : ToBt(velocity));
  b.setAngularVelocity(kinematic ? btVector3(0, 0, 0) : ToBt(angular));
  // Kinematic bodies, and those told not to sleep, stay active for good.
  b.forceActivationState(rb._canSleep && !kinematic ? ACTIVE_TAG : DISABLE_DEACTIVATION);
  b.setDeactivationTime(0);
  dynamics.addRigidBody(&b);
  s.inWorld = true;
  s.rebuild = false;
  // Matches the transform as it stands, so the next Step does not take this pose for a move made
  // from outside.
  s.writtenPosition = position;
  s.writtenRotation = rotation;
  s.depth = 0;
  // Counts every ancestor object, with or without a body, which is enough to order parents before
  // children.
  for (SceneObject* o = rb.GetSceneObject().Parent(); o; o = o->Parent()) ++s.depth;
}

void PhysicsWorld::Impl::Prepare() {
  // Steps and queries all call this, so with nothing changed it has to cost next to nothing.
  // Otherwise the order is fixed: colliders find their bodies, bodies are built from colliders,
  // standalone colliders follow, and joints come last because they need bodies that are in the
  // world.
  if (!dirty) return;
  // Cleared first, so that a change marked during this pass, as RemoveJointsOf does, is kept for
  // another one.
  dirty = false;
  // Which body each collider moves with: the nearest one on its object or above it.
  for (Collider* c : colliders) {
    // A body without state has not been added to the world; it is passed over and the search goes
    // on upwards.
    Rigidbody* found = nullptr;
    for (SceneObject* o = &c->GetSceneObject(); o && !found; o = o->Parent())
      for (auto* rb : o->GetComponents<Rigidbody>())
        if (rb->_state) {
          found = rb;
          break;
        }
    c->_state->body = found;
    c->_state->owner.body = found;
  }
  for (Rigidbody* rb : bodies) {
    std::vector<Collider*> mine;
    bool shapesChanged = false;
    for (Collider* c : colliders)
      if (c->_state->body == rb && !c->IsTrigger()) {
        mine.push_back(c);
        shapesChanged |= c->_state->shapeDirty;
      }
    BodyState& s = *rb->_state;
    // The list is compared with its order, since child i of the compound has to be entry i. A body
    // taken out when one of its colliders was removed is caught by `inWorld`.
    if (mine != s.colliders || shapesChanged || s.rebuild || !s.inWorld) {
      s.colliders = std::move(mine);
      RebuildBody(*rb);
    }
  }
  for (Collider* c : colliders) {
    ColliderState& s = *c->_state;
    const bool standalone = c->IsTrigger() || !s.body;
    // An attached solid collider lives only in its body's compound. Any object it had while static
    // is removed, or it would be in the world twice.
    if (!standalone) {
      if (s.object) dynamics.removeCollisionObject(s.object.get());
      s.object.reset();
      s.owner.collider = nullptr;
    } else {
      s.owner.collider = c;
      if (!s.object || s.shapeDirty || s.owner.body != s.body) BuildStandalone(*c);
    }
  }
  // Made anew after the bodies, whose rebuilds set their depth. The stable sort keeps bodies of
  // equal depth in the order they were added.
  writeOrder = bodies;
  SortStable(writeOrder, [](Rigidbody* a, Rigidbody* b) { return a->_state->depth < b->_state->depth; });
  // A joint still waiting for a body stays dirty and is tried again in a later pass.
  for (Joint* j : joints)
    if (j->_state->dirty) BuildJoint(*j);
}

void PhysicsWorld::Impl::BuildJoint(Joint& j) {
  JointState& s = *j._state;
  DropJoint(j);
  Rigidbody* own = j.GetComponent<Rigidbody>();
  Rigidbody* connected = j._connectedBody.Get();
  // Without both ends in the world the joint is left unbuilt and dirty.
  if (!own || !own->_state || !own->_state->inWorld) return;  // waits for its body
  if (connected && (!connected->_state || !connected->_state->inWorld)) return;
  Transform& t = own->GetTransform();
  const glm::vec3 anchorWorld = t.TransformPoint(j._anchor);
  const glm::quat basis = JointBasis(j._axis, j._secondaryAxis);
  const glm::quat frameWorld = t.Rotation() * basis;
  // The rest frame is taken at the first connection to a body, so a pooled fighter re-enabled in another pose keeps
  // the pose it was built in as its rest.
  const bool sameRest = s.hasRest && (connected ? (!s.restToWorld && s.restFor.Get() == connected) : s.restToWorld);
  if (!sameRest) {
    s.hasRest = true;
    s.restToWorld = connected == nullptr;
    s.restFor = Ref<Rigidbody>(connected);
    if (connected) {
      Transform& ct = connected->GetTransform();
      const glm::quat inv = glm::inverse(ct.Rotation());
      // Kept relative to the connected body's position and rotation, so the rest frame travels
      // with it.
      s.restPosition = inv * (anchorWorld - ct.Position());
      s.restRotation = inv * frameWorld;
    } else {
      s.restPosition = anchorWorld;
      s.restRotation = frameWorld;
    }
  }
  const glm::vec3 anchorInOwn = glm::inverse(t.Rotation()) * (anchorWorld - t.Position());
  // Constraint frames are measured from the mass centre, not from the object's origin, hence the
  // subtraction here and for the connected body below.
  const btTransform frameB = ToBt(anchorInOwn - own->_state->centerOfMass, basis);
  btRigidBody* a = &fixedBody;
  btTransform frameA = ToBt(s.restPosition, s.restRotation);
  if (connected) {
    a = connected->_state->body.get();
    frameA = ToBt(s.restPosition - connected->_state->centerOfMass, s.restRotation);
  }
  // The connected body is the constraint's first and this joint's own body its second. The XYZ
  // order has to match the one ApplyDrive uses to split the target into angles.
  s.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*a, *own->_state->body, frameA, frameB, RO_XYZ);
  btGeneric6DofSpring2Constraint& c = *s.constraint;
  // Equal lower and upper limits lock the three positions.
  c.setLinearLowerLimit(btVector3(0, 0, 0));
  c.setLinearUpperLimit(btVector3(0, 0, 0));
  // The library measures the opposite turn: limits swap and change sign.
  auto limits = [](JointMotion m, float low, float high, btScalar& lo, btScalar& hi) {
    if (m == JointMotion::Locked) lo = hi = 0;
    if (m == JointMotion::Free) lo = 1, hi = -1;  // lower above upper: free
    // A range of -45 to 30 degrees becomes -30 to 45.
    if (m == JointMotion::Limited) lo = glm::radians(-high), hi = glm::radians(-low);
  };
  btVector3 lo, hi;
  limits(j._angularXMotion, j._lowAngularXLimit, j._highAngularXLimit, lo[0], hi[0]);
  limits(j._angularYMotion, -j._angularYLimit, j._angularYLimit, lo[1], hi[1]);
  limits(j._angularZMotion, -j._angularZLimit, j._angularZLimit, lo[2], hi[2]);
  c.setAngularLowerLimit(lo);
  c.setAngularUpperLimit(hi);
  // At a stop, the solver aims to correct a fifth of the remaining error per step. Axes 0 to 2 are
  // positions, 3 to 5 rotations.
  for (int axis = 0; axis < 6; ++axis) c.setParam(BT_CONSTRAINT_STOP_ERP, 0.2f, axis);
  s.builtOwn = own;
  s.builtConnected = connected;
  s.dirty = false;
  // Reads `builtOwn` and the constraint, so both have to be set by now.
  ApplyDrive(j);
  // Bullet's second argument switches off collisions between the joined bodies, the opposite of
  // the field.
  dynamics.addConstraint(&c, !j._enableCollision);
}

// Changes the live body without a rebuild. One that is not built yet gets its damping in
// RebuildBody.
void PhysicsWorld::Impl::ApplyDamping(Rigidbody& rb) {
  BodyState* s = rb._state.get();
  if (s && s->body) s->body->setDamping(DampingFor(rb._drag), DampingFor(rb._angularDrag));
}

void PhysicsWorld::Impl::ApplyDrive(Joint& j) {
  JointState& s = *j._state;
  if (!s.constraint) return;
  btGeneric6DofSpring2Constraint& c = *s.constraint;
  const JointDrive& d = j._slerpDrive;
  const bool on = d.maximumForce > 0;
  float scale = 1;
  // Divides by the mean inverse inertia: inverse values of 2, 4 and 6 average 4, so spring and
  // damper are scaled by 0.25. A body that cannot turn has inverse 0 and keeps the plain values.
  if (on && d.useAcceleration && s.builtOwn) {
    const btVector3 inv = s.builtOwn->_state->body->getInvInertiaDiagLocal();
    const float mean = (inv.x() + inv.y() + inv.z()) / 3;
    scale = mean > 0 ? 1 / mean : 1;
  }
  btVector3 equilibrium;
  btGeneric6DofSpring2Constraint::matrixToEulerXYZ(btMatrix3x3(ToBt(j._targetRotation)), equilibrium);
  // Axes 3 to 5 of the constraint are its rotations.
  for (int i = 3; i < 6; ++i) {
    c.enableSpring(i, on);
    if (!on) continue;
    // The last argument lets Bullet lower a value that would be too stiff for the step length,
    // here and for the damping.
    c.setStiffness(i, d.positionSpring * scale, true);
    c.setDamping(i, d.positionDamper * scale, true);
    c.setEquilibriumPoint(i, equilibrium[i - 3]);
  }
  // A sleeping body would not react to the new target.
  if (s.builtOwn) s.builtOwn->_state->body->activate();
}

namespace {

/// How fast spin alone may move a shape's surface along `axis` within a turn (m/s). A point that the spin carries
/// round a circle of radius r meets every direction of that circle's plane, so it moves along `axis` at up to
/// r times the spin across `axis`. A sphere turning about its own centre stays where it is, as does a capsule turning
/// about its own axis, so only their centres and a capsule's ends count.
float SpinAlong(const btCollisionShape& shape, const btMatrix3x3& rotation, const btVector3& offset,
                const btVector3& spin, const btVector3& axis) {
  // The spin must not be zero, or it has no direction; the overload that takes an object checks
  // this first.
  const btVector3 pole = spin.normalized();
  const float across = spin.cross(axis).length();    // rad/s
  // Distance of the shape's centre from the spin axis, which runs through the body's mass centre.
  // At 0.3 m and 10 rad/s across `axis`, a sphere's centre moves at up to 3 m/s.
  const float centre = offset.cross(pole).length();  // m
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
      return across * centre;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      // From the capsule's middle to the centre of one cap; the other end is its opposite, and the
      // faster of the two decides.
      const btVector3 end = rotation.getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
      return across * std::max((offset + end).cross(pole).length(), (offset - end).cross(pole).length());
    }
    case COMPOUND_SHAPE_PROXYTYPE: {
      const auto& compound = static_cast<const btCompoundShape&>(shape);
      float fastest = 0;
      for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const btTransform& local = compound.getChildTransform(i);
        // Carries the child's rotation and offset into the world frame, so the calls further down
        // measure from the same spin axis.
        fastest = std::max(fastest, SpinAlong(*compound.getChildShape(i), rotation * local.getBasis(),
                                              offset + rotation * local.getOrigin(), spin, axis));
      }
      return fastest;
    }
    default:
      // Other shapes have no special case: the reach of the whole shape is added to its centre's
      // distance, which may overstate the speed but not understate it.
      return across * (centre + shape.getAngularMotionDisc());
  }
}

// Static colliders and triggers are not rigid bodies and count as still. The offset starts at zero
// because a body's origin is its mass centre.
float SpinAlong(const btCollisionObject& object, const btVector3& axis) {
  const auto* body = btRigidBody::upcast(&object);
  if (!body || !object.getCollisionShape() || body->getAngularVelocity().isZero()) return 0;
  return SpinAlong(*object.getCollisionShape(), object.getWorldTransform().getBasis(), btVector3(0, 0, 0),
                   body->getAngularVelocity(), axis);
}

btVector3 VelocityOf(const btCollisionObject& object) {
  const auto* body = btRigidBody::upcast(&object);
  return body ? body->getLinearVelocity() : btVector3(0, 0, 0);
}

}  // namespace

/// Into how many parts a substep of `seconds` is split: contacts are found between parts, so a limb landing at
/// 16 m/s would go 8 cm into the floor within one 0.005 s substep before any contact held it. The split keeps each
/// body's approach on what it may reach within the substep to kMaxSubstepTravel a part. A limb that swings or slides
/// along the floor, or flies off with nothing in reach (a cap falling off the world), asks for nothing.
int PhysicsWorld::Impl::PartsOf(float seconds) {
  // Starting from the speed that one part covers makes slow bodies fail the cheap test below, so
  // the broadphase is searched for fast ones alone.
  float fastest = kMaxSubstepTravel / seconds;  // m/s that one part takes
  for (const Rigidbody* rb : bodies) {
    const btRigidBody& b = *rb->_state->body;
    if (rb->_isKinematic || !b.isActive() || !b.getCollisionShape()) continue;
    // Nothing on this body moves faster than its centre plus its spin times its reach.
    const float bound = b.getLinearVelocity().length() +
                        b.getAngularVelocity().length() * b.getCollisionShape()->getAngularMotionDisc();
    // In `seconds` no point of the body gets further than `bound * seconds`, so that distance is
    // enough to search.
    if (bound > fastest) fastest = std::max(fastest, ClosingSpeed(b, bound * seconds, seconds));
  }
  // If a part could take 0.02 m, a closing speed of 16 m/s over 0.005 s would cover 0.08 m and ask
  // for 4 parts. The upper bound keeps a whole step within kMaxSubsteps.
  return std::clamp(int(std::ceil(fastest * seconds / kMaxSubstepTravel)), 1, kMaxSubsteps / kSubsteps);
}

/// The fastest that `object` closes on anything it may collide with within `reach` (m) and `seconds`, in m/s. Each
/// pair's contact is taken to face along the axis on which their bounding boxes stand furthest apart (a floor's is
/// straight up); the pair counts when its approach along that axis could close their gap in time.
float PhysicsWorld::Impl::ClosingSpeed(const btCollisionObject& object, float reach, float seconds) {
  struct Callback final : btBroadphaseAabbCallback {
    Callback(FilteringDispatcher& d, const btCollisionObject& o, float s) : dispatcher(d), self(o), seconds(s) {}
    bool process(const btBroadphaseProxy* proxy) override {
      const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      // Returning true goes on with the search; this object itself and filtered pairs add nothing.
      if (other == &self || !dispatcher.needsCollision(&self, other)) return true;
      int axis = 0;
      btScalar gaps[3];
      for (int k = 0; k < 3; ++k) {
        // Negative where the boxes overlap on this axis. The largest value, even a negative one,
        // picks the axis.
        gaps[k] = std::max(proxy->m_aabbMin[k] - high[k], low[k] - proxy->m_aabbMax[k]);
        if (gaps[k] > gaps[axis]) axis = k;
      }
      btVector3 normal(0, 0, 0);  // from the other towards this one
      // Compares the box centres, both doubled, to see on which side this object stands.
      normal[axis] = low[axis] + high[axis] > proxy->m_aabbMin[axis] + proxy->m_aabbMax[axis] ? 1 : -1;
      // Positive when the two approach. A limb falling at 16 m/s above a still floor has normal
      // (0, 1, 0) and closes at 0 - (-16) = 16, with both objects' spin added as the worst case.
      const float closing =
          normal.dot(VelocityOf(*other) - VelocityOf(self)) + SpinAlong(self, normal) + SpinAlong(*other, normal);
      // Over 0.005 s, 16 m/s covers 0.08 m: a gap of 0.05 m counts, one of 0.1 m does not.
      if (closing * seconds > gaps[axis]) fastest = std::max(fastest, closing);
      return true;
    }
    FilteringDispatcher& dispatcher;
    const btCollisionObject& self;
    const float seconds;
    btVector3 low, high;
    float fastest = 0;
  } callback(dispatcher, object, seconds);
  object.getCollisionShape()->getAabb(object.getWorldTransform(), callback.low, callback.high);
  // The box is grown by the full reach on every side, whatever the direction of travel.
  const btVector3 grow(reach, reach, reach);
  broadphase.aabbTest(callback.low - grow, callback.high + grow, callback);
  return callback.fastest;
}

void PhysicsWorld::Impl::Step() {
  // Gives every listed body its Bullet body, on which the loops below rely.
  Prepare();
  // Start and end poses of kinematic bodies; dynamic bodies follow transforms that something else moved.
  std::vector<KinematicMove>& moves = stepMoves;
  moves.clear();
  for (Rigidbody* rb : bodies) {
    BodyState& s = *rb->_state;
    btRigidBody& b = *s.body;
    Transform& t = rb->GetTransform();
    const glm::vec3 p = t.Position();
    const glm::quat r = t.Rotation();
    // Where drawing starts from; a body moved by others starts from where it was put.
    s.previousPosition = p;
    s.previousRotation = r;
    s.hasPrevious = true;
    if (rb->_isKinematic) {
      // With no move asked for, the target is the transform's own pose, so a kinematic body
      // follows whatever moves its object.
      const glm::vec3 tp = rb->_movePosition.value_or(p);
      const glm::quat tr = rb->_moveRotation.value_or(r);
      s.kinematicMoved = rb->_movePosition || rb->_moveRotation;
      moves.push_back({rb, b.getWorldTransform(), ToBt(tp + tr * s.centerOfMass, tr)});
    } else if (p != s.writtenPosition || r != s.writtenRotation) {
      const btTransform pose = ToBt(p + r * s.centerOfMass, r);
      // Setting the interpolation pose as well makes this a jump rather than a very fast movement.
      // The velocity is left as it was.
      b.setWorldTransform(pose);
      b.setInterpolationWorldTransform(pose);
      b.activate();
    }
    // A requested move lasts for one step.
    rb->_movePosition.reset();
    rb->_moveRotation.reset();
  }
  // Static colliders and triggers are placed from their transforms once a step, which is how a
  // trigger keeps up with its body.
  for (Collider* c : colliders)
    if (ColliderState& s = *c->_state; s.object) {
      Transform& t = c->GetTransform();
      s.object->setWorldTransform(ToBt(t.TransformPoint(c->Center()), t.Rotation()));
    }

  {
    InsideTimer timer(world._nanosecondsInside);
    for (int step = 0; step < kSubsteps; ++step) {
      // Asked again for each substep, since speeds and distances have changed by then.
      const int parts = PartsOf(kSubstepSeconds);
      const float seconds = kSubstepSeconds / parts;
      for (int part = 0; part < parts; ++part) {
        // The share of the whole step done when this part ends: with 4 substeps, the first of 2
        // parts of substep 1 gives (1 + 0.5) / 4 = 0.375. The last part gives 1, so kinematic
        // bodies land on their target.
        const float f = (step + float(part + 1) / parts) / kSubsteps;
        for (const KinematicMove& m : moves) {
          btTransform pose;
          pose.setOrigin(m.from.getOrigin().lerp(m.to.getOrigin(), f));
          pose.setRotation(m.from.getRotation().slerp(m.to.getRotation(), f));
          m.body->_state->body->setWorldTransform(pose);
        }
        // Bullet clears forces after each simulated part, so they are applied again to act over
        // the whole step.
        for (Rigidbody* rb : bodies) {
          if (rb->_isKinematic || (rb->_force == glm::vec3(0) && rb->_torque == glm::vec3(0))) continue;
          btRigidBody& b = *rb->_state->body;
          b.activate();
          b.applyCentralForce(ToBt(rb->_force));
          b.applyTorque(ToBt(rb->_torque));
        }
        // With 0 as the substep count Bullet simulates exactly `seconds` and keeps no time of its
        // own.
        dynamics.stepSimulation(seconds, 0, seconds);
        for (Rigidbody* rb : bodies) {
          btRigidBody& b = *rb->_state->body;
          const btVector3 w = b.getAngularVelocity();
          const btScalar limit = rb->_maxAngularVelocity;
          // Shortens the spin and keeps its axis: with a limit of 7, a spin of 14 is halved. Doing
          // this after each part holds the limit within the step too.
          if (w.length2() > limit * limit) b.setAngularVelocity(w * (limit / w.length()));
        }
      }
      world._substeps += uint64_t(parts);
    }
  }
  for (Rigidbody* rb : bodies) rb->_force = rb->_torque = glm::vec3(0);

  // Poses back to the transforms, parents first: a child's world pose depends on its parent's.
  for (Rigidbody* rb : writeOrder) {
    BodyState& s = *rb->_state;
    Transform& t = rb->GetTransform();
    // Dynamic bodies write their simulated pose; kinematic ones the pose they were moved to. A kinematic body no one
    // moved keeps its transform, which may have moved with a simulated parent.
    if (rb->_isKinematic ? s.kinematicMoved : s.body->isActive()) {
      const btTransform& pose = s.body->getWorldTransform();
      const glm::quat r = ToGlm(pose.getRotation());
      // Goes from the mass centre back to the object's origin, the reverse of the pose set in
      // RebuildBody.
      t.SetPositionAndRotation(ToGlm(pose.getOrigin()) - r * s.centerOfMass, r);
    }
    // Read back from the transform, not from Bullet, so that rounding on the way does not pass for
    // an outside move in the next step.
    s.writtenPosition = t.Position();
    s.writtenRotation = t.Rotation();
  }
  // Comes last, so listeners see the transforms of the finished step.
  DeliverContacts();
}

void PhysicsWorld::Impl::DeliverContacts() {
  using Touch = ContactTouch;
  using Kind = ContactKind;
  using Event = ContactEvent;
  // Compares the pairs that touch now with those of the last step to tell enter, stay and exit
  // apart. The lists are members so that their memory is reused from step to step.
  std::vector<ContactPair>& triggers = stepTriggers;
  std::vector<Touch>& touches = stepTouches;
  triggers.clear();
  touches.clear();
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* oa = m->getBody0();
    const btCollisionObject* ob = m->getBody1();
    if (!dispatcher.needsCollision(oa, ob)) continue;  // a pair filtered since its manifold was made
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      // Bullet keeps points for shapes that are near but apart; a positive distance is a gap.
      if (pt.getDistance() > 0) continue;
      // The point's index tells which child of a compound was hit.
      Collider* a = Resolve(oa, pt.m_index0);
      Collider* b = Resolve(ob, pt.m_index1);
      if (!a || !b) continue;
      ContactPair pair{Ref<Collider>(a), Ref<Collider>(b)};
      if (a->IsTrigger() || b->IsTrigger()) {
        if (!OwnerOf(oa)->body && !OwnerOf(ob)->body) continue;  // two static things never report
        // A pair has one entry however many points it touches at.
        if (std::find(triggers.begin(), triggers.end(), pair) == triggers.end()) triggers.push_back(pair);
        continue;
      }
      // The first point found for a pair supplies its position, normal and impulse; later ones are
      // ignored.
      if (std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.pair == pair; })) continue;
      Rigidbody* ba = OwnerOf(oa)->body;
      Rigidbody* bb = OwnerOf(ob)->body;
      const glm::vec3 va = ba ? ba->Velocity() : glm::vec3(0);
      const glm::vec3 vb = bb ? bb->Velocity() : glm::vec3(0);
      const glm::vec3 normal = ToGlm(pt.m_normalWorldOnB);
      // Bullet's normal points from b towards a. That is the direction a's side needs; b's side
      // gets the negated normal and the opposite relative velocity.
      Touch touch{pair,
                  {b, bb, ToGlm(pt.getPositionWorldOnB()), normal, va - vb, pt.getAppliedImpulse()},
                  {a, ba, ToGlm(pt.getPositionWorldOnA()), -normal, vb - va, pt.getAppliedImpulse()}};
      touches.push_back(touch);
    }
  }

  // Work out every event first: listeners may add, remove and destroy colliders.
  std::vector<Event>& events = stepEvents;
  events.clear();
  for (const ContactPair& p : triggers) {
    const bool known = std::find(triggerPairs.begin(), triggerPairs.end(), p) != triggerPairs.end();
    // A pair already present after the last step is a stay; a new one is an enter.
    events.push_back({known ? Kind::TriggerStay : Kind::TriggerEnter, p, {}, {}});
  }
  for (const ContactPair& p : triggerPairs)
    if (std::find(triggers.begin(), triggers.end(), p) == triggers.end())
      events.push_back({Kind::TriggerExit, p, {}, {}});
  std::vector<ContactPair>& touching = stepTouching;
  touching.clear();
  // Solid contacts report their start and end but no stay, so a pair that was there before adds no
  // event.
  for (const Touch& t : touches) {
    touching.push_back(t.pair);
    if (std::find(collisionPairs.begin(), collisionPairs.end(), t.pair) == collisionPairs.end())
      events.push_back({Kind::CollisionEnter, t.pair, t.forA, t.forB});
  }
  for (const ContactPair& p : collisionPairs)
    if (std::find(touching.begin(), touching.end(), p) == touching.end())
      events.push_back({Kind::CollisionExit, p, {}, {}});
  // The pairs of the last step become the scratch lists of the next one.
  triggerPairs.swap(triggers);
  collisionPairs.swap(touching);

  // The pair lists are already up to date here, so nothing a listener does can disturb the
  // comparison. A pair whose collider no longer resolves is skipped.
  for (const Event& e : events) {
    Collider* a = e.pair.a.Get();
    Collider* b = e.pair.b.Get();
    if (!a || !b) continue;
    switch (e.kind) {
      case Kind::TriggerEnter:
        // Each side hears about the other one, a's listeners first.
        CallListeners(*a, [&](ICollisionListener& l) { l.TriggerEnter(*b); });
        CallListeners(*b, [&](ICollisionListener& l) { l.TriggerEnter(*a); });
        break;
      case Kind::TriggerStay:
        CallListeners(*a, [&](ICollisionListener& l) { l.TriggerStay(*b); });
        CallListeners(*b, [&](ICollisionListener& l) { l.TriggerStay(*a); });
        break;
      case Kind::TriggerExit:
        CallListeners(*a, [&](ICollisionListener& l) { l.TriggerExit(*b); });
        CallListeners(*b, [&](ICollisionListener& l) { l.TriggerExit(*a); });
        break;
      case Kind::CollisionEnter:
        CallListeners(*a, [&](ICollisionListener& l) { l.CollisionEnter(e.forA); });
        CallListeners(*b, [&](ICollisionListener& l) { l.CollisionEnter(e.forB); });
        break;
      case Kind::CollisionExit:
        CallListeners(*a, [&](ICollisionListener& l) { l.CollisionExit(*b); });
        CallListeners(*b, [&](ICollisionListener& l) { l.CollisionExit(*a); });
        break;
    }
  }
}

// ---- Queries ----

Collider* PhysicsWorld::Impl::Resolve(const btCollisionObject* o, int childIndex) const {
  const PhysicsOwner* owner = OwnerOf(o);
  if (!owner) return nullptr;
  // A static collider or trigger is named by its object directly. For a body the child index is
  // looked up in its collider list, and an index that is missing or out of range, such as the -1
  // passed by the casts, gives the first collider. A body without colliders gives null.
  if (owner->collider) return owner->collider;
  if (!owner->body || !owner->body->_state) return nullptr;
  const auto& list = owner->body->_state->colliders;
  if (list.empty()) return nullptr;
  return childIndex >= 0 && size_t(childIndex) < list.size() ? list[childIndex] : list.front();
}

// A first test on whole objects. Colliders in a body's compound may be on different layers, so a
// body passes here and the hit child is tested later with InMask.
bool PhysicsWorld::Impl::Accepts(const btCollisionObject* o, uint32_t mask, bool triggers, int passOver) const {
  const PhysicsOwner* owner = OwnerOf(o);
  if (!owner) return false;
  if (passOver != 0 && owner->body && owner->body->CollisionGroup() == passOver) return false;
  if (owner->collider) {
    if (owner->collider->IsTrigger() && !triggers) return false;
    // Bit n stands for layer n: a mask of 8 accepts layer 3 alone.
    return (mask >> (owner->collider->GetSceneObject().Layer() & 31)) & 1u;
  }
  return owner->body != nullptr;  // children are checked one by one
}

namespace {

bool InMask(const Collider* c, uint32_t mask) { return c && ((mask >> (c->GetSceneObject().Layer() & 31)) & 1u); }

void SortByDistance(std::vector<RaycastHit>& hits) {
  SortStable(hits, [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

}  // namespace

std::vector<RaycastHit> PhysicsWorld::Impl::Ray(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t mask,
                                                bool triggers, bool all, int passOver) {
  // Queries see changes made since the last step, because pending rebuilds are done first.
  Prepare();
  std::vector<RaycastHit> hits;
  const float length = glm::length(direction);
  const float distance = std::min(maxDistance, kMaxQueryDistance);
  // Written as a negated comparison so that a distance that is not a number is turned away along
  // with zero and negative ones.
  if (length < 1e-6f || !(distance > 0)) return hits;
  // Unit length makes a hit fraction times `distance` a length in metres.
  const glm::vec3 dir = direction / length;
  const glm::vec3 to = origin + dir * distance;

  struct Callback final : btCollisionWorld::RayResultCallback {
    Impl* impl;
    uint32_t mask;
    int passOver;
    bool triggers, all;
    glm::vec3 from, dir;
    float distance;
    std::vector<RaycastHit>* hits;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return impl->Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers, passOver);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      // For a compound, Bullet reports the child's number in the triangle index.
      Collider* c = impl->Resolve(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
      // Returning the unchanged fraction ignores this hit and lets the ray go on.
      if (!InMask(c, mask)) return m_closestHitFraction;
      btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                       : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      // A fraction of 0.25 on a 20 m ray is a hit at 5 m.
      RaycastHit hit{from + dir * (distance * r.m_hitFraction), glm::normalize(ToGlm(n)), distance * r.m_hitFraction, c,
                     c->AttachedRigidbody()};
      m_collisionObject = r.m_collisionObject;
      if (all) {
        hits->push_back(hit);
        // Leaves the ray at full length, so colliders behind this one are reported too.
        return m_closestHitFraction;
      }
      hits->assign(1, hit);
      // Shortens the ray to this hit. Whatever is accepted afterwards is nearer, so it can replace
      // the entry.
      m_closestHitFraction = r.m_hitFraction;
      return r.m_hitFraction;
    }
  } cb;
  cb.impl = this;
  cb.mask = mask;
  cb.passOver = passOver;
  cb.triggers = triggers;
  cb.all = all;
  cb.from = origin;
  cb.dir = dir;
  cb.distance = distance;
  cb.hits = &hits;
  {
    InsideTimer timer(world._nanosecondsInside);
    dynamics.rayTest(ToBt(origin), ToBt(to), cb);
  }
  SortByDistance(hits);
  return hits;
}

int PhysicsWorld::Impl::Overlap(glm::vec3 centre, float radius, std::span<Collider*> results, uint32_t mask,
                                bool triggers, int passOver) {
  Prepare();
  // A radius of zero or less still gives a tiny sphere, so a point can be tested.
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(ToBt(centre, glm::quat(1, 0, 0, 0)));

  struct Callback final : btCollisionWorld::ContactResultCallback {
    Impl* impl;
    const btCollisionObject* probe;
    uint32_t mask;
    int passOver;
    bool triggers;
    std::span<Collider*> results;
    int count = 0;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      // Once the results are full, the remaining objects are not tested at all.
      return count < int(results.size()) &&
             impl->Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers, passOver);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
      if (cp.getDistance() > 0 || count >= int(results.size())) return 0;
      // Bullet may hand over the pair in either order, so the other object has to be picked out.
      const bool probeFirst = w0->getCollisionObject() == probe;
      Collider* c =
          impl->Resolve(probeFirst ? w1->getCollisionObject() : w0->getCollisionObject(), probeFirst ? index1 : index0);
      if (!InMask(c, mask)) return 0;
      // Several contact points of one collider count once.
      if (std::find(results.begin(), results.begin() + count, c) != results.begin() + count) return 0;
      results[count++] = c;
      return 0;
    }
  } cb;
  cb.impl = this;
  cb.probe = &probe;
  cb.mask = mask;
  cb.passOver = passOver;
  cb.triggers = triggers;
  cb.results = results;
  {
    InsideTimer timer(world._nanosecondsInside);
    dynamics.contactTest(&probe, cb);
  }
  return cb.count;
}

const std::vector<RaycastHit>& PhysicsWorld::Impl::Sweep(glm::vec3 origin, float radius, glm::vec3 direction,
                                                         float maxDistance, uint32_t mask, bool triggers, bool all,
                                                         int passOver) {
  // The result is a reference to a list that the next sweep overwrites, so callers copy what they
  // keep.
  Prepare();
  // Kept between casts: a cast in a quiet frame allocates nothing.
  std::vector<RaycastHit>& hits = sweepHits;
  hits.clear();
  const float length = glm::length(direction);
  if (length < 1e-6f) return hits;
  const glm::vec3 dir = direction / length;
  const float distance = std::min(maxDistance, kMaxQueryDistance);

  // Colliders the sphere starts inside: skipped by the nearest hit, reported first by the multi-hit cast.
  std::vector<Collider*>& inside = sweepInside;
  // Makes room for up to 256 overlaps, then cuts the list to the number found.
  inside.resize(256);
  inside.resize(Overlap(origin, radius, inside, mask, triggers, passOver));
  // These have no real point of impact: they get the origin, a distance of 0 and a normal facing
  // back along the cast.
  if (all)
    for (Collider* c : inside) hits.push_back({origin, -dir, 0, c, c->AttachedRigidbody()});
  // Checked after the overlaps, so a multi-hit cast of no length still reports what the sphere
  // starts in.
  if (!(distance > 0)) return hits;

  struct Callback final : btCollisionWorld::ConvexResultCallback {
    Impl* impl;
    uint32_t mask;
    int passOver;
    bool triggers, all;
    float distance;
    const std::vector<Collider*>* inside;
    std::vector<RaycastHit>* found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return impl->Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers, passOver);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
      Collider* c =
          impl->Resolve(r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
      // Colliders around the starting point are dealt with already; counting them here would stop
      // a nearest-hit cast at once.
      if (!InMask(c, mask) || std::find(inside->begin(), inside->end(), c) != inside->end())
        return m_closestHitFraction;
      btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                       : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      RaycastHit hit{ToGlm(r.m_hitPointLocal), glm::normalize(ToGlm(n)), distance * r.m_hitFraction, c,
                     c->AttachedRigidbody()};
      if (all) {
        found->push_back(hit);
        return m_closestHitFraction;
      }
      found->assign(1, hit);
      m_closestHitFraction = r.m_hitFraction;
      return r.m_hitFraction;
    }
  } cb;
  cb.impl = this;
  cb.mask = mask;
  cb.passOver = passOver;
  cb.triggers = triggers;
  cb.all = all;
  cb.distance = distance;
  cb.inside = &inside;
  // Swept hits get their own list because `hits` may already hold the starting overlaps, which the
  // nearest-hit branch would overwrite.
  sweepFound.clear();
  cb.found = &sweepFound;
  btSphereShape sphere(std::max(radius, 1e-4f));
  {
    InsideTimer timer(world._nanosecondsInside);
    const glm::quat none(1, 0, 0, 0);
    dynamics.convexSweepTest(&sphere, ToBt(origin, none), ToBt(origin + dir * distance, none), cb, 0);
  }
  // Sorted before the merge, so the entry kept for a collider is its nearest. The overlaps, at
  // distance 0, are already in front.
  SortByDistance(sweepFound);
  // One hit per collider: a compound may report a child more than once.
  for (const RaycastHit& h : sweepFound)
    if (std::none_of(hits.begin(), hits.end(), [&](const RaycastHit& x) { return x.collider == h.collider; }))
      hits.push_back(h);
  return hits;
}

}  // namespace engine
