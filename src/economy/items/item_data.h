#pragma once
#include <vector>

#include "engine/core/object.h"
#include "framework/attributes/attributables.h"
#include "framework/composition/scriptable_node_object.h"

namespace game {

/// The definition of one item kind: its static attributes (id, names, icons, rarity, characteristics), set in
/// content. Definitions are shared: callers never change them.
class ItemData final : public AttributableScriptableData {
  DESCRIBED(ItemData);
};

/// The list of every item definition.
class ItemsConfig final : public ScriptableNodeObject {
  DESCRIBED(ItemsConfig);

 public:
  const std::vector<engine::Ref<ItemData>>& ItemsDatas() const { return _itemsDatas; }

 private:
  std::vector<engine::Ref<ItemData>> _itemsDatas;
};

}  // namespace game
