/*
 * Implements the ways in which a step is noticed as done: by itself, by a condition, at the end of
 * a dialogue, or by a click, a touch or a trigger contact. Each of them ends in Complete, and the
 * manager decides whether the step is really due. Some listen only while the step is active,
 * whereas the tap anchor listens for as long as it is registered and leans on that decision.
 */
#include "progression/tutorials/tutorial_step_anchors.h"

#include "engine/core/describe.h"
#include "framework/input/input_manager.h"
#include "framework/input/interactable.h"
#include "progression/conditions/condition.h"
#include "progression/tutorials/tutorial_manager.h"
#include "ui/narrative/narrative_manager.h"

namespace game {

void TutorialStepAutoAnchor::Activate() {
  // The behaviours start first. If Complete came before this call, they would be deactivated first
  // and activated afterwards, and so stay on.
  TutorialStepAnchor::Activate();
  if (_delay > 0) {
    CompleteAfter(_delay);
  } else {
    // A delay of 0 or less completes inside this call, so the manager has already moved on when
    // Activate returns.
    Complete();
  }
}

engine::Async<> TutorialStepAutoAnchor::CompleteAfter(float delay) {
  co_await engine::Delay(delay);
  Complete();
}

void TutorialStepConditionAnchor::Construct(engine::Resolver& objectResolver) {
  if (_condition) objectResolver.Inject(*_condition);
}

void TutorialStepConditionAnchor::Activate() {
  TutorialStepAnchor::Activate();
  // Without a condition the behaviours have still run, but nothing here will complete the step.
  if (!_condition) return;
  // One subscription however often the step is activated: a second would complete it twice.
  _condition->OnSatisfied.Unsubscribe(this, &TutorialStepConditionAnchor::ConditionOnSatisfiedHandler);
  _condition->OnSatisfied.Subscribe(this, &TutorialStepConditionAnchor::ConditionOnSatisfiedHandler);
  // Comes after the subscription, so that a condition satisfied during its initialization is
  // heard.
  _condition->Initialize();
}

void TutorialStepConditionAnchor::ConditionOnSatisfiedHandler(Condition* condition) {
  // Unsubscribed before Complete, which can activate this anchor again in a repeatable sequence.
  // Doing it afterwards would remove the new subscription.
  if (condition) condition->OnSatisfied.Unsubscribe(this, &TutorialStepConditionAnchor::ConditionOnSatisfiedHandler);
  Complete();
}

void TutorialStepDialogueAnchor::Construct(NarrativeManager& narrativeManager) {
  _narrativeManager = &narrativeManager;
}

void TutorialStepDialogueAnchor::Activate() {
  TutorialStepAnchor::Activate();
  // The dialogue may outlast the anchor, so the callback holds this reference and tests it before
  // use.
  engine::Ref<TutorialStepDialogueAnchor> self(this);
  _narrativeManager->Play(_dialogueId, [self] {
    if (self) self->DialogueComplete();
  });
}

void TutorialStepInteractableAnchor::Activate() {
  TutorialStepAnchor::Activate();
  if (Interactable* interactable = _interactable.Get())
    interactable->OnPointerClick.Subscribe(this, &TutorialStepInteractableAnchor::OnClick);
}

// Ends the subscription made in Activate, so clicks count only while the step is active.
void TutorialStepInteractableAnchor::Deactivate() {
  TutorialStepAnchor::Deactivate();
  if (Interactable* interactable = _interactable.Get())
    interactable->OnPointerClick.Unsubscribe(this, &TutorialStepInteractableAnchor::OnClick);
}

void TutorialStepTapAnchor::Construct(InputManager& inputManager) { _inputManager = &inputManager; }

// Listening starts with registration, not with activation. A touch before the step is due still
// reaches Complete, where the manager ignores it.
void TutorialStepTapAnchor::Register() {
  _inputManager->OnPointerDown.Subscribe(this, &TutorialStepTapAnchor::OnInputMangerPointerDownHandler);
  TutorialStepAnchor::Register();
}

void TutorialStepTapAnchor::HandleDisable() {
  // Register runs only after construction, so before that there is no subscription to remove.
  if (IsConstructed())
    _inputManager->OnPointerDown.Unsubscribe(this, &TutorialStepTapAnchor::OnInputMangerPointerDownHandler);
  TutorialStepAnchor::HandleDisable();
}

void TutorialStepTapAnchor::OnInputMangerPointerDownHandler(const InputData&) { Complete(); }

void TutorialStepTriggerAnchor::Activate() {
  TutorialStepAnchor::Activate();
  _activated = true;
}

void TutorialStepTriggerAnchor::Deactivate() {
  TutorialStepAnchor::Deactivate();
  _activated = false;
}

void TutorialStepTriggerAnchor::TriggerEnter(engine::Collider&) {
  // Contacts outside the active period are dropped here and do not reach the manager.
  if (_activated) Complete();
}

}  // namespace game

// Puts the anchor descriptions below under one shared namespace.
#define TUTORIALS NAMESPACE("Implementations.Tutorials")
DESCRIBE(game::TutorialStepAutoAnchor, game::TutorialStepAnchor, TUTORIALS, EDITOR_FIELD(_delay));
DESCRIBE(game::TutorialStepConditionAnchor, game::TutorialStepAnchor, TUTORIALS, EDITOR_FIELD(_condition),
         INJECT(Construct));
DESCRIBE(game::TutorialStepDialogueAnchor, game::TutorialStepAnchor, TUTORIALS, EDITOR_FIELD(_dialogueId),
         INJECT(Construct));
DESCRIBE(game::TutorialStepInteractableAnchor, game::TutorialStepAnchor, TUTORIALS, EDITOR_FIELD(_interactable));
DESCRIBE(game::TutorialStepTapAnchor, game::TutorialStepAnchor, TUTORIALS, INJECT(Construct));
DESCRIBE(game::TutorialStepTriggerAnchor, game::TutorialStepAnchor, TUTORIALS);
