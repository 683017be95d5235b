#include <gtest/gtest.h>

#include "match/devices/devices_factory.h"
#include "match/match_fixture.h"
#include "units/ai/enemy_controllers.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"
#include "units/gameplay/value_attributes.h"

namespace game::testing {
namespace {

class WalkingEnemyTest : public MatchTest {};

// A spawned enemy brings its route inside its template. Placed elsewhere and walking, it must still head for where
// the route was when it was set up, not for points that move along with it.
TEST_F(WalkingEnemyTest, RouteCarriedBelowTheUnitStaysWhereTheUnitWasSetUp) {
  engine::SceneObject& object = Instantiate("templates/patroller");
  Unit& unit = *object.GetComponent<Unit>();
  object.GetTransform().SetPosition({10, 0, 0});
  unit.GetAttribute<VariablesTag, DeviceAttribute>()->SetValue(Finish(devices->SpawnDevice("pistol", {})));
  Frames(3);
  auto* controller = object.GetComponent<ai::RangedEnemyController>();
  ASSERT_EQ(controller->ActiveState(), "PatrollingState");
  auto goal = unit.GetAttribute<VariablesTag, MovePositionAttribute>();
  EXPECT_EQ(goal->Value(), glm::vec3(7, 0, 0));

  object.GetTransform().SetPosition({9, 0, 0});  // a step toward the first point
  Frames(2);
  EXPECT_EQ(goal->Value(), glm::vec3(7, 0, 0));
}

}  // namespace
}  // namespace game::testing
