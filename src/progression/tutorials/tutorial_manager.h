#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/loading/loading_services.h"

namespace game {

class DatabaseManager;
class TutorialConfig;
class TutorialSequence;
class TutorialStepAnchor;

/// Owns tutorial progress: the due step of every sequence in play, the saved list of passed sequences, and the
/// anchors that it switches on and off as steps become due and are completed. Ids are compared exactly.
class TutorialManager final : public engine::Object, public engine::IInitializable, public ITutorialProgress {
  DESCRIBED(TutorialManager);

 public:
  void Construct(TutorialConfig& tutorialConfig, DatabaseManager& databaseManager);
  /// Loads the passed list and queues every sequence still in play at its first step.
  void Initialize() override;

  bool IsTutorialSequenceCompleted(const std::string& sequenceId) const override;
  /// Whether the step lies behind the sequence's due step; throws std::invalid_argument for an unknown sequence or
  /// step.
  bool IsTutorialStepCompleted(const std::string& sequenceId, const std::string& stepId) const;
  /// Ignored unless `id` is the due step of a queued sequence.
  void CompleteTutorialStep(const std::string& id);

  void RegisterTutorialAnchor(TutorialStepAnchor& anchor);
  /// Forgets the anchor without deactivating it.
  void UnregisterTutorialAnchor(TutorialStepAnchor& anchor);

  TutorialSequence* GetActiveTutorialSequenceByStep(const std::string& stepId) const;
  TutorialSequence* GetActiveTutorialSequence(const std::string& sequenceId) const;
  /// Writes the passed list at once.
  void ReceivePassedTutorialSequencesToDatabase();

  const std::vector<std::string>& PassedSequences() const { return _passedTutorialSequence; }

  engine::Event<std::string> OnStepCompleted;
  engine::Event<std::string> OnSequenceCompleted;

 private:
  using Entry = std::pair<engine::Ref<TutorialSequence>, std::string>;
  Entry* FindEntry(const TutorialSequence& sequence);
  const std::string* DueStep(const TutorialSequence& sequence) const;
  /// Over a snapshot of the anchors, so that an anchor completing its step from inside stays safe.
  void ForAnchors(const std::string& id, bool activate);

  TutorialConfig* _tutorialConfig = nullptr;
  DatabaseManager* _databaseManager = nullptr;
  std::vector<std::string> _passedTutorialSequence;                   // in the order first finished
  std::vector<Entry> _tutorialStepsQueue;                             // sequence and its due step, in insertion order
  std::vector<engine::Ref<TutorialStepAnchor>> _tutorialStepAnchors;  // in registration order
  // Completions of each step id, so that an activation pass notices one made inside it.
  std::unordered_map<std::string, uint64_t> _completions;
};

}  // namespace game
