/*
 * Finds the match's two fighters by searching the active controller's start steps; without a
 * controller or such a step, both pointers are null.
 */
#include "duel.h"

#include "match/flow/gameplay_behaviours_controller.h"
#include "match/flow/start_gameplay_behaviour.h"

namespace playtest {

Duel FindDuel(engine::World& world) {
  auto* controller = FindComponent<game::GameplayBehavioursController>(world);
  if (!controller) return {};
  for (auto& step : controller->StartSteps())
    if (auto* start = dynamic_cast<game::StartGameplayBehaviour*>(step.get())) return {start->Player(), start->Enemy()};
  return {};
}

}  // namespace playtest
