#include "presentation/cameras/dynamic_camera_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "presentation/cameras/target_movement.h"
#include "support/configure.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The fields of the duel's fight camera: the whole span fitted, a tenth of it on each side and 1.4 m for the bodies.
constexpr const char* kDuelFraming =
    R"(, "_aggressiveMultiplier": 1, "_maxPadding": 0.1, "_extraHorizontalPadding": 1.4)";

/// Two targets, a follow proxy and a virtual camera whose body stands 5 m behind it; the controller's fields come
/// from the test.
class DynamicCameraTest : public EngineTest {
 protected:
  void Load(float separation, const std::string& fields = "", glm::vec2 screen = {1920, 1080}) {
    folder.WriteContent("scenes/camera", R"({ "objects": [
      { "name": "A", "position": [)" + std::to_string(-separation / 2) +
                                             R"(, 0, 0] },
      { "name": "B", "position": [)" + std::to_string(separation / 2) +
                                             R"(, 0, 0] },
      { "name": "Proxy" },
      { "name": "Eye", "components": [ { "$type": "Camera", "_fieldOfView": 60 }, { "$type": "CameraBrain" } ] },
      { "name": "Rig", "components": [
        { "$type": "VirtualCamera", "_lookAt": "Proxy" },
        { "$type": "CameraOffsetBody", "_followOffset": [0, 0, -5] },
        { "$type": "CameraAim" } ] },
      { "name": "Director", "components": [ { "$type": "DynamicCameraController", "_virtualCamera": "Rig",
        "_target1": "A", "_target2": "B", "_dynamicTarget": "Proxy" )" +
                                             fields + R"( } ] } ] })");
    engine.input().SetScreenSize(screen);
    auto op = engine.catalogue().LoadScene("scenes/camera", false);
    for (int i = 0; i < 5 && !op->IsDone(); ++i) Frames();
    ASSERT_TRUE(op->Succeeded()) << op->Error();
    controller = Find("Director")->GetComponent<DynamicCameraController>();
    body = Find("Rig")->GetComponent<engine::CameraOffsetBody>();
  }
  engine::SceneObject* Find(const std::string& name) {
    for (auto& scene : world().Scenes())
      for (auto& root : scene->Roots())
        if (root->Name() == name) return root.get();
    return nullptr;
  }

  DynamicCameraController* controller = nullptr;
  engine::CameraOffsetBody* body = nullptr;
};

TEST_F(DynamicCameraTest, CloseTargetsKeepTheNearestDistance) {
  Load(4);  // fitted 0.8 x 4.157 = 3.33, below the nearest 5
  Frames(30);
  EXPECT_FLOAT_EQ(controller->TargetDistance(), 5);
  EXPECT_NEAR(glm::length(body->FollowOffset()), 5, 1e-4);
  EXPECT_EQ(Find("Rig")->GetComponent<engine::VirtualCamera>()->Follow(), &Find("Proxy")->GetTransform());
  EXPECT_FLOAT_EQ(Find("Rig")->GetComponent<engine::VirtualCamera>()->FieldOfView(), 60);
}

TEST_F(DynamicCameraTest, FarTargetsClampToTheFarthestAndTheCameraApproachesSmoothly) {
  Load(30);
  Frames(1);
  EXPECT_FLOAT_EQ(controller->TargetDistance(), 20);
  EXPECT_GT(controller->CurrentDistance(), 5);
  EXPECT_LT(controller->CurrentDistance(), 6);  // 2/s x 1/60 s of the 15 m gap
  Frames(300);
  EXPECT_NEAR(controller->CurrentDistance(), 20, 0.01);
  EXPECT_NEAR(body->FollowOffset().z, -20, 0.01);
  // The aim offset grows with the distance: at the farthest it is the largest.
  EXPECT_NEAR(Find("Rig")->GetComponent<engine::CameraAim>()->TrackedObjectOffset().x, 1, 0.01);
}

TEST_F(DynamicCameraTest, SmallChangesAreNotTakenOver) {
  Load(12);  // span 14.4: fitted 0.8 x 12.47 = 9.98
  Frames(1);
  const float wanted = controller->TargetDistance();
  EXPECT_NEAR(wanted, 9.98, 0.02);
  Find("B")->GetTransform().SetPosition({6.5f, 0, 0});  // fitted moves by about 0.4, the centre by 0.25
  Frames(1);
  EXPECT_FLOAT_EQ(controller->TargetDistance(), wanted);
  const glm::vec3 goal = controller->TargetCenterPosition();
  EXPECT_NEAR(goal.x, 0.25, 1e-5);
  Find("B")->GetTransform().SetPosition({6.6f, 0, 0});  // the centre moves 0.05 from its goal
  Frames(1);
  EXPECT_EQ(controller->TargetCenterPosition(), goal);
  Find("B")->GetTransform().SetPosition({9, 0, 0});
  Frames(1);
  EXPECT_GT(controller->TargetDistance(), wanted + 1);
  EXPECT_NEAR(controller->TargetCenterPosition().x, 1.5, 1e-5);
}

// The duel's framing: fitting the whole span (no tighter multiplier) plus a fixed room for the bodies, at the window's
// own aspect, leaves the two fighters the same room from the edges on a phone and on a tall phone, while a landscape
// window keeps the nearest distance. Seen through the camera the brain places.
TEST_F(DynamicCameraTest, TheFittedSpanLeavesRoomBesideBothTargetsAtEveryWindowShape) {
  struct Shape {
    glm::vec2 size;
    float nearest;  // the smallest room from an edge to a target's centre, as a share of the width
  };
  for (const Shape shape : {Shape{{540, 960}, 0.15f}, Shape{{1080, 2400}, 0.15f}, Shape{{1280, 720}, 0.25f}}) {
    SCOPED_TRACE(std::to_string(int(shape.size.x)) + "x" + std::to_string(int(shape.size.y)));
    world().Clear();
    Load(4.4f, kDuelFraming, shape.size);
    // As in the duel: the line runs along z and the camera stands to its side, so the aim's offset (along x) moves
    // the look point toward or away from the camera, never across the screen.
    Find("A")->GetTransform().SetPosition({0, 0, -2.2f});
    Find("B")->GetTransform().SetPosition({0, 0, 2.2f});
    body->SetFollowOffset({-5, 0, 0});
    Frames(600);
    const auto* eye = Find("Eye")->GetComponent<engine::Camera>();
    const float aspect = shape.size.x / shape.size.y;
    const glm::vec3 a = eye->WorldToViewportPoint(Find("A")->GetTransform().Position(), aspect);
    const glm::vec3 b = eye->WorldToViewportPoint(Find("B")->GetTransform().Position(), aspect);
    EXPECT_GT(std::min(a.x, b.x), shape.nearest);
    EXPECT_LT(std::max(a.x, b.x), 1 - shape.nearest);
    // Not so far off that the fighters shrink: the room beside each stays under a fifth of the width in portrait.
    if (aspect < 1) EXPECT_LT(std::min(a.x, b.x), 0.2f);
    EXPECT_TRUE(controller->TargetsInFrame());
  }
}

// The framing check the play scripts read: a fitted span passes; the tighter default multiplier with a small padding
// leaves the hips within a tenth of the width from the sides of a phone, and a camera turned away sees neither.
TEST_F(DynamicCameraTest, TargetsInFrameTellsAFramingWithRoomFromATightOne) {
  for (const bool fitted : {true, false}) {
    SCOPED_TRACE(fitted ? "fitted" : "tight");
    world().Clear();
    Load(4.4f, fitted ? kDuelFraming : R"(, "_extraHorizontalPadding": 1.5)", {540, 960});
    Find("A")->GetTransform().SetPosition({0, 0, -2.2f});
    Find("B")->GetTransform().SetPosition({0, 0, 2.2f});
    body->SetFollowOffset({-5, 0, 0});
    Frames(600);
    EXPECT_EQ(controller->TargetsInFrame(), fitted);
  }
  // The camera turned to look away from the line (toward -x) has both targets behind it.
  Find("Rig")->GetComponent<engine::VirtualCamera>()->SetLookAt(nullptr);
  Find("Rig")->GetTransform().SetRotation(glm::quat(glm::vec3(0, -3.14159265f / 2, 0)));
  Frames(1);
  EXPECT_FALSE(controller->TargetsInFrame());
}

TEST_F(DynamicCameraTest, WithoutSmoothingEverythingJumps) {
  Load(30, R"(, "_enableSmoothing": false)");
  Find("B")->GetTransform().SetPosition({25, 0, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(controller->CurrentDistance(), 20);
  EXPECT_NEAR(Find("Proxy")->GetTransform().Position().x, 5, 1e-5);
}

TEST_F(DynamicCameraTest, AShortOffsetBecomesStraightBackKeepingItsHeight) {
  Load(4);
  body->SetFollowOffset({0, 0.05f, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(body->FollowOffset().y, 0.05f);
  EXPECT_NEAR(body->FollowOffset().z, -controller->CurrentDistance(), 1e-5);
}

TEST_F(DynamicCameraTest, TheDebugMoverFollowsTheKeysEachPhysicsStep) {
  Load(4);
  auto& mover = Find("Director")->AddComponent<TargetMovement>();
  testing::Configure(mover, R"({"_speed": 0.1, "_transform": "b"})", {{"b", &Find("B")->GetTransform()}});
  const glm::vec3 start = Find("B")->GetTransform().Position();
  engine.input().Key("Right", true);
  engine.input().Key("W", true);
  Frames(3);  // 50 ms: two or three steps of 20 ms
  const glm::vec3 moved = Find("B")->GetTransform().Position() - start;
  EXPECT_NEAR(moved.x, moved.y, 1e-5);
  EXPECT_GE(moved.x, 0.19f);
  EXPECT_LE(moved.x, 0.31f);
  engine.input().Key("Right", false);
  engine.input().Key("W", false);
  Frames(1);
  const glm::vec3 held = Find("B")->GetTransform().Position();
  Frames(3);
  EXPECT_EQ(Find("B")->GetTransform().Position(), held);
}

}  // namespace
}  // namespace game
