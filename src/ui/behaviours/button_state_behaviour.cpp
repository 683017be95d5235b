/*
 * Starts a list of steps side by side: all are reset, then each is started without being awaited,
 * so slow ones overlap. The executed flag is never set here, so either list can be started again
 * and again.
 */
#include "ui/behaviours/button_state_behaviour.h"

DESCRIBE(game::ButtonStateBehaviour, game::Behaviour, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_defaultStateBehaviours), EDITOR_FIELD(_pressedStateBehaviours), INJECT(Construct));

namespace game {

void ButtonStateBehaviour::Construct(engine::Resolver& resolver) {
  InjectBehaviours(_defaultStateBehaviours, resolver);
  InjectBehaviours(_pressedStateBehaviours, resolver);
}

void ButtonStateBehaviour::Initialize(IData* data) {
  InitializeBehaviours(_defaultStateBehaviours, data);
  InitializeBehaviours(_pressedStateBehaviours, data);
}

void ButtonStateBehaviour::StartAll(const Behaviours& behaviours) {
  // Without this reset, steps still marked executed from the last start would end at once and show
  // nothing.
  InitializeBehaviours(behaviours, nullptr);
  for (const BehaviourPtr& behaviour : behaviours)
    if (behaviour) behaviour->Execute();
}

engine::Async<> ButtonStateBehaviour::Execute() {
  StartAll(_defaultStateBehaviours);
  return engine::Async<>::Completed();
}

void ButtonStateBehaviour::ExecutePressed() { StartAll(_pressedStateBehaviours); }

}  // namespace game
