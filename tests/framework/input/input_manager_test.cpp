/*
 * Drives InputManager with simulated pointers and checks which interactable it picks and which
 * events follow. Input is queued on the engine and takes effect when a frame runs, so each step is
 * a pointer call followed by Frames. Manager events and calls on the probes go into one shared
 * log, which lets a test check how the two interleave. The first fixture uses canvas buttons, and
 * a second adds a camera and a 3D crate to test picking by collider.
 */
#include "framework/input/input_manager.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/data/data_manager.h"

namespace game::testing {

/// Logs the calls that the input manager makes on it, then lets the base handle them.
class ProbeInteractable final : public Interactable {
  DESCRIBED(ProbeInteractable);

 public:
  void PointerEnter(const game::InputData& data) override {
    // Logged before the base runs, so that anything the base calls in turn appears later in the
    // log.
    Log("enter");
    Interactable::PointerEnter(data);
  }
  void PointerExit(const game::InputData& data) override {
    Log("exit");
    Interactable::PointerExit(data);
  }
  void PointerDown(const game::InputData& data) override {
    Log("down");
    Interactable::PointerDown(data);
  }
  void PointerDrag(const game::InputData& data) override {
    Log("drag");
    Interactable::PointerDrag(data);
  }
  void PointerUp(const game::InputData& data, bool isOverlapped) override {
    // Records the overlap flag as text, since it tells a release on the pressed object from one
    // elsewhere.
    Log(isOverlapped ? "up over" : "up away");
    Interactable::PointerUp(data, isOverlapped);
  }
  // Must be set before the first pointer call arrives, because Log uses it without a check.
  std::vector<std::string>* log = nullptr;

 private:
  // Puts the object's name first, as in "A down", while the manager's events put it last, as in
  // "Down A". This keeps the two sources apart in the shared log.
  void Log(const std::string& what) { log->push_back(Name() + " " + what); }
};

namespace {

const glm::vec2 kCentre(540, 960);
// Gives (340, 960) and (740, 960). The buttons are 200 wide, so a gap remains between them.
const glm::vec2 kA = kCentre - glm::vec2(200, 0), kB = kCentre + glm::vec2(200, 0);

/// A screen canvas with buttons A and B left and right of the centre, and an input manager over the engine's input.
class InputManagerTest : public CanvasTest {
 protected:
  InputManagerTest() : root(MakeCanvas()) {
    // The manager is given its data first, then initialized, and only then subscribed to.
    manager.Construct(data);
    manager.Initialize();
    manager.OnPointerMove.Subscribe(Recorder("move"));
    manager.OnPointerDown.Subscribe(Recorder("Down"));
    manager.OnPointerDrag.Subscribe(Recorder("Drag"));
    manager.OnPointerUp.Subscribe(Recorder("Up"));
  }
  engine::Delegate<void(const InputData&)> Recorder(std::string name) {
    return engine::Delegate<void(const InputData&)>::FromFunction([this, name](const InputData& d) {
      // The flag is read at each event and not at subscription, so a test can turn move logging on
      // after its setup frames.
      if (name == "move" && !logMoves) return;
      log.push_back(name + (d.Interactable() ? " " + d.Interactable()->Name() : ""));
    });
  }
  ProbeInteractable& Button(engine::SceneObject& parent, const std::string& name, glm::vec2 at) {
    // Box takes a position relative to the centre, while tests work in screen coordinates, hence
    // the subtraction.
    auto& o = Box(parent, name, at - kCentre, {200, 200});
    Picture(o);
    auto& probe = o.AddComponent<ProbeInteractable>();
    probe.log = &log;
    return probe;
  }
  engine::Input& input() { return engine.input(); }

