/*
 * These two conditions turn tutorial progress into a condition's satisfied state. Construct
 * supplies the tutorial manager, and Initialize then attaches to one of its events and tests the
 * present state, so progress made earlier counts too. When the event names the watched id, the
 * handler runs the check again, and IsSatisfying asks the manager for the answer. Satisfy records
 * the result and raises the events.
 */
#include "progression/conditions/tutorial_conditions.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "progression/tutorials/tutorial_manager.h"

namespace game {

void TutorialProgressCondition::Construct(TutorialManager& tutorialManager) { _tutorialManager = &tutorialManager; }

void TutorialProgressCondition::Initialize() {
  if (_initialized) return;
  _initialized = true;
  // Satisfy returns at once while the condition is inactive, so this is set before the check
  // below.
  SetActive(!_wasSatisfied);
  if (TutorialManager* manager = _tutorialManager.Get(); manager && !_subscribed) {
    Subscribe(*manager);
    _subscribed = true;
  }
  CheckSatisfying();
}

void TutorialProgressCondition::Dispose() {
  TutorialManager* manager = _tutorialManager.Get();
  // Satisfy and the destructors both end up here; _subscribed makes the second call do nothing.
  if (!manager || !_subscribed) return;
  Unsubscribe(*manager);
  _subscribed = false;
}

void TutorialProgressCondition::Satisfy() {
  if (!_isActive) return;
  if (!_wasSatisfied) {
    _wasSatisfied = true;
    if (!_isRepeatable) {
      // Detaching comes before the events are raised, so their listeners already find the
      // condition inactive. A repeatable condition skips this and raises both events on each later
      // call too.
      Dispose();
      SetActive(false);
    }
  } else if (!_isRepeatable) {
    return;
  }
  OnChanged.Raise();
  OnSatisfied.Raise(this);
}

bool TutorialSequenceCompletedCondition::IsSatisfying() {
  TutorialManager* manager = _tutorialManager.Get();
  return manager && manager->IsTutorialSequenceCompleted(_sequenceId);
}

void TutorialSequenceCompletedCondition::Subscribe(TutorialManager& tutorialManager) {
  tutorialManager.OnSequenceCompleted.Subscribe(
      this, &TutorialSequenceCompletedCondition::OnTutorialSequenceCompletedHandler);
}

void TutorialSequenceCompletedCondition::Unsubscribe(TutorialManager& tutorialManager) {
  tutorialManager.OnSequenceCompleted.Unsubscribe(
      this, &TutorialSequenceCompletedCondition::OnTutorialSequenceCompletedHandler);
}

void TutorialSequenceCompletedCondition::OnTutorialSequenceCompletedHandler(std::string sequenceId) {
  if (sequenceId == _sequenceId) CheckSatisfying();
}

bool TutorialStepCompletedCondition::IsSatisfying() {
  TutorialManager* manager = _tutorialManager.Get();
  if (!manager) return false;
  try {
    return manager->IsTutorialStepCompleted(_sequenceId, _stepId);
  } catch (const std::invalid_argument& e) {
    // A step no longer configured (a restored condition, say) can never complete.
    engine::Log::Warning(e.what());
    return false;
  }
}

std::shared_ptr<Condition> TutorialStepCompletedCondition::CopyInstance() const {
  auto copy = CopyAs<TutorialStepCompletedCondition>();
  // CopyAs has brought the flags and the sequence id. The manager and the subscription are not
  // copied, so the copy needs its own Construct and Initialize.
  copy->_stepId = _stepId;
  return copy;
}

void TutorialStepCompletedCondition::Subscribe(TutorialManager& tutorialManager) {
  tutorialManager.OnStepCompleted.Subscribe(this, &TutorialStepCompletedCondition::OnTutorialStepCompletedHandler);
}

void TutorialStepCompletedCondition::Unsubscribe(TutorialManager& tutorialManager) {
  tutorialManager.OnStepCompleted.Unsubscribe(this, &TutorialStepCompletedCondition::OnTutorialStepCompletedHandler);
}

void TutorialStepCompletedCondition::OnTutorialStepCompletedHandler(std::string stepId) {
  // The event carries no sequence id; IsSatisfying settles that by asking with both ids.
  if (stepId == _stepId) CheckSatisfying();
}

}  // namespace game

#define CONDITIONS SAVABLE("Implementations.Conditions")
DESCRIBE(game::TutorialProgressCondition, game::Condition, FIELD(_sequenceId), INJECT(Construct));
DESCRIBE(game::TutorialSequenceCompletedCondition, game::TutorialProgressCondition, CONDITIONS);
DESCRIBE(game::TutorialStepCompletedCondition, game::TutorialProgressCondition, FIELD(_stepId), CONDITIONS);
