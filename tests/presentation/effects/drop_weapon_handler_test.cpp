#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include "economy/equipment/equipment_attributes.h"
#include "economy/items/item_pickups.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "match/devices/device.h"
#include "match/support/booted_game.h"
#include "presentation/effects/death_effect_handlers.h"
#include "units/combat/combat_attributes.h"
#include "units/combat/combat_target.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/value_attributes.h"
#include "units/units/unit.h"

namespace game::testing {
namespace {

/// Bodies that hold the pistol's item in its main-weapon slot, with a hand 0.5 m to its right
/// each with a DropWeaponHandler throwing at 4 m/s with a spin of up to 6 rad/s; the shipped loot factory and items.
class DropWeaponTest : public BootedGame {
 protected:
  /// A fresh body at `at`, enabled, with its handler injected.
  void MakeBody(glm::vec3 at = {0, 1, 0}) {
    body = &world().CreateObject("Body");
    body->SetActive(false);
    body->GetTransform().SetPosition(at);
    hand = &world().CreateObject("Hand");
    hand->GetTransform().SetParent(&body->GetTransform(), false);
    hand->GetTransform().SetLocalPosition({0.5f, 0, 0});
    unit = &body->AddComponent<Unit>();
    Configure(*unit, R"({ "_attributes": [
      { "Key": { "$type": "EquipmentsTag" }, "Value": [{ "$type": "MainWeaponAttribute", "_value": "weapon_pistol" }] },
      { "Key": { "$type": "VariablesTag" }, "Value": [{ "$type": "LastAttackAttribute" }, { "$type": "DeviceAttribute" }] },
      { "Key": { "$type": "EffectsTag" }, "Value": [] }] })");
    auto& handler = body->AddComponent<DropWeaponHandler>();
    Configure(handler, R"({ "_attributable": "Unit", "_transform": "Body", "_spawnPoint": "Hand", "_force": 4,
      "_torque": 6 })",
              {{"Unit", unit}, {"Body", &body->GetTransform()}, {"Hand", &hand->GetTransform()}});
    gun = &world().CreateObject("Gun", hand).AddComponent<RangedWeaponDevice>();
    gun->OnReleased().Subscribe(
        engine::Event<IAssetInstance*>::Handler::FromFunction([this](IAssetInstance*) { ++gunsReleased; }));
    Inject(*body);
    body->SetActive(true);
    unit->GetAttribute<VariablesTag, DeviceAttribute>()->SetValue(engine::Ref<Device>(gun));
    Frames(1);
  }

  /// The killing hit, by `killer` when given.
  void Kill(engine::SceneObject* killer) {
    auto attack = std::make_shared<AttackData>();
    auto attacker = std::make_shared<AttackerAttribute>();
    if (killer) attacker->SetValue(engine::Ref<ICombatTarget>(killer->GetComponent<CombatTarget>()));
    attack->AddAttribute<DynamicsTag, AttackerAttribute>(nullptr, attacker);
    unit->AddAttribute<EffectsTag, DeathAttribute>();
    // As in a duel, the attack is stored as the last one only after the death's listeners have run.
    unit->GetAttribute<VariablesTag, LastAttackAttribute>()->SetValue(attack);
  }

  Device* Held() { return unit->GetAttribute<VariablesTag, DeviceAttribute>()->Value().Get(); }

  engine::SceneObject& Killer(glm::vec3 at) {
    engine::SceneObject& killer = world().CreateObject("Killer");
    killer.GetTransform().SetPosition(at);
    auto& target = killer.AddComponent<CombatTarget>();
    Configure(target, R"({ "_transform": "Killer" })", {{"Killer", &killer.GetTransform()}});
    return killer;
  }

  /// The dropped copies lying in the world, once the factory has placed and filled them.
  std::vector<ItemInstance*> Dropped() {
    std::vector<ItemInstance*> found;
    for (auto& scene : world().Scenes())
      for (auto& root : scene->Roots())
        root->Visit([&](engine::SceneObject& o) {
          if (o.IsActiveInHierarchy() && o.Name() == "Decorative Loot")
            if (auto* loot = o.GetComponent<ItemInstance>(); loot && loot->IsFilled()) found.push_back(loot);
        });
    return found;
  }

  engine::SceneObject* body = nullptr;
  engine::SceneObject* hand = nullptr;
  Unit* unit = nullptr;
  Device* gun = nullptr;
  int gunsReleased = 0;
};

TEST_F(DropWeaponTest, TheCopyAppearsAFrameLaterAtTheHandAndFliesAwayFromWhereTheHitCameFrom) {
  struct Case {
    const char* what;
    bool killer;
    glm::vec3 killerAt;
    glm::vec3 bodyAt;
    glm::vec3 direction;  // of the throw, in the ground plane
  };
  const Case cases[] = {
      {"shot from the left", true, {-6, 1, 0}, {0, 1, 0}, {1, 0, 0}},
      {"no attacker: from one metre in front", false, {}, {0, 1, 0}, {0, 0, -1}},
      {"killer on the body: spin only", true, {0, 1, 0}, {0, 1, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeBody(c.bodyAt);
    Kill(c.killer ? &Killer(c.killerAt) : nullptr);
    EXPECT_TRUE(Dropped().empty()) << "not in the frame of the death";
    for (int i = 0; i < 10 && Dropped().empty(); ++i) Frames(1);
    ASSERT_EQ(Dropped().size(), 1u);
    ItemInstance& copy = *Dropped()[0];
    Frames(1);  // the factory hands the copy over the frame after placing it
    EXPECT_NE(copy.GetSceneObject().Find("Mount/Pistol View"), nullptr) << "shows the pistol";
    EXPECT_LT(glm::distance(copy.GetTransform().Position(), hand->GetTransform().Position()), 0.15f);
    auto* rigidbody = copy.GetComponent<engine::Rigidbody>();
    ASSERT_NE(rigidbody, nullptr);
    const glm::vec3 v = rigidbody->Velocity();
    EXPECT_NEAR(glm::length(glm::vec2(v.x, v.z)), glm::length(c.direction) * 4, 0.3f);
    if (glm::length(c.direction) > 0) EXPECT_GT(glm::dot(glm::normalize(glm::vec3(v.x, 0, v.z)), c.direction), 0.99f);
    const glm::vec3 w = rigidbody->AngularVelocity();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GT(w[axis], 0.2f * 6 * 0.8f) << axis;  // a little lost to angular drag already
      EXPECT_LE(w[axis], 6.0f) << axis;
    }
    // The held gun went back as the copy came, and the body holds none: one gun shows, and nothing fires it.
    EXPECT_EQ(gunsReleased, 1);
    EXPECT_EQ(Held(), nullptr);
    // One death, one copy.
    Frames(10);
    EXPECT_EQ(Dropped().size(), 1u);
    gunsReleased = 0;
    copy.Release();
    body->SetActive(false);
    Frames(2);
  }
}

TEST_F(DropWeaponTest, AnEmptySlotOrAnUnknownItemDropsNothing) {
  for (const char* id : {"", "no_such_item"}) {
    SCOPED_TRACE(id);
    MakeBody();
    unit->GetAttribute<EquipmentsTag, MainWeaponAttribute>()->SetValue(std::string(id));
    ErrorLog log;
    Kill(nullptr);
    Frames(10);
    EXPECT_TRUE(Dropped().empty());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(gunsReleased, 0) << "the held gun stays when no copy takes its place";
    EXPECT_EQ(Held(), gun);
    body->SetActive(false);
  }
}

}  // namespace
}  // namespace game::testing
