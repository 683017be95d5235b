/*
 * Passes the configuration set in an editor field to the weapons manager as a named parameter,
 * while registering that manager to start with its container.
 */
#include "progression/levels/weapons_manager_installer.h"

#include "progression/levels/weapons_config.h"
#include "progression/levels/weapons_manager.h"

namespace game {

void WeaponsManagerInstaller::Install(engine::Container& builder) {
  builder.Register<WeaponsManager>().AsEntryPoint().WithParameter("weaponsConfig", _weaponsConfig.Get());
}

}  // namespace game

DESCRIBE(game::WeaponsManagerInstaller, game::Installer, NAMESPACE("Implementations.Progression"),
         EDITOR_FIELD(_weaponsConfig));
