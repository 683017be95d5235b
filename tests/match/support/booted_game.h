#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/content/catalogue.h"
#include "engine/core/describe.h"
#include "engine/core/injection.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace game::testing {

/// Names the objects that a test's editor fields refer to.
class Names final : public engine::ReferenceResolver {
 public:
  explicit Names(std::map<std::string, engine::Object*> named) : _named(std::move(named)) {}
  engine::Object* FindReference(const std::string& text, const std::function<bool(engine::Object*)>& fits,
                                engine::Object*) override {
    auto it = _named.find(text);
    return it != _named.end() && fits(it->second) ? it->second : nullptr;
  }

 private:
  std::map<std::string, engine::Object*> _named;
};

/// Sets editor fields from JSON; references name the given objects.
inline void Configure(engine::Described& target, const std::string& json,
                      std::map<std::string, engine::Object*> named = {}) {
  Names names(std::move(named));
  engine::ReadContext ctx(engine::ReadContext::Mode::Content, "test");
  ctx.references = &names;
  engine::ReadFields(target, target.Type(), engine::Json::parse(json), ctx);
  ctx.RunFixups();
}

/// The real game booted from its first scene: the game scope with every manager of the shipped content.
class BootedGame : public EngineTest {
 protected:
  BootedGame() : EngineTest(GameContent()) {}
  void SetUp() override {
    engine.catalogue().LoadScene("scenes/first", false);
    for (int i = 0; i < 30 && !world().injector; ++i) Frames();
    ASSERT_NE(world().injector, nullptr);
    Frames(2);
  }
  engine::Resolver& resolver() { return *world().injector; }
  template <typename T>
  T& Get() {
    T* t = resolver().Get<T>();
    EXPECT_NE(t, nullptr);
    return *t;
  }
  /// Injects every component of an object made by the test, as a loaded scene's are.
  void Inject(engine::SceneObject& object) {
    object.Visit([&](engine::SceneObject& o) {
      for (auto& c : o.Components()) resolver().Inject(*c);
    });
  }
};

}  // namespace game::testing
