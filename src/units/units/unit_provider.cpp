/*
 * Resets the registry entry for its id before the base class cleans up, and skips that when no
 * registry is there.
 */
#include "units/units/unit_provider.h"

namespace game {

void UnitProvider::Destroyed() {
  if (DataManager* data = _dataManager.Get()) data->ResetData<Unit>(_id);
  UnitDataProvider::Destroyed();
}

}  // namespace game

DESCRIBE_DATA_PROVIDER(game::UnitDataProvider);
DESCRIBE(game::UnitProvider, game::UnitDataProvider, NAMESPACE("Implementations.Units"));
