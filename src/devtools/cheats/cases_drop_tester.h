#pragma once
#include "economy/cases/cases_manager.h"
#include "engine/core/object.h"

namespace game {

/// Holds the cases manager's live drop tables, so a developer can read and change the pity counters in play.
class CasesDropTester final : public engine::Object {
  DESCRIBED(CasesDropTester);

 public:
  void Construct(CasesManager& casesManager);

  /// The manager's own map: changes show on both sides.
  DropWeightsMap& DropCandidates() { return *_dropCandidates; }
  /// Writes the changed tables with the manager's save.
  void Save() { _casesManager->ProvideToDatabase(); }

 private:
  DropWeightsMap* _dropCandidates = nullptr;
  CasesManager* _casesManager = nullptr;
};

}  // namespace game
