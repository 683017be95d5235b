#pragma once
#include <string>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/label.h"
#include "engine/core/event.h"

namespace engine {

/// A one-line text input. A tap (Select) focuses it; typed text and keys then edit `text` at the caret, which
/// blinks while focused. The text label shows the text, the placeholder shows while it is empty. Enter ends the
/// edit. The field draws its caret; its background is an Image beside it.
class TextField final : public Graphic {
  DESCRIBED(TextField);

 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  /// Characters at most, counted as code points; 0 for no limit.
  void SetCharacterLimit(int limit) { _characterLimit = limit; }
  bool IsFocused() const { return _focused; }
  /// The caret's place, in code points from the start.
  size_t Caret() const { return _caret; }

  /// The label that shows the text and the one shown while it is empty (may be null).
  void SetLabels(Label* text, Label* placeholder);
  void Select();
  void Deselect();

  /// Raised with the new text after each change.
  Event<std::string> onValueChanged;
  /// Raised with the text when the field loses focus.
  Event<std::string> onEndEdit;

  void Populate(DrawContext& context) override;

 private:
  friend class CanvasSystem;
  void Enable() override;
  void Disable() override;
  void GainFocus();
  void LoseFocus();
  void Insert(std::string_view text);
  void Key(TextKey key);
  void Changed();
  void Show();

  Ref<Label> _textLabel;
  Ref<Label> _placeholder;
  std::string _text;
  int _characterLimit = 0;
  float _caretWidth = 4;           // reference pixels
  float _caretBlinkPeriod = 1.0f;  // seconds of unscaled time for one on and off

  bool _focused = false;
  size_t _caret = 0;
  double _focusTime = 0;
};

}  // namespace engine
