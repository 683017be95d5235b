/*
 * Spawns units through the pooled factory and through a spawn point in the scene. The fixture
 * registers the asset service, the units manager and the factories in one container and takes the
 * factory from it. A spawn returns a task that the tests run to its end; a released unit goes back
 * to the pool for the next spawn. The spawn point tests add the passing of time: a death starts a
 * wait, and its end brings a new unit.
 */
#include "units/units/units_factory.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.h"
#include "framework/factories/factories_config.h"
#include "framework/factories/factories_manager.h"
#include "units/characteristics/characteristics.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/units/unit_attributes.h"
#include "units/units/unit_data.h"
#include "units/units/unit_spawn_point.h"
#include "units/units/units_manager.h"
#include "units/units_fixture.h"

namespace game::testing {
namespace {

class UnitsFactoryTest : public UnitsTest {
 protected:
  UnitsFactoryTest() {
    // The log counts are shared by the whole process, so errors from earlier tests would otherwise
    // spoil the check for zero.
    engine::Log::ResetCounts();
    container.RegisterInstance(&assetsManager);
    container.Register<UnitsManager>().WithParameter("unitsConfig", &Load<UnitsConfig>("configs/units"));
    container.Register<FactoriesManager>().WithParameter("config", &Load<FactoriesConfig>("configs/factories"));
    factories = container.Get<FactoriesManager>();
    factory = factories->GetFactory<UnitsFactory>();
  }

  FactoriesManager* factories = nullptr;
  UnitsFactory* factory = nullptr;
};

TEST_F(UnitsFactoryTest, SpawnPlacesTheUnitNamesItAndAppliesItsDefinitionAFrameLater) {
  const glm::quat facing = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  auto task = factory->SpawnUnit("grunt", {1, 2, 3}, facing, nullptr);
  // The unit is not there when SpawnUnit returns; callers must wait for the task.
  EXPECT_FALSE(task.IsDone());
  Unit* unit = Finish(task);
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->GetTransform().Position(), glm::vec3(1, 2, 3));
  // Equal unit quaternions have a dot product of 1. An unturned unit would give cos 45°, about
  // 0.71, and fail.
  EXPECT_NEAR(glm::dot(unit->GetTransform().Rotation(), facing), 1.0f, 1e-5f);
  EXPECT_EQ((unit->GetAttribute<ParametersTag, UnitAttribute>()->Value()), "grunt");
  EXPECT_EQ((unit->GetAttribute<CharacteristicsTag, HealthAttribute>()->Value()), 120);
  EXPECT_EQ(assetsManager.QueuedCount(), 1u);

  // Back in the pool and out again: the same instance, given its definition anew.
  unit->GetAttribute<CharacteristicsTag, HealthAttribute>()->SetValue(5);
  factory->ReleaseUnit(unit);
  factory->ReleaseUnit(nullptr);
  Unit* again = Finish(factory->SpawnUnit("grunt", {}, glm::quat(1, 0, 0, 0), nullptr));
  EXPECT_EQ(again, unit);
  EXPECT_EQ((again->GetAttribute<CharacteristicsTag, HealthAttribute>()->Value()), 120);
}

TEST_F(UnitsFactoryTest, DefinitionWithoutTemplateGivesNoUnitAndNoMessage) {
  Unit* unit = Finish(factory->SpawnUnit(&Load<UnitData>("configs/unit_orphan"), {}, glm::quat(1, 0, 0, 0), nullptr));
  EXPECT_EQ(unit, nullptr);
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
  EXPECT_EQ(assetsManager.QueuedCount(), 0u);
}

TEST_F(UnitsFactoryTest, UnknownIdOrNoDefinitionFails) {
  for (const std::string id : {"", "ghost"}) {
    auto task = factory->SpawnUnit(id, {}, glm::quat(1, 0, 0, 0), nullptr);
    // The task has already failed on return, but the exception surfaces only when Result is read.
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), std::invalid_argument) << id;
  }
  EXPECT_EQ(assetsManager.QueuedCount(), 0u);
}

class UnitSpawnPointTest : public UnitsFactoryTest {
 protected:
  UnitSpawnPoint& MakePoint() {
    engine::SceneObject& object = Instantiate("templates/spawn_point");
    auto* point = object.GetComponent<UnitSpawnPoint>();
    // Injection comes before activation, so the point has its services when it starts spawning.
    container.Inject(*point);
    object.SetActive(true);
    return *point;
  }
  // Adding 0.5 rounds to the nearest frame, as the cast alone would drop one if 2.9 * 60 came out
  // just under 174.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(UnitSpawnPointTest, RespawnsTheRespawnTimeAfterEachDeath) {
  UnitSpawnPoint& point = MakePoint();
  Frames(2);
  Unit* first = point.SpawnedUnit();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetTransform().Position(), glm::vec3(4, 0, 2));

  first->AddAttribute<EffectsTag, DeathAttribute>();
  EXPECT_EQ(point.SpawnedUnit(), nullptr);
  // The checks bracket the respawn time: nothing after 174 frames, a unit after 12 more and one
  // for the spawn to finish.
  Seconds(2.9);
  EXPECT_EQ(point.SpawnedUnit(), nullptr);
  Seconds(0.2);
  Frames(1);
  Unit* second = point.SpawnedUnit();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);  // the dead one was neither released nor reused
  EXPECT_TRUE(first->IsDead());
}

TEST_F(UnitSpawnPointTest, DisablingDuringTheWaitPreventsTheRespawn) {
  UnitSpawnPoint& point = MakePoint();
  Frames(2);
  point.SpawnedUnit()->AddAttribute<EffectsTag, DeathAttribute>();
  Seconds(1);
  point.SetEnabled(false);
  // Long past the bracket of about 3 s in the test above, so a wait that was merely paused or
  // delayed would show.
  Seconds(5);
  EXPECT_EQ(point.SpawnedUnit(), nullptr);
}

}  // namespace
}  // namespace game::testing
