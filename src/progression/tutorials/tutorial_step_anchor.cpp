#include "progression/tutorials/tutorial_step_anchor.h"

#include "progression/tutorials/tutorial_manager.h"

DESCRIBE(game::TutorialStepAnchor, engine::Component, NAMESPACE("Implementations.Tutorials"), EDITOR_FIELD(_id),
         INJECT(Construct));

namespace game {

void TutorialStepAnchor::Construct(TutorialManager& tutorialManager) {
  _tutorialManager = &tutorialManager;
  if (IsActiveAndEnabled()) _tutorialManager->RegisterTutorialAnchor(*this);
}

void TutorialStepAnchor::Enable() {
  if (_tutorialManager) _tutorialManager->RegisterTutorialAnchor(*this);
}

void TutorialStepAnchor::Disable() {
  if (_tutorialManager) _tutorialManager->UnregisterTutorialAnchor(*this);
}

void TutorialStepAnchor::Complete() {
  if (_tutorialManager) _tutorialManager->CompleteTutorialStep(_id);
}

}  // namespace game
