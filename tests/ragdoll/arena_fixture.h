/*
 * Loads the arena scene for the ragdoll tests, finds both fighters and lets them settle. The
 * pointers stay null until LoadArena has run, so tests call it first.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/content/catalogue.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "ragdoll/animation_follow_core.h"
#include "ragdoll/animation_follow_setup.h"
#include "support/engine_test.h"

namespace game::testing {

/// The game's two-fighter arena, loaded and settled.
class ArenaTest : public EngineTest {
 public:
  ArenaTest() : EngineTest(GameContent()) {}

  void LoadArena(int settleFrames = 60) {
    auto op = engine.catalogue().LoadScene("scenes/ragdolls_arena", false);
    for (int i = 0; i < 10 && !op->IsDone(); ++i) Frames();
    ASSERT_TRUE(op->Succeeded()) << op->Error();
    blue = Fighter("BlueFighter");
    red = Fighter("RedFighter");
    ASSERT_TRUE(blue && red);
    Frames(settleFrames);
  }
  // Searches root objects only; the result is also null when the named root lacks the component.
  AnimationFollowCore* Fighter(const std::string& name) {
    for (auto& scene : world().Scenes())
      for (auto& root : scene->Roots())
        if (root->Name() == name) return root->GetComponent<AnimationFollowCore>();
    return nullptr;
  }
  // Rounds to whole frames at 60 per second: 0.55 s gives 33.
  void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }

  AnimationFollowCore* blue = nullptr;
  AnimationFollowCore* red = nullptr;
};

}  // namespace game::testing
