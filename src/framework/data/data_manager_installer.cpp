/*
 * Registers the data registry with the container, so that other objects can have it injected.
 */
#include "framework/data/data_manager_installer.h"

#include "framework/data/data_manager.h"

namespace game {

void DataManagerInstaller::Install(engine::Container& builder) { builder.Register<DataManager>().AsEntryPoint(); }

}  // namespace game

DESCRIBE(game::DataManagerInstaller, game::Installer, NAMESPACE("Implementations.Data"));
