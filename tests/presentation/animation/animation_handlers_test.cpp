/*
 * Changes attributes on a fighter's unit and checks what reaches its animator. Movement, direction
 * and aim end up in float parameters that approach their value over several frames, so tests wait
 * for them to settle; shots and attacks act as effects that are removed once handled. The fixture
 * loads the scene and looks up the fighter, its unit and its animator before each test. The last
 * two tests also listen to the events that report when a state's entry and exit start and finish.
 */
#include "presentation/animation/animation_handlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "presentation/animation/animation_behaviour.h"
#include "presentation/animation/animations_controller.h"
#include "support/engine_test.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/combat/combat_target.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"
#include "units/units/unit.h"

namespace game {
namespace {

/// Writes the reports it is subscribed to into one list.
class Reports final : public engine::Object {
  DESCRIBED(Reports);

 public:
  void Id(std::string id) { lines.push_back(id); }
  // For the behaviour's events, which pass a layer as well; the controller's pass the id alone.
  // The layer is dropped so both kinds fill the same list.
  void IdAndLayer(std::string id, int) { lines.push_back(id); }
  std::vector<std::string> lines;
};

class AnimationHandlersTest : public EngineTest {
 protected:
  AnimationHandlersTest() : EngineTest(TestContent("presentation/animation/content")) {
    auto op = engine.catalogue().LoadScene("scenes/fighter", false);
    for (int i = 0; i < 5 && !op->IsDone(); ++i) Frames();
    // EXPECT because gtest's ASSERT macros cannot be used in a constructor.
    EXPECT_TRUE(op->Succeeded()) << op->Error();
    fighter = Find("Fighter");
    unit = fighter->GetComponent<Unit>();
    animator = fighter->GetComponent<engine::Animator>();
  }
  // Looks at the root objects of each scene only, not at their children, and returns the first
  // match or null.
  engine::SceneObject* Find(const std::string& name) {
    for (auto& scene : world().Scenes())
      for (auto& root : scene->Roots())
        if (root->Name() == name) return root.get();
    return nullptr;
  }
  // Rounds to the nearest frame at 60 a second: 0.2 s is 12 frames, 0.5 s is 30.
  void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
  float Param(const char* name) const { return animator->GetFloat(name); }

