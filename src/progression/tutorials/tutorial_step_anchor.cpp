/*
 * Links a scene component to the tutorial manager: enabling it starts a frame-by-frame wait for
 * the injection, after which it registers, and disabling it unregisters it. The manager calls
 * Activate and Deactivate, which pass the call on to the behaviours, and Complete reports back
 * under the anchor's id.
 */
#include "progression/tutorials/tutorial_step_anchor.h"

#include "progression/tutorials/tutorial_manager.h"

DESCRIBE(game::ITutorialStepBehavior, engine::Object, NAMESPACE("Implementations.Tutorials"));
DESCRIBE(game::TutorialStepAnchor, engine::Component, NAMESPACE("Implementations.Tutorials"), EDITOR_FIELD(_id),
         EDITOR_FIELD(_tutorialStepBehaviors), INJECT(Construct));

namespace game {

void TutorialStepAnchor::Construct(TutorialManager& tutorialManager, engine::Resolver& objectResolver) {
  for (const auto& behaviour : _tutorialStepBehaviors)
    if (behaviour) objectResolver.Inject(*behaviour);
  _tutorialManager = &tutorialManager;
  // Set once the manager pointer is in place, as this flag lets the waiting registration use it.
  _isConstructed = true;
}

void TutorialStepAnchor::Activate() {
  _isStepActive = true;
  // Runs over a copy, so a behaviour may change the list from inside its own call.
  for (const auto& behaviour : std::vector(_tutorialStepBehaviors))
    if (behaviour) behaviour->Activate();
}

void TutorialStepAnchor::Deactivate() {
  _isStepActive = false;
  for (const auto& behaviour : std::vector(_tutorialStepBehaviors))
    if (behaviour) behaviour->Deactivate();
}

void TutorialStepAnchor::Complete() {
  if (_tutorialManager) _tutorialManager->CompleteTutorialStep(_id);
}

void TutorialStepAnchor::HandleEnable() {
  _isActive = true;
  RegisterWhenConstructed();
}

void TutorialStepAnchor::HandleDisable() {
  _isActive = false;
  // Before the injection there is no manager yet and the anchor cannot have been registered.
  if (_isConstructed) _tutorialManager->UnregisterTutorialAnchor(*this);
}

engine::Async<> TutorialStepAnchor::RegisterWhenConstructed() {
  while (_isActive && !_isConstructed) co_await engine::NextFrame();
  if (_isActive && _isConstructed) Register();
}

void TutorialStepAnchor::Register() { _tutorialManager->RegisterTutorialAnchor(*this); }

}  // namespace game
