/*
 * Gives developer tools direct access to the cases manager's drop weights, without copying them.
 */
#include "devtools/cheats/cases_drop_tester.h"

namespace game {

void CasesDropTester::Construct(CasesManager& casesManager) {
  _casesManager = &casesManager;
  _dropCandidates = &casesManager.DropWeights();
}

}  // namespace game

DESCRIBE(game::CasesDropTester, engine::Object, INJECT(Construct), NAMESPACE("Sources.Cases"));
