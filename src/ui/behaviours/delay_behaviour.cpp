#include "ui/behaviours/delay_behaviour.h"

DESCRIBE(game::DelayBehaviour, game::Behaviour, NAMESPACE("Implementations.UI.Behaviours"), EDITOR_FIELD(_delay));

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
