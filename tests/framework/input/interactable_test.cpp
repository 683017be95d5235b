/*
 * Drives a single Interactable by calling its pointer methods directly and checks which events it
 * raises and in what order. The fixture subscribes a recorder to the pointer events, so a test is
 * a series of presses, frames and releases compared with a list of names. Press time advances
 * through engine frames, so a long press needs frames run between Press and Release. The recorder
 * accumulates, so a test with several phases clears it or counts on the earlier entries.
 */
#include "framework/input/interactable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/input/touch.h"
#include "support/engine_test.h"

namespace {

using game::InputData;
using game::Interactable;
using game::Pointer;
using game::Touch;

/// One interactable and the events it raised, by name, in order.
class InteractableTest : public EngineTest {
 protected:
  InteractableTest() : element(world().CreateObject("Button").AddComponent<Interactable>()) {
    Record(element.OnPointerEnter, "enter");
    Record(element.OnPointerMove, "move");
    Record(element.OnPointerExit, "exit");
    Record(element.OnPointerDown, "down");
    Record(element.OnPointerDrag, "drag");
    Record(element.OnPointerHold, "hold");
    Record(element.OnPointerUp, "up");
    Record(element.OnPointerClick, "click");
  }

  // The handler takes the name by value, because the parameter is gone by the time the event is
  // raised.
  void Record(engine::Event<>& event, std::string name) {
    event.Subscribe(engine::Delegate<void()>::FromFunction([this, name] { seen.push_back(name); }));
  }
  // The shared touch gets the pointer before both are wrapped, so the data and the touch it refers
  // to agree on position and contact.
  InputData At(glm::vec2 position, bool contact) {
    Pointer value;
    value.Contact = contact;
    value.Position = position;
    touch.ApplyPointer(value);
    return InputData(value, &touch, &element);
  }
  void Press(glm::vec2 at = {0, 0}) { element.PointerDown(At(at, true)); }
  void Release(glm::vec2 at, bool isOverlapped) { element.PointerUp(At(at, false), isOverlapped); }
  /// Frames of 1/16 s, exact in binary, so press times add up without rounding.
  void Sixteenths(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 16);
  }

  Interactable& element;
  Touch touch;
  std::vector<std::string> seen;
};

TEST_F(InteractableTest, ClickNeedsAShortPressEndingOverTheElementOrNearThePressPoint) {
  struct Case {
    int sixteenths;  // press time
    float distance;  // pixels from the press point at the release
    bool isOverlapped;
    bool click;
  };
  // Both limits are inclusive: 5 px and 8/16 = 0.5 s still click. Being over the element replaces
  // the distance condition but not the time limit, so the last row fails with no movement at all.
  const Case cases[] = {
      {6, 20, true, true},                            // 0.375 s, moved but released over the element
      {6, 20, false, false},    {6, 5, false, true},  // exactly the distance threshold
      {6, 5.01f, false, false}, {8, 0, true, true},   // exactly the time threshold
      {9, 0, true, false},                            // 0.5625 s
  };
  for (const Case& c : cases) {
    seen.clear();
    Press({100, 100});
    Sixteenths(c.sixteenths);
    Release({100 + c.distance, 100}, c.isOverlapped);
    // Up is expected whether or not the press counts as a click, and it comes before the click.
    const std::vector<std::string> expected =
        c.click ? std::vector<std::string>{"down", "up", "click"} : std::vector<std::string>{"down", "up"};
    EXPECT_EQ(seen, expected) << c.sixteenths << "/16 s, " << c.distance << " px, overlapped " << c.isOverlapped;
  }
}

TEST_F(InteractableTest, ALongPressHoldsOnceAtTheThresholdAndDoesNotClick) {
  Press();
  Sixteenths(15);
  EXPECT_EQ(seen, std::vector<std::string>{"down"});
  Sixteenths(1);  // 1 s exactly
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "hold"}));
  // 20 more frames add 1.25 s, enough to expose a second hold if the timer started over.
  Sixteenths(20);
  Release({0, 0}, true);
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "hold", "up"}));
  // The next press holds again.
  seen.clear();
  Press();
  Sixteenths(16);
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "hold"}));
}

TEST_F(InteractableTest, DragsAndMovesNeedAPressAndTheElementUnderThePointer) {
  // Nothing has entered or pressed the element yet, so drag, move and even the release stay
  // silent.
  element.PointerDrag(At({0, 0}, true));
  element.PointerMove(At({0, 0}, false));
  Release({0, 0}, true);
  EXPECT_TRUE(seen.empty());
  element.PointerEnter(At({0, 0}, false));
  element.PointerMove(At({1, 0}, false));
  Press();
  element.PointerDrag(At({2, 0}, true));
  Release({2, 0}, true);
  // The press ended with the release, so this drag is ignored again and the stored position stays
  // at the release's (2, 0).
  element.PointerDrag(At({3, 0}, true));
  EXPECT_EQ(seen, (std::vector<std::string>{"enter", "move", "down", "drag", "up", "click"}));
  EXPECT_EQ(element.InputData().Pointer().Position, glm::vec2(2, 0));  // the ignored drag stored nothing
}

