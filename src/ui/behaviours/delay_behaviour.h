#pragma once
#include "engine/core/cancel.h"
#include "ui/behaviours/behaviour.h"

namespace game {

/// Waits a number of seconds of scaled game time.
class DelayBehaviour final : public Behaviour {
  DESCRIBED(DelayBehaviour);

 public:
  DelayBehaviour() = default;
  explicit DelayBehaviour(float delay) : _delay(delay) {}

  void Initialize(IData*) override { _isExecuted = false; }
  engine::Async<> Execute() override;
  /// Cancels the running wait, if any, and marks the step executed.
  void Interrupt() override;

 private:
  float _delay = 0;  // seconds of scaled time
  engine::CancelSource _cancellationSource;
};

}  // namespace game
