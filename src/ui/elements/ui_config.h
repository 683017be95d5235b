#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "framework/assets/contracts.h"
#include "framework/composition/scriptable_node_object.h"
#include "ui/elements/ui_element_type.h"

namespace game {

class UiElement;

/// How the elements of one type are obtained and shown.
class UiElementParameters final : public engine::Described {
  DESCRIBED(UiElementParameters);

 public:
  /// The template to obtain from the asset service; null for a type without an entry.
  std::shared_ptr<CatalogInstantiateContract<UiElement>> Contract;
  /// At most one element of the type is shown at a time; showing a shown one reuses it.
  bool IsSingleton = false;
};

/// Entries by element type, in content an object with one member per class name.
struct UiElementsMap {
  std::vector<std::pair<UiElementType, UiElementParameters>> entries;
};

/// Which template serves each UI element type.
class UiConfig final : public ScriptableNodeObject {
  DESCRIBED(UiConfig);

 public:
  /// The entry of exactly `type`; an empty record (no contract, not a singleton) when there is none.
  const UiElementParameters& GetUiElementParameters(UiElementType type) const;
  /// Adds or replaces an entry.
  void SetUiElementParameters(UiElementType type, UiElementParameters parameters);

 private:
  UiElementsMap _elementsContracts;
};

}  // namespace game

template <>
struct engine::Codec<game::UiElementsMap> {
  static void Read(const Json& j, game::UiElementsMap& map, ReadContext& ctx);
  static Json Write(const game::UiElementsMap& map, WriteContext& ctx);
  static std::string Name() { return "Dictionary<Type, UiElementParameters>"; }
};