  engine::SceneObject* fighter = nullptr;
  Unit* unit = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(AnimationHandlersTest, MovementVelocityFollowsTheSpeedBands) {
  auto speed = unit->GetAttribute<CharacteristicsTag, MovementSpeedAttribute>();
  struct Case {
    float speed, expected;
  };
  // The value jumps between the bands: a speed of 2 still gives 0.5, while 2.01 gives 0.5 + 2.01 /
  // 8 = 0.75125. At 4 the same sum reaches 1, and 9 shows that it stays there.
  for (Case c : {Case{0, 0}, Case{2, 0.5f}, Case{2.01f, 0.75125f}, Case{4, 1}, Case{9, 1}}) {
    speed->SetValue(c.speed);
    // Long enough for the damping to come within the 0.01 allowed below; each case starts from
    // where the last one settled.
    Seconds(2);
    EXPECT_NEAR(Param("Movement Velocity"), c.expected, 0.01) << "speed " << c.speed;
  }
}

TEST_F(AnimationHandlersTest, DirectionIsSeenFromTheFightersHeading) {
  auto direction = unit->GetAttribute<VariablesTag, MoveDirectionAttribute>();
  // Three units long, yet the parameter settles at 1: the vector's length does not carry over.
  direction->SetValue({0, 0, 3});
  Seconds(2);
  EXPECT_NEAR(Param("Forward Velocity"), 1, 0.01);
  EXPECT_NEAR(Param("Horizontal Velocity"), 0, 0.01);
  direction->SetValue({0, 0, 0});
  Frames(1);
  EXPECT_GT(Param("Forward Velocity"), 0.5);  // damped, not dropped
  Seconds(2);
  EXPECT_NEAR(Param("Forward Velocity"), 0, 0.01);
}

TEST_F(AnimationHandlersTest, AimingFollowsTheCombatTargetWithDamping) {
  auto target = unit->GetAttribute<VariablesTag, CombatTargetAttribute>();
  target->SetValue(engine::Ref<ICombatTarget>(Find("Opponent")->GetComponent<CombatTarget>()));
  Seconds(1);
  EXPECT_NEAR(Param("IsAiming"), 1, 0.01);
  // An empty reference means no target. One frame later the value must still be above a half,
  // which shows that aiming fades out instead of switching off.
  target->SetValue({});
  Frames(1);
  EXPECT_GT(Param("IsAiming"), 0.5);
  Seconds(1);
  EXPECT_NEAR(Param("IsAiming"), 0, 0.01);
}

TEST_F(AnimationHandlersTest, AShotSetsTheTriggerAndIsConsumed) {
  unit->AddAttribute<EffectsTag, ShootEffectAttribute>();
  // Checked without running a frame, as the animator may use up the trigger in its update. The
  // handler has set it and removed the effect inside AddAttribute.
  EXPECT_TRUE(animator->GetBool("Shoot"));
  EXPECT_FALSE((unit->ContainAttribute<EffectsTag, ShootEffectAttribute>()));
}

TEST_F(AnimationHandlersTest, AnAttackLastsUntilItsEndEvent) {
  EXPECT_FALSE(fighter->GetTransform().Find("Hitbox")->GetSceneObject().IsActiveSelf());
  Frames(2);  // idle, the first state, has finished its entry
  auto& controller = *fighter->GetComponent<AnimationsController>();
  Reports entered, exited;
  // Subscribed only after idle's entry is over, so that entry does not show up in the list.
  controller.OnAnimationFinishEnter.Subscribe(&entered, &Reports::Id);
  controller.OnAnimationFinishExit.Subscribe(&exited, &Reports::Id);

  unit->AddAttribute<EffectsTag, AttackEffectAttribute>();
  Frames(2);
  // The swing's first event is another text: the attack goes on.
  Seconds(0.2f);
  EXPECT_TRUE((unit->ContainAttribute<EffectsTag, AttackEffectAttribute>()));
  // About 0.73 s after the attack began; the check at 0.23 s still found the effect, so the end
  // event falls between the two.
  Seconds(0.5f);
  EXPECT_FALSE((unit->ContainAttribute<EffectsTag, AttackEffectAttribute>()));
  // The swing finished its entry once the quarter-second transition was over; idle finished its exit after it.
  EXPECT_EQ(entered.lines, std::vector<std::string>{"swing"});
  EXPECT_EQ(exited.lines, std::vector<std::string>{"idle"});
  EXPECT_EQ(controller.State(), "swing");
}

TEST_F(AnimationHandlersTest, LeavingDuringTheEntryTransitionSuppressesItsFinish) {
  auto behaviours = animator->GetBehaviours<AnimationBehaviour>();
  ASSERT_EQ(behaviours.size(), 2u);
  // The second behaviour belongs to the swing. The size is asserted first, which keeps this index
  // valid.
  AnimationBehaviour* swing = behaviours[1];
  Reports started, finished, exitStarted;
  swing->OnAnimationStartEnter.Subscribe(&started, &Reports::IdAndLayer);
  swing->OnAnimationFinishEnter.Subscribe(&finished, &Reports::IdAndLayer);
  swing->OnAnimationStartExit.Subscribe(&exitStarted, &Reports::IdAndLayer);
  // Goes to the animator directly, so no attack effect or handler takes part.
  animator->SetTrigger("Attack");
  Frames(2);
  ASSERT_TRUE(animator->IsInTransition(0));
  EXPECT_EQ(started.lines.size(), 1u);
  // Called by hand two frames into a transition of about fifteen, as if the state were left early.
  // The exit is reported at once.
  swing->OnStateExit(*animator, {}, 0);
  EXPECT_EQ(exitStarted.lines.size(), 1u);
  // Well past the end of the transition, when the entry's finish would have been reported had the
  // exit not cancelled it.
  Seconds(0.5f);
  EXPECT_TRUE(finished.lines.empty());
}

}  // namespace
}  // namespace game

// The class sits in an unnamed namespace inside game, and game::Reports still finds it from here
// because both are in the same translation unit.
DESCRIBE(game::Reports, engine::Object);
