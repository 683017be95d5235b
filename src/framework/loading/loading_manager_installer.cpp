/*
 * Registers the loading manager as an entry point and passes the editor's config under the same
 * parameter name that the manager's INJECT line lists.
 */
#include "framework/loading/loading_manager_installer.h"

#include "framework/loading/loading_config.h"
#include "framework/loading/loading_manager.h"

namespace game {

void LoadingManagerInstaller::Install(engine::Container& builder) {
  builder.Register<LoadingManager>().AsEntryPoint().WithParameter("loadingConfig", _loadingConfig.Get());
}

}  // namespace game

DESCRIBE(game::LoadingManagerInstaller, game::Installer, NAMESPACE("Implementations.Loading"),
         EDITOR_FIELD(_loadingConfig));
