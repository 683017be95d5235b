/*
 * Indexes the configured item definitions by id once, at construction, and answers lookups from
 * that table.
 */
#include "economy/items/items_manager.h"

#include "economy/items/item_data.h"
#include "framework/attributes/text_attributes.h"

namespace game {

void ItemsManager::Construct(ItemsConfig& itemsConfig) {
  _itemsConfig = &itemsConfig;
  for (const auto& data : itemsConfig.ItemsDatas()) {
    ItemData* definition = data.Get();
    // Empty slots and definitions without an id attribute are left out of the table.
    if (!definition) continue;
    auto id = definition->GetAttribute<StaticsTag, IdAttribute>();
    if (!id) continue;
    _itemsDatas.Add(id->Value().value_or(std::string()), definition);
  }
}

ItemData* ItemsManager::GetItemData(const std::string& id) const {
  // A definition whose id has no value is stored under the empty text, and this check keeps it
  // from being found.
  if (id.empty()) return nullptr;
  ItemData* const* found = _itemsDatas.Find(id);
  return found ? *found : nullptr;
}

void ItemsManagerInstaller::Install(engine::Container& builder) {
  // The parameter name has to match the one given to INJECT for Construct below.
  builder.Register<ItemsManager>().AsEntryPoint().WithParameter("itemsConfig", _itemsConfig.Get());
}

}  // namespace game

DESCRIBE(game::ItemData, game::AttributableScriptableData, NAMESPACE("Implementations.Items"));
DESCRIBE(game::ItemsConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Items"), EDITOR_FIELD(_itemsDatas));
DESCRIBE(game::ItemsManager, engine::Object, NAMESPACE("Implementations.Items"), INJECT(Construct, "itemsConfig"));
DESCRIBE(game::ItemsManagerInstaller, game::Installer, NAMESPACE("Implementations.Items"), EDITOR_FIELD(_itemsConfig));
