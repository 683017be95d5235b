#pragma once
#include <string>

#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/composition/installer.h"
#include "framework/utilities/ordered_map.h"

namespace game {

class ItemData;
class ItemsConfig;

/// The item registry: every definition of the configuration under its id, fixed once built.
class ItemsManager final : public engine::Object, public engine::IInitializable {
  DESCRIBED(ItemsManager);

 public:
  /// Builds the registry. A definition without id is left out; two with one id fail the construction.
  void Construct(ItemsConfig& itemsConfig);
  /// Nothing to start.
  void Initialize() override {}

  /// The definition registered under `id`; null for an empty or unknown id.
  ItemData* GetItemData(const std::string& id) const;

 private:
  ItemsConfig* _itemsConfig = nullptr;
  OrderedMap<std::string, ItemData*> _itemsDatas;
};

/// Registers the item registry as an entry point with its configuration as "itemsConfig".
class ItemsManagerInstaller final : public Installer {
  DESCRIBED(ItemsManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<ItemsConfig> _itemsConfig;
};

}  // namespace game
