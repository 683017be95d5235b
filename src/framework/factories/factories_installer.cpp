/*
 * Registers the factory registry and hands it the configuration asset. The parameter name "config"
 * has to match the one that FactoriesManager declares for Construct.
 */
#include "framework/factories/factories_installer.h"

#include "framework/factories/factories_config.h"
#include "framework/factories/factories_manager.h"

namespace game {

void FactoriesInstaller::Install(engine::Container& builder) {
  builder.Register<FactoriesManager>().AsEntryPoint().WithParameter("config", _config.Get());
}

}  // namespace game

DESCRIBE(game::FactoriesInstaller, game::Installer, NAMESPACE("Implementations.Factories"), EDITOR_FIELD(_config));