  engine::SceneObject& root;
  DataManager data;
  InputManager manager;
  std::vector<std::string> log;
  bool logMoves = false;
};

TEST_F(InputManagerTest, ATouchOnAButtonEntersItThenPressesIt) {
  auto& a = Button(root, "A", kA);
  Frames();
  logMoves = true;
  input().PointerDown(0, kA);
  Frames();
  // The button is entered before anything is reported, and the manager raises its own Down before
  // it calls the button.
  EXPECT_EQ(log, (std::vector<std::string>{"A enter", "move A", "Down A", "A down"}));
  EXPECT_EQ(manager.GetSelectedInteractable(0), &a);
  EXPECT_EQ(manager.GetTouch(0)->InitPosition(), kA);
}

TEST_F(InputManagerTest, PressOnEmptySpaceRaisesOnlyTheManagerEvents) {
  Button(root, "A", kA);
  Frames();
  EXPECT_EQ(manager.GetSelectedInteractable(0), nullptr);  // before the first press
  input().PointerDown(0, {100, 100});
  Frames();
  input().PointerMove(0, {120, 100});
  Frames();
  // The movement since the last position: 120 - 100 = 20 across and nothing vertically.
  EXPECT_EQ(manager.GetTouch(0)->Delta(), glm::vec2(20, 0));
  // Three frames pass without input, yet only the first of them adds a drag, which makes two Drag
  // entries in total.
  Frames(3);
  // The frame after the move reports the finger standing still, once: one more drag.
  EXPECT_EQ(manager.GetTouch(0)->Delta(), glm::vec2(0));
  input().PointerUp(0, {120, 100});
  Frames();
  EXPECT_EQ(log, (std::vector<std::string>{"Down", "Drag", "Drag", "Up"}));
}

TEST_F(InputManagerTest, PressOnAReleaseOnBSendsDragsAndTheReleaseToA) {
  auto& a = Button(root, "A", kA);
  Button(root, "B", kB);
  int clicks = 0;
  a.OnPointerClick.Subscribe(engine::Delegate<void()>::FromFunction([&] { ++clicks; }));
  Frames();
  input().PointerDown(0, kA);
  Frames();
  input().PointerMove(0, kB);
  Frames();
  // Already inside B, so this move adds a drag but no further enter or exit.
  input().PointerMove(0, kB + glm::vec2(10, 0));
  Frames();
  input().PointerUp(0, kB + glm::vec2(10, 0));
  Frames();
  // The first move leaves A, which also releases it, and enters B, but drags keep going to A
  // because it was pressed. The final release goes to A as well, so "A up away" appears twice.
  EXPECT_EQ(log, (std::vector<std::string>{"A enter", "Down A", "A down", "A exit", "A up away", "B enter", "Drag A",
                                           "A drag", "Drag A", "A drag", "Up A", "A up away"}));
  // Leaving A released it (the exit-as-release rule); the manager's release then finds it no longer pressed.
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(manager.GetPreviousInteractable(0), &a);
  EXPECT_EQ(manager.GetCurrentInteractable(0)->Name(), "B");
}

TEST_F(InputManagerTest, AFastScrollViewUnderTheReleaseSpoilsTheOverlap) {
  // Anchors from 0 to 1 stretch the list over the whole canvas, and button A is its child, so the
  // scroll view lies under the release point.
  auto& list = Element(root, "List", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto& scroll = list.AddComponent<engine::ScrollRect>();
  Button(list, "A", kA);
  // One speed on each side of the manager's limit. The comparison with 1 below only tells the two
  // passes apart and is not the limit itself.
  for (const float speed : {0.5f, 5.0f}) {
    log.clear();
    Frames();
    input().PointerDown(0, kA);
    Frames();
    // Set after the press has been handled, so the speed can only affect the release.
    scroll.SetVelocity({0, speed});
    input().PointerUp(0, kA);
    Frames();
    EXPECT_EQ(log.back(), speed > 1 ? "A up away" : "A up over") << speed;
  }
}

/// A 3D interactable straight ahead of a camera at the origin.
class InputManagerPhysicsTest : public InputManagerTest {
 protected:
  InputManagerPhysicsTest() {
    auto& cameraObject = world().CreateObject("Camera");
    mainCamera = &cameraObject.AddComponent<engine::Camera>();
    auto& crate = world().CreateObject("Crate");
    // Ten units ahead of the camera at the origin; with a size of 2 the box spans z from 9 to 11,
    // and a ray through the screen centre hits it.
    crate.GetTransform().SetPosition({0, 0, 10});
    crate.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
    auto& probe = crate.AddComponent<ProbeInteractable>();
    probe.log = &log;
  }
  engine::Camera* mainCamera = nullptr;
};

TEST_F(InputManagerPhysicsTest, AUiPanelWithoutAnInteractableDoesNotHideA3dOne) {
  // A picture over the whole canvas with no interactable on it; the press must go through to the
  // crate.
  Picture(Element(root, "Panel", {0, 0}, {1, 1}, {0, 0}, {0, 0}));
  Frames(2);
  input().PointerDown(0, kCentre);
  Frames();
  EXPECT_EQ(log, (std::vector<std::string>{"Crate enter", "Down Crate", "Crate down"}));
}

TEST_F(InputManagerPhysicsTest, TheRegisteredCameraPicksFirstAndTheMainCameraWhenItMisses) {
  auto& away = world().CreateObject("Away");
  // Half a turn about the vertical axis makes this camera look along negative z, away from the
  // crate.
  away.GetTransform().SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
  auto& registered = away.AddComponent<engine::Camera>();
  registered._depth = 1;  // drawn after the main camera
  // Registers the camera through the same data object that the manager received in Construct.
  data.SetData<engine::Camera>(InputManager::CameraId, &registered);
  Frames(2);
  EXPECT_EQ(manager.Pick(kCentre)->Name(), "Crate");  // nothing behind: the main camera's hit counts
  auto& back = world().CreateObject("Back");
  // Now each camera has a box straight ahead of it, so the result shows which one is asked first.
  back.GetTransform().SetPosition({0, 0, -10});
  back.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
  back.AddComponent<ProbeInteractable>();
  Frames(2);
  EXPECT_EQ(manager.Pick(kCentre)->Name(), "Back");
  // Clearing the entry leaves only the main camera, and the crate is picked again.
  data.SetData<engine::Camera>(InputManager::CameraId, nullptr);
  EXPECT_EQ(manager.Pick(kCentre)->Name(), "Crate");
}

TEST_F(InputManagerTest, TouchRecordsExistForElevenIdsAndTheLastNeverChanges) {
  // Presses every pointer the engine supports, each at its own place: id 9 lands at x = 10 * 9 =
  // 90.
  for (int id = 0; id < engine::Input::kMaxPointers; ++id) input().PointerDown(id, {10.0f * id, 50});
  Frames();
  ASSERT_NE(manager.GetTouch(9), nullptr);
  EXPECT_TRUE(manager.GetTouch(9)->Contact());
  EXPECT_EQ(manager.GetTouch(9)->CurrentPosition(), glm::vec2(90, 50));
  ASSERT_NE(manager.GetTouch(10), nullptr);
  EXPECT_FALSE(manager.GetTouch(10)->Contact());
  EXPECT_EQ(manager.GetTouch(10)->CurrentPosition(), glm::vec2(0));
  // The records end at id 10; asking beyond them gives null instead of failing, for touches and
  // interactables alike.
  EXPECT_EQ(manager.GetTouch(11), nullptr);
  EXPECT_EQ(manager.GetCurrentInteractable(11), nullptr);
}

TEST_F(InputManagerTest, AHoveringMouseEntersAndExitsWithoutPressing) {
  Button(root, "A", kA);
  Frames();
  logMoves = true;
  input().PointerMove(0, kA);
  Frames();
  input().PointerMove(0, kA + glm::vec2(20, 0));
  Frames();
  input().PointerMove(0, kB);
  Frames();
  Frames();  // standing still: one value with zero movement
  Frames();  // then nothing
  // The first two moves are on A. The third lands where B would be, but this test has no B, so A
  // is exited and the move carries no name. The last entry is the single report of standing still.
  EXPECT_EQ(log, (std::vector<std::string>{"A enter", "move A", "move A", "A exit", "move", "move"}));
  EXPECT_EQ(manager.GetTouch(0)->Delta(), glm::vec2(0));
  EXPECT_FALSE(manager.GetTouch(0)->Contact());
}

}  // namespace
}  // namespace game::testing

DESCRIBE(game::testing::ProbeInteractable, game::Interactable);
