/*
 * Registers the narrative manager as an entry point and hands it the dialogue config set in the
 * editor, under the parameter name that the manager's own description uses.
 */
#include "ui/narrative/narrative_manager_installer.h"

#include "ui/narrative/narrative_config.h"
#include "ui/narrative/narrative_manager.h"

namespace game {

void NarrativeManagerInstaller::Install(engine::Container& builder) {
  builder.Register<NarrativeManager>().AsEntryPoint().WithParameter("narrativeGlobalConfig",
                                                                    _narrativeGlobalConfig.Get());
}

}  // namespace game

DESCRIBE(game::NarrativeManagerInstaller, game::Installer, NAMESPACE("Implementations.Narrative"),
         EDITOR_FIELD(_narrativeGlobalConfig));
