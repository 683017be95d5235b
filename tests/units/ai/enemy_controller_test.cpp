#include "units/ai/enemy_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "match/devices/device.h"
#include "match/flow/gameplay_behaviours_controller.h"
#include "match/support/booted_game.h"
#include "progression/levels/weapons_manager.h"
#include "ragdoll/collision_detectors.h"
#include "ragdoll/hit_system_controller.h"
#include "ragdoll/target_follow_controller.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/transform_attributes.h"
#include "units/gameplay/value_attributes.h"
#include "units/units/unit.h"

namespace game {

/// A held device that does nothing; the enemy only looks at its markers.
class IdleDevice final : public UsableDevice {
  DESCRIBED(IdleDevice);
};

/// Counts the use requests added to a unit and removes each, as the request handler would.
class UseCounter final : public engine::Object {
  DESCRIBED(UseCounter);

 public:
  void Added(std::shared_ptr<ITag>, std::shared_ptr<IAttribute> a) {
    if (dynamic_cast<UseEffectAttribute*>(a.get())) {
      ++uses;
      unit->RemoveAttribute<EffectsTag, UseEffectAttribute>();
    }
    if (dynamic_cast<RefreshEffectAttribute*>(a.get())) {
      ++refreshes;
      unit->RemoveAttribute<EffectsTag, RefreshEffectAttribute>();
    }
  }
  Unit* unit = nullptr;
  int uses = 0, refreshes = 0;
};

namespace {

constexpr float kShoulderY = 1.4f;
constexpr float kDistance = 5;  // m along x from the enemy's shoulder to the player

/// An enemy at the origin facing a bare player body at x = 5: hips at 1 m, head at 1.7 m, feet at 0.05 m, with one
/// hittable box around the torso. The enemy also has a hittable box of its own around its hand.
class EnemyControllerTest : public testing::BootedGame {
 protected:
  void SetUp() override {
    BootedGame::SetUp();
    Get<WeaponsManager>().SelectWeapon(WeaponId::Pistol);
    auto& player = world().CreateObject("Player");
    auto bone = [&](const char* name, glm::vec3 at) -> engine::Transform& {
      auto& t = world().CreateObject(name, &player).GetTransform();
      t.SetPosition(at);
      return t;
    };
    engine::Transform& hips = bone("Hips", {kDistance, 1, 0});
    engine::Transform& head = bone("Head", {kDistance, 1.7f, 0});
    engine::Transform& left = bone("LeftFoot", {kDistance, 0.05f, 0});
    engine::Transform& right = bone("RightFoot", {kDistance, 0.05f, 0});
    Hittable(hips.GetSceneObject(), {0.4f, 1.2f, 0.4f});

    enemyObject = &world().CreateObject("Enemy");
    enemyObject->SetActive(false);
    unit = &enemyObject->AddComponent<Unit>();
    auto& shoulder = world().CreateObject("Shoulder", enemyObject).GetTransform();
    shoulder.SetPosition({0, kShoulderY, 0});
    aim = &world().CreateObject("Aim", enemyObject).GetTransform();
    aim->SetPosition({0.5f, 1, 0});
    Hittable(aim->GetSceneObject(), {0.3f, 0.3f, 0.3f});
    testing::Configure(*unit, R"({"_attributes": [{ "Key": { "$type": "VariablesTag" }, "Value": [
      { "$type": "DeviceAttribute" }, { "$type": "TargetTransformAttribute" },
      { "$type": "LocalTargetTransformAttribute", "_value": "aim" } ] }]})",
                       {{"aim", aim}});
    follow = &enemyObject->AddComponent<TargetFollowController>();
    testing::Configure(*follow, R"({"_unit": "unit", "_shoulder": "shoulder"})",
                       {{"unit", unit}, {"shoulder", &shoulder}});
    auto& ai = world().CreateObject("AI");
    ai.SetActive(false);
    enemy = &ai.AddComponent<EnemyController>();
    testing::Configure(*enemy, R"({"_unit": "unit", "_targetFollowController": "follow", "_enemyShoulder": "shoulder",
      "_playerHips": "hips", "_playerHead": "head", "_playerLeftFoot": "left", "_playerRightFoot": "right"})",
                       {{"unit", unit},
                        {"follow", follow},
                        {"shoulder", &shoulder},
                        {"hips", &hips},
                        {"head", &head},
                        {"left", &left},
                        {"right", &right}});
    Inject(*enemyObject);
    Inject(ai);
    enemyObject->SetActive(true);
    aiObject = &ai;
    counter.unit = unit;
    unit->OnAttributeAdded().Subscribe(&counter, &UseCounter::Added);
  }
  void TearDown() override { unit->OnAttributeAdded().Unsubscribe(&counter, &UseCounter::Added); }

  void Hittable(engine::SceneObject& o, glm::vec3 size) {
    o.AddComponent<engine::BoxCollider>().SetSize(size);
    o.AddComponent<HittableCollisionDetector>();
  }
  IdleDevice& Arm() {
    auto& device = world().CreateObject("Device").AddComponent<IdleDevice>();
    unit->GetAttribute<VariablesTag, DeviceAttribute>()->SetValue(engine::Ref<Device>(&device));
    return device;
  }
  /// A match with empty lists: it runs from its first frame until an outcome.
  void StartMatch() {
    auto& o = world().CreateObject("Match");
    o.SetActive(false);
    auto& controller = o.AddComponent<GameplayBehavioursController>();
    Inject(o);
    o.SetActive(true);
    (void)controller;
  }
  static float Degrees(float y) { return std::atan2(y - kShoulderY, kDistance) * 57.29578f; }

  engine::SceneObject* enemyObject = nullptr;
  engine::SceneObject* aiObject = nullptr;
  Unit* unit = nullptr;
  engine::Transform* aim = nullptr;
  TargetFollowController* follow = nullptr;
  EnemyController* enemy = nullptr;
  UseCounter counter;
};

