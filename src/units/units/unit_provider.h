#pragma once
#include "framework/data/data_provider.h"
#include "units/units/unit.h"

namespace game {

using UnitDataProvider = DataProvider<Unit>;

/// Publishes its unit in the data registry under its id; takes the entry away again when destroyed.
class UnitProvider final : public UnitDataProvider {
  DESCRIBED(UnitProvider);

 protected:
  void Destroyed() override;
};

}  // namespace game
