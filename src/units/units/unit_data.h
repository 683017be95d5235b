#pragma once
#include <vector>

#include "engine/core/object.h"
#include "framework/attributes/attributables.h"
#include "framework/composition/scriptable_node_object.h"

namespace game {

/// The definition of one unit kind: its StaticsTag names it (IdAttribute) and marks its kind; its other tags hold
/// what is applied to a unit of this kind.
class UnitData final : public AttributableAsset {
  DESCRIBED(UnitData);
};

/// The unit definitions, in order.
class UnitsConfig final : public ScriptableNodeObject {
  DESCRIBED(UnitsConfig);

 public:
  const std::vector<engine::Ref<UnitData>>& UnitsData() const { return _unitsData; }

 private:
  std::vector<engine::Ref<UnitData>> _unitsData;
};

}  // namespace game
