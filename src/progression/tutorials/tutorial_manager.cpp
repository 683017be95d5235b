/*
 * Keeps one queue entry per sequence in play, pairing it with its due step, and moves that entry
 * on when an anchor reports the due step as done. A completion is matched to a sequence by step
 * id, the old step's anchors are switched off and the next step's on, and then the events are
 * raised. A sequence finished for the first time joins the passed list, which is saved at once.
 * Construct has to run before Initialize, while anchors may register before or after it: both
 * paths activate an anchor whose step is due.
 */
#include "progression/tutorials/tutorial_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "framework/composition/constants.h"
#include "framework/database/save_key.h"
#include "progression/tutorials/tutorial_config.h"
#include "progression/tutorials/tutorial_step_anchor.h"

DESCRIBE(game::TutorialManager, engine::Object, NAMESPACE("Implementations.Tutorials"),
         INTERFACE(game::ITutorialProgress), INJECT(Construct, "tutorialConfig"));

namespace game {

void TutorialManager::Construct(TutorialConfig& tutorialConfig, DatabaseManager& databaseManager) {
  _tutorialConfig = &tutorialConfig;
  _databaseManager = &databaseManager;
}

void TutorialManager::Initialize() {
  // A damaged save is set aside and counts as a first run.
  std::vector<std::string> passed;
  // The passed list has to be loaded before the loop below, which uses it to leave out finished
  // sequences.
  if (SaveKey::Load(*_databaseManager, _tutorialConfig->TutorialDatabaseKey(), passed))
    _passedTutorialSequence.insert(_passedTutorialSequence.end(), passed.begin(), passed.end());

  for (const auto& sequence : _tutorialConfig->TutorialSequences()) {
    // The check for an empty step list also protects the front() call below.
    if (!sequence || sequence->TutorialSteps().empty()) continue;
    if (IsTutorialSequenceCompleted(sequence->Id()) && !sequence->IsRepeatable()) continue;
    const std::string first = sequence->TutorialSteps().front();
    // Queued before its anchors are switched on, so that an anchor completing the step inside
    // Activate finds the entry. With steps A and B, the entry can already stand at B when
    // ForAnchors returns.
    _tutorialStepsQueue.emplace_back(sequence, first);
    ForAnchors(first, true);
  }
}

bool TutorialManager::IsTutorialSequenceCompleted(const std::string& sequenceId) const {
  return std::find(_passedTutorialSequence.begin(), _passedTutorialSequence.end(), sequenceId) !=
         _passedTutorialSequence.end();
}

// When two sequences are due at the same step id, the one queued first is returned, so one
// completion advances only that one.
TutorialSequence* TutorialManager::GetActiveTutorialSequenceByStep(const std::string& stepId) const {
  for (const auto& [sequence, due] : _tutorialStepsQueue)
    if (sequence && due == stepId) return sequence.Get();
  return nullptr;
}

TutorialSequence* TutorialManager::GetActiveTutorialSequence(const std::string& sequenceId) const {
  for (const auto& [sequence, due] : _tutorialStepsQueue)
    if (sequence && sequence->Id() == sequenceId) return sequence.Get();
  return nullptr;
}

// The pointer leads into the queue's own storage and holds only until the queue next grows.
TutorialManager::Entry* TutorialManager::FindEntry(const TutorialSequence& sequence) {
  for (Entry& entry : _tutorialStepsQueue)
    if (entry.first.Get() == &sequence) return &entry;
  return nullptr;
}

const std::string* TutorialManager::DueStep(const TutorialSequence& sequence) const {
  for (const Entry& entry : _tutorialStepsQueue)
    if (entry.first.Get() == &sequence) return &entry.second;
  return nullptr;
}

// Walks the steps from the front and stops at the due one. With steps A, B, C and B due, A gives
// true while B and C give false.
bool TutorialManager::IsTutorialStepCompleted(const std::string& sequenceId, const std::string& stepId) const {
  if (IsTutorialSequenceCompleted(sequenceId)) return true;
  const TutorialSequence* sequence = GetActiveTutorialSequence(sequenceId);
  if (!sequence) throw std::invalid_argument("Unknown sequence: [" + sequenceId + "]");
  // The sequence was just found in the queue, so DueStep cannot return null here.
  const std::string due = *DueStep(*sequence);
  for (const std::string& step : sequence->TutorialSteps()) {
    if (step == due) return false;
    if (step == stepId) return true;
  }
  throw std::invalid_argument("Unknown step id [" + stepId + "] of sequence [" + sequenceId + "]!");
}

void TutorialManager::ForAnchors(const std::string& id, bool activate) {
  const auto anchors = _tutorialStepAnchors;
  // A step id never completed before is entered with count 0. If an anchor completes the step
  // inside its Activate, the count becomes 1 and the pass ends; a deactivation pass always runs to
  // its end.
  const uint64_t completions = _completions[id];
  for (const auto& anchor : anchors) {
    // An anchor that completed the step from inside Activate has moved the tutorial on: the step's other anchors
    // must not be switched on behind it, as nothing would switch them off again.
    if (activate && _completions[id] != completions) return;
    if (!anchor || anchor->Id() != id) continue;
    if (activate) {
      anchor->Activate();
    } else {
      anchor->Deactivate();
    }
  }
}

void TutorialManager::CompleteTutorialStep(const std::string& id) {
  TutorialSequence* sequence = GetActiveTutorialSequenceByStep(id);
  if (!sequence) return;
  engine::Ref<TutorialSequence> keep(sequence);
  // Counted before any anchor is touched, so that an activation pass already running for this id
  // stops when control returns to it.
  ++_completions[id];
  const std::string next = sequence->GetNextStep(id);
  if (!next.empty()) {
    // The entry moves on before the anchors are called, so a repeated report of the old step from
    // inside them no longer matches this sequence.
    FindEntry(*sequence)->second = next;
    ForAnchors(id, false);
    ForAnchors(next, true);
    // Raised after the next step's activation. If B completes itself on activation, listeners hear
    // B before A.
    OnStepCompleted.Raise(id);
    return;
  }
  ForAnchors(id, false);
  const std::string sequenceId = sequence->Id();
  // A replayed sequence is already in the passed list: it raises only the step event and is
  // neither added nor saved again.
  if (IsTutorialSequenceCompleted(sequenceId)) {
    OnStepCompleted.Raise(id);
  } else {
    // Added before the events, so that their handlers already see the sequence as completed.
    _passedTutorialSequence.push_back(sequenceId);
    engine::Log::Info("Tutorial {} passed", sequenceId);
    OnStepCompleted.Raise(id);
    OnSequenceCompleted.Raise(sequenceId);
    ReceivePassedTutorialSequencesToDatabase();
  }
  if (keep && keep->IsRepeatable()) {
    const std::string first = keep->TutorialSteps().front();
    if (Entry* entry = FindEntry(*keep)) entry->second = first;
    ForAnchors(first, true);
  }
}

void TutorialManager::RegisterTutorialAnchor(TutorialStepAnchor& anchor) {
  if (std::find(_tutorialStepAnchors.begin(), _tutorialStepAnchors.end(), &anchor) != _tutorialStepAnchors.end())
    return;
  // Added before the activation below, so that a completion from inside Activate also finds this
  // anchor when it deactivates the step's anchors.
  _tutorialStepAnchors.emplace_back(&anchor);
  const auto queue = _tutorialStepsQueue;
  engine::Ref<TutorialStepAnchor> keep(&anchor);
  for (const auto& entry : queue) {
    // Read afresh: an activation may have completed the step and moved that sequence on.
    const std::string* due = entry.first ? DueStep(*entry.first) : nullptr;
    if (keep && due && *due == keep->Id()) keep->Activate();
  }
}

void TutorialManager::UnregisterTutorialAnchor(TutorialStepAnchor& anchor) {
  auto it = std::find(_tutorialStepAnchors.begin(), _tutorialStepAnchors.end(), &anchor);
  if (it != _tutorialStepAnchors.end()) _tutorialStepAnchors.erase(it);
}

// Writes the whole list, not just the newest id, under the key that Initialize reads.
void TutorialManager::ReceivePassedTutorialSequencesToDatabase() {
  _databaseManager->ProvideImmediatly(_tutorialConfig->TutorialDatabaseKey(),
                                      SaveKey::ToJson(_passedTutorialSequence, Constants::JsonSettings));
}

}  // namespace game
