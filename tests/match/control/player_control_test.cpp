/*
 * Drives player control from pointer input to its effects on a unit: the arm's angle while the
 * thumb drags, and a use request when it lifts. Pointer calls go into the engine's input, Frames
 * lets the joystick, the axis controller and the player controller react, and the tests then read
 * the aim, the joystick and a counter of requests added to the unit. SetUp keeps the joystick and
 * the control inactive until they are configured and constructed, and publishes the joystick in
 * the data before the control is enabled. TearDown switches them off while the objects they use
 * still exist.
 */
#include "match/control/player_controller.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/core/describe.h"
#include "engine/input/input.h"
#include "framework/data/data_manager.h"
#include "framework/input/input_manager.h"
#include "match/control/input_axis.h"
#include "match/control/joystick.h"
#include "match/devices/device.h"
#include "ragdoll/arena_fixture.h"
#include "ragdoll/target_follow_controller.h"
#include "support/configure.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"
#include "units/gameplay/value_attributes.h"
#include "units/units/unit.h"

namespace game {

/// A held device that does nothing: the controller only looks at its markers.
class ProbeDevice final : public UsableDevice {
  DESCRIBED(ProbeDevice);
};

/// Counts the requests added to a unit, and removes each as its handler would.
class RequestCounter final : public engine::Object {
  DESCRIBED(RequestCounter);

 public:
  explicit RequestCounter(IAttributable& unit) : _unit(unit) {
    _unit.OnAttributeAdded().Subscribe(this, &RequestCounter::Added);
  }
  ~RequestCounter() override { _unit.OnAttributeAdded().Unsubscribe(this, &RequestCounter::Added); }
  int uses = 0, refreshes = 0;

 private:
  void Added(std::shared_ptr<ITag>, std::shared_ptr<IAttribute> a) {
    // One event reports additions of any type, so the casts pick out the two requests and let the
    // rest pass.
    if (dynamic_cast<UseEffectAttribute*>(a.get())) {
      ++uses;
      _unit.RemoveAttribute<EffectsTag, UseEffectAttribute>();
    }
    if (dynamic_cast<RefreshEffectAttribute*>(a.get())) {
      ++refreshes;
      _unit.RemoveAttribute<EffectsTag, RefreshEffectAttribute>();
    }
  }
  IAttributable& _unit;
};

namespace {

using testing::Configure;

/// The arena's blue fighter under the player's control: a joystick over the lower half of a portrait screen, the
/// input manager over the engine's input, and a held probe device.
class PlayerControlTest : public testing::ArenaTest {
 protected:
  void SetUp() override {
    // Input and canvas get the same size, so that pointer pixels match the layout.
    engine.input().SetScreenSize({1080, 1920});
    engine.canvas().SetScreenSize({1080, 1920});
    LoadArena(30);
    unit = blue->GetSceneObject().GetComponent<Unit>();
    aim = blue->GetSceneObject().GetComponent<TargetFollowController>();
    counter = std::make_unique<RequestCounter>(*unit);
    input.Construct(data);
    input.Initialize();

    auto& canvas = world().CreateObject("Canvas");
    canvas.AddComponent<engine::Rect>();
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    auto& area = world().CreateObject("Joystick", &canvas);
    // Inactive while it is put together, so that the joystick is enabled only once its transforms,
    // data and input are set.
    area.SetActive(false);
    auto& rect = area.AddComponent<engine::Rect>();
    // Covers the lower half, 1080 by 960 pixels, with its centre at (540, 480); a thumb at y 400
    // is therefore 80 below it.
    rect.SetAnchors({0, 0}, {1, 0.5f});
    rect.SetSizeDelta({0, 0});
    area.AddComponent<engine::Image>();
    auto& base = world().CreateObject("Base", &area);
    base.AddComponent<engine::Rect>();
    auto& knob = world().CreateObject("Knob", &base);
    knob.AddComponent<engine::Rect>();
    joystick = &area.AddComponent<Joystick>();
    Configure(*joystick, R"({"_baseTransform": "Base", "_stickTransform": "Knob", "_radius": 100})",
              {{"Base", base.GetComponent<engine::Rect>()}, {"Knob", knob.GetComponent<engine::Rect>()}});
    joystick->Construct(data, input);
    area.SetActive(true);
    data.SetData<Joystick>("Joystick", joystick);

    auto& device = world().CreateObject("Device");
    probe = &device.AddComponent<ProbeDevice>();
    // Without a held device a release fires nothing, so the probe must be in hand before the tests
    // start.
    unit->GetAttribute<VariablesTag, DeviceAttribute>()->SetValue(engine::Ref<Device>(probe));

    control = &world().CreateObject("Control");
    control->SetActive(false);
    axis = &control->AddComponent<InputAxisController>();
    Configure(*axis, R"({"_attributable": "Unit"})", {{"Unit", unit}});
    axis->Construct(data);
    player = &control->AddComponent<PlayerController>();
    Configure(*player, R"({"_unit": "Unit", "_followControllerTarget": "Aim", "_axisController": "Axis"})",
              {{"Unit", unit}, {"Aim", aim}, {"Axis", axis}});
    player->Construct(input);
    control->SetActive(true);
    Frames(1);
  }
  void TearDown() override {
    // The world belongs to the base fixture and outlives data and input, so the parts using them
    // are disabled here first. The joystick is null when a test has destroyed it. The counter must
    // go while the unit is alive, since it unsubscribes from it.
    control->SetActive(false);
    if (joystick) joystick->GetSceneObject().SetActive(false);
    counter.reset();
  }

