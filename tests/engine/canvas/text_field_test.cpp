/*
 * Checks a one-line text field from focus through editing to the end of the edit. Text and keys go
 * to the canvas, which hands them to the focused field; the field updates its labels and raises
 * its events, which the fixture records. Most tests call the canvas directly and see the result at
 * once, while the last one sends pointer and text input through the engine and needs Frames()
 * after it. Letters of more than one byte are used on purpose, so that counting bytes instead of
 * letters would fail.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/text_field.h"
#include "engine/input/input.h"

namespace {

using engine::TextKey;

/// A name field: a background image, the field, a text label and a placeholder label as children.
class CanvasTextField : public CanvasTest {
 protected:
  // The labels must exist before SetLabels, and the handlers are subscribed before any text is
  // typed, so both lists record from the first change. The field covers 240 to 840 by 910 to 1010
  // on the screen, which the pointer test relies on.
  CanvasTextField() {
    root = &MakeCanvas();
    auto& o = Box(*root, "NameField", {0, 0}, {600, 100});
    Picture(o, glm::vec4(1), "sprites/panel");
    field = &o.AddComponent<engine::TextField>();
    text = &Element(o, "Text", {0, 0}, {1, 1}, {0, 0}, {-40, 0}).AddComponent<engine::Label>();
    placeholder = &Element(o, "Placeholder", {0, 0}, {1, 1}, {0, 0}, {-40, 0}).AddComponent<engine::Label>();
    placeholder->SetText("Your name");
    field->SetLabels(text, placeholder);
    field->onValueChanged.Subscribe(this, &CanvasTextField::Changed);
    field->onEndEdit.Subscribe(this, &CanvasTextField::Ended);
    Frames();
  }
  void Changed(std::string value) { changes.push_back(std::move(value)); }
  void Ended(std::string value) { ended.push_back(std::move(value)); }

  engine::SceneObject* root = nullptr;
  engine::TextField* field = nullptr;
  engine::Label* text = nullptr;
  engine::Label* placeholder = nullptr;
  std::vector<std::string> changes, ended;
};

TEST_F(CanvasTextField, TypedTextGoesToTheFocusedFieldOnly) {
  // Nothing has focus yet, so this text is dropped and not kept for the field that is selected
  // later.
  canvas().TypeText("lost");
  EXPECT_EQ(field->Text(), "");
  EXPECT_TRUE(placeholder->GetSceneObject().IsActiveSelf());

  field->Select();
  EXPECT_TRUE(field->IsFocused());
  canvas().TypeText("Zoé");
  canvas().TypeText("\n!");  // one line: control characters are dropped
  EXPECT_EQ(field->Text(), "Zoé!");
  EXPECT_EQ(text->Text(), "Zoé!");
  EXPECT_FALSE(placeholder->GetSceneObject().IsActiveSelf());
  // One entry for each TypeText call that changed the text, holding the whole new value: three
  // letters typed in one call give one entry.
  EXPECT_EQ(changes, (std::vector<std::string>{"Zoé", "Zoé!"}));

  // The caret is at the end after typing. One step left puts it between é and the exclamation
  // mark, so Backspace removes the é.
  canvas().PressKey(TextKey::Left);
  canvas().PressKey(TextKey::Backspace);  // removes the two-byte é whole
  EXPECT_EQ(field->Text(), "Zo!");
  EXPECT_EQ(field->Caret(), 2u);
  canvas().TypeText("e");
  EXPECT_EQ(field->Text(), "Zoe!");

  canvas().PressKey(TextKey::Enter);
  EXPECT_FALSE(field->IsFocused());
  // Enter reports the final text once and drops the focus, which is why the x typed next has no
  // effect.
  EXPECT_EQ(ended, (std::vector<std::string>{"Zoe!"}));
  canvas().TypeText("x");
  EXPECT_EQ(field->Text(), "Zoe!");
}

TEST_F(CanvasTextField, TheCharacterLimitCountsLetters) {
  field->SetCharacterLimit(4);
  field->Select();
  // Three letters but six bytes. With a limit of 4 there is room for one more, so of "ab" only the
  // a gets in.
  canvas().TypeText("ééé");
  canvas().TypeText("ab");
  EXPECT_EQ(field->Text(), "éééa");
  canvas().PressKey(TextKey::Home);
  // Delete removes the letter after the caret and leaves the caret at the start, so the Backspaces
  // that follow find nothing before it.
  canvas().PressKey(TextKey::Delete);
  EXPECT_EQ(field->Text(), "ééa");
  for (int i = 0; i < 5; ++i) canvas().PressKey(TextKey::Backspace);  // at the start: nothing to remove
  EXPECT_EQ(field->Text(), "ééa");
}

TEST_F(CanvasTextField, TheCaretBlinksWhileFocusedAndFocusMovesBetweenFields) {
  const size_t unfocused = canvas().DrawLists().at(0).indices.size();
  field->Select();
  Frames();
  // The caret is one quad of six indices. The field is still empty, and the rest of the drawing
  // stays the same size.
  EXPECT_EQ(canvas().DrawLists().at(0).indices.size(), unfocused + 6);  // the caret
  // At 60 frames a second, 36 frames are 0.6 s, past the 0.5 s for which the caret is shown.
  Frames(36);                                                           // past half a period of 1 s
  EXPECT_EQ(canvas().DrawLists().at(0).indices.size(), unfocused);

  auto& other = Box(*root, "Other", {0, 300}, {600, 100}).AddComponent<engine::TextField>();
  other.Select();
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(canvas().Focused(), &other);
  // Losing focus to another field ends the edit and reports it, even though nothing was typed.
  EXPECT_EQ(ended.size(), 1u);
  // Switching off the focused field's object clears the focus at once, with no frame in between.
  other.GetSceneObject().SetActive(false);
  EXPECT_EQ(canvas().Focused(), nullptr);
}

}  // namespace

// Input calls take effect in the following Frames(), so each step runs one before it checks. The
// press decides the focus, not the release: pressing at y 200, well below the field, ends the edit
// while the finger is still down.
TEST_F(CanvasTextField, APressOnTheFieldFocusesItAndAPressElsewhereEndsTheEdit) {
  engine::Input& input = engine.input();
  input.PointerDown(0, {540, 960});  // the field's centre
  Frames();
  EXPECT_TRUE(field->IsFocused());
  input.PointerUp(0, {540, 960});
  Frames();
  EXPECT_TRUE(field->IsFocused()) << "lifting the finger keeps the edit going";
  input.Text("Kit");
  Frames();
  EXPECT_EQ(field->Text(), "Kit");

  input.PointerDown(0, {540, 200});
  Frames();
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Kit"}));
  input.PointerUp(0, {540, 200});

  // A field that is switched off takes no focus.
  field->SetEnabled(false);
  // A second pointer presses the spot that gave focus at the start, so only the disabled field can
  // explain the different result.
  input.PointerDown(1, {540, 960});
  Frames();
  EXPECT_FALSE(field->IsFocused());
}
