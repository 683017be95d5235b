#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/composition/scriptable_node_object.h"
#include "progression/tutorials/tutorial_sequence.h"

namespace game {

/// The tutorials and the save key of the passed ones.
class TutorialConfig final : public ScriptableNodeObject {
  DESCRIBED(TutorialConfig);

 public:
  const std::string& TutorialDatabaseKey() const { return _tutorialDatabaseKey; }
  /// In the order in which sequences are queued at start-up.
  const std::vector<engine::Ref<TutorialSequence>>& TutorialSequences() const { return _tutorialSequences; }

  void SetTutorialDatabaseKey(std::string key) { _tutorialDatabaseKey = std::move(key); }
  void AddSequence(TutorialSequence& sequence) { _tutorialSequences.emplace_back(&sequence); }

 private:
  std::string _tutorialDatabaseKey = "Tutorials";
  std::vector<engine::Ref<TutorialSequence>> _tutorialSequences;
};

}  // namespace game
