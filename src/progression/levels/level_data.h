#pragma once
#include <string>

#include "engine/core/describe.h"
#include "framework/attributes/attributable.h"
#include "framework/composition/scriptable_node_object.h"
#include "framework/loading/loading_data.h"

namespace game {

/// One level record of a sequence: its display name and the scene group it loads.
class LevelData final : public ScriptableNodeObject, public IData {
  DESCRIBED(LevelData);

 public:
  const std::string& Name() const { return _name; }
  /// Null when the record names no group.
  game::LoadingData* LoadingData() const { return _loadingData.Get(); }

 private:
  std::string _name;
  engine::Ref<game::LoadingData> _loadingData;
};

}  // namespace game
