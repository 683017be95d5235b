/*
 * Types out a label through one cancellable coroutine at a time. _hasRoutine is set from
 * StartTyping on, _isTyping only once OnTypingStart is due, so a run stopped in its first frame
 * raises neither event.
 */
#include "framework/ui_support/text_typer.h"

namespace game {

void TextTyper::StartTyping() {
  SkipTyping();
  // A cancelled source stays cancelled, so each run needs a new one.
  _lastRoutine = engine::CancelSource();
  _hasRoutine = true;
  Type(_lastRoutine.Token());
}

void TextTyper::SkipTyping() {
  if (_hasRoutine) {
    _lastRoutine.Cancel();
    _hasRoutine = false;
  }
  if (_isTyping) {
    _isTyping = false;
    OnTypingEnd.Raise();
  }
  if (engine::Label* label = _textComponent.Get()) label->SetMaxVisibleCharacters(label->CharacterCount());
}

engine::Async<> TextTyper::Type(engine::CancelToken token) {
  _textComponent->SetMaxVisibleCharacters(0);
  // A frame for the label to take its text before it is counted.
  co_await engine::NextFrame(token);
  const int total = _textComponent->CharacterCount();
  int visible = 0;
  _isTyping = true;
  OnTypingStart.Raise();
  for (;;) {
    if (visible >= total) {
      // Both flags drop before the event, so a handler may call StartTyping without raising a
      // second end.
      _isTyping = false;
      _hasRoutine = false;
      OnTypingEnd.Raise();
      co_return;
    }
    ++visible;
    _textComponent->SetMaxVisibleCharacters(visible);
    co_await engine::Delay(_typeDelay, engine::TimeKind::Unscaled, token);
  }
}

}  // namespace game

DESCRIBE(game::TextTyper, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_textComponent),
         EDITOR_FIELD(_typeDelay), GETTER("IsTyping", IsTyping));
