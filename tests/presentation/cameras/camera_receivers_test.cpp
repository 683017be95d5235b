/*
 * Drives components that copy a published camera or transform into a scene component, and a
 * preview rig that owns a render texture, through injection, activation and frames. Objects are
 * built inactive, so their fields and data are in place before anything is enabled. Construct
 * reads the key once; later publications arrive only while the receiver is enabled, and enabling
 * reads the key again to catch what was missed in between.
 */
#include "presentation/cameras/camera_receivers.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "framework/data/data_manager.h"
#include "presentation/cameras/object_preview_container.h"
#include "support/configure.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::Configure;

class CameraReceiversTest : public EngineTest {
 protected:
  /// A canvas with a camera receiver for "UI Camera", injected but not yet enabled.
  CameraReceiver& Receiver() {
    engine::SceneObject& object = world().CreateObject("Canvas");
    // Deactivated before any component is added, so adding the receiver does not enable it while
    // its fields are still empty. The test picks the moment by calling SetActive(true).
    object.SetActive(false);
    canvas = &object.AddComponent<engine::Canvas>();
    auto& receiver = object.AddComponent<CameraReceiver>();
    // The "Canvas" in the JSON is looked up in the map beside it, which supplies the real pointer
    // for the field.
    Configure(receiver, R"({ "_key": "UI Camera", "_canvas": "Canvas" })", {{"Canvas", canvas}});
    receiver.Construct(data);
    return receiver;
  }
  engine::Camera& MakeCamera(const std::string& name) {
    return world().CreateObject(name).AddComponent<engine::Camera>();
  }

  DataManager data;
  engine::Canvas* canvas = nullptr;
  int released = 0;
};

TEST_F(CameraReceiversTest, ACameraPublishedLaterReachesTheCanvasAndOtherKindsChangeNothing) {
  engine::Camera& first = MakeCamera("First");
  data.SetData<engine::Camera>("UI Camera", &first);
  CameraReceiver& receiver = Receiver();
  EXPECT_EQ(canvas->WorldCamera(), &first) << "read at injection";
  receiver.GetSceneObject().SetActive(true);
  // Gives the enabled receiver time to subscribe, so the next SetData is delivered as a change and
  // not picked up by the read on enabling.
  Frames(2);
  engine::Camera& second = MakeCamera("Second");
  data.SetData<engine::Camera>("UI Camera", &second);
  EXPECT_EQ(canvas->WorldCamera(), &second);
  data.SetData<engine::Transform>("UI Camera", &second.GetTransform());
  // Calls the handler directly with a transform, so its own check of the value's kind is exercised
  // whatever the data manager delivers for the line above.
  receiver.OnCameraReceiveHandler(&second.GetTransform());
  EXPECT_EQ(canvas->WorldCamera(), &second);
}

// Published after injection but before the receiver subscribed: nobody told it, so it reads the key again.
TEST_F(CameraReceiversTest, ACameraPublishedBeforeTheSubscriptionIsBound) {
  CameraReceiver& receiver = Receiver();
  EXPECT_EQ(canvas->WorldCamera(), nullptr);
  engine::Camera& camera = MakeCamera("Late");
  data.SetData<engine::Camera>("UI Camera", &camera);
  receiver.GetSceneObject().SetActive(true);
  Frames(2);
  EXPECT_EQ(canvas->WorldCamera(), &camera);
  // Disabled, it follows nothing.
  receiver.GetSceneObject().SetActive(false);
  engine::Camera& other = MakeCamera("Other");
  data.SetData<engine::Camera>("UI Camera", &other);
  EXPECT_EQ(canvas->WorldCamera(), &camera);
}

TEST_F(CameraReceiversTest, ALookPointReceiverFollowsThePublishedTransform) {
  engine::SceneObject& object = world().CreateObject("Rig");
  object.SetActive(false);
  auto& camera = object.AddComponent<engine::VirtualCamera>();
  auto& receiver = object.AddComponent<LookPointReceiver>();
  Configure(receiver, R"({ "_key": "Player 1", "_camera": "Rig" })", {{"Rig", &camera}});
  engine::SceneObject& target = world().CreateObject("Target");
  // Set beforehand so that the null expected after Construct proves the target was cleared, not
  // merely that it started empty.
  camera.SetFollow(&target.GetTransform());
  receiver.Construct(data);
  EXPECT_EQ(camera.Follow(), nullptr) << "an absent value clears the target at injection";
  object.SetActive(true);
  Frames(2);
  data.SetData<engine::Transform>("Player 1", &target.GetTransform());
  EXPECT_EQ(camera.Follow(), &target.GetTransform());
}

// Enabled, disabled and enabled again, the rig holds exactly one live texture, which its camera draws into.
TEST_F(CameraReceiversTest, APreviewRigMakesAFreshTextureOnEachEnable) {
  engine::SceneObject& object = world().CreateObject("Rig");
  object.SetActive(false);
  auto& camera = world().CreateObject("Camera", &object).AddComponent<engine::Camera>();
  auto& rig = object.AddComponent<ObjectPreviewContainer>();
  Configure(rig, R"({ "_camera": "Camera", "_textureWidth": 32, "_textureHeight": 16 })", {{"Camera", &camera}});
  rig.OnReleased().Subscribe(
      engine::Event<IAssetInstance*>::Handler::FromFunction([&](IAssetInstance*) { ++released; }));
  object.SetActive(true);
  // Held through an engine reference, not a raw pointer, because Get() has to turn null once the
  // texture is destroyed by the disable below.
  engine::Ref<engine::RenderTexture> first(rig.RenderTexture());
  ASSERT_TRUE(first.Get());
  EXPECT_EQ(first->Width(), 32);
  EXPECT_EQ(camera.Target(), first.Get());
  object.SetActive(false);
  EXPECT_FALSE(first.Get()) << "destroyed on release";
  EXPECT_EQ(camera.Target(), nullptr);
  EXPECT_EQ(released, 1);
  // The disable above has already released the rig, so this explicit call must leave the count at
  // 1.
  rig.Release();
  EXPECT_EQ(released, 1) << "a released rig is not handed back twice";
  object.SetActive(true);
  ASSERT_TRUE(rig.RenderTexture());
  EXPECT_EQ(camera.Target(), rig.RenderTexture());
  object.SetActive(false);
  // One notification for each of the two disables; the extra Release between them added none.
  EXPECT_EQ(released, 2);
}

}  // namespace
}  // namespace game
