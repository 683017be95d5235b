/*
 * Checks what a fighter shows when hurt: pooled hit effects and wound decals, the white flash,
 * material property blocks and the fading of decals. A hit travels as attack data stored on the
 * unit, which the controller then turns into effects on the struck limb. Frames must pass for
 * effects to expire and return to a pool that fighters share, so many expectations depend on frame
 * counts at 1/60 s each.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "economy/equipment/equipment_attributes.h"
#include "engine/render/decal.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "presentation/effects/damage_vfx_controller.h"
#include "presentation/effects/render_effects.h"
#include "ragdoll/hit_system_controller.h"
#include "support/asset_service_test.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"
#include "units/units/unit.h"

namespace game::testing {
namespace {

class DamageEffectsTest : public AssetServiceTest {
 protected:
  // The content folder is found beside this source file, so the templates load whatever the
  // working directory is.
  DamageEffectsTest() : AssetServiceTest((std::filesystem::path(__FILE__).parent_path() / "content").string()) {}

  struct Fighter {
    engine::SceneObject* object;
    Unit* unit;
    DamageVfxController* controller;
    CollisionDetector* limb;
  };

  Fighter Make(glm::vec3 position) {
    engine::SceneObject& o = Instantiate("templates/fighter");
    o.GetTransform().SetPosition(position);
    Fighter f{&o, o.GetComponent<Unit>(), o.GetComponent<DamageVfxController>(),
              o.GetTransform().Find("Limb")->GetSceneObject().GetComponent<CollisionDetector>()};
    // Assets are injected before activation, and the frames after it let the pools fill. A hit
    // made earlier could find no instance ready.
    f.controller->Construct(assetsManager);
    o.SetActive(true);
    Frames(3);  // the pools are warmed
    return f;
  }

  /// A pistol hit at `offset` from the limb, from the front; the killing one when `kill`.
  void Hit(Fighter& f, glm::vec3 offset, bool kill = false) {
    auto attack = std::make_shared<AttackData>();
    auto position = std::make_shared<HitPositionAttribute>();
    position->SetValue(f.limb->GetTransform().Position() + offset);
    attack->AddAttribute<DynamicsTag, HitPositionAttribute>(nullptr, position);
    auto direction = std::make_shared<MoveDirectionAttribute>();
    direction->SetValue({0, 0, 1});
    attack->AddAttribute<DynamicsTag, MoveDirectionAttribute>(nullptr, direction);
    attack->AddAttribute<DynamicsTag, WeaponIdAttribute>(nullptr, std::make_shared<WeaponIdAttribute>());
    // SpawnVfx receives only the unit and the limb, so the attack must already be on the unit when
    // it is called.
    f.unit->GetAttribute<VariablesTag, LastAttackAttribute>()->SetValue(attack);
    // Added before SpawnVfx so that this very hit counts as the killing one. The attribute stays
    // on the unit afterwards.
    if (kill) f.unit->AddAttribute<EffectsTag, DeathAttribute>();
    f.controller->SpawnVfx(*f.unit, *f.limb);
    Frames(2);
  }

  /// The effect instances below a limb, live or not.
  static std::vector<VFXInstance*> EffectsOn(const Fighter& f) {
    std::vector<VFXInstance*> found;
    f.limb->GetSceneObject().GetComponentsInChildren<VFXInstance>(found, true);
    return found;
  }
};

TEST_F(DamageEffectsTest, AnInstanceBackInThePoolIsForgottenSoAnotherFighterCanUseItUndisturbed) {
  Fighter a = Make({0, 0, 0}), b = Make({10, 0, 0});
  Hit(a, {});
  ASSERT_EQ(a.controller->ActiveVfxCount(), 1u);
  ASSERT_EQ(a.controller->ActiveDecalCount(), 1u);
  VFXInstance* first = EffectsOn(a).at(0);
  Frames(20);  // past its 0.2 s
  EXPECT_FALSE(first->IsActiveAndEnabled());
  EXPECT_EQ(a.controller->ActiveVfxCount(), 0u) << "forgotten when released, not at the next hit";
  EXPECT_EQ(a.controller->ActiveDecalCount(), 0u);

  Hit(b, {});
  ASSERT_EQ(b.controller->ActiveVfxCount(), 1u);
  VFXInstance* reused = EffectsOn(b).at(0);
  EXPECT_EQ(reused, first) << "the pool hands the same instance to the other fighter";
  // The first fighter's hits and its death neither count nor touch the other's effect.
  Hit(a, {0, 0.2f, 0});
  // The offsets 0.2, 0.4 and -0.2 keep these hits well beyond the 0.05 spacing, so none is refused
  // for closeness.
  Hit(a, {0, 0.4f, 0});
  EXPECT_EQ(a.controller->ActiveVfxCount(), 2u);
  Hit(a, {0, -0.2f, 0}, true);
  a.object->SetActive(false);
  EXPECT_TRUE(reused->IsActiveAndEnabled());
  EXPECT_EQ(b.controller->ActiveVfxCount(), 1u);
}

TEST_F(DamageEffectsTest, AtMostThreeLiveAndTheKillingHitMakesRoomAndClearsTheWounds) {
  Fighter f = Make({0, 0, 0});
  // Each Hit runs two frames, so by the killing hit below the first effect is about 8/60 = 0.13 s
  // old, still within its 0.2 s. The counts therefore change through the limit and not through
  // expiry.
  for (float y : {0.0f, 0.1f, 0.2f}) Hit(f, {0, y, 0});
  EXPECT_EQ(f.controller->ActiveVfxCount(), 3u);
  EXPECT_EQ(f.controller->ActiveDecalCount(), 3u);
  // Each decal lowers the opacity by 0.00001 before using it: the first gets 0.74999, the third
  // 0.74997, which is also the value left here.
  EXPECT_FLOAT_EQ(f.controller->CurrentDecalOpacity(), 0.75f - 3 * 0.00001f);
  std::vector<engine::Decal*> decals;
  f.limb->GetSceneObject().GetComponentsInChildren<engine::Decal>(decals);
  ASSERT_EQ(decals.size(), 3u);
  EXPECT_FLOAT_EQ(decals[0]->Fade(), 0.74999f);
  EXPECT_FLOAT_EQ(decals[2]->Fade(), 0.74997f);

  Hit(f, {0, 0.3f, 0});
  EXPECT_EQ(f.controller->ActiveVfxCount(), 3u) << "a fourth hit shows nothing";
  EXPECT_EQ(f.controller->ActiveDecalCount(), 3u);

  // Three hit effects are live, so the oldest goes and the death effect takes its place: 2 + 1
  // keeps the total at three.
  Hit(f, {0, 0.4f, 0}, true);
  EXPECT_EQ(f.controller->ActiveVfxCount(), 2u) << "the oldest hit effect gave way";
  EXPECT_EQ(f.controller->ActiveDeathVfxCount(), 1u);
  EXPECT_EQ(f.controller->ActiveDecalCount(), 0u);
  decals.clear();
  f.limb->GetSceneObject().GetComponentsInChildren<engine::Decal>(decals);
  EXPECT_TRUE(decals.empty()) << "the wounds went back to their pool";
}

TEST_F(DamageEffectsTest, AHitCloserThanTheSpacingToALiveEffectShowsNothing) {
  Fighter f = Make({0, 0, 0});
  Hit(f, {});
  Hit(f, {0.04f, 0, 0});
  EXPECT_EQ(f.controller->ActiveVfxCount(), 1u);
  // Measured from the first effect alone. Had the refused hit at 0.04 been remembered, this one
  // would be 0.01 from it and refused too.
  Hit(f, {0.05f, 0, 0});
  EXPECT_EQ(f.controller->ActiveVfxCount(), 2u) << "exactly the spacing is far enough";
}

TEST_F(DamageEffectsTest, AHitFlashesTheFighterWhiteAndItFadesOverHalfASecond) {
  Fighter f = Make({0, 0, 0});
  auto* renderer = f.object->GetTransform().Find("Look")->GetSceneObject().GetComponent<engine::MeshRenderer>();
  auto whiteness = [&] {
    const float* w = renderer->Overrides().Float("_Whiteness");
    // -1 marks a missing override, so the 0 expected before any hit means the value really was
    // written to the renderer.
    return w ? *w : -1.0f;
  };
  EXPECT_EQ(whiteness(), 0);
  auto health = f.unit->GetAttribute<CharacteristicsTag, HealthAttribute>();
  health->SetValue(80);
  Frames();
  // Two frames of a half-second fade leave 1 - 0.0667 = 0.933. The tolerance is narrower than one
  // frame's step of 0.033.
  EXPECT_NEAR(whiteness(), 1 - 2.0f / 60 / 0.5f, 0.02f);
  // Without a restart the flash would be down to about 0.53 here, so a value above 0.9 can only
  // come from the second hit.
  Frames(12);  // 0.2 s on, a second hit starts again from full white
  health->SetValue(60);
  Frames();
  EXPECT_GT(whiteness(), 0.9f);
  Frames(40);
  EXPECT_EQ(whiteness(), 0);
  health->SetValue(100);  // healing does not flash
  Frames();
  EXPECT_EQ(whiteness(), 0);

  auto* handler = f.object->GetComponent<RenderDamageVFXHandler>();
  // Values outside 0 to 1 are clamped: 2 shows as 1, and -1 below as 0.
  handler->SetWhiteness(2);
  EXPECT_EQ(whiteness(), 1);
  handler->SetWhiteness(-1);
  EXPECT_EQ(whiteness(), 0);
}

TEST_F(DamageEffectsTest, ABlockControllerHandsOutItsOwnBlocksAndFreshCopiesOfTheRenderers) {
  Fighter f = Make({0, 0, 0});
  auto* renderer = f.object->GetTransform().Find("Look")->GetSceneObject().GetComponent<engine::MeshRenderer>();
  auto* blocks = renderer->GetComponent<PropertyBlockController>();
  ASSERT_NE(blocks, nullptr);
  ASSERT_EQ(blocks->PropertyBlocksAmount(), 1);
  // The list holds the blocks themselves: a value set through it is what the next apply shows.
  blocks->GetAllPropertyBlocks().at(0)->SetFloat("_Glow", 0.5f);
  EXPECT_EQ(*blocks->GetPropertyBlock(0).Float("_Glow"), 0.5f);
  EXPECT_EQ(renderer->Overrides().Float("_Glow"), nullptr) << "not before it is applied";
  blocks->ApplyPropertyBlocks();
  // A copy reads the renderer as it is now and is the caller's own.
  engine::MaterialProperties copy = blocks->CopyPropertyBlock(0);
  EXPECT_EQ(*copy.Float("_Glow"), 0.5f);
  copy.SetFloat("_Glow", 1);
  EXPECT_EQ(*renderer->Overrides().Float("_Glow"), 0.5f);
  EXPECT_EQ(blocks->CopyPropertyBlocks().size(), 1u);
  // An index past the last slot yields an empty block instead of failing.
  EXPECT_TRUE(blocks->CopyPropertyBlock(1).Empty()) << "our renderers have one slot";
}

TEST_F(DamageEffectsTest, AWoundFadesAfterItsDelayAndTheControllerGivesAReusedOneItsFadeAgain) {
  engine::SceneObject& mark = Instantiate("templates/fading_wound");
  auto* decal = mark.GetComponent<engine::Decal>();
  decal->SetFade(0.8f);
  Frames(30);  // 0.5 s: still waiting
  EXPECT_FLOAT_EQ(decal->Fade(), 0.8f);
  // 100 frames in all, about 1.67 s: one second of waiting and half a second of fading are both
  // over.
  Frames(70);  // past 1.5 s: the fade has run
  EXPECT_FLOAT_EQ(decal->Fade(), 0);
  mark.SetActive(false);
  mark.SetActive(true);
  Frames(100);
  EXPECT_FLOAT_EQ(decal->Fade(), 0) << "never restored by the fade itself";

  // The controller's way: a fade set for each use, then a disabling in the middle of the fade.
  mark.SetActive(false);
  mark.SetActive(true);
  decal->SetFade(1);
  // About 1.17 s after enabling, so the wait is over and the fade is roughly a third done. The
  // wide bounds only require it to be under way.
  Frames(70);
  const float midway = decal->Fade();
  EXPECT_GT(midway, 0.1f);
  EXPECT_LT(midway, 0.9f);
  mark.SetActive(false);
  Frames(30);
  EXPECT_FLOAT_EQ(decal->Fade(), midway) << "disabling stops the fade where it is";

  // Used again half-way through its wait: the old wait fades nothing, the new one a second after the new use.
  mark.SetActive(true);
  decal->SetFade(1);
  Frames(30);
  mark.SetActive(false);
  mark.SetActive(true);
  // 75 frames (1.25 s) since the first use but 45 (0.75 s) since the second. A wait surviving the
  // disable would already have lowered the fade below 1.
  Frames(45);  // the first wait is over, the second is not
  EXPECT_FLOAT_EQ(decal->Fade(), 1);
  // Now 95 frames, about 1.58 s, since the second use, enough for its own wait and fade to finish.
  Frames(50);
  EXPECT_FLOAT_EQ(decal->Fade(), 0);
}

TEST(ParticleDecalFade, FollowsThePlaybackFromItsStartShare) {
  // Full until the start share, then linear to 0 at the end: at 0.75 with start 0.5 the fade is (1
  // - 0.75) / (1 - 0.5) = 0.5. A start of 1 leaves no span to divide by and gives 0 even at 0.3,
  // and a negative playback share counts as not yet fading.
  struct Case {
    float p, start, fade;
  } cases[] = {{0.2f, 0.5f, 1}, {0.75f, 0.5f, 0.5f}, {1, 0.5f, 0}, {0.5f, 0, 0.5f}, {0.3f, 1, 0}, {-1, 0.5f, 1}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(ParticleDecalFadeOut::FadeAt(c.p, c.start), c.fade) << c.p << " " << c.start;
}

}  // namespace
}  // namespace game::testing
