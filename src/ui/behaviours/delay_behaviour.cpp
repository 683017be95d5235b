#include "ui/behaviours/delay_behaviour.h"

// Savable, like the other steps a task may lead with, so that a saved task keeps its go-to step.
DESCRIBE(game::DelayBehaviour, game::Behaviour, SAVABLE("Implementations.UI.Behaviours"), FIELD(_delay));

namespace game {

engine::Async<> DelayBehaviour::Execute() {
  if (_isExecuted) co_return;
  _cancellationSource.Renew();
  try {
    co_await engine::Delay(_delay, _cancellationSource.Token());
  } catch (const engine::Cancelled&) {
    // An interrupt: it has marked the step already.
  }
  _isExecuted = true;
}

void DelayBehaviour::Interrupt() {
  if (_isExecuted) return;
  _cancellationSource.Cancel();
  _isExecuted = true;
}

}  // namespace game
