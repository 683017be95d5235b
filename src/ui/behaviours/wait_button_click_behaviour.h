#pragma once
#include "ui/behaviours/behaviour.h"

namespace game {

class Button;

/// Waits until a press of a button ends (lifted, or slid off it).
class WaitButonClickBehaviour final : public Behaviour {
  DESCRIBED(WaitButonClickBehaviour);

 public:
  void Initialize(IData*) override { _isExecuted = false; }
  engine::Async<> Execute() override;
  /// Ends the wait as if the press had ended.
  void Interrupt() override;
  void ClickHandler();

 private:
  engine::Ref<Button> _button;
  bool _isClicked = false;
};

}  // namespace game