TEST_F(EnemyControllerTest, PlannedHitsAimAtTheBodyAndMissesAboveOrBelowIt) {
  aiObject->SetActive(true);  // draws the level's values
  const float lowest = Degrees((0.05f + 0.05f + 0.2f) * 0.5f), highest = Degrees(1.7f);
  int above = 0;
  for (int i = 0; i < 200; ++i) {
    const float hit = enemy->CalculateTargetAngle(true);
    EXPECT_GE(hit, lowest - 1e-4f);
    EXPECT_LE(hit, highest + 1e-4f);
    const float miss = enemy->CalculateTargetAngle(false);
    EXPECT_TRUE(miss > highest || miss < Degrees(0.05f)) << miss;
    if (miss > highest) ++above;
  }
  EXPECT_GT(above, 120);  // 70% above the head
  EXPECT_LT(above, 160);
}

TEST_F(EnemyControllerTest, TheCheckSeesOnlyThePlayersBody) {
  aiObject->SetActive(true);
  Frames(2);
  aim->SetPosition({0.5f, 1, 0});  // level with the torso, inside the enemy's own hand box
  EXPECT_TRUE(enemy->ValidateShot(true));
  EXPECT_FALSE(enemy->ValidateShot(false));
  aim->SetPosition({0.5f, 2.5f, 0});  // over the head
  EXPECT_FALSE(enemy->ValidateShot(true));
  EXPECT_TRUE(enemy->ValidateShot(false));
}

TEST_F(EnemyControllerTest, WithoutARunningMatchAfterOneSecondTheEnemyNeverShoots) {
  Arm();
  aiObject->SetActive(true);
  Frames(75);
  StartMatch();
  Frames(600);
  EXPECT_EQ(counter.uses, 0);
  EXPECT_FALSE(enemy->IsAiming());
}

TEST_F(EnemyControllerTest, InARunningMatchTheEnemyAimsAndSometimesFires) {
  Arm();
  StartMatch();
  Frames(1);
  aiObject->SetActive(true);
  bool aimed = false;
  for (int i = 0; i < 1200; ++i) {
    Frames(1);
    aimed = aimed || enemy->IsAiming();
  }
  EXPECT_TRUE(aimed);
  // The body box is tall and the aim object stays in front of the shoulder: some planned shots agree.
  EXPECT_GT(counter.uses, 0);
}

TEST_F(EnemyControllerTest, WithoutADeviceTheEnemyWaitsAndShootsOnceItHoldsOne) {
  StartMatch();
  Frames(1);
  aiObject->SetActive(true);
  Frames(120);  // two seconds with empty hands
  EXPECT_EQ(counter.uses + counter.refreshes, 0);
  EXPECT_FALSE(enemy->IsAiming());
  Arm();
  bool aimed = false;
  for (int i = 0; i < 600; ++i) {
    Frames(1);
    aimed = aimed || enemy->IsAiming();
  }
  EXPECT_TRUE(aimed);
}

TEST_F(EnemyControllerTest, AnEnemyDisabledDuringItsAimShootsAgainOnceEnabled) {
  Arm();
  StartMatch();
  Frames(1);
  aiObject->SetActive(true);
  for (int i = 0; i < 600 && !enemy->IsAiming(); ++i) Frames(1);
  ASSERT_TRUE(enemy->IsAiming());
  aiObject->SetActive(false);
  Frames(2);
  aiObject->SetActive(true);
  EXPECT_FALSE(enemy->IsAiming());
  bool aimed = false;
  for (int i = 0; i < 600 && !aimed; ++i) {
    Frames(1);
    aimed = enemy->IsAiming();
  }
  EXPECT_TRUE(aimed);
}

TEST_F(EnemyControllerTest, AnEnemyThatLosesItsWeaponDuringItsAimDoesNotFire) {
  // A dying fighter's weapon is taken from it while its aim may still run: the shot must not ask for a device it no
  // longer holds. Several aims, since a planned shot that the check refuses would not fire anyway.
  StartMatch();
  Frames(1);
  aiObject->SetActive(true);
  for (int round = 0; round < 8; ++round) {
    Arm();
    for (int i = 0; i < 600 && !enemy->IsAiming(); ++i) Frames(1);
    ASSERT_TRUE(enemy->IsAiming()) << "round " << round;
    unit->GetAttribute<VariablesTag, DeviceAttribute>()->SetValue({});
    for (int i = 0; i < 300 && enemy->IsAiming(); ++i) Frames(1);
    ASSERT_FALSE(enemy->IsAiming()) << "round " << round;
  }
  EXPECT_EQ(counter.uses, 0);
}

TEST_F(EnemyControllerTest, AnEmptyWeaponIsRefreshedEveryHalfSecondWithoutAiming) {
  IdleDevice& device = Arm();
  device.AddAttribute<EffectsTag, ReloadRequiredAttribute>();
  StartMatch();
  Frames(1);
  aiObject->SetActive(true);
  Frames(55);  // within the first second
  EXPECT_EQ(counter.refreshes, 0);
  Frames(120);
  EXPECT_GE(counter.refreshes, 4);
  EXPECT_LE(counter.refreshes, 5);
  EXPECT_FALSE(enemy->IsAiming());
  EXPECT_EQ(counter.uses, 0);
}

}  // namespace
}  // namespace game

DESCRIBE(game::IdleDevice, game::UsableDevice);
DESCRIBE(game::UseCounter, engine::Object);
