/*
 * Runs small widgets from JSON templates through real frames and checks what they do to
 * transforms, text and stored data. The fixture writes the content, brings up the database and the
 * opponents manager, and offers both to injection through a container. Each test spawns a
 * template, raises input events or edits text, and steps time in frames of 1/60 s. The effects run
 * on real time, which the tests show by setting the time scale to zero.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/canvas/text_field.h"
#include "engine/scene/scene_object.h"
#include "framework/database/database_config.h"
#include "framework/database/database_manager.h"
#include "framework/input/interactable.h"
#include "progression/opponents/opponents_manager.h"
#include "support/engine_test.h"
#include "ui/widgets/nick_name_controller.h"

namespace game::testing {
namespace {

/// Widgets made from small templates, injected with the opponents manager over a fresh data folder.
class WidgetsTest : public EngineTest {
 protected:
  WidgetsTest() {
    folder.WriteContent("configs/database", R"({"$type": "DatabaseConfig", "_providingDelay": 0.1})");
    folder.WriteContent("configs/opponents", R"({"$type": "OpponentsConfig", "_avatars": {"a": "sprites/a"},
      "_names": ["Nova"]})");
    // Face starts at half scale, so a scale of 1 right after spawning can only come from the
    // effect's own reset on enabling.
    folder.WriteContent("templates/pressed", R"({"name": "Pressed", "components": [
      {"$type": "Interactable"},
      {"$type": "PressedEffect", "_interactable": ".", "_scaledTransform": "Face"}],
      "children": [{"name": "Face", "scale": [0.5, 0.5, 0.5]}]})");
    folder.WriteContent("templates/rotator", R"({"name": "Spinner", "components": [
      {"$type": "UiSelfRotator", "_rectTransform": ".", "_rotation": [0, 0, 90]}]})");
    folder.WriteContent("templates/nickname", R"({"name": "Nickname", "components": [
      {"$type": "Rect"}, {"$type": "TextField", "_characterLimit": 16},
      {"$type": "NickNameController", "_playerNameInputField": "."}]})");
    // The configs must be written before they are loaded here, and the opponents manager takes the
    // database, so the database is constructed first.
    database.Construct(engine.catalogue().LoadNow<DatabaseConfig>("configs/database"));
    opponents.Construct(engine.catalogue().LoadNow<OpponentsConfig>("configs/opponents"), database);
    opponents.Initialize();
    container.RegisterInstance(&opponents);
    container.Build();
  }
  // A destructor's body runs before the members are destroyed, so the widgets go while the
  // opponents manager they were injected with still exists.
  ~WidgetsTest() override { world().Clear(); }

  /// A template's instance, injected before any of its hooks run, then active.
  engine::SceneObject& Spawn(const std::string& id) {
    // The inactive holder keeps the whole instance inactive while every component in its tree is
    // injected; activating the holder afterwards lets the hooks run with their dependencies set.
    engine::SceneObject& holder = world().CreateObject("Holder");
    holder.SetActive(false);
    engine::SceneObject& object =
        engine.catalogue().Instantiate(engine.catalogue().LoadNow<engine::Template>(id), &holder);
    object.Visit([this](engine::SceneObject& o) {
      for (auto& component : o.Components()) container.Inject(*component);
    });
    holder.SetActive(true);
    return object;
  }
  /// Frames of 1/60 s until `seconds` have passed.
  void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  DatabaseManager database;
  OpponentsManager opponents;
  engine::Container container;
};

float ScaleX(engine::SceneObject& object) { return object.GetTransform().LocalScale().x; }

TEST_F(WidgetsTest, PressShrinksAndAReleaseMidwayGrowsBackFromWhereItStood) {
  engine::SceneObject& control = Spawn("templates/pressed");
  engine::SceneObject& face = *control.Find("Face");
  auto& interactable = *control.GetComponent<Interactable>();
  EXPECT_FLOAT_EQ(ScaleX(face), 1) << "enabling resets the scale";

  interactable.OnPointerDown.Raise();
  // 0.04 s rounds to two frames (0.04 * 60 + 0.5 = 2.9, cut to 2), too few for the shrink to reach
  // its end at 0.9.
  Run(0.04);
  const float halfway = ScaleX(face);
  EXPECT_LT(halfway, 1);
  EXPECT_GT(halfway, 0.9f);
  interactable.OnPointerUp.Raise();
  // One frame is enough to tell the cases apart: a shrink that had jumped to its end would now
  // stand near 0.9, below the halfway value.
  Frames(1);
  EXPECT_GT(ScaleX(face), halfway) << "the shrink was killed, not completed";
  Run(0.1);
  EXPECT_FLOAT_EQ(ScaleX(face), 1);

  // Paused game time does not hold the effect back.
  engine.time.SetTimeScale(0);
  interactable.OnPointerDown.Raise();
  Run(0.1);
  EXPECT_FLOAT_EQ(ScaleX(face), 0.9f);
  engine.time.SetTimeScale(1);
}

TEST_F(WidgetsTest, DisablingAPressedControlStopsItAndEnablingResetsIt) {
  engine::SceneObject& control = Spawn("templates/pressed");
  engine::SceneObject& face = *control.Find("Face");
  control.GetComponent<Interactable>()->OnPointerDown.Raise();
  Run(0.04);
  control.SetActive(false);
  const float stopped = ScaleX(face);
  // Six frames would have finished the shrink if it were still running on the disabled control.
  Run(0.1);
  EXPECT_FLOAT_EQ(ScaleX(face), stopped);
  control.SetActive(true);
  EXPECT_FLOAT_EQ(ScaleX(face), 1);
  // Unsubscribed on disable and subscribed once again: one press, one animation.
  control.GetComponent<Interactable>()->OnPointerDown.Raise();
  Run(0.1);
  EXPECT_FLOAT_EQ(ScaleX(face), 0.9f);
}

TEST_F(WidgetsTest, RotatorTurnsAQuarterPerSecondOfRealTime) {
  engine::SceneObject& spinner = Spawn("templates/rotator");
  engine.time.SetTimeScale(0);
  // Sixty frames at 90 degrees per second turn 1.5 degrees each, so the tolerance of 1.6 below
  // allows for one frame more or less.
  Run(1);
  const glm::vec3 euler = glm::degrees(glm::eulerAngles(spinner.GetTransform().LocalRotation()));
  EXPECT_NEAR(euler.z, 90, 1.6);  // within a frame's turn
  EXPECT_NEAR(euler.x, 0, 1e-3);
  engine.time.SetTimeScale(1);
}

TEST_F(WidgetsTest, NicknameFieldShowsTheNameAndKeepsEveryNonBlankEdit) {
  // The name is set before the template is spawned, so the field has to pick it up by itself on
  // becoming active.
  opponents.SetPlayerName("Kit");
  engine.files().Flush();
  engine::SceneObject& object = Spawn("templates/nickname");
  auto& field = *object.GetComponent<engine::TextField>();
  EXPECT_EQ(field.Text(), "Kit");

  field.SetText("");
  EXPECT_EQ(opponents.PlayerName(), "Kit") << "a cleared field keeps the stored name";
  // The tags are kept as typed, and the ten characters fit the field's limit of 16.
  field.SetText("<b>Zed</b>");
  EXPECT_EQ(opponents.PlayerName(), "<b>Zed</b>");
  // The file is compared right away, so pending writes must reach the disk first.
  engine.files().Flush();
  EXPECT_EQ(File("PlayerName.database"), "<b>Zed</b>");

  // Once disabled, edits go nowhere.
  object.SetActive(false);
  field.SetText("Other");
  EXPECT_EQ(opponents.PlayerName(), "<b>Zed</b>");
}

}  // namespace
}  // namespace game::testing
