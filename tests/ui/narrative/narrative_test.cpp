#include <gtest/gtest.h>

#include <memory>

#include "engine/canvas/label.h"
#include "engine/content/catalogue.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "ui/narrative/narrative_config.h"
#include "ui/narrative/narrative_manager.h"
#include "ui/narrative/narrative_view.h"

namespace {

using game::NarrativeTextView;

/// The game's dialogue panel, driven by a manager over dialogues written here.
class NarrativeTest : public EngineTest {
 protected:
  NarrativeTest() : EngineTest(GameContent()) {
    coach = &engine.catalogue().LoadNow<engine::Template>("templates/ui/narrative_coach");
    auto& canvas = world().CreateObject("Canvas");
    auto& instance = engine.catalogue().Instantiate(
        engine.catalogue().LoadNow<engine::Template>("templates/ui/narrative_view"), &canvas);
    view = instance.GetComponent<game::NarrativeView>();
    manager.Construct(config, resolver);
    view->Construct(manager);
  }
  ~NarrativeTest() override { world().Clear(); }

  game::NarrativeDialogData& Dialog(const std::string& id, std::vector<std::shared_ptr<game::INarrativeStep>> steps) {
    auto& dialog = *dialogs.emplace_back(std::make_unique<game::NarrativeDialogData>());
    dialog.ID = id;
    dialog.NarrativeSteps = std::move(steps);
    config.Dialogs.emplace_back(&dialog);
    return dialog;
  }
  std::shared_ptr<game::TextDialog> Text(std::vector<std::string> speeches) {
    auto text = std::make_shared<game::TextDialog>();
    for (auto& speech : speeches) text->SpeechParameters.emplace_back(std::move(speech), "");
    return text;
  }
  std::shared_ptr<game::SlideBoth> Both(engine::Template* left) {
    auto both = std::make_shared<game::SlideBoth>();
    both->CharacterLeftVisual = left;
    return both;
  }
  bool Shown() const { return view->GetSceneObject().IsActiveSelf(); }
  std::string Bubble() const { return view->TextView->Text->Text(); }
  /// Frames until the view takes a tap, at most `limit`.
  void UntilClickable(int limit = 120) {
    for (int i = 0; i < limit && !view->CanClick(); ++i) Frames();
  }

  engine::Container resolver;
  game::NarrativeGlobalConfig config;
  std::vector<std::unique_ptr<game::NarrativeDialogData>> dialogs;
  game::NarrativeManager manager;
  game::NarrativeView* view = nullptr;
  engine::Template* coach = nullptr;
  int ended = 0;
};

TEST_F(NarrativeTest, TapsWalkThroughTheBubblesAndTheDialogueEnds) {
  auto slide = std::make_shared<game::SlideIn>();
  slide->CharacterLeftVisual = coach;
  Dialog("Welcome", {slide, Text({"One", "Two"}), std::make_shared<game::SlideOut>()});
  manager.Play("wELCOME", [this] { ++ended; });  // ids ignore case
  EXPECT_TRUE(Shown());
  view->OnClick();  // during the slide: ignored
  EXPECT_FALSE(view->CanClick());
  UntilClickable();
  ASSERT_TRUE(view->CanClick());
  EXPECT_NE(view->CharacterLeft->CurrentVisual(), nullptr);

  view->OnClick();  // typing: the whole bubble at once
  EXPECT_EQ(Bubble(), "One");
  view->OnClick();
  EXPECT_EQ(Bubble().rfind("<alpha=#00>", 0), 0u);  // the next bubble starts all hidden
  view->OnClick();
  view->OnClick();  // past the last bubble: the slide out, then the end
  EXPECT_FALSE(view->CanClick());
  Frames(40);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(Shown());
}

TEST_F(NarrativeTest, UnknownAndEmptyDialoguesCallBackAtOnce) {
  game::testing::ErrorLog errors;
  manager.Play("missing", [this] { ++ended; });
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(errors.lines, (std::vector<std::string>{"could not find dialog missing"}));

  Dialog("Empty", {});
  manager.Play("Empty", [this] { ++ended; });
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(Shown());
}

TEST_F(NarrativeTest, WaitsOfNothingLastAFrameEach) {
  auto flash = std::make_shared<game::Flash>();
  flash->Duration = 0;
  Dialog("Quick", {flash, flash, flash});
  manager.Play("Quick", [this] { ++ended; });
  EXPECT_EQ(ended, 0);
  Frames(2);
  EXPECT_EQ(ended, 0);
  Frames(3);
  EXPECT_EQ(ended, 1);
}

TEST_F(NarrativeTest, APortraitShowsAgainInTheNextDialogue) {
  Dialog("First", {Both(coach)});
  manager.Play("First", nullptr);
  Frames(60);
  ASSERT_NE(view->CharacterLeft->CurrentVisual(), nullptr);
  // The same character on the same side: the panel was reset in between, so it must come back.
  manager.Play("First", nullptr);
  Frames(60);
  EXPECT_NE(view->CharacterLeft->CurrentVisual(), nullptr);
  // Within one dialogue a side that already shows the portrait is left alone.
  engine::SceneObject* shown = view->CharacterLeft->CurrentVisual();
  Dialog("Twice", {Both(coach), Both(coach)});
  manager.Play("Twice", nullptr);
  Frames(20);
  shown = view->CharacterLeft->CurrentVisual();
  Frames(40);
  EXPECT_EQ(view->CharacterLeft->CurrentVisual(), shown);
}

TEST_F(NarrativeTest, TheTypewriterCountsCodePointsAndNeverCutsATag) {
  struct Case {
    std::string text;
    int visible;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"héllo", 2, "hé<alpha=#00>llo"},           {"a<b>bc</b>", 1, "a<alpha=#00><b>bc</b>"},
      {"a<b>bc</b>", 2, "a<b><alpha=#00>bc</b>"},  // inside "<b>": moved past it
      {"a<b>bc</b>", 4, "a<b><alpha=#00>bc</b>"}, {"ab</b>", 4, "ab</b><alpha=#00>"},
      {"1 < 2", 3, "1 <<alpha=#00> 2"},  // a lone bracket is no tag
  };
  for (const Case& c : cases) EXPECT_EQ(NarrativeTextView::WithHiddenTail(c.text, c.visible), c.shown) << c.text;

  // 0.04 s a letter and a frame of 0.1 s: two letters, and 0.02 s carried into the next frame.
  NarrativeTextView& bubble = *view->TextView;
  bubble.DelayBetweenLetters = 0.04f;
  view->GetSceneObject().SetActive(true);
  bubble.PlayText("ñandú");
  engine.Frame(0.1);
  EXPECT_EQ(Bubble(), "ña<alpha=#00>ndú");
  engine.Frame(0.03);
  EXPECT_EQ(Bubble(), "ñan<alpha=#00>dú");
  engine.Frame(0.1);
  EXPECT_EQ(Bubble(), "ñandú");
  EXPECT_FALSE(bubble.IsPlaying());
}

}  // namespace
