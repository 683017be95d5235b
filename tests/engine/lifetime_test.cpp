#include <gtest/gtest.h>

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace test_lifetime {

std::vector<std::string>* gLog = nullptr;

/// Records its hooks and, when asked, destroys a victim from inside one.
class Recorder : public engine::Component {
  DESCRIBED(Recorder);

 public:
  std::string tag;
  engine::Event<>* event = nullptr;
  engine::Ref<engine::SceneObject> victim;
  void Note(const char* what) {
    if (gLog) gLog->push_back(tag + "." + what);
  }
  void OnRaised() {
    Note("raised");
    if (victim) engine::Engine::Current().world().Destroy(*victim);
  }

 protected:
  void Awake() override { Note("awake"); }
  void Enable() override {
    Note("enable");
    if (event) event->Subscribe(this, &Recorder::OnRaised);
  }
  void Disable() override { Note("disable"); }
  void Start() override { Note("start"); }
  void Destroyed() override { Note("destroyed"); }
};

/// Makes a new object with a recorder when it is disabled, as a disabling that spawns something does.
class Spawner : public engine::Component {
  DESCRIBED(Spawner);

 protected:
  void Disable() override {
    auto& late = engine::Engine::Current().world().CreateObject("Late");
    late.SetActive(false);
    late.AddComponent<Recorder>().tag = "late";
    late.SetActive(true);
  }
};

}  // namespace test_lifetime

DESCRIBE(test_lifetime::Recorder, engine::Component);
DESCRIBE(test_lifetime::Spawner, engine::Component);

namespace test_lifetime {
namespace {

class Lifetime : public EngineTest {
 protected:
  Lifetime() { gLog = &log; }
  ~Lifetime() override { gLog = nullptr; }
  std::vector<std::string> log;
};

TEST_F(Lifetime, HooksRunOnActivationAndDestructionWaitsForTheEndOfTheFrame) {
  auto& o = world().CreateObject("A");
  o.SetActive(false);
  auto& r = o.AddComponent<Recorder>();
  r.tag = "a";
  o.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.enable"}));
  log.clear();
  engine::Ref<Recorder> ref(&r);
  Frames();
  EXPECT_EQ(log, (std::vector<std::string>{"a.start"}));
  log.clear();
  world().Destroy(o);
  EXPECT_TRUE(ref);  // still alive until the frame ends
  Frames();
  EXPECT_EQ(log, (std::vector<std::string>{"a.disable", "a.destroyed"}));
  EXPECT_FALSE(ref);
  EXPECT_THROW((void)ref->tag, engine::EmptyReference);
}

TEST_F(Lifetime, ObjectsDestroyedDuringARaiseOrFromTheirOwnHandlerHarmNothing) {
  engine::Event<> event;
  auto& a = world().CreateObject("A");
  auto& b = world().CreateObject("B");
  auto& ra = a.AddComponent<Recorder>();
  auto& rb = b.AddComponent<Recorder>();
  ra.tag = "a";
  rb.tag = "b";
  ra.event = rb.event = &event;
  ra.SetEnabled(false);
  ra.SetEnabled(true);
  rb.SetEnabled(false);
  rb.SetEnabled(true);
  ra.victim = &b;  // a destroys b during the raise
  rb.victim = &b;  // b destroys itself from its own handler
  log.clear();
  event.Raise();
  Frames();
  EXPECT_EQ(world().Find("B"), nullptr);
  log.clear();
  event.Raise();  // b is gone: its subscription is skipped
  EXPECT_EQ(log, (std::vector<std::string>{"a.raised"}));
}

TEST_F(Lifetime, AChildDestroyedWithItsParentIsDestroyedOnce) {
  auto& parent = world().CreateObject("P");
  auto& child = world().CreateObject("C", &parent);
  child.AddComponent<Recorder>().tag = "c";
  log.clear();
  world().Destroy(child);
  world().Destroy(parent);
  Frames();
  EXPECT_EQ(log, (std::vector<std::string>{"c.start", "c.disable", "c.destroyed"}));
}

TEST_F(Lifetime, InactiveParentsHoldHooksBack) {
  auto& parent = world().CreateObject("P");
  parent.SetActive(false);
  auto& child = world().CreateObject("C", &parent);
  child.AddComponent<Recorder>().tag = "c";
  EXPECT_TRUE(log.empty());
  parent.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.awake", "c.enable"}));
  EXPECT_EQ(child.Path(), "P/C");
}

TEST_F(Lifetime, WhatATeardownMakesInAGoingSceneIsDisabledAndDestroyedBeforeTheSceneGoes) {
  world().CreateScene("Yard");
  world().CreateObject("S").AddComponent<Spawner>();
  world().Clear();
  // Freed with its scene, the late recorder would be neither disabled nor destroyed, and the world's list of
  // enabled components would keep a pointer to it.
  EXPECT_EQ(log, (std::vector<std::string>{"late.awake", "late.enable", "late.disable", "late.destroyed"}));
  EXPECT_EQ(world().LiveObjectCount(), 0u);
}

}  // namespace
}  // namespace test_lifetime
