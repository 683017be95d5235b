/*
 * Checks which virtual camera drives the real one and how a change of camera is blended. The
 * fixture builds a real camera with a brain and a target at height 1, and Make adds rigs that
 * follow and look at that target. Placement and blending show on the real camera only after a
 * frame has run, while the live choice can be read at once.
 */
#include "engine/camera/virtual_camera.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class VirtualCameraTest : public EngineTest {
 protected:
  VirtualCameraTest() {
    SceneObject& real = world().CreateObject("Main");
    camera = &real.AddComponent<Camera>();
    real.AddComponent<CameraBrain>();
    target = &world().CreateObject("Target").GetTransform();
    target->SetPosition({0, 1, 0});
  }
  VirtualCamera& Make(glm::vec3 offset, int priority, float fov = 60) {
    SceneObject& o = world().CreateObject("Rig");
    auto& v = o.AddComponent<VirtualCamera>();
    o.AddComponent<CameraOffsetBody>().SetFollowOffset(offset);
    o.AddComponent<CameraAim>();
    v.SetFollow(target);
    v.SetLookAt(target);
    v.SetPriority(priority);
    v.SetFieldOfView(fov);
    return v;
  }
  Transform& Real() { return camera->GetTransform(); }

  Camera* camera = nullptr;
  Transform* target = nullptr;
};

TEST_F(VirtualCameraTest, TheHighestPriorityPlacesTheCameraAndLooksAtItsTarget) {
  Make({0, 0, -5}, 10);
  Make({5, 0, 0}, 20, 40);
  Frames(1);
  // The offset is added to the target's position: (0, 1, 0) + (5, 0, 0). Looking back at the
  // target then means facing -X.
  EXPECT_NEAR(glm::distance(Real().Position(), glm::vec3(5, 1, 0)), 0, 1e-5);
  EXPECT_NEAR(glm::distance(Real().Forward(), glm::vec3(-1, 0, 0)), 0, 1e-5);
  EXPECT_FLOAT_EQ(camera->_fieldOfView, 40);
}

TEST_F(VirtualCameraTest, ASwitchBlendsFromThePreviousPlacement) {
  VirtualCamera& first = Make({0, 0, -5}, 10);
  // The first rig must have placed the camera before the second exists, or there would be nothing
  // to blend from.
  Frames(1);
  EXPECT_NEAR(Real().Position().z, -5, 1e-5);
  VirtualCamera& second = Make({0, 0, 5}, 20);
  Frames(1);
  EXPECT_LT(Real().Position().z, -4);  // the blend has just begun
  Frames(15);                          // a quarter second of the half-second blend, eased
  EXPECT_GT(Real().Position().z, -5);
  EXPECT_LT(Real().Position().z, 5);
  // 46 frames since the switch are about 0.77 s, past the end of the blend.
  Frames(30);
  EXPECT_NEAR(Real().Position().z, 5, 1e-4);
  // Disabling the live camera hands back to the other one.
  second.SetEnabled(false);
  Frames(60);
  EXPECT_NEAR(Real().Position().z, -5, 1e-4);
  EXPECT_EQ(VirtualCamera::Live(), &first);
}

TEST_F(VirtualCameraTest, AmongEqualsTheLatestEnabledIsLive) {
  VirtualCamera& a = Make({0, 0, -5}, 10);
  VirtualCamera& b = Make({0, 0, 5}, 10);
  EXPECT_EQ(VirtualCamera::Live(), &b);
  // Enabling again makes a the latest, though b was created after it.
  a.SetEnabled(false);
  a.SetEnabled(true);
  EXPECT_EQ(VirtualCamera::Live(), &a);
}

}  // namespace
}  // namespace engine
