/*
 * Checks that targets outside the camera's view get a marker held inside the screen's edge, and
 * that the marker goes once they are in view. The fixture takes the controller from a template;
 * tests construct it over a data manager, publish a camera there, register targets and step
 * frames. Markers are updated on the frame, so a moved target or a new camera shows its effect
 * after the next one. Markers are pooled, and the test content caps them at two.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/canvas/canvas_system.h"
#include "engine/content/catalogue.h"
#include "engine/core/serialization.h"
#include "framework/data/data_manager.h"
#include "support/engine_test.h"
#include "ui/markers/markers_controller.h"

namespace game::testing {
namespace {

/// A 1080 x 1920 screen seen by a camera at the origin looking along +Z.
class MarkersTest : public EngineTest {
 protected:
  // The camera is made here but not published, so each test decides when the controller gets to
  // see one. The scene comes first because Instantiate places its copies in it.
  MarkersTest() : EngineTest(TestContent("ui/markers/content")) {
    engine.canvas().SetScreenSize({1080, 1920});
    scene = &world().CreateScene("Main");
    camera = &MakeCamera("Camera");
    engine::SceneObject& root = Instantiate("templates/markers");
    controller = root.Find("Controller")->GetComponent<MarkersController>();
  }
  engine::Camera& MakeCamera(const std::string& name) {
    auto& c = world().CreateObject(name).AddComponent<engine::Camera>();
    c._fieldOfView = 60;
    return c;
  }
  engine::SceneObject& Instantiate(const std::string& id) {
    return engine.catalogue().Instantiate(engine.catalogue().LoadNow<engine::Template>(id), nullptr, scene);
  }
  // Targets share one template, so the id set here is what MarkerOf finds them by.
  MarkerTarget& MakeTarget(const std::string& id, glm::vec3 position) {
    engine::SceneObject& o = Instantiate("templates/target");
    o.GetTransform().SetPosition(position);
    auto* target = o.GetComponent<MarkerTarget>();
    target->SetId(id);
    return *target;
  }
  // The controller gets its camera from the data manager under this key; publishing again replaces
  // it.
  void Publish(engine::Camera* c) { data.SetData<engine::Camera>("MainCamera", c); }

  engine::Scene* scene = nullptr;
  DataManager data;
  engine::Camera* camera = nullptr;
  MarkersController* controller = nullptr;
};

TEST_F(MarkersTest, AnOffScreenTargetGetsAClampedMarkerThatGoesWhenItComesIntoView) {
  Publish(camera);
  controller->Construct(data);
  EXPECT_EQ(data.GetData<MarkersController>("Markers"), controller);
  MarkerTarget& target = MakeTarget("far", {0, 0, 10});
  controller->Register(target);
  Frames(1);
  EXPECT_EQ(controller->MarkerOf("far"), nullptr);  // in view

  target.GetTransform().SetPosition({-50, 1, 10});  // far to the left, a little above the centre
  Frames(1);
  Marker* marker = controller->MarkerOf("far");
  ASSERT_NE(marker, nullptr);
  EXPECT_FLOAT_EQ(marker->ScreenPosition().x, 50);
  // The target is a little above the centre, so the marker lies over the middle line, 1920 / 2 =
  // 960, and under the top limit, 1920 - 50 = 1870.
  EXPECT_GT(marker->ScreenPosition().y, 960);
  EXPECT_LT(marker->ScreenPosition().y, 1870);
  // Up and to the left from the centre, less the arrow's own quarter turn.
  const glm::vec2 from = marker->ScreenPosition() - glm::vec2(540, 960);
  // The offset's x is 50 - 540 = -490 and its y is positive, so atan2 gives between 90 and 180
  // degrees and the marker's angle lies between 0 and 90.
  EXPECT_NEAR(marker->Angle(), glm::degrees(std::atan2(from.y, from.x)) - 90, 1e-2f);
  EXPECT_TRUE(std::isfinite(marker->Angle()));

  target.GetTransform().SetPosition({0, 0, 10});
  Frames(1);
  EXPECT_EQ(controller->MarkerOf("far"), nullptr);
  EXPECT_EQ(controller->MarkersCount(), 1u);                      // pooled, not destroyed
  EXPECT_EQ(controller->GetSceneObject().Children().size(), 1u);  // the copy is the marker alone
  EXPECT_FALSE(marker->GetSceneObject().IsActiveSelf());
}

TEST_F(MarkersTest, ATargetBehindTheCameraIsPinnedToTheNearerSideTheLeftOnATie) {
  Publish(camera);
  controller->Construct(data);
  MarkerTarget& target = MakeTarget("behind", {0, 0, -10});
  controller->Register(target);
  Frames(1);
  ASSERT_NE(controller->MarkerOf("behind"), nullptr);
  EXPECT_FLOAT_EQ(controller->MarkerOf("behind")->ScreenPosition().x, 50);
  // Dividing by a negative depth would mirror this point to the left. It is to the right of the
  // camera, so the marker belongs at 1080 - 50 = 1030.
  target.GetTransform().SetPosition({3, 0, -10});
  Frames(1);
  EXPECT_FLOAT_EQ(controller->MarkerOf("behind")->ScreenPosition().x, 1030);
}

TEST_F(MarkersTest, TheCapLeavesLaterTargetsWaitingAndInactiveTargetsGetNone) {
  Publish(camera);
  controller->Construct(data);
  MarkerTarget& hidden = MakeTarget("hidden", {-40, 0, 10});
  hidden.GetSceneObject().SetActive(false);
  // Registered first on purpose: if an inactive target used up a place under the cap, b would go
  // without a marker.
  controller->Register(hidden);
  MarkerTarget& a = MakeTarget("a", {-40, 0, 10});
  controller->Register(a);
  controller->Register(MakeTarget("b", {40, 0, 10}));
  controller->Register(MakeTarget("c", {0, 40, 10}));
  Frames(1);
  EXPECT_EQ(controller->MarkerOf("hidden"), nullptr);
  EXPECT_NE(controller->MarkerOf("a"), nullptr);
  EXPECT_NE(controller->MarkerOf("b"), nullptr);
  EXPECT_EQ(controller->MarkerOf("c"), nullptr);
  EXPECT_EQ(controller->MarkersCount(), 2u);

  controller->UnRegister(a);
  Frames(1);  // a's marker goes back to the pool
  Frames(1);  // and serves c
  EXPECT_NE(controller->MarkerOf("c"), nullptr);
  // Still two: c was served by the marker a gave back, not by a third one.
  EXPECT_EQ(controller->MarkersCount(), 2u);
}

TEST_F(MarkersTest, TargetsAndMarkersFollowACameraPublishedLateOrReplaced) {
  controller->Construct(data);  // no camera yet
  MarkerTarget& target = MakeTarget("t", {-40, 0, 10});
  controller->Register(target);
  Frames(1);
  EXPECT_EQ(controller->MarkerOf("t"), nullptr);
  // The target was registered before there was a camera and needs no second registration.
  Publish(camera);
  Frames(1);
  ASSERT_NE(controller->MarkerOf("t"), nullptr);
  EXPECT_FLOAT_EQ(controller->MarkerOf("t")->ScreenPosition().x, 50);

  // A camera turned to face the target: it is in view there, so the marker goes.
  engine::Camera& turned = MakeCamera("Turned");
  // The target at (-40, 0, 10) lies atan(40 / 10), about 76 degrees, to the left of +Z, so this
  // yaw puts it near the centre of the view.
  turned.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(0, -76, 0))));
  Publish(&turned);
  Frames(1);
  EXPECT_EQ(controller->MarkerOf("t"), nullptr);
}

TEST_F(MarkersTest, AnglesFromTheCentreAndMargins) {
  const glm::vec2 screen{1080, 1920}, centre = screen * 0.5f;
  // Zero points right and angles grow counter-clockwise with y up. Straight left is 180, not -180,
  // and the centre itself, which has no direction, gives 0.
  struct Case {
    glm::vec2 offset;
    float angle;
  } cases[] = {{{100, 0}, 0}, {{0, 100}, 90}, {{0, -100}, -90}, {{-100, 0}, 180}, {{0, 0}, 0}, {{1e-6f, 0}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.offset.x << "," << c.offset.y);
    EXPECT_NEAR(Marker::AngleFromCentre(centre + c.offset, screen), c.angle, 1e-3f);
  }

  engine::ReadContext ctx(engine::ReadContext::Mode::Content, "test");
  auto relative = engine::CreateFromJson(
      engine::Json::parse(R"({"$type": "RelativeScreenLimits", "_leftIndentPercent": 10, "_downIndentPercent": 5})"),
      engine::TypeOf<IScreenLimits>(), ctx);
  // A cast to a reference throws if the created object is not of this interface, so the checks
  // below cannot run on a wrong type.
  auto& limits = dynamic_cast<IScreenLimits&>(*relative);
  // 10 percent of the width 1080 is 108, and 5 percent of the height 1920 is 96.
  EXPECT_FLOAT_EQ(limits.LeftIndent(), 108);
  EXPECT_FLOAT_EQ(limits.DownIndent(), 96);
  engine.canvas().SetScreenSize({2160, 1920});  // read at each call
  EXPECT_FLOAT_EQ(limits.LeftIndent(), 216);
}

TEST_F(MarkersTest, AnIconThatDoesNotTurnStaysUprightWhileTheArrowTurns) {
  Publish(camera);
  controller->Construct(data);
  controller->Register(MakeTarget("t", {0, -40, 10}));
  Frames(1);
  Marker* marker = controller->MarkerOf("t");
  ASSERT_NE(marker, nullptr);
  // Straight below the centre is -90, less the arrow's quarter turn.
  EXPECT_NEAR(marker->Angle(), -180, 1);
  const glm::quat icon = marker->GetSceneObject().Find("Icon")->GetTransform().Rotation();
  // A quaternion and its negative are the same rotation, so the absolute w is compared; 1 means no
  // turn at all.
  EXPECT_NEAR(std::abs(icon.w), 1, 1e-4f);
  EXPECT_TRUE(marker->GetSceneObject().Find("Icon")->IsActiveSelf());
}

}  // namespace
}  // namespace game::testing
