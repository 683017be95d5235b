/*
 * Drives units through their equipment slot attributes and checks what reaches the scene object: a
 * device under the hand, a damage source on the fist, changed characteristics, a new mesh and
 * material. The weapon tests write the slot, run frames and then read the device attribute,
 * because a spawn finishes in a later frame. The garment test reads its numbers straight after the
 * write. The container is already running when a test body begins, so a test starts by spawning
 * its unit.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_filter.h"

#include "economy/equipment/equipment_fixture.h"
#include "economy/equipment/equipment_handlers.h"
#include "engine/render/material.h"
#include "match/devices/device.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/damage_providers.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/value_attributes.h"
#include "units/units/unit.h"

namespace game::testing {
namespace {

class EquipmentHandlersTest : public EquipmentTest {
 protected:
  EquipmentHandlersTest() { Start(); }

  // `prepare` runs before the unit becomes active, so a slot written there is already set when the
  // enabling hooks read it. The template must carry a Unit, since the result is a reference.
  Unit& Fighter(const std::string& templateId = "templates/fighter",
                const std::function<void(engine::SceneObject&)>& prepare = {}) {
    return *Spawn(templateId, prepare).GetComponent<Unit>();
  }
  // Writing this attribute directly skips EquipItem and its ownership check, which is how ids such
  // as "rock" and "unknown" reach the handler.
  static std::shared_ptr<MainWeaponAttribute> Slot(Unit& unit) {
    return unit.GetAttribute<EquipmentsTag, MainWeaponAttribute>();
  }
  static Device* Held(Unit& unit) { return unit.GetAttribute<VariablesTag, DeviceAttribute>()->Value().Get(); }
  /// Runs frames until the unit holds a device, at most a second.
  Device* AwaitDevice(Unit& unit) {
    // The loop ends at once if something is already in the hand, so after swapping one device for
    // another it could return the old one; those places run a fixed number of frames instead. Null
    // comes back when the 60 rounds pass without a device.
    for (int i = 0; i < 60 && !Held(unit); ++i) Frames();
    return Held(unit);
  }
  static std::string ItemOf(Device& device) { return device.GetAttribute<ParametersTag, ItemAttribute>()->Value(); }
};

TEST_F(EquipmentHandlersTest, TheMainWeaponIsSpawnedIntoTheHandAndReplacedWithTheSlot) {
  Unit& unit = Fighter();
  engine::Transform& hand = unit.GetSceneObject().Find("Hand")->GetTransform();
  EXPECT_EQ(Held(unit), nullptr);
  Slot(unit)->SetValue("map");
  EXPECT_EQ(Held(unit), nullptr);  // the spawn is still pending
  Device* map = AwaitDevice(unit);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(ItemOf(*map), "map");
  EXPECT_EQ(map->GetTransform().Parent(), &hand);
  EXPECT_EQ(map->Owner(), &unit);  // taken into use by the fighter's device handling

  Slot(unit)->SetValue("compass");
  Frames(5);
  Device* compass = Held(unit);
  ASSERT_NE(compass, nullptr);
  EXPECT_EQ(ItemOf(*compass), "compass");
  // The old pointer can still be read here because the object was only switched off for reuse, not
  // destroyed.
  EXPECT_FALSE(map->GetSceneObject().IsActiveSelf());  // handed back to its pool

  // The same id again announces nothing and spawns nothing.
  Slot(unit)->SetValue("compass");
  Frames(5);
  EXPECT_EQ(Held(unit), compass);

  // An id without a device, or without a definition, leaves the hand empty.
  for (const char* id : {"rock", "unknown", ""}) {
    SCOPED_TRACE(id);
    // Every round first puts a device in the hand, so that the emptiness checked below is caused
    // by the id under test and not left over from the round before.
    Slot(unit)->SetValue("map");
    ASSERT_NE(AwaitDevice(unit), nullptr);
    Slot(unit)->SetValue(id);
    Frames(5);
    EXPECT_EQ(Held(unit), nullptr);
  }
}

TEST_F(EquipmentHandlersTest, DisablingReleasesTheDeviceAndEnablingSpawnsItAnew) {
  Unit& unit = Fighter();
  Slot(unit)->SetValue("map");
  Device* first = AwaitDevice(unit);
  ASSERT_NE(first, nullptr);
  auto* handler = unit.GetSceneObject().GetComponent<MainWeaponHandler>();
  handler->SetEnabled(false);
  // No frame runs between disabling and this check: the release happens within the call.
  EXPECT_EQ(Held(unit), nullptr);
  EXPECT_FALSE(first->GetSceneObject().IsActiveSelf());
  handler->SetEnabled(true);
  // The slot was not written again, so the handler has to read its current value on being enabled.
  // Waiting for a change event alone would leave the hand empty.
  Device* second = AwaitDevice(unit);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(ItemOf(*second), "map");
  EXPECT_TRUE(second->GetSceneObject().IsActiveSelf());
  // Enabled again, it follows the slot again.
  Slot(unit)->SetValue("compass");
  Frames(5);
  ASSERT_NE(Held(unit), nullptr);
  EXPECT_EQ(ItemOf(*Held(unit)), "compass");
}

TEST_F(EquipmentHandlersTest, AChangeWhileTheEnablingUpdateIsPendingWinsAndTheOvertakenDeviceGoesBack) {
  // "map" is set before activation, so the enabling update begins with it. The compass is written
  // before any frame has run, which leaves two updates competing for one hand.
  Unit& unit = Fighter("templates/fighter", [](engine::SceneObject& o) {
    o.GetComponent<Unit>()->GetAttribute<EquipmentsTag, MainWeaponAttribute>()->SetValue("map");
  });
  Slot(unit)->SetValue("compass");
  Device* device = AwaitDevice(unit);
  ASSERT_NE(device, nullptr);
  // Extra frames give the overtaken spawn time to finish, so that a late map would replace the
  // compass or stay active and be counted below.
  Frames(5);
  EXPECT_EQ(ItemOf(*Held(unit)), "compass");
  // Only the held device is out: the map's, spawned for the overtaken update, went back to the pool.
  int active = 0;
  for (const auto& s : world().Scenes())
    for (const auto& root : s->Roots()) {
      std::vector<Device*> all;
      root->GetComponentsInChildren<Device>(all, true);
      for (Device* d : all)
        if (d->GetSceneObject().IsActiveInHierarchy()) ++active;
    }
  EXPECT_EQ(active, 1);
}

TEST_F(EquipmentHandlersTest, AWeaponDisabledWhileItsSpawnIsPendingHoldsNothing) {
  Unit& unit = Fighter();
  Slot(unit)->SetValue("map");
  auto* handler = unit.GetSceneObject().GetComponent<MainWeaponHandler>();
  // Disabling comes before any frame, while the device is still on its way. The frames that follow
  // let the spawn complete, and its result must not end up in the hand.
  handler->SetEnabled(false);
  Frames(5);
  EXPECT_EQ(Held(unit), nullptr);
  EXPECT_EQ(handler->WeaponObject(), nullptr);
}

TEST_F(EquipmentHandlersTest, ActivationShowsAndHidesTheWeaponContainer) {
  Unit& unit = Fighter();
  auto* handler = unit.GetSceneObject().GetComponent<MainWeaponHandler>();
  engine::SceneObject& hand = *unit.GetSceneObject().Find("Hand");
  // This switches the hand object itself, unlike SetEnabled, which stops the handler and gives the
  // device back.
  handler->Deactivate();
  EXPECT_FALSE(handler->IsActive());
  EXPECT_FALSE(hand.IsActiveSelf());
  handler->Activate();
  EXPECT_TRUE(hand.IsActiveSelf());
}

TEST_F(EquipmentHandlersTest, TheMeleeDamageProvidersTakeTheSpawnedDevice) {
  Unit& unit = Fighter("templates/brawler");
  auto* fist = unit.GetSceneObject().Find("Fist")->GetComponent<ColliderDamageProvider>();
  Slot(unit)->SetValue("map");
  Device* map = AwaitDevice(unit);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(fist->Source(), map);
  // "rock" has no device, so the source must return to null; otherwise the fist would keep
  // pointing at a device that has gone back to its pool.
  Slot(unit)->SetValue("rock");
  Frames(2);
  EXPECT_EQ(fist->Source(), nullptr);
}

TEST_F(EquipmentHandlersTest, GarmentsMoveTheirBonusesAndLookOntoTheFighter) {
  Unit& unit = Fighter();
  auto armor = unit.GetAttribute<EquipmentsTag, ArmorAttribute>();
  auto health = unit.GetAttribute<CharacteristicsTag, HealthAttribute>();
  auto damage = unit.GetAttribute<CharacteristicsTag, DamageAttribute>();
  auto* body = unit.GetSceneObject().Find("Body")->GetComponent<engine::MeshRenderer>();
  struct Case {
    const char* id;
    int32_t health, damage;
  };
  // The base is 100 health and 10 damage. The vest gives 100 + 20 = 120 and 10 + 3 = 13; the plate
  // then gives 150 and not 170, so the old bonus is taken off before the new one is added. The
  // second vest shows that nothing piles up over repeated changes.
  for (const Case& c : {Case{"vest", 120, 13}, Case{"plate", 150, 10}, Case{"rock", 100, 10}, Case{"vest", 120, 13},
                        Case{"", 100, 10}}) {
    SCOPED_TRACE(c.id);
    armor->SetValue(c.id);
    EXPECT_EQ(health->Value(), c.health);
    EXPECT_EQ(damage->Value(), c.damage);
  }
  // The last case emptied the slot, yet the body still wears the vest's look: taking a garment off
  // reverts the numbers but leaves mesh and material as they were.
  EXPECT_EQ(body->GetMaterial(), &engine.catalogue().LoadNow<engine::Material>("materials/khaki"));
  EXPECT_EQ(unit.GetSceneObject().Find("Body")->GetComponent<engine::MeshFilter>()->GetMeshAsset(),
            &engine.catalogue().LoadNow<engine::MeshAsset>("meshes/vest"));
}

}  // namespace
}  // namespace game::testing
