/*
 * Binds the scheduler to its configuration asset in the container.
 */
#include "units/ai/smurf_spawn_manager_installer.h"

#include "units/ai/smurf_config.h"
#include "units/ai/smurf_manager.h"

namespace game {

void SmurfSpawnManagerInstaller::Install(engine::Container& builder) {
  // The parameter name must match the one in SmurfManager's INJECT entry.
  builder.Register<SmurfManager>().AsEntryPoint().WithParameter("smurfConfig", _smurfConfig.Get());
}

}  // namespace game

DESCRIBE(game::SmurfSpawnManagerInstaller, game::Installer, NAMESPACE("Implementations.AI"),
         EDITOR_FIELD(_smurfConfig));