TEST_F(InteractableTest, ANonInteractableElementStaysPressedUntilItsNextReleaseOnceInteractableAgain) {
  std::vector<bool> availability;
  element.OnInteractionAvailabilityChanged.Subscribe(
      engine::Delegate<void(bool)>::FromFunction([&](bool v) { availability.push_back(v); }));
  Press();
  // Banks 4/16 s of press time. The release below is ignored while the element is not
  // interactable, so the press and its time survive.
  Sixteenths(4);
  element.SetIsInteractable(false);
  Release({0, 0}, true);
  Sixteenths(20);  // neither the timer nor the hold run
  EXPECT_EQ(seen, std::vector<std::string>{"down"});
  element.SetIsInteractable(true);
  element.SetIsInteractable(true);
  // The event is raised on each call, even when the value is the same as before.
  EXPECT_EQ(availability, (std::vector<bool>{false, true, true}));
  Sixteenths(11);  // 4 + 11 sixteenths: not yet a hold
  EXPECT_EQ(seen, std::vector<std::string>{"down"});
  Sixteenths(1);
  Release({0, 0}, true);
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "hold", "up"}));
}

TEST_F(InteractableTest, LeavingWhilePressedReleasesOnceThroughAHandlerArmedOnce) {
  // The baseline already includes the fixture's own recorder.
  const size_t subscribers = element.OnPointerExit.Count();
  Press({10, 10});
  Release({10, 10}, true);
  Press({10, 10});
  // The first release left the exit handler in place, and the second press did not add another.
  EXPECT_EQ(element.OnPointerExit.Count(), subscribers + 1);
  seen.clear();
  // From (10, 10) the offset is (3, 4), whose length is exactly 5. The recorder subscribed first,
  // so "exit" is noted before the release that the exit handler triggers.
  element.PointerExit(At({13, 14}, true));  // 5 px away: still a click
  EXPECT_EQ(seen, (std::vector<std::string>{"exit", "up", "click"}));
  EXPECT_EQ(element.OnPointerExit.Count(), subscribers);

  // Pressed, released, then left: the handler only goes.
  Press({10, 10});
  Release({10, 10}, true);
  seen.clear();
  element.PointerExit(At({50, 10}, false));
  EXPECT_EQ(seen, std::vector<std::string>{"exit"});
  EXPECT_EQ(element.OnPointerExit.Count(), subscribers);
}

TEST_F(InteractableTest, ClearingAllPointerEventsDropsTheExitReleaseButKeepsAvailabilitySubscribers) {
  int changes = 0;
  element.OnInteractionAvailabilityChanged.Subscribe(
      engine::Delegate<void(bool)>::FromFunction([&](bool) { ++changes; }));
  Press();
  // This removes the recorder too, which is why "up" has to be recorded again below.
  element.ClearAllPointerEvent();
  seen.clear();
  Record(element.OnPointerUp, "up");
  element.PointerExit(At({40, 0}, true));
  EXPECT_TRUE(seen.empty());
  // The element is still pressed, since the exit released nothing, so a direct release raises up.
  Release({40, 0}, false);
  EXPECT_EQ(seen, std::vector<std::string>{"up"});
  element.SetIsInteractable(true);
  EXPECT_EQ(changes, 1);
  // A new press arms the handler again.
  Press();
  element.PointerExit(At({40, 0}, true));
  // The list was not cleared: the first "up" is the direct release, the second comes from leaving.
  // "exit" is missing because its recorder was removed.
  EXPECT_EQ(seen, (std::vector<std::string>{"up", "up"}));
}

// The two values differ in both contact and touch, yet compare equal and share a hash taken from a
// fixed name. They are therefore no use as distinct keys in a hashed container.
TEST(InputDataTest, EveryInputDataEqualsEveryOther) {
  Touch a, b;
  Pointer pressed;
  pressed.Contact = true;
  const InputData x(pressed, &a, nullptr), y(Pointer{}, &b, nullptr);
  EXPECT_TRUE(x == y);
  EXPECT_EQ(x.Hash(), y.Hash());
  EXPECT_EQ(x.Hash(), std::hash<std::string_view>{}("InputData"));
}

}  // namespace
