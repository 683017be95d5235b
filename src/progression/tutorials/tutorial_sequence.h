#pragma once
#include <string>
#include <vector>

#include "framework/composition/scriptable_node_object.h"

namespace game {

/// One tutorial: its id and the step ids in playing order.
class TutorialSequence final : public ScriptableNodeObject {
  DESCRIBED(TutorialSequence);

 public:
  TutorialSequence() = default;
  TutorialSequence(std::string id, std::vector<std::string> steps, bool isRepeatable = false)
      : _id(std::move(id)), _tutorialSteps(std::move(steps)), _isRepeatable(isRepeatable) {}

  const std::string& Id() const { return _id; }
  const std::vector<std::string>& TutorialSteps() const { return _tutorialSteps; }
  /// A passed repeatable sequence is played again.
  bool IsRepeatable() const { return _isRepeatable; }
  /// The step after the first occurrence of `id` that has a successor; empty when there is none.
  std::string GetNextStep(const std::string& id) const;

 private:
  std::string _id;
  std::vector<std::string> _tutorialSteps;
  bool _isRepeatable = false;
};

}  // namespace game
