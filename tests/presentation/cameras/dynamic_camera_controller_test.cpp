#include "presentation/cameras/dynamic_camera_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "presentation/cameras/target_movement.h"
#include "support/configure.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// Two targets, a follow proxy and a virtual camera whose body stands 5 m behind it; the controller's fields come
/// from the test.
class DynamicCameraTest : public EngineTest {
 protected:
  void Load(float separation, const std::string& fields = "") {
    folder.WriteContent("scenes/camera", R"({ "objects": [
      { "name": "A", "position": [)" + std::to_string(-separation / 2) +
                                             R"(, 0, 0] },
      { "name": "B", "position": [)" + std::to_string(separation / 2) +
                                             R"(, 0, 0] },
      { "name": "Proxy" },
      { "name": "Rig", "components": [
        { "$type": "VirtualCamera", "_lookAt": "Proxy" },
        { "$type": "CameraOffsetBody", "_followOffset": [0, 0, -5] },
        { "$type": "CameraAim" } ] },
      { "name": "Director", "components": [ { "$type": "DynamicCameraController", "_virtualCamera": "Rig",
        "_target1": "A", "_target2": "B", "_dynamicTarget": "Proxy" )" +
                                             fields + R"( } ] } ] })");
    engine.input().SetScreenSize({1920, 1080});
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
