/*
 * Drives a walker across a flat floor by changing only its move point attribute, and reads the
 * result from the navigation agent and the transform. The fixture builds the floor, then the
 * navigation mesh over it, then the walker from a template, and keeps pointers to the walker's
 * agent and its goal. The test sets a goal, advances frames and checks where the walker stands.
 */
#include <gtest/gtest.h>

#include "engine/content/catalogue.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"
#include "units/units/unit.h"

namespace game::testing {
namespace {

/// A unit walking to its move point on a 20 m floor.
class MovePointTest : public EngineTest {
 protected:
  MovePointTest() {
    engine::SceneObject& floor = world().CreateObject("Floor");
    // The box is 1 m high and centred at -0.5, so its top lies at y = 0, the height of the walker
    // and its points.
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
    Frames();
    engine.Local<engine::Navigation>().mesh.Build(world(), {});
    folder.WriteContent("templates/walker", R"({"name": "Walker", "position": [0, 0, -3], "components": [
      {"$type": "Unit", "_attributes": [
        {"Key": {"$type": "VariablesTag"}, "Value": [{"$type": "MovePositionAttribute"}, {"$type": "MoveDirectionAttribute"}]},
        {"Key": {"$type": "CharacteristicsTag"}, "Value": [{"$type": "MovementSpeedAttribute", "_maxValue": 4}]},
        {"Key": {"$type": "EffectsTag"}, "Value": []}]},
      {"$type": "NavMeshAgent"},
      {"$type": "MovePointAttributeHandler", "_attributable": ".", "_navigationAgent": ".", "_stopDistance": 0.2}]})");
    walker = &engine.catalogue().Instantiate(engine.catalogue().LoadNow<engine::Template>("templates/walker"),
                                             &world().CreateObject("Root"));
    agent = walker->GetComponent<engine::NavMeshAgent>();
    goal = walker->GetComponent<Unit>()->GetAttribute<VariablesTag, MovePositionAttribute>();
    Frames(2);
  }

  engine::SceneObject* walker = nullptr;
  engine::NavMeshAgent* agent = nullptr;
  std::shared_ptr<MovePositionAttribute> goal;
};

// Enabling takes the unit's own place as its point, an arrival that stops the agent; every later point must set it
// walking again.
TEST_F(MovePointTest, EachNewPointWalksOnAfterTheStopOfAnArrival) {
  EXPECT_TRUE(agent->IsStopped());
  goal->SetValue({0, 0, 3});
  // No frame has run since SetValue, so the restart has to happen within that call.
  EXPECT_FALSE(agent->IsStopped());
  Frames(60);
  EXPECT_GT(walker->GetTransform().Position().z, -1.0f);
  Frames(180);
  // The tolerance of 0.3 is wider than the stop distance of 0.2, so halting slightly short still
  // passes.
  EXPECT_NEAR(walker->GetTransform().Position().z, 3, 0.3f);

  goal->SetValue(walker->GetTransform().Position());  // here already: stopped again
  EXPECT_TRUE(agent->IsStopped());
  goal->SetValue({4, 0, 3});
  Frames(120);
  EXPECT_NEAR(walker->GetTransform().Position().x, 4, 0.3f);
}

}  // namespace
}  // namespace game::testing
