#pragma once
#include "engine/canvas/label.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace game {

/// Reveals a label's text one character at a time, in real time, so that pausing the game does not stop it.
class TextTyper final : public engine::Component {
  DESCRIBED(TextTyper);

 public:
  /// Ends any typing in progress as SkipTyping does, hides the text and types it from the start.
  void StartTyping();
  /// Stops typing and shows the whole text.
  void SkipTyping();
  bool IsTyping() const { return _isTyping; }

  engine::Event<> OnTypingStart, OnTypingEnd;

 private:
  void Disable() override { SkipTyping(); }
  engine::Async<> Type(engine::CancelToken token);

  engine::Ref<engine::Label> _textComponent;
  float _typeDelay = 0;  // seconds of unscaled time between two characters
  engine::CancelSource _lastRoutine;
  bool _hasRoutine = false;  // _lastRoutine belongs to a typing not yet stopped
  bool _isTyping = false;
};

}  // namespace game
