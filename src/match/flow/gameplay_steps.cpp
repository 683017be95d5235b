#include "match/flow/gameplay_steps.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/describe.h"
#include "engine/core/injection.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "progression/tutorials/tutorial_step_anchor.h"

namespace game::gameplay {

engine::Async<bool> ActivateObjectsBehaviour::Execute(engine::CancelSource*) {
  for (auto& object : _objects) {
    if (!object) throw std::runtime_error("[ActivateObjectsBehaviour] an object of the list is missing");
    object->SetActive(_activate);
  }
  co_return true;
}

void CompleteTutorialStepBehaviour::Construct(engine::Resolver& objectResolver) {
  if (TutorialStepAnchor* anchor = _tutorialStepAnchor.Get(); anchor && !anchor->IsConstructed())
    objectResolver.Inject(*anchor);
}

engine::Async<bool> CompleteTutorialStepBehaviour::Execute(engine::CancelSource*) {
  if (!_tutorialStepAnchor) throw std::runtime_error("[CompleteTutorialStepBehaviour] the anchor is missing");
  _tutorialStepAnchor->Complete();
  co_return true;
}

engine::Async<bool> DelayBehaviour::Execute(engine::CancelSource*) {
  const float seconds = _randomDelay ? engine::Random::Range(_minDelay, _maxDelay) : _delay;
  co_await engine::Delay(std::round(seconds * 1000) / 1000, engine::TimeKind::Unscaled);
  co_return true;
}

}  // namespace game::gameplay

DESCRIBE(game::gameplay::ActivateObjectsBehaviour, game::IGameplayBehaviour, EDITOR_FIELD(_activate),
         EDITOR_FIELD(_objects), NAMESPACE("Gameplay"));
DESCRIBE(game::gameplay::CompleteTutorialStepBehaviour, game::IGameplayBehaviour, EDITOR_FIELD(_tutorialStepAnchor),
         INJECT(Construct), NAMESPACE("Gameplay"));
DESCRIBE(game::gameplay::DelayBehaviour, game::IGameplayBehaviour, EDITOR_FIELD(_randomDelay), EDITOR_FIELD(_delay),
         EDITOR_FIELD(_minDelay), EDITOR_FIELD(_maxDelay), NAMESPACE("Gameplay"));
