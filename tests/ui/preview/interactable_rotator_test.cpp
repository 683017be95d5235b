#include "ui/preview/interactable_rotator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../ui_fixture.h"
#include "engine/canvas/rect.h"
#include "framework/input/input_manager.h"
#include "framework/input/touch.h"
#include "support/configure.h"

namespace ui_test {
namespace {

using game::testing::Configure;

/// Input whose touch 0 is the test's own.
class ScriptedInput final : public game::InputManager {
 public:
  game::Touch* GetTouch(int inputId) const override { return inputId == 0 ? &touch : nullptr; }
  mutable game::Touch touch;
};

/// A rotator with the default values turning a model published under "Preview" after its injection.
class RotatorTest : public UiTest {
 protected:
  RotatorTest() {
    engine::SceneObject& object = world().CreateObject("Turn", nullptr, main);
    object.SetActive(false);
    object.AddComponent<engine::Rect>();
    rotator = &object.AddComponent<game::InteractableRotator>();
    Configure(*rotator, R"({ "_previewTransformKey": "Preview" })");
    rotator->Construct(dataManager, input);
    object.SetActive(true);
    model = &world().CreateObject("Model", nullptr, main).GetTransform();
    model->SetRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
    dataManager.SetData<engine::Transform>("Preview", model);
    Frames();
  }
  /// The model's turn about the up axis, degrees.
  float Yaw() const {
    const glm::quat q = model->Rotation();
    return glm::degrees(2 * std::atan2(q.y, q.w));
  }

  ScriptedInput input;
  game::InteractableRotator* rotator = nullptr;
  engine::Transform* model = nullptr;
};

TEST_F(RotatorTest, ADragTurnsAtMostThreeDegreesAFrameThenTheModelSpinsOnAndEasesBack) {
  EXPECT_NEAR(Yaw(), 0, 1e-3) << "a model published later is reset to the rest pose";
  rotator->OnPointerDown.Raise();
  input.touch.ApplyPointer({true, {100, 100}, {0, 0}, std::nullopt});
  input.touch.ApplyPointer(
      {true, {101, 100}, {1, 0}, std::nullopt});  // one unit right each frame: 10 degrees, clamped to 3
  Frames(5);
  EXPECT_NEAR(Yaw(), -15, 1e-2);
  // Lifting the finger anywhere ends the drag.
  input.OnPointerUp.Raise(game::InputData());
  Frames(77);
  const float spun = -15 - 3 * (1 - std::pow(0.95f, 77.0f)) / 0.05f;
  EXPECT_NEAR(Yaw(), spun, 0.05);
  Frames(100);
  EXPECT_NEAR(Yaw(), spun, 0.05) << "the spin has stopped and the model rests for 2 s";
  Frames(120);
  EXPECT_GT(Yaw(), spun / 2) << "then it eases back toward the rest pose";
}

}  // namespace
}  // namespace ui_test
