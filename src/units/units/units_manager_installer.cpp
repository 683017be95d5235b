/*
 * Passes the configuration chosen in the editor to the manager; the parameter name must match the
 * one in UnitsManager's INJECT.
 */
#include "units/units/units_manager_installer.h"

#include "units/units/unit_data.h"
#include "units/units/units_manager.h"

namespace game {

void UnitsManagerInstaller::Install(engine::Container& builder) {
  builder.Register<UnitsManager>().WithParameter("unitsConfig", _unitsConfig.Get());
}

}  // namespace game

DESCRIBE(game::UnitsManagerInstaller, game::Installer, NAMESPACE("Implementations.Units"), EDITOR_FIELD(_unitsConfig));
