/*
 * Walks a list of steps in order and passes one call on to each, skipping null slots. The walks
 * only make the calls: none of them waits for a step to finish.
 */
#include "ui/behaviours/behaviour.h"

DESCRIBE(game::IBehaviour, engine::Object, NAMESPACE("Services.UI"));
DESCRIBE(game::Behaviour, game::IBehaviour, NAMESPACE("Implementations.UI"));

namespace game {

void InjectBehaviours(const Behaviours& behaviours, engine::Resolver& resolver) {
  for (const BehaviourPtr& behaviour : behaviours)
    if (behaviour) resolver.Inject(*behaviour);
}

void InitializeBehaviours(const Behaviours& behaviours, IData* data) {
  for (const BehaviourPtr& behaviour : behaviours)
    if (behaviour) behaviour->Initialize(data);
}

void InterruptBehaviours(const Behaviours& behaviours) {
  for (const BehaviourPtr& behaviour : behaviours)
    if (behaviour) behaviour->Interrupt();
}

}  // namespace game
