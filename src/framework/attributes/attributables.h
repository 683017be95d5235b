#pragma once
#include "engine/scene/component.h"
#include "framework/attributes/attributable.h"
#include "framework/attributes/dictionary_converter.h"
#include "framework/composition/scriptable_node_object.h"

// Content writes an attributable's map as a list of pairs, each tag with its attributes in order:
//   "_attributes": [
//     {"Key": {"$type": "StaticsTag"}, "Value": [{"$type": "IdAttribute", "_value": "stars"}]},
//     {"Key": {"$type": "DynamicsTag"}, "Value": [{"$type": "IntAttribute", "_value": 3, "_maxValue": 10}]}
//   ]
// Save files hold the same pairs with full type names, the list and each attribute list wrapped in "$type" and
// "$values".
template <>
struct engine::Codec<game::AttributeMap> : game::DictionaryConverter<game::AttributeMap> {};

namespace game {

/// A plain attributable that can be saved: items, offers, quests and the data of one hit build on it.
class Attributable : public IAttributable {
  DESCRIBED(Attributable);

 protected:
  Attributable() = default;
};

/// A concrete attributable without members of its own.
class AttributableContainer : public Attributable {
  DESCRIBED(AttributableContainer);
};

/// An abstract attributable record.
class AttributableData : public Attributable {
  DESCRIBED(AttributableData);

 protected:
  AttributableData() = default;
};

/// An attributable scene component; its map comes from content.
class AttributableBehaviour : public engine::Component, public IAttributable {
  DESCRIBED(AttributableBehaviour);

 protected:
  AttributableBehaviour() = default;
};

/// An attributable configuration asset; its map comes from content.
class AttributableAsset : public ScriptableNodeObject, public IAttributable {
  DESCRIBED(AttributableAsset);

 protected:
  AttributableAsset() = default;
};

/// An abstract attributable configuration record: item, case, quest, league, upgrade and audio definitions.
class AttributableScriptableData : public AttributableAsset {
  DESCRIBED(AttributableScriptableData);

 protected:
  AttributableScriptableData() = default;
};

}  // namespace game
