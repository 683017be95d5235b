/*
 * Awaits the steps one after another; the index and the held copy keep the walk valid if the list
 * changes meanwhile.
 */
#include "ui/behaviours/behaviours_controller.h"

DESCRIBE(game::BehavioursController, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_behaviours),
         INJECT(Construct));

namespace game {

engine::Async<> BehavioursController::Run() {
  for (size_t i = 0; i < _behaviours.size(); ++i)
    if (BehaviourPtr step = _behaviours[i]) co_await step->Execute();
}

}  // namespace game
