/*
 * Edits one line of UTF-8 text at a caret and draws that caret over the label showing the text.
 * The caret counts code points, and CodepointStarts turns it into a byte offset for an edit or a
 * measurement. SetText, Insert and the erasing keys change the text, then go through Changed,
 * which refreshes the labels before raising onValueChanged. The caret has to stay between 0 and
 * the code point count, since it indexes the offsets unchecked.
 */
#include "engine/canvas/text_field.h"

#include "engine/canvas/fonts.h"
#include "engine/canvas/rect.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"

DESCRIBE(engine::TextField, engine::Graphic, FIELD(_textLabel), FIELD(_placeholder), FIELD(_text),
         FIELD(_characterLimit), FIELD(_caretWidth), FIELD(_caretBlinkPeriod), GETTER("Text", Text));

namespace engine {
namespace {

/// Byte offsets of each code point's start, and the end.
std::vector<size_t> CodepointStarts(const std::string& s) {
  std::vector<size_t> out;
  // Bytes of the form 10xxxxxx continue a code point and are skipped. The bytes 61 C3 A9 give {0,
  // 1, 3}: the list is one longer than the text, and an empty text gives {0}.
  for (size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) out.push_back(i);
  out.push_back(s.size());
  return out;
}

}  // namespace

void TextField::Enable() {
  _caret = CodepointStarts(_text).size() - 1;
  Show();
}

void TextField::Disable() { Deselect(); }

void TextField::SetText(std::string text) {
  _text = std::move(text);
  if (_characterLimit > 0) {
    const auto starts = CodepointStarts(_text);
    if (starts.size() - 1 > static_cast<size_t>(_characterLimit)) _text.resize(starts[_characterLimit]);
  }
  _caret = CodepointStarts(_text).size() - 1;
  Changed();
}

void TextField::SetLabels(Label* text, Label* placeholder) {
  _textLabel = Ref<Label>(text);
  _placeholder = Ref<Label>(placeholder);
  Show();
}

void TextField::Select() {
  if (IsActiveAndEnabled()) Engine::Current().canvas().Focus(this);
}

void TextField::Deselect() {
  // Disable also comes here, and the current engine is asked for only when there is one.
  if (Engine::HasCurrent()) Engine::Current().canvas().Unfocus(*this);
}

void TextField::GainFocus() {
  _focused = true;
  _focusTime = Engine::Current().time.UnscaledNow();
  _caret = CodepointStarts(_text).size() - 1;
}

void TextField::LoseFocus() {
  // Cleared first, so a handler of onEndEdit already sees IsFocused as false.
  _focused = false;
  onEndEdit.Raise(_text);
}

void TextField::Insert(std::string_view typed) {
  auto starts = CodepointStarts(_text);
  std::string clean;
  for (char ch : typed)
    if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F) clean += ch;  // one line: no control characters
  if (_characterLimit > 0) {
    const auto added = CodepointStarts(clean);
    // With a limit of 5 and 3 code points present, room is 2, so typing 4 keeps the first 2. The
    // max matters when the limit was lowered below the current length, as SetCharacterLimit does
    // not shorten the text.
    const size_t room = static_cast<size_t>(std::max(0, _characterLimit - static_cast<int>(starts.size() - 1)));
    if (added.size() - 1 > room) clean.resize(added[room]);
  }
  if (clean.empty()) return;
  _text.insert(starts[_caret], clean);
  _caret += CodepointStarts(clean).size() - 1;
  _focusTime = Engine::Current().time.UnscaledNow();
  Changed();
}

void TextField::Key(TextKey key) {
  const auto starts = CodepointStarts(_text);
  const size_t count = starts.size() - 1;
  // Restarts the blink, so the caret is lit right after a key press, even one that changes
  // nothing.
  _focusTime = Engine::Current().time.UnscaledNow();
  switch (key) {
    case TextKey::Backspace:
      if (_caret == 0) return;
      _text.erase(starts[_caret - 1], starts[_caret] - starts[_caret - 1]);
      --_caret;
      Changed();
      break;
    case TextKey::Delete:
      if (_caret >= count) return;
      _text.erase(starts[_caret], starts[_caret + 1] - starts[_caret]);
      Changed();
      break;
    case TextKey::Left:
      _caret = _caret > 0 ? _caret - 1 : 0;
      break;
    case TextKey::Right:
      _caret = std::min(count, _caret + 1);
      break;
    case TextKey::Home:
      _caret = 0;
      break;
    case TextKey::End:
      _caret = count;
      break;
    case TextKey::Enter:
      Deselect();
      break;
  }
}

void TextField::Changed() {
  Show();
  onValueChanged.Raise(_text);
}

void TextField::Show() {
  if (_textLabel) _textLabel->SetText(_text);
  if (_placeholder) _placeholder->GetSceneObject().SetActive(_text.empty());
}

void TextField::Populate(DrawContext& c) {
  if (!_focused || !_textLabel) return;
  const double since = Engine::Current().time.UnscaledNow() - _focusTime;
  // Lit for the first half of each period: with a period of 1, the caret is drawn 0.3 s after
  // _focusTime and hidden at 0.7 s.
  if (std::fmod(since, static_cast<double>(_caretBlinkPeriod)) >= _caretBlinkPeriod * 0.5) return;
  const Rect* own = OwnRect();
  const Rect* labelRect = _textLabel->GetComponent<Rect>();
  if (!own || !labelRect) return;
  // The caret stands after the text before it, placed as the label places its single line.
  Fonts& fonts = c.system.GetFonts();
  TextSettings s;
  s.font = fonts.Find(_textLabel->Font());
  s.pixelScale = c.rasterScale;
  s.wrap = false;
  s.box = glm::vec2(1e9f);
  const auto starts = CodepointStarts(_text);
  const glm::vec4 colour = _textLabel->Colour();
  // Parsed with rich off, so a typed angle bracket is measured as a character and not taken for a
  // tag.
  const float before =
      LayoutText(
          fonts,
          ParseRichText(std::string_view(_text).substr(0, starts[_caret]), colour, _textLabel->Size(), false, false), s)
          .size.x;
  const float all = LayoutText(fonts, ParseRichText(_text, colour, _textLabel->Size(), false, false), s).size.x;
  const PixelRect lr = labelRect->LocalRect();
  const float width = lr.Size().x;
  const float x0 = labelRect->LocalToScreen(lr.min).x;
  const float column = static_cast<float>(AlignColumn(_textLabel->GetAlignment()));
  // With a label 200 wide, all 80 and before 30, the caret lies 30, 90 or 150 from the label's
  // left edge for left, centre or right alignment.
  const float start = column == 0 ? 0 : column == 1 ? (width - all) * 0.5f : width - all;
  const float scale = std::max(glm::length(glm::vec2(own->LocalToSpace()[0])), 1e-4f);
  // In the field's own units: from the label's left edge on the screen.
  const auto ownAt = own->ScreenToLocal({x0 + (start + before) * scale, labelRect->LocalToScreen(lr.Center()).y});
  if (!ownAt) return;
  const float h = _textLabel->Size() * 1.1f;
  c.Quad({{ownAt->x - _caretWidth * 0.5f, ownAt->y - h * 0.5f}, {ownAt->x + _caretWidth * 0.5f, ownAt->y + h * 0.5f}},
         c.system.GetAtlas().White(), {0, 0}, {1, 1}, colour);
}

}  // namespace engine
