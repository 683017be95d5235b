/*
 * Checks when a fighter's headphones and cap come off. Hits go through a probe provider to the
 * fighter's damage receiver, and AccessoryDropController decides from them what to drop. Body hits
 * leave both on; after two headshots the controller switches itself off at once, while the
 * accessories come loose a few frames later.
 */
#include "units/combat/accessory_drop_controller.h"

#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "units/combat/combat_fixture.h"
#include "units/gameplay/position_attributes.h"

namespace game::testing {
namespace {

/// Hits like a projectile: the record carries the flight direction.
class ProbeProjectileProvider final : public AbstractDamageProvider {
  DESCRIBED(ProbeProjectileProvider);

 public:
  std::shared_ptr<AttackData> GetBasicDamageData(IDamageProvider& source, IDamageReceiver& target,
                                                 float damageMultiplier) override {
    // The base class builds the usual record first; the direction is added to it, so the rest
    // stays as for any other hit.
    auto data = AbstractDamageProvider::GetBasicDamageData(source, target, damageMultiplier);
    auto direction = std::make_shared<MoveDirectionAttribute>();
    direction->SetValue({0, 0, 1});
    data->AddAttribute<DynamicsTag, MoveDirectionAttribute>(nullptr, direction);
    return data;
  }
};

class AccessoryDropTest : public CombatTest {
 protected:
  AccessoryDropTest() {
    fighter = MakeFighter({}, "templates/capped_fighter");
    headphones = fighter.object->Find("Headphones");
    cap = fighter.object->Find("Cap");
    engine::SceneObject& gun = engine.world().CreateObject("Gun");
    auto& source = gun.AddComponent<ProbeSource>();
    provider = &gun.AddComponent<ProbeProjectileProvider>();
    provider->SetDamageSource(&source);
  }
  // Three things make a drop: detached from its parent, moved by physics instead of kinematic, and
  // with its collider on. An accessory that meets only some of them counts as still worn.
  static bool Dropped(engine::SceneObject* accessory) {
    return accessory->Parent() == nullptr && !accessory->GetComponent<engine::Rigidbody>()->IsKinematic() &&
           accessory->GetComponent<engine::Collider>()->IsEnabled();
  }

  Fighter fighter;
  engine::SceneObject* headphones = nullptr;
  engine::SceneObject* cap = nullptr;
  ProbeProjectileProvider* provider = nullptr;
};

TEST_F(AccessoryDropTest, BodyHitsDropNothingTwoHeadshotsDropBoth) {
  // Worn, neither has a collider on.
  for (engine::SceneObject* accessory : {headphones, cap})
    EXPECT_FALSE(accessory->GetComponent<engine::Collider>()->IsEnabled()) << accessory->Name();
  for (int i = 0; i < 5; ++i) provider->ProvideDamage(*fighter.receiver, {0, 1, 0}, 1);
  // Longer than the 4 frames that are enough for a drop further down, so one caused by the body
  // hits would have shown by now.
  Frames(5);
  EXPECT_FALSE(Dropped(headphones));
  EXPECT_FALSE(Dropped(cap));

  // Whatever the first roll gave, the second headshot takes off what is left.
  provider->ProvideDamage(*fighter.receiver, {0, 1.7f, 0}, 1.5f);
  provider->ProvideDamage(*fighter.receiver, {0, 1.7f, 0}, 1.5f);
  auto* controller = fighter.object->GetComponent<AccessoryDropController>();
  // The controller is already off while the drop is still pending, so the delay must run on
  // without it being enabled.
  EXPECT_FALSE(controller->IsEnabled());
  EXPECT_FALSE(Dropped(headphones));  // not before the delay
  Frames(4);
  EXPECT_TRUE(Dropped(headphones));
  EXPECT_TRUE(Dropped(cap));
}

}  // namespace
}  // namespace game::testing

// Stands outside the namespaces and gives full names; it is the counterpart of DESCRIBED in the
// class.
DESCRIBE(game::testing::ProbeProjectileProvider, game::AbstractDamageProvider);
