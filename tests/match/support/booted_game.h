#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/content/catalogue.h"
#include "engine/core/describe.h"
#include "engine/core/injection.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/composition/launch.h"
#include "framework/loading/loading_manager.h"
#include "support/configure.h"
#include "support/engine_test.h"

namespace game::testing {

/// The real game booted from its first scene: the game scope with every manager of the shipped content.
class BootedGame : public EngineTest {
 protected:
  BootedGame() : EngineTest(GameContent()) {}
  void SetUp() override {
    // A quiet scene in place of the first run's tutorial, whose own match would run beside the test's.
    engine.Local<LaunchRequest>() = {};
    engine.Local<LaunchRequest>().scene = LaunchScene();
    engine.catalogue().LoadScene("scenes/first", false);
    for (int i = 0; i < 30 && !world().injector; ++i) Frames();
    ASSERT_NE(world().injector, nullptr);
    Frames(2);
  }
  /// The scene loaded once the scope is built: the menu's, unless a test needs the screens to itself.
  virtual std::string LaunchScene() const { return "scenes/menu"; }
  engine::Resolver& resolver() { return *world().injector; }
  template <typename T>
  T& Get() {
    T* t = resolver().Get<T>();
    EXPECT_NE(t, nullptr);
    return *t;
  }
  /// Runs frames until the loading manager has loaded all it was asked to (ten seconds at most).
  void WaitForLoads() {
    ASSERT_NE(world().injector, nullptr) << "the game scope was never built";
    for (int i = 0; i < 600 && Get<LoadingManager>().IsLoading(); ++i) Frames();
    ASSERT_FALSE(Get<LoadingManager>().IsLoading());
  }
  /// Injects every component of an object made by the test, as a loaded scene's are.
  void Inject(engine::SceneObject& object) {
    object.Visit([&](engine::SceneObject& o) {
      for (auto& c : o.Components()) resolver().Inject(*c);
    });
  }
};

}  // namespace game::testing
