/*
 * Registers the save database with its configuration, and injects the converters that the
 * configuration holds.
 */
#include "framework/database/database_manager_installer.h"

#include "framework/database/database_config.h"
#include "framework/database/database_manager.h"

namespace game {

void DatabaseManagerInstaller::Install(engine::Container& builder) {
  // The name must match the one in the INJECT entry of DatabaseManager.
  builder.Register<DatabaseManager>().WithParameter("databaseConfig", _databaseConfig.Get());
}

void DatabaseManagerInstaller::Construct(engine::Resolver& resolver) {
  if (!_databaseConfig) return;
  // The list may hold empty slots, which are skipped here as they are when a text is converted.
  for (const auto& converter : _databaseConfig->DatabaseConverters())
    if (converter) resolver.Inject(*converter);
}

}  // namespace game

DESCRIBE(game::DatabaseManagerInstaller, game::Installer, NAMESPACE("Implementations.Database"),
         EDITOR_FIELD(_databaseConfig), INJECT(Construct));
