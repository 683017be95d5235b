#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "match/support/booted_game.h"
#include "presentation/effects/death_effect_handlers.h"
#include "presentation/effects/effect_instances.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/units/unit.h"

namespace game::testing {
namespace {

/// A fighter standing at the origin on a ground of layer 9, with the shipped death blot: its mark on the ground where
/// it stands, its hips a metre up, and a low slab of shin (not ground) over the ground around it.
class DeathDecalTest : public BootedGame {
 protected:
  void SetUp() override {
    BootedGame::SetUp();
    engine::SceneObject& ground = world().CreateObject("Ground");
    ground.SetLayer(9);
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});

    fighter = &world().CreateObject("Fighter");
    fighter->SetActive(false);
    engine::SceneObject& mark = world().CreateObject("Mark", fighter);
    mark.GetTransform().SetLocalPosition({0, 0.01f, 0});
    hips = &world().CreateObject("Hips", fighter).GetTransform();
    hips->SetLocalPosition({0, 1, 0});
    engine::SceneObject& shin = world().CreateObject("Shin", fighter);
    shin.GetTransform().SetLocalPosition({0, 0.12f, 0});
    shin.AddComponent<engine::BoxCollider>().SetSize({2, 0.1f, 2});
    unit = &fighter->AddComponent<Unit>();
    Configure(*unit, R"({ "_attributes": [{ "Key": { "$type": "EffectsTag" }, "Value": [] }] })");
    handler = &fighter->AddComponent<DeathDecalVFXHandler>();
    Configure(*handler, R"({ "_attributable": "Unit", "_spawnPoint": "Mark", "_groundLayers": 512,
      "_decalContracts": [{"$type": "VFXInstanceInstantiateContract", "_assetReference": "templates/effects/death_splat"}] })",
              {{"Unit", unit}, {"Mark", &mark.GetTransform()}});
    Inject(*fighter);
    fighter->SetActive(true);
  }
  /// The blots lying in the world.
  std::vector<VFXInstance*> Blots() {
    std::vector<VFXInstance*> found;
    for (auto& scene : world().Scenes())
      for (auto& root : scene->Roots())
        root->Visit([&](engine::SceneObject& o) {
          if (o.IsActiveInHierarchy() && o.Name() == "DeathSplat")
            if (auto* blot = o.GetComponent<VFXInstance>()) found.push_back(blot);
        });
    return found;
  }
  /// Dies, then falls for half a second towards `to`, a frame at a time, and lies there.
  void DieAndFall(glm::vec3 to) {
    unit->AddAttribute<EffectsTag, DeathAttribute>();
    const glm::vec3 from = hips->Position();
    for (int i = 1; i <= 30; ++i) {
      hips->SetPosition(glm::mix(from, to, i / 30.0f));
      Frames();
    }
  }

  engine::SceneObject* fighter = nullptr;
  engine::Transform* hips = nullptr;
  Unit* unit = nullptr;
  DeathDecalVFXHandler* handler = nullptr;
};

TEST_F(DeathDecalTest, WithoutABodyTheBlotLiesOnTheMarkAtOnce) {
  unit->AddAttribute<EffectsTag, DeathAttribute>();
  Frames(2);
  ASSERT_EQ(Blots().size(), 1u);
  const glm::vec3 at = Blots()[0]->GetTransform().Position();
  EXPECT_NEAR(at.x, 0, 1e-4f);
  EXPECT_NEAR(at.y, 0.01f, 1e-4f);
  EXPECT_NEAR(at.z, 0, 1e-4f);
}

TEST_F(DeathDecalTest, TheBlotWaitsForTheFallenBodyAndLiesOnTheGroundUnderIt) {
  Configure(*handler, R"({ "_body": "Hips" })", {{"Hips", hips}});
  DieAndFall({0.9f, 0.25f, -0.6f});
  EXPECT_TRUE(Blots().empty());  // still falling
  Frames(12);
  EXPECT_TRUE(Blots().empty());  // lying still for less than three looks
  Frames(24);
  ASSERT_EQ(Blots().size(), 1u);
  // On the ground below the hips, past the shin, which is not ground.
  const glm::vec3 at = Blots()[0]->GetTransform().Position();
  EXPECT_NEAR(at.x, 0.9f, 1e-3f);
  EXPECT_NEAR(at.y, 0.01f, 1e-3f);
  EXPECT_NEAR(at.z, -0.6f, 1e-3f);
}

TEST_F(DeathDecalTest, ABodyThatNeverComesToRestGetsItsBlotAfterFourSeconds) {
  Configure(*handler, R"({ "_body": "Hips" })", {{"Hips", hips}});
  unit->AddAttribute<EffectsTag, DeathAttribute>();
  // Rolling on and on, 0.6 m a second, along x.
  for (int i = 0; i < 60 * 4 + 30 && Blots().empty(); ++i) {
    hips->SetPosition({0.01f * static_cast<float>(i), 0.2f, 0});
    Frames();
  }
  ASSERT_EQ(Blots().size(), 1u);
  const glm::vec3 at = Blots()[0]->GetTransform().Position();
  EXPECT_NEAR(at.x, 2.4f, 0.1f);
  EXPECT_NEAR(at.y, 0.01f, 1e-3f);
}

}  // namespace
}  // namespace game::testing
