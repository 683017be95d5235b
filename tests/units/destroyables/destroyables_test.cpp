/*
 * Breaks the game's own crate and barrel with hand-made attack records. The crate's receiver
 * breaks it on a hit of any size, while the barrel loses health, changes its mesh by stages and
 * breaks at zero. In both cases the prop is hidden, its pieces become active outside it, and a
 * push follows if the record holds a move direction or a source. Hiding and pushing happen at
 * different moments, so the tests step frames between a hit and its checks. Pieces must be
 * collected before the break.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_filter.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/attributes/attributable_instance.h"
#include "support/engine_test.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/combat/simple_damage_receiver.h"
#include "units/destroyables/destroyable.h"
#include "units/destroyables/destroyable_damage.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"

namespace game::testing {

/// A provider with no scene position: a hit from it counts as coming from one metre in front of the prop.
class DetachedProvider final : public engine::Object, public IDamageProvider {
  DESCRIBED(DetachedProvider);

 public:
  DamageEvent& OnDamageProvided() override { return _event; }
  // With no source attributable, a hit carries nothing but the provider reference itself.
  IAttributable* Source() const override { return nullptr; }
  // Stays empty because the tests hand their records straight to the receivers.
  void ProvideDamage(IDamageReceiver&) override {}

 private:
  DamageEvent _event;
};

namespace {

/// The game's own crate and barrel, placed on a floor and hit by hand-made attack records.
class DestroyablesTest : public EngineTest {
 protected:
  DestroyablesTest() : EngineTest(GameContent()) {
    auto& floor = world().CreateObject("Floor");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0.
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
  }

  // Instantiates a template at the root of the scene, turned by the given yaw in degrees.
  engine::SceneObject& Place(const std::string& id, float yawDegrees = 0) {
    // Made under an inactive holder, so that every reference is resolved before any hook runs.
    auto& holder = world().CreateObject("Holder");
    holder.SetActive(false);
    auto& made = engine.catalogue().Instantiate(engine.catalogue().LoadNow<engine::Template>(id), &holder);
    // The prop leaves the inactive holder here and becomes active. This has to come before the
    // holder is destroyed, or the prop would go with it.
    made.GetTransform().SetParent(nullptr, false);
    world().Destroy(holder);
    made.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(0, yawDegrees, 0))));
    return made;
  }

  // Finds the pieces below the prop, inactive ones included. Call it before the break: afterwards
  // the pieces are active while the prop is not, so they no longer hang below it.
  static std::vector<engine::SceneObject*> Pieces(engine::SceneObject& prop) {
    std::vector<DestroyablePiece*> pieces;
    prop.GetComponentsInChildren<DestroyablePiece>(pieces, true);
    std::vector<engine::SceneObject*> objects;
    for (auto* p : pieces) objects.push_back(&p->GetSceneObject());
    return objects;
  }

  // Builds a record with the same number as value and maximum. It names neither a source nor a
  // direction; WithMove and WithSource add those where a test needs a push.
  std::shared_ptr<AttackData> Record(int32_t damage) {
    auto record = std::make_shared<AttackData>();
    auto amount = std::make_shared<DamageAttribute>();
    amount->SetMaxValue(damage);
    amount->SetValue(damage);
    record->AddAttribute<DynamicsTag, DamageAttribute>(nullptr, amount);
    return record;
  }
  static void WithMove(AttackData& record, glm::vec3 direction) {
    auto move = std::make_shared<MoveDirectionAttribute>();
    move->SetValue(direction);
    record.AddAttribute<DynamicsTag, MoveDirectionAttribute>(nullptr, move);
  }
  void WithSource(AttackData& record) {
    auto source = std::make_shared<DamageSourceAttribute>();
    // The record refers to the fixture's own provider, which lives as long as the test.
    source->SetValue(engine::Ref<IDamageProvider>(&provider));
    record.AddAttribute<DynamicsTag, DamageSourceAttribute>(nullptr, source);
  }

  DetachedProvider provider;
};

TEST_F(DestroyablesTest, AnyHitBreaksTheCrateAndPushesItsPiecesAwayFromTheHit) {
  // Turned to face +x: a source with no position is one metre in front, so the pieces go to -x.
  engine::SceneObject& crate = Place("templates/props/crate", 90);
  Frames();
  auto* receiver = crate.GetComponent<DestroyableDamageReceiver>();
  int announced = 0;
  receiver->OnDamageReceived().Subscribe(engine::Delegate<void(std::shared_ptr<AttackData>)>::FromFunction(
      [&announced](std::shared_ptr<AttackData>) { ++announced; }));
  const std::vector<engine::SceneObject*> pieces = Pieces(crate);
  ASSERT_EQ(pieces.size(), 8u);
  // Zero damage is enough: the crate breaks because it was hit, not because of the amount.
  auto record = Record(0);
  WithSource(*record);
  receiver->ReceiveDamage(record);
  EXPECT_EQ(announced, 1);
  EXPECT_FALSE(crate.IsActiveSelf());
  for (auto* p : pieces) EXPECT_TRUE(p->IsActiveInHierarchy());
  // The impulse comes one frame after the break.
  EXPECT_NEAR(pieces[0]->GetComponent<engine::Rigidbody>()->Velocity().x, 0, 1e-4);
  // The push is along -x, away from the assumed hit point in front of the crate.
  Frames(2);
  for (auto* p : pieces) EXPECT_LT(p->GetComponent<engine::Rigidbody>()->Velocity().x, -1.5f) << p->Name();
  // The colliders go after the crate's delay, and the pieces drop through the ground.
  Frames(60 * 3);
  for (auto* p : pieces) {
    EXPECT_FALSE(p->GetComponent<engine::Collider>()->IsEnabled());
    // The floor's surface is at 0, so a piece below -0.5 has sunk through it and is not just lying
    // on it.
    EXPECT_LT(p->GetTransform().Position().y, -0.5f);
  }
  // No memory: a later hit breaks it again.
  receiver->ReceiveDamage(Record(5));
  EXPECT_EQ(announced, 2);
}

// The record has neither source nor direction, so there is nothing to derive a push from. Only x
// and z are checked, since falling may change y.
TEST_F(DestroyablesTest, AHitWithNoDirectionGivesNoPush) {
  engine::SceneObject& crate = Place("templates/props/crate");
  Frames();
  const std::vector<engine::SceneObject*> pieces = Pieces(crate);
  crate.GetComponent<DestroyableDamageReceiver>()->ReceiveDamage(Record(10));
  Frames(2);
  for (auto* p : pieces) {
    const glm::vec3 v = p->GetComponent<engine::Rigidbody>()->Velocity();
    EXPECT_NEAR(v.x, 0, 0.05f);
    EXPECT_NEAR(v.z, 0, 0.05f);
  }
}

TEST_F(DestroyablesTest, TheBarrelShowsTheStageOfItsLostHealthAndBreaksOnceAtZero) {
  engine::SceneObject& barrel = Place("templates/props/barrel");
  Frames();
  auto* handler = barrel.GetComponent<DestroyableMeshHandler>();
  auto* receiver = barrel.GetComponent<SimpleDamageReceiver>();
  auto* body = barrel.GetComponentInChildren<engine::MeshFilter>();
  EXPECT_EQ(handler->CurrentMeshIndex(), 0);
  // Four stages over 60 health: the index is the lost share times four, truncated.
  struct Stage {
    int32_t hit, index;
  };
  std::vector<std::string> keys{body->MeshKey()};
  // The losses add up to 14, 15, 30, 44, 45 and 59 of 60. For example 14 / 60 * 4 = 0.93 gives 0,
  // 15 gives exactly 1, 44 gives 2.93 and so 2, and 45 gives 3. The hits stop one short of death.
  for (const Stage& s : {Stage{14, 0}, Stage{1, 1}, Stage{15, 2}, Stage{14, 2}, Stage{1, 3}, Stage{14, 3}}) {
    receiver->ReceiveDamage(Record(s.hit));
    EXPECT_EQ(handler->CurrentMeshIndex(), s.index) << "after " << s.hit;
    // Notes a key when it changes, so four entries mean that each stage showed a mesh unlike the
    // one before.
    if (keys.back() != body->MeshKey()) keys.push_back(body->MeshKey());
  }
  EXPECT_EQ(keys.size(), 4u);
  const std::vector<engine::SceneObject*> pieces = Pieces(barrel);
  int launched = 0;
  for (auto* p : pieces)
    p->GetComponent<DestroyablePiece>()->OnDestroyed().Subscribe(
        engine::Delegate<void(Destroyable*)>::FromFunction([&launched](Destroyable*) { ++launched; }));
  // Two killing hits in one frame, the last along +z.
  receiver->ReceiveDamage(Record(1));
  // The hit before this one took the last point of health. This one lands on a barrel already at
  // zero, and its direction is the one the pieces must take.
  auto last = Record(30);
  WithMove(*last, {0, 0, 5});
  receiver->ReceiveDamage(last);
  // Unlike the crate, the barrel does not vanish inside the hit, which is why the second killing
  // hit can still count.
  EXPECT_TRUE(barrel.IsActiveSelf());
  Frames(2);
  EXPECT_FALSE(barrel.IsActiveSelf());
  Frames();
  // One launch per piece despite two killing hits; the check after ten more frames makes sure that
  // no late second launch follows.
  EXPECT_EQ(launched, static_cast<int>(pieces.size()));
  for (auto* p : pieces) EXPECT_GT(p->GetComponent<engine::Rigidbody>()->Velocity().z, 1.5f) << p->Name();
  Frames(10);
  EXPECT_EQ(launched, static_cast<int>(pieces.size()));
}

TEST_F(DestroyablesTest, ABarrelBackFromThePoolIsWholeAndAlive) {
  engine::SceneObject& barrel = Place("templates/props/barrel");
  Frames();
  auto* handler = barrel.GetComponent<DestroyableMeshHandler>();
  auto* receiver = barrel.GetComponent<SimpleDamageReceiver>();
  receiver->ReceiveDamage(Record(40));
  // 40 of 60 lost is 2.67 stages, truncated to 2.
  EXPECT_EQ(handler->CurrentMeshIndex(), 2);
  barrel.SetActive(false);
  auto* unit = barrel.GetComponent<AttributableSceneObjectInstance>();
  EXPECT_FALSE((unit->ContainAttribute<EffectsTag, DeathAttribute>()));
  barrel.SetActive(true);
  // Coming back has to reset both the health and the mesh, as the index would otherwise still show
  // the old damage.
  EXPECT_EQ((unit->GetAttribute<CharacteristicsTag, HealthAttribute>()->Value()), 60);
  EXPECT_EQ(handler->CurrentMeshIndex(), 0);
}

// Broken pieces no longer hang below the crate, so destroying it does not reach them through the
// hierarchy. The live object count must still return to where it was.
TEST_F(DestroyablesTest, PiecesGoWithTheirProp) {
  Frames();
  // Taken before the prop is placed, so the temporary holder has to be gone in the end as well.
  const size_t before = world().LiveObjectCount();
  engine::SceneObject& crate = Place("templates/props/crate");
  Frames();
  crate.GetComponent<DestroyableDamageReceiver>()->ReceiveDamage(Record(1));
  Frames(2);
  world().Destroy(crate);
  Frames();
  EXPECT_EQ(world().LiveObjectCount(), before);
}

}  // namespace
}  // namespace game::testing

// Gives the type description its base class and interface. It stands outside the namespaces, hence
// the full names.
DESCRIBE(game::testing::DetachedProvider, engine::Object, INTERFACE(game::IDamageProvider));
