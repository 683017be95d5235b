#include <array>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/collision_listener.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace test_physics {

/// Counts the contacts reported to its object.
class ContactCounter final : public engine::Component, public engine::ICollisionListener {
  DESCRIBED(ContactCounter);

 public:
  void TriggerEnter(engine::Collider&) override { ++enters; }
  void TriggerExit(engine::Collider&) override { ++exits; }
  void CollisionEnter(const engine::Collision& c) override {
    ++collisions;
    normal = c.normal;
  }
  int enters = 0, exits = 0, collisions = 0;
  glm::vec3 normal{0};
};

}  // namespace test_physics

DESCRIBE(test_physics::ContactCounter, engine::Component);

namespace test_physics {
namespace {

using namespace engine;

class Physics : public EngineTest {
 protected:
  PhysicsWorld& physics() { return engine.physics(); }
  SceneObject& Floor() {
    SceneObject& o = world().CreateObject("Floor");
    o.GetTransform().SetPosition({0, -0.5f, 0});
    o.AddComponent<BoxCollider>().SetSize({20, 1, 20});
    return o;
  }
  Rigidbody& Ball(glm::vec3 at, float radius = 0.5f, std::string name = "Ball") {
    SceneObject& o = world().CreateObject(std::move(name));
    o.GetTransform().SetPosition(at);
    o.AddComponent<SphereCollider>().SetRadius(radius);
    return o.AddComponent<Rigidbody>();
  }
  void Seconds(float s) { Frames(int(s * 60)); }
};

TEST_F(Physics, ABodyFallsOntoAStaticFloorAndComesToRest) {
  Floor();
  Rigidbody& ball = Ball({0, 3, 0});
  auto& counter = ball.GetSceneObject().AddComponent<ContactCounter>();
  Seconds(0.3f);
  EXPECT_LT(ball.GetTransform().Position().y, 3 - 0.3f);  // it falls
  EXPECT_LT(ball.Velocity().y, -2.0f);
  Seconds(4);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.02f);
  EXPECT_LT(glm::length(ball.Velocity()), 0.05f);
  EXPECT_TRUE(ball.IsSleeping());
  EXPECT_GE(counter.collisions, 1);         // a landing may bounce once
  EXPECT_NEAR(counter.normal.y, 1, 1e-3f);  // from the floor towards the ball
}

// A small box hitting the floor at 16 m/s, as a foot at the end of a high jump: at 8 cm a substep it could be
// well inside the floor before the contact is found, so the substeps in which it closes on the floor are split. Drops
// from ten heights 8 mm apart meet the floor at every phase of a substep.
TEST_F(Physics, AFastSmallBoxLandsOnTheFloorNotInIt) {
  Floor();
  float lowest = 1;
  for (int k = 0; k < 10; ++k) {
    SceneObject& o = world().CreateObject("Foot");
    o.GetTransform().SetPosition({2.0f * k - 9, 0.5f + 0.008f * k, 0});
    o.AddComponent<BoxCollider>().SetSize({0.1f, 0.09f, 0.24f});
    o.AddComponent<Rigidbody>().SetVelocity({0, -16, 0});
  }
  for (int i = 0; i < 120; ++i) {
    Frames();
    for (auto& scene : world().Scenes())
      for (auto& root : scene->Roots())
        if (root->Name() == "Foot") lowest = std::min(lowest, root->GetTransform().Position().y - 0.045f);
  }
  EXPECT_GT(lowest, -0.03f);
}

// Only a fast approach splits a substep. A box sliding along the floor at 16 m/s, one flying up off it, a ball
// spinning on it and a long capsule spinning about its own axis take 4 substeps a step; a capsule lying just above
// the floor and turning end over end at 40 rad/s dips its ends at 8 m/s, so its steps are split, and it stays out of
// the floor.
TEST_F(Physics, OnlyABodyClosingFastOnWhatItMayReachSplitsASubstep) {
  Floor();
  auto box = [&](glm::vec3 at, glm::vec3 velocity) {
    SceneObject& o = world().CreateObject("Box");
    o.GetTransform().SetPosition(at);
    o.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
    Rigidbody& body = o.AddComponent<Rigidbody>();
    body.SetVelocity(velocity);
    return &body;
  };
  auto capsule = [&](glm::vec3 at, glm::vec3 spin) {
    SceneObject& o = world().CreateObject("Capsule");
    o.GetTransform().SetPositionAndRotation(at, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    auto& c = o.AddComponent<CapsuleCollider>();  // lying along X
    c.SetRadius(0.05f);
    c.SetHeight(0.5f);
    Rigidbody& body = o.AddComponent<Rigidbody>();
    body.SetMaxAngularVelocity(100);
    body.SetAngularVelocity(spin);
    return &body;
  };
  auto substepsOver = [&](int frames) {
    const uint64_t steps = physics().StepCount(), substeps = physics().SubstepCount();
    Frames(frames);
    return double(physics().SubstepCount() - substeps) / double(physics().StepCount() - steps);
  };
  struct Case {
    const char* what;
    std::function<Rigidbody*()> make;
    bool split;
  };
  const Case cases[] = {
      {"sliding", [&] { return box({-5, 0.1f, 0}, {16, 0, 0}); }, false},
      {"flying up", [&] { return box({0, 0.2f, 0}, {0, 16, 0}); }, false},
      {"ball spinning",
       [&] {
         Rigidbody* b = &Ball({0, 0.5f, 0});
         b->SetMaxAngularVelocity(100);
         b->SetAngularVelocity({0, 0, 40});
         return b;
       },
       false},
      {"capsule about its axis", [&] { return capsule({0, 0.06f, 0}, {40, 0, 0}); }, false},
      {"capsule end over end", [&] { return capsule({0, 0.1f, 0}, {0, 0, 40}); }, true},
  };
  for (const Case& c : cases) {
    Rigidbody* body = c.make();
    const double substeps = substepsOver(3);
    if (c.split)
      EXPECT_GT(substeps, PhysicsWorld::kSubsteps) << c.what;
    else
      EXPECT_EQ(substeps, PhysicsWorld::kSubsteps) << c.what;
    if (c.split) {
      float lowest = 1;
      for (int i = 0; i < 30; ++i) {
        Frames();
        const glm::vec3 centre = body->GetTransform().Position();
        const glm::vec3 end = body->GetTransform().Rotation() * glm::vec3(0, 0.2f, 0);
        lowest = std::min({lowest, centre.y - std::abs(end.y) - 0.05f});
      }
      EXPECT_GT(lowest, -0.03f) << c.what;
    }
    world().Destroy(body->GetSceneObject());
    Frames(1);
  }
}

// A hat on a falling ball: the kinematic child rides along with its simulated parent instead of staying where it
// was; one sent by MovePosition still goes where it was sent.
TEST_F(Physics, AKinematicChildNoOneMovesRidesWithItsSimulatedParent) {
  Rigidbody& ball = Ball({0, 3, 0});
  SceneObject& hat = world().CreateObject("Hat", &ball.GetSceneObject());
  hat.GetTransform().SetLocalPosition({0, 0.7f, 0});
  hat.AddComponent<SphereCollider>().SetRadius(0.1f);
  Rigidbody& hatBody = hat.AddComponent<Rigidbody>();
  hatBody.SetKinematic(true);
  Seconds(0.5f);
  ASSERT_LT(ball.GetTransform().Position().y, 2.5f);
  EXPECT_NEAR(hat.GetTransform().Position().y - ball.GetTransform().Position().y, 0.7f, 1e-3f);
  hatBody.MovePosition({5, 1, 0});
  Frames(2);
  EXPECT_NEAR(hat.GetTransform().Position().x, 5, 1e-3f);
}

TEST_F(Physics, ABodyThatMayNotSleepStaysAwake) {
  Floor();
  Rigidbody& ball = Ball({0, 0.5f, 0});
  ball.SetCanSleep(false);
  Seconds(4);
  EXPECT_FALSE(ball.IsSleeping());
}

TEST_F(Physics, ForceModesChangeVelocityAsTheySay) {
  struct Case {
    ForceMode mode;
    float expected;  // m/s after one fixed step, for 10 units on 2 kg
  } cases[] = {{ForceMode::Force, 10.0f / 2 * 0.02f},
               {ForceMode::Acceleration, 10 * 0.02f},
               {ForceMode::Impulse, 10.0f / 2},
               {ForceMode::VelocityChange, 10}};
  for (const Case& c : cases) {
    Rigidbody& body = Ball({0, 10, 0});
    body.SetUseGravity(false);
    body.SetMass(2);
    Frames();  // built
    body.AddForce({10, 0, 0}, c.mode);
    physics().Step();
    EXPECT_NEAR(body.Velocity().x, c.expected, 1e-4f) << int(c.mode);
    world().Destroy(body.GetSceneObject());
    Frames();
  }
}

TEST_F(Physics, RaysAndSphereCastsHitWhatTheyShould) {
  Floor();
  Rigidbody& ball = Ball({0, 1, 0});
  ball.SetKinematic(true);
  SceneObject& wall = world().CreateObject("Wall");
  wall.SetLayer(3);
  wall.GetTransform().SetPosition({5, 1, 0});
  wall.AddComponent<BoxCollider>();

  auto down = physics().Raycast({2, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(down);
  EXPECT_EQ(down->collider->GetSceneObject().Name(), "Floor");
  EXPECT_NEAR(down->point.y, 0, 1e-4f);
  EXPECT_NEAR(down->distance, 5, 1e-4f);
  EXPECT_NEAR(down->normal.y, 1, 1e-4f);
  EXPECT_EQ(down->rigidbody, nullptr);

  auto ballHit = physics().Raycast({0, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(ballHit);
  EXPECT_EQ(ballHit->rigidbody, &ball);
  EXPECT_NEAR(ballHit->distance, 3.5f, 1e-3f);
  EXPECT_EQ(physics().RaycastAll({0, 5, 0}, {0, -1, 0}).size(), 2u);

  // The layer mask: the wall is on layer 3.
  EXPECT_TRUE(physics().Raycast({0, 1, -3}, {1, 0, 0.6f}, 20, 1u << 3));
  EXPECT_FALSE(physics().Raycast({0, 1, -3}, {1, 0, 0.6f}, 20, ~(1u << 3)));
  EXPECT_FALSE(physics().Raycast({2, 5, 0}, {0, -1, 0}, 4));  // too short

  // A sphere cast from inside the ball: the nearest hit skips it, the multi-hit cast reports it first.
  auto nearest = physics().SphereCast({0, 1, 0}, 0.2f, {0, -1, 0}, 5);
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->collider->GetSceneObject().Name(), "Floor");
  EXPECT_NEAR(nearest->distance, 0.8f, 1e-3f);
  EXPECT_NEAR(nearest->normal.y, 1, 1e-3f);
  auto all = physics().SphereCastAll({0, 1, 0}, 0.2f, {0, -1, 0}, 5);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].rigidbody, &ball);
  EXPECT_EQ(all[0].distance, 0);
  EXPECT_EQ(all[1].collider->GetSceneObject().Name(), "Floor");

  std::array<Collider*, 1> one{};
  EXPECT_EQ(physics().OverlapSphere({0, 1, 0}, 2, one), 1);  // the buffer bounds it
  std::array<Collider*, 8> buffer{};
  EXPECT_EQ(physics().OverlapSphere({0, 1, 0}, 2, buffer), 2);
  EXPECT_EQ(physics().OverlapSphere({0, 1, 0}, 2, buffer, 1u << 3), 0);
}

TEST_F(Physics, TriggersReportEnterAndExitAndQueriesMayIgnoreThem) {
  SceneObject& zone = world().CreateObject("Zone");
  zone.GetTransform().SetPosition({0, 0, 0});
  auto& box = zone.AddComponent<BoxCollider>();
  box.SetSize({2, 2, 2});
  box.SetTrigger(true);
  auto& zoneCounter = zone.AddComponent<ContactCounter>();

  Rigidbody& mover = Ball({-3, 0, 0}, 0.25f, "Mover");
  mover.SetKinematic(true);
  auto& moverCounter = mover.GetSceneObject().AddComponent<ContactCounter>();
  for (int i = 0; i <= 60; ++i) {
    mover.MovePosition({-3 + i * 0.1f, 0, 0});
    Frames();
  }
  Frames(2);  // the last move is made at the next fixed step
  EXPECT_EQ(zoneCounter.enters, 1);
  EXPECT_EQ(zoneCounter.exits, 1);
  EXPECT_EQ(moverCounter.enters, 1);
  EXPECT_EQ(moverCounter.exits, 1);
  EXPECT_NEAR(mover.GetTransform().Position().x, 3, 1e-4f);

  EXPECT_TRUE(physics().Raycast({0, 5, 0}, {0, -1, 0}));
  EXPECT_FALSE(physics().Raycast({0, 5, 0}, {0, -1, 0}, 10, kAllLayers, TriggerInteraction::Ignore));
}

TEST_F(Physics, AJointDrivesItsBodyTowardTheTargetRotation) {
  Rigidbody& parent = Ball({0, 2, 0}, 0.2f, "Parent");
  parent.SetKinematic(true);
  SceneObject& childObject = world().CreateObject("Child", &parent.GetSceneObject());
  childObject.GetTransform().SetLocalPosition({0.5f, 0, 0});
  auto& capsule = childObject.AddComponent<CapsuleCollider>();
  capsule.SetRadius(0.1f);
  capsule.SetHeight(0.8f);
  Rigidbody& child = childObject.AddComponent<Rigidbody>();
  child.SetUseGravity(false);
  child.SetCanSleep(false);
  child.SetAngularDrag(2);
  auto& joint = childObject.AddComponent<Joint>();
  joint.SetConnectedBody(&parent);
  joint.SetAngularMotions(JointMotion::Limited, JointMotion::Limited, JointMotion::Free);
  JointDrive drive;
  drive.positionSpring = 50;
  drive.positionDamper = 1;
  drive.maximumForce = 1000;
  joint.SetSlerpDrive(drive);
  const glm::quat target = glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 0, 1));
  joint.SetTargetRotation(target);
  Seconds(3);
  // The joint space matches the object's here, so the child turns by the inverse of the target.
  const glm::quat local = childObject.GetTransform().LocalRotation();
  const float error = glm::degrees(glm::angle(glm::inverse(target) * local));
  EXPECT_LT(error, 3.0f) << glm::degrees(glm::angle(local));
  EXPECT_LT(joint.Separation(), 0.01f);
  EXPECT_NEAR(glm::length(childObject.GetTransform().LocalPosition()), 0.5f, 0.01f);  // held at the anchor
}

TEST_F(Physics, BodiesDestroyedMidFrameLeaveTheWorldCleanly) {
  Floor();
  Rigidbody& a = Ball({0, 2, 0}, 0.5f, "A");
  Rigidbody& b = Ball({0, 4, 0}, 0.5f, "B");
  auto& joint = b.GetSceneObject().AddComponent<Joint>();
  joint.SetConnectedBody(&a);
  Frames(3);
  world().Destroy(a.GetSceneObject());  // the joint's connected body goes; the joint holds to the world instead
  EXPECT_TRUE(physics().Raycast({0, 10, 0}, {0, -1, 0}));
  Frames(3);
  auto hit = physics().Raycast({0, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->rigidbody, &b);
  world().Destroy(b.GetSceneObject());
  Frames(3);
  hit = physics().Raycast({0, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->GetSceneObject().Name(), "Floor");
}

TEST_F(Physics, TheBodyFollowsATransformMovedByOthers) {
  Floor();
  Rigidbody& ball = Ball({0, 0.5f, 0});
  Seconds(0.5f);
  ball.GetTransform().SetPosition({4, 0.5f, 0});
  Frames(2);  // the next fixed step takes the new pose
  EXPECT_NEAR(ball.Position().x, 4, 1e-3f);
  EXPECT_TRUE(physics().Raycast({4, 5, 0}, {0, -1, 0})->rigidbody == &ball);
}

// A pooled body used again, or a kinematic one let go, starts at rest unless it is given a velocity then: nothing of
// how it moved before carries over. A simulated body rebuilt for a new mass keeps moving.
TEST_F(Physics, ABodyBackFromDisablingOrKinematicStartsAtRest) {
  const glm::vec3 run(10, 0, 0);  // m/s, how each body moves first
  struct Case {
    const char* name;
    bool kinematic;  // moved by its transform at `run`, else simulated at it
    std::function<void(Rigidbody&)> then;
    glm::vec3 expected;
  } cases[] = {
      {"disabled and enabled",
       false,
       [](Rigidbody& b) {
         b.GetSceneObject().SetActive(false);
         b.GetSceneObject().SetActive(true);
       },
       {0, 0, 0}},
      {"made dynamic", true, [](Rigidbody& b) { b.SetKinematic(false); }, {0, 0, 0}},
      {"made dynamic and pushed",
       true,
       [](Rigidbody& b) {
         b.SetKinematic(false);
         b.AddForce({0, 0, 3}, ForceMode::VelocityChange);
       },
       {0, 0, 3}},
      // A pickup: released to its pool, let go there, and taken again.
      {"disabled, made dynamic, enabled",
       true,
       [](Rigidbody& b) {
         b.GetSceneObject().SetActive(false);
         b.SetKinematic(false);
         b.GetSceneObject().SetActive(true);
       },
       {0, 0, 0}},
      {"given a velocity while disabled",
       false,
       [](Rigidbody& b) {
         b.GetSceneObject().SetActive(false);
         b.SetVelocity({0, 2, 0});
         b.GetSceneObject().SetActive(true);
       },
       {0, 2, 0}},
      {"rebuilt for a new mass", false, [](Rigidbody& b) { b.SetMass(3); }, run},
  };
  float z = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody& body = Ball({0, 5, z += 5});
    body.SetUseGravity(false);
    body.SetKinematic(c.kinematic);
    Frames();
    if (!c.kinematic) body.SetVelocity(run);
    for (int i = 0; i < 10; ++i) {
      if (c.kinematic) body.GetTransform().SetPosition(body.GetTransform().Position() + run / 60.0f);
      Frames();
    }
    ASSERT_GT(body.Velocity().x, 5);  // moving as it is about to change (a kinematic body by whole frames' moves)
    c.then(body);
    const glm::vec3 from = body.GetTransform().Position();
    Frames(30);
    EXPECT_NEAR(glm::length(body.Velocity() - c.expected), 0, 1e-3f);
    if (c.expected == glm::vec3(0)) EXPECT_NEAR(glm::length(body.GetTransform().Position() - from), 0, 1e-3f);
  }
}

/// A little scene of bodies, a joint and pushes; returns the final poses' bytes.
std::vector<float> RunScene() {
  Engine engine({.seed = 1,
                 .contentDir = std::string(DUEL_TEST_DIR) + "/engine/content",
                 .dataDir = std::filesystem::temp_directory_path().string()});
  World& world = engine.world();
  SceneObject& floor = world.CreateObject("Floor");
  floor.GetTransform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 6; ++i) {
    SceneObject& o = world.CreateObject("Box");
    o.GetTransform().SetPosition({0.3f * i, 0.6f + 1.1f * i, 0.1f * i});
    o.GetTransform().SetRotation(glm::angleAxis(0.3f * i, glm::normalize(glm::vec3(1, 2, 3))));
    o.AddComponent<BoxCollider>();
    bodies.push_back(&o.AddComponent<Rigidbody>());
  }
  bodies[5]->GetSceneObject().AddComponent<Joint>().SetConnectedBody(bodies[4]);
  std::vector<float> out;
  for (int frame = 0; frame < 180; ++frame) {
    if (frame % 30 == 0) bodies[frame / 30]->AddForceAtPosition({50, 200, 0}, {0, 1, 0}, ForceMode::Impulse);
    engine.Frame(1.0 / 60);
  }
  for (Rigidbody* b : bodies) {
    glm::vec3 p = b->Position();
    glm::quat r = b->Rotation();
    out.insert(out.end(), {p.x, p.y, p.z, r.x, r.y, r.z, r.w});
  }
  return out;
}

TEST(PhysicsDeterminism, RerunsAreBitIdentical) {
  const auto first = RunScene();
  const auto second = RunScene();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace test_physics
