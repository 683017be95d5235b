#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/equipment/equipment_attributes.h"
#include "engine/core/object.h"
#include "framework/attributes/attributables.h"
#include "framework/attributes/attribute.h"
#include "framework/attributes/dictionary_converter.h"
#include "framework/composition/scriptable_node_object.h"
#include "framework/utilities/ordered_map.h"

namespace engine {
class SceneObject;
}

/// Types with no behaviour that show how content and save files store nested attribute collections.
namespace Experimental {

using AttributeList = std::vector<std::shared_ptr<game::IAttribute>>;
struct AttributeByTag : game::OrderedMap<std::shared_ptr<game::ITag>, std::shared_ptr<game::IAttribute>> {};
struct AttributeListsByTag : game::OrderedMap<std::shared_ptr<game::ITag>, std::vector<AttributeList>> {};
struct IntsByAttribute : game::OrderedMap<std::shared_ptr<game::IAttribute>, std::vector<int32_t>> {};

}  // namespace Experimental

template <>
struct engine::Codec<Experimental::AttributeByTag> : game::DictionaryConverter<Experimental::AttributeByTag> {};
template <>
struct engine::Codec<Experimental::AttributeListsByTag> : game::DictionaryConverter<Experimental::AttributeListsByTag> {
};
template <>
struct engine::Codec<Experimental::IntsByAttribute> : game::DictionaryConverter<Experimental::IntsByAttribute> {};

namespace Experimental {

/// A garment that adds nothing.
class ProxyAttribute final : public game::Kind<ProxyAttribute, game::GarmentAttribute> {};

/// A garment that carries a value, a nested attribute and collections of them, copied as its own class.
class ABCAttribute final : public game::Kind<ABCAttribute, game::GarmentAttribute> {
  DESCRIBED(ABCAttribute);

 public:
  std::shared_ptr<game::IAttribute> CopyInstance() const override;

  std::string test_value;
  std::shared_ptr<game::IAttribute> attributeValue;
  AttributeList _testList;
  AttributeListsByTag _attributesDictLists;
};

/// A configuration whose fields are collections of every shape the attribute model uses, empty until content fills
/// them.
class Test final : public game::ScriptableNodeObject {
  DESCRIBED(Test);

 public:
  std::vector<int32_t> _intList;
  std::vector<engine::Ref<engine::SceneObject>> _sceneObjectList;
  game::OrderedMap<int32_t, std::shared_ptr<game::IAttribute>> _intDict;
  IntsByAttribute _intListDict;
  AttributeByTag _simpleDict;
  game::AttributeMap _attributesDict;
  AttributeListsByTag _attributesDictLists;
  std::vector<std::shared_ptr<game::ITag>> _tags;
  AttributeList _attr;
  AttributeList _anotherList;
  std::vector<AttributeList> _attributesList;
  std::shared_ptr<game::IAttribute> attributeField;
  int32_t intField = 0;
  std::shared_ptr<ABCAttribute> aBCAttribute;
  std::string _upgradeDatasPath;
  engine::Ref<engine::SceneObject> sceneObjectField;
};

}  // namespace Experimental
