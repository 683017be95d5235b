#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "devtools/launch/launch_game.h"
#include "engine/scene/world.h"
#include "match/devices/device.h"
#include "ragdoll/animation_follow_core.h"
#include "ragdoll/animation_follow_setup.h"
#include "ragdoll/hit_system_controller.h"
#include "support/engine_test.h"
#include "units/ai/enemy_controller.h"
#include "units/combat/combat_attributes.h"
#include "units/combat/simple_damage_receiver.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"
#include "units/gameplay/value_attributes.h"
#include "units/units/unit.h"

namespace game::testing {
namespace {

/// A level launched with the pistol, its bot held back: the player's held gun while the player is knocked down.
class HeldWeaponTest : public EngineTest {
 protected:
  HeldWeaponTest() : EngineTest(GameContent()) {}
  void SetUp() override {
    LaunchGame(engine, {.dataDir = dataDir.string(), .scene = "level", .seed = 1, .cheats = {}});
    engine.catalogue().SetGeneratedDir(DUEL_BUILD_DIR);
    for (int i = 0; i < 600 && !(player = Root("BlueFighter")); ++i) Frames();
    ASSERT_NE(player, nullptr);
    Root("Enemy AI")->GetComponent<EnemyController>()->SetEnabled(false);
    core = player->GetComponent<AnimationFollowCore>();
    for (int i = 0; i < 600 && !Gun(); ++i) Frames();
    ASSERT_NE(Gun(), nullptr);
    Frames(120);
  }
  engine::SceneObject* Root(const std::string& name) {
    for (auto& scene : world().Scenes())
      for (auto& root : scene->Roots())
        if (root->Name() == name) return root.get();
    return nullptr;
  }
  Device* Gun() { return player->GetComponent<Unit>()->GetAttribute<VariablesTag, DeviceAttribute>()->Value().Get(); }
  engine::Transform& Hand(const char* skeleton) {
    return *player->Find(std::string(skeleton) + "/rig:Hips/rig:Spine/rig:RightArm/rig:RightForeArm/rig:RightHand")
                ->GetComponent<engine::Transform>();
  }
  /// Degrees between the gun's barrel (its +X, as the bones') and the way to the aim point.
  float AimError() {
    const engine::Transform& gun = Gun()->GetTransform();
    const glm::vec3 wanted = glm::normalize(player->Find("AimTarget")->GetTransform().Position() - gun.Position());
    return glm::degrees(std::acos(std::clamp(glm::dot(gun.Right(), wanted), -1.0f, 1.0f)));
  }

  engine::SceneObject* player = nullptr;
  AnimationFollowCore* core = nullptr;
};

// Knocked down by four quick hits on the spine, the fighter lies on the floor while its animated skeleton stands:
// the gun stays in the physical hand all through the fall and the get-up, and aims again once the fighter stands.
TEST_F(HeldWeaponTest, TheGunStaysInThePhysicalHandThroughAFallAndAimsAfterIt) {
  const float standingError = AimError();
  EXPECT_LT(standingError, 8) << "standing";
  AnimationFollowSetup& setup = *core->Setup();
  auto& hits = *setup.GetHitSystemController();
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 away = glm::normalize(setup.Master()->Position() - setup.EnemyTransform()->Position());
    hits.Hit(away * 30.0f, setup.SlaveRigidTransforms()[1]->Position());
    Frames(9);
  }
  float farthest = 0, lowestHips = 10, masterApart = 0;
  for (int frame = 0; frame < 8 * 60; ++frame) {
    Frames();
    farthest = std::max(farthest, glm::distance(Gun()->GetTransform().Position(), Hand("Slave").Position()));
    masterApart = std::max(masterApart, glm::distance(Hand("Master").Position(), Hand("Slave").Position()));
    lowestHips = std::min(lowestHips, setup.SlaveRigidbodies()[0]->Position().y);
  }
  std::printf(
      "aim off by %.2f degrees; hips down to %.2f m, the hands up to %.2f m apart, the gun at most %.3f m from "
      "the physical hand\n",
      standingError, lowestHips, masterApart, farthest);
  ASSERT_LT(lowestHips, 0.4f) << "the fighter was not knocked down";
  ASSERT_GT(masterApart, 0.5f);  // the animated hand stayed up while the body lay
  EXPECT_LT(farthest, 0.1f);
  ASSERT_TRUE(core->IsStand());
  EXPECT_LT(AimError(), 8) << "standing again";
}

// Two headshots knock the cap and the headphones off with the drop's push: each pops up and comes down on the floor
// near the fighter, rather than flying past the floor's edge and falling for the rest of the duel.
TEST_F(HeldWeaponTest, KnockedOffAccessoriesLandOnTheFloorBesideTheFighter) {
  engine::SceneObject* cap = player->Find("Slave/rig:Hips/rig:Spine/rig:Head/Cap");
  engine::SceneObject* headphones = player->Find("Slave/rig:Hips/rig:Spine/rig:Head/Headphones");
  ASSERT_TRUE(cap && headphones);
  const glm::vec3 feet = core->Setup()->SlaveRigidbodies()[0]->Position() * glm::vec3(1, 0, 1);
  auto* receiver = player->GetComponent<SimpleDamageReceiver>();
  ASSERT_NE(receiver, nullptr);
  for (int i = 0; i < 2; ++i) {
    auto hit = std::make_shared<AttackData>();
    hit->AddAttribute<VariablesTag, HeadshotEffectAttribute>();
    auto direction = std::make_shared<MoveDirectionAttribute>();
    direction->SetValue({0, 0, -1});
    hit->AddAttribute<DynamicsTag, MoveDirectionAttribute>(nullptr, direction);
    receiver->OnDamageReceived()(hit);
  }
  Frames(4 * 60);
  for (engine::SceneObject* accessory : {cap, headphones}) {
    const glm::vec3 at = accessory->GetComponent<engine::Transform>()->Position();
    ASSERT_EQ(accessory->Parent(), nullptr) << accessory->Name() << " was not knocked off";
    EXPECT_GT(at.y, -0.05f) << accessory->Name();
    EXPECT_LT(at.y, 0.5f) << accessory->Name() << " is not lying down";
    EXPECT_LT(glm::distance(at * glm::vec3(1, 0, 1), feet), 6.0f) << accessory->Name();
  }
}

}  // namespace
}  // namespace game::testing
