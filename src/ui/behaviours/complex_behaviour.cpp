#include "ui/behaviours/complex_behaviour.h"

DESCRIBE(game::ComplexBehaviour, game::Behaviour, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_behaviours),
         INJECT(Construct));

namespace game {

void ComplexBehaviour::Initialize(IData* data) {
  _isExecuted = false;
  InitializeBehaviours(_behaviours, data);
}

engine::Async<> ComplexBehaviour::Execute() {
  if (_isExecuted) co_return;
  co_await ExecuteInOrder(_behaviours);
  _isExecuted = true;
}

void ComplexBehaviour::Interrupt() {
  if (_isExecuted) return;
  InterruptBehaviours(_behaviours);
}

}  // namespace game
