/*
 * Finds the step that follows a given one and describes the sequence's editor fields.
 */
#include "progression/tutorials/tutorial_sequence.h"

DESCRIBE(game::TutorialSequence, game::ScriptableNodeObject, NAMESPACE("Implementations.Tutorials"), EDITOR_FIELD(_id),
         EDITOR_FIELD(_tutorialSteps), EDITOR_FIELD(_isRepeatable));

namespace game {

std::string TutorialSequence::GetNextStep(const std::string& id) const {
  // With steps A, B, C, asking for B gives C and asking for C gives an empty string. Adding to i
  // avoids size() - 1, which would wrap on an empty list.
  for (size_t i = 0; i + 1 < _tutorialSteps.size(); ++i)
    if (_tutorialSteps[i] == id) return _tutorialSteps[i + 1];
  return {};
}

}  // namespace game
