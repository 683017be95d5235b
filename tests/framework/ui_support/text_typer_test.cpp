#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/label.h"
#include "framework/ui_support/text_typer.h"
#include "framework/ui_support/ui_support_fixture.h"

namespace {

class TextTyperTest : public UiSupportTest {
 protected:
  // A typer disabled at teardown still reports to this fixture.
  ~TextTyperTest() override { world().Clear(); }

  /// A canvas with a label of `text` and a typer waiting `delay` seconds between characters.
  game::TextTyper& Typer(const std::string& text, float delay) {
    auto& root =
        Make(fmt::format(R"({{ "name": "Canvas", "components": [ {{ "$type": "Rect" }}, {{ "$type": "Canvas" }} ],
      "children": [ {{ "name": "Line", "components": [
        {{ "$type": "Rect", "_sizeDelta": [900, 200] }},
        {{ "$type": "Label", "_text": {} }},
        {{ "$type": "TextTyper", "_textComponent": ".", "_typeDelay": {} }} ] }} ] }})",
                         engine::Json(text).dump(), delay));
    label = root.Find("Line")->GetComponent<engine::Label>();
    auto& typer = *root.Find("Line")->GetComponent<game::TextTyper>();
    typer.OnTypingStart.Subscribe(engine::Event<>::Handler::FromFunction([this] { events.push_back("start"); }));
    typer.OnTypingEnd.Subscribe(engine::Event<>::Handler::FromFunction([this] { events.push_back("end"); }));
    return typer;
  }
  /// The label's visible limit after each of `n` frames of `seconds`, with the events noted as they come.
  std::vector<int> Limits(int n, double seconds = 1.0 / 60) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
      engine.Frame(seconds);
      out.push_back(label->MaxVisibleCharacters());
    }
    return out;
  }
  /// Quads drawn this frame: one per visible glyph of the label.
  size_t Quads() {
    size_t indices = 0;
    for (const auto& list : engine.canvas().DrawLists()) indices += list.indices.size();
    return indices / 6;
  }

  engine::Label* label = nullptr;
  std::vector<std::string> events;
};

TEST_F(TextTyperTest, TypesOneCharacterPerDelayOfRealTimeAndEndsOneDelayAfterTheLast) {
  auto& typer = Typer("abc", 0.05f);
  engine.time.SetTimeScale(0);  // a paused game still types
  typer.StartTyping();
  EXPECT_EQ(label->MaxVisibleCharacters(), 0);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(typer.IsTyping());
  // Frames of 0.025 s: the first frame starts, then a character every two frames.
  EXPECT_EQ(Limits(8, 0.025), (std::vector<int>{1, 1, 2, 2, 3, 3, 3, 3}));
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
  EXPECT_FALSE(typer.IsTyping());
}

TEST_F(TextTyperTest, LongFramesRevealOneCharacterEachWithoutCatchingUp) {
  auto& typer = Typer("abcd", 0.01f);
  typer.StartTyping();
  EXPECT_EQ(Limits(3, 0.5), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(typer.IsTyping());
  EXPECT_EQ(Limits(2, 0.5), (std::vector<int>{4, 4}));
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
}

TEST_F(TextTyperTest, TagsCountAsNothingAndStayInTheText) {
  const std::string text = "<b>ab</b> <color=#FF0000>c</color>";
  auto& typer = Typer(text, 0);
  typer.StartTyping();
  std::vector<int> limits;
  std::vector<size_t> quads;
  for (int i = 0; i < 5; ++i) {
    limits.push_back(Limits(1)[0]);
    quads.push_back(Quads());
  }
  EXPECT_EQ(limits, (std::vector<int>{1, 2, 3, 4, 4}));
  // "ab c": the space shows no glyph; the fifth frame ends the typing.
  EXPECT_EQ(quads, (std::vector<size_t>{1, 2, 2, 3, 3}));
  EXPECT_EQ(label->Text(), text);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
}

TEST_F(TextTyperTest, AnEmptyTextStartsAndEndsInTheFrameAfterTheCall) {
  auto& typer = Typer("", 0.1f);
  typer.StartTyping();
  EXPECT_TRUE(events.empty());
  Limits(1);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
}

TEST_F(TextTyperTest, StartingAgainEndsTheTypingAndHidesTheTextWithinTheCall) {
  auto& typer = Typer("abcdef", 0.05f);
  typer.StartTyping();
  Limits(3);
  ASSERT_EQ(label->MaxVisibleCharacters(), 1);
  typer.StartTyping();
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
  EXPECT_EQ(label->MaxVisibleCharacters(), 0);
  EXPECT_FALSE(typer.IsTyping());
  Limits(1);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end", "start"}));
  EXPECT_EQ(label->MaxVisibleCharacters(), 1);
}

TEST_F(TextTyperTest, SkippingOrDisablingShowsTheWholeText) {
  auto& typer = Typer("abcdef", 0.05f);
  typer.StartTyping();
  Limits(4);
  typer.GetSceneObject().SetActive(false);
  EXPECT_EQ(label->MaxVisibleCharacters(), 6);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
  typer.GetSceneObject().SetActive(true);
  Limits(10);
  EXPECT_EQ(label->MaxVisibleCharacters(), 6);  // the stopped typing does not come back

  // Skipped within its first frame, the typing never started: no end is raised.
  events.clear();
  typer.StartTyping();
  typer.SkipTyping();
  EXPECT_EQ(label->MaxVisibleCharacters(), 6);
  Limits(10);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(label->MaxVisibleCharacters(), 6);
}

}  // namespace
