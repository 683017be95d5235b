/*
 * Describes sample attribute and configuration types, so that their nested lists and maps can be
 * stored by field name. The only behaviour is the copying of ABCAttribute.
 */
#include "devtools/experimental/test_types.h"

#include "engine/scene/scene_object.h"

namespace Experimental {

// Makes a new object of the same class and hands it this one as its source through SetInstance.
std::shared_ptr<game::IAttribute> ABCAttribute::CopyInstance() const {
  auto copy = std::make_shared<ABCAttribute>();
  copy->SetInstance(this);
  return copy;
}

}  // namespace Experimental

DESCRIBE(Experimental::ProxyAttribute, game::GarmentAttribute, SAVABLE("Experimental"));
// All four data members are listed; a new one needs its own entry to be part of the description.
DESCRIBE(Experimental::ABCAttribute, game::GarmentAttribute, FIELD(test_value), FIELD(attributeValue), FIELD(_testList),
         FIELD(_attributesDictLists), SAVABLE("Experimental"));
DESCRIBE(Experimental::Test, game::ScriptableNodeObject, EDITOR_FIELD(_intList), EDITOR_FIELD(_sceneObjectList),
         EDITOR_FIELD(_intDict), EDITOR_FIELD(_intListDict), EDITOR_FIELD(_simpleDict), EDITOR_FIELD(_attributesDict),
         EDITOR_FIELD(_attributesDictLists), EDITOR_FIELD(_tags), EDITOR_FIELD(_attr), EDITOR_FIELD(_anotherList),
         EDITOR_FIELD(_attributesList), EDITOR_FIELD(attributeField), EDITOR_FIELD(intField),
         EDITOR_FIELD(aBCAttribute), EDITOR_FIELD(_upgradeDatasPath), EDITOR_FIELD(sceneObjectField),
         NAMESPACE("Experimental"));