  Unit* unit = nullptr;
  TargetFollowController* aim = nullptr;
  std::unique_ptr<RequestCounter> counter;
  DataManager data;
  InputManager input;
  Joystick* joystick = nullptr;
  ProbeDevice* probe = nullptr;
  engine::SceneObject* control = nullptr;
  InputAxisController* axis = nullptr;
  PlayerController* player = nullptr;
};

TEST_F(PlayerControlTest, DragAimsAndReleaseFiresOnceInTheNextFrame) {
  const float before = aim->CurrentAngle();
  engine.input().PointerDown(0, {540, 400});
  Frames(1);
  EXPECT_TRUE(axis->TouchActive());
  EXPECT_TRUE(joystick->GetTransform().Find("Base")->GetSceneObject().IsActiveSelf());
  Frames(1);  // laid out
  // The base shows under the thumb: 80 UI units below the centre of the lower half.
  const auto* base = joystick->GetTransform().Find("Base")->GetSceneObject().GetComponent<engine::Rect>();
  EXPECT_NEAR(glm::distance(base->AnchoredPosition(), glm::vec2(0, -80)), 0, 0.5f);
  EXPECT_NEAR(glm::distance(base->ScreenRect().Center(), glm::vec2(540, 400)), 0, 0.5f);
  for (int i = 1; i <= 10; ++i) {
    engine.input().PointerMove(0, {540, 400.0f + 8 * i});  // y up: the thumb goes up the screen
    Frames(1);
  }
  EXPECT_GT(aim->CurrentAngle(), before + 5);
  // The thumb is now 80 pixels above where it pressed, against a radius of 100.
  EXPECT_GT(joystick->Vertical(), 0.5f);
  EXPECT_EQ(counter->uses, 0);
  engine.input().PointerUp(0, {540, 480});
  Frames(1);
  EXPECT_EQ(counter->uses, 1);
  EXPECT_FALSE(player->ControlActive());
  EXPECT_FALSE(joystick->GetTransform().Find("Base")->GetSceneObject().IsActiveSelf());
  EXPECT_EQ(joystick->Direction(), glm::vec2(0));
  // Further frames show that one release does not fire again.
  Frames(10);
  EXPECT_EQ(counter->uses, 1);
}

// The engine's input shows every tap for a frame at least; a press and a release that the joystick reports between
// two frames are what the controller never sees.
TEST_F(PlayerControlTest, APressAndReleaseBetweenTwoFramesFireNothing) {
  // Raised on the joystick directly, with no frame between the two, so the controller's next look
  // finds nothing pressed.
  joystick->OnPointerDown.Raise();
  joystick->OnPointerUp.Raise();
  Frames(5);
  EXPECT_EQ(counter->uses, 0);
}

TEST_F(PlayerControlTest, FasterDragsTurnTheArmFasterUpToTheCap) {
  auto turnOver = [&](float pixelsPerFrame) {
    engine.input().PointerDown(0, {540, 300});
    Frames(1);
    const float start = aim->CurrentAngle();
    float y = 300;
    for (int i = 0; i < 3; ++i) {
      y += pixelsPerFrame;
      engine.input().PointerMove(0, {540, y});
      Frames(1);
    }
    const float turned = aim->CurrentAngle() - start;
    engine.input().PointerUp(0, {540, y});
    Frames(30);
    // Brings the arm to a known angle, so the next drag does not start where this one left it.
    aim->SetAngle(-30);
    // Angle per pixel, so drags of 6 and 120 pixels can be compared: with no speed-up both would
    // give the same figure.
    return turned / (3 * pixelsPerFrame);
  };
  const float slow = turnOver(2);
  const float fast = turnOver(40);
  EXPECT_GT(fast, slow * 1.3f);
  // The speed-up is capped at 3; the 0.01 leaves room for rounding.
  EXPECT_LE(fast, slow * 3.01f);
}

TEST_F(PlayerControlTest, ADeviceThatNeedsAReloadIsRefreshedEveryFrame) {
  probe->AddAttribute<EffectsTag, ReloadRequiredAttribute>();
  Frames(5);
  // One request a frame: the counter removes each one, so the next frame's is an addition again.
  EXPECT_EQ(counter->refreshes, 5);
  probe->RemoveAttribute<EffectsTag, ReloadRequiredAttribute>();
  Frames(2);
  EXPECT_EQ(counter->refreshes, 5);
}

TEST_F(PlayerControlTest, WithoutADeviceTheShotWaitsForOne) {
  unit->GetAttribute<VariablesTag, DeviceAttribute>()->SetValue({});
  engine.input().PointerDown(0, {540, 400});
  Frames(2);
  engine.input().PointerUp(0, {540, 400});
  Frames(3);
  EXPECT_EQ(counter->uses, 0);
  // The release is kept: control stays active until a device is in hand, and the shot goes out in
  // the next frame.
  EXPECT_TRUE(player->ControlActive());
  unit->GetAttribute<VariablesTag, DeviceAttribute>()->SetValue(engine::Ref<Device>(probe));
  Frames(1);
  EXPECT_EQ(counter->uses, 1);
}

TEST_F(PlayerControlTest, WithoutALiveJoystickControlCanBeSwitchedOffAndOn) {
  // Gone while the control listens to it, then missing from the data when the control is enabled again.
  world().Destroy(joystick->GetSceneObject());
  // TearDown must not touch the destroyed object.
  joystick = nullptr;
  Frames(1);
  control->SetActive(false);
  // The entry exists but holds null, so enabling the control finds no joystick to listen to.
  data.SetData<Joystick>("Joystick", nullptr);
  control->SetActive(true);
  engine.input().PointerDown(0, {540, 400});
  Frames(3);
  engine.input().PointerUp(0, {540, 400});
  Frames(2);
  EXPECT_FALSE(axis->TouchActive());
  EXPECT_EQ(counter->uses, 0);
}

}  // namespace
}  // namespace game

DESCRIBE(game::ProbeDevice, game::UsableDevice);
DESCRIBE(game::RequestCounter, engine::Object);
