/*
 * Registers the levels manager as an entry point and passes its configuration under the same
 * parameter name that the manager's INJECT entry gives for Construct.
 */
#include "progression/levels/levels_manager_installer.h"

#include "progression/levels/levels_config.h"
#include "progression/levels/levels_manager.h"

namespace game {

void LevelsManagerInstaller::Install(engine::Container& builder) {
  builder.Register<LevelsManager>().AsEntryPoint().WithParameter("levelsConfig", _levelsConfig.Get());
}

}  // namespace game

DESCRIBE(game::LevelsManagerInstaller, game::Installer, NAMESPACE("Implementations.Progression"),
         EDITOR_FIELD(_levelsConfig));
