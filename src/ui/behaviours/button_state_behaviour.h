#pragma once
#include "ui/behaviours/behaviour.h"

namespace game {

/// The look of one button state: default steps, started side by side on entering the state, and pressed steps,
/// started on a press. It never counts as executed.
class ButtonStateBehaviour final : public Behaviour {
  DESCRIBED(ButtonStateBehaviour);

 public:
  void Construct(engine::Resolver& resolver);
  void Initialize(IData* data) override;
  /// Starts every default step and ends at once.
  engine::Async<> Execute() override;
  /// Starts every pressed step.
  void ExecutePressed();
  /// Interrupts the default steps only.
  void Interrupt() override { InterruptBehaviours(_defaultStateBehaviours); }

  Behaviours& DefaultSteps() { return _defaultStateBehaviours; }
  Behaviours& PressedSteps() { return _pressedStateBehaviours; }

 private:
  static void StartAll(const Behaviours& behaviours);

  Behaviours _defaultStateBehaviours;
  Behaviours _pressedStateBehaviours;
};

}  // namespace game
