#include "ui/behaviours/complex_behaviour.h"

DESCRIBE(game::ComplexBehaviour, game::Behaviour, SAVABLE("Implementations.UI"), FIELD(_behaviours), INJECT(Construct));

namespace game {

void ComplexBehaviour::Initialize(IData* data) {
  _isExecuted = false;
  InitializeBehaviours(_behaviours, data);
}

engine::Async<> ComplexBehaviour::Execute() {
  if (_isExecuted) co_return;
  // Walks the live list; the step being run is held, and the walk is unwound if this step is freed.
  for (size_t i = 0; i < _behaviours.size(); ++i)
    if (BehaviourPtr step = _behaviours[i]) co_await step->Execute();
  _isExecuted = true;
}

void ComplexBehaviour::Interrupt() {
  if (_isExecuted) return;
  InterruptBehaviours(_behaviours);
}

}  // namespace game
