/*
 * Registers descriptions for the attributable family, in three branches: plain records, a scene
 * component and a configuration asset. Each branch root lists the `_attributes` map itself.
 */
#include "framework/attributes/attributables.h"

DESCRIBE(game::IData, engine::Described, NAMESPACE("Implementations.Fundamentals"));
DESCRIBE(game::IAttributable, game::IData, NAMESPACE("Implementations.Fundamentals"));
DESCRIBE(game::Attributable, game::IAttributable, FIELD(_attributes), SAVABLE("Implementations.Fundamentals"));
DESCRIBE(game::AttributableContainer, game::Attributable, SAVABLE("Implementations.Fundamentals"));
DESCRIBE(game::AttributableData, game::Attributable, SAVABLE("Implementations.Fundamentals"));
// The base named here is engine::Component, so IAttributable is attached as an interface and the
// map is listed again.
DESCRIBE(game::AttributableBehaviour, engine::Component, EDITOR_FIELD(_attributes),
         NAMESPACE("Implementations.Fundamentals"), INTERFACE(game::IAttributable));
DESCRIBE(game::AttributableAsset, game::ScriptableNodeObject, EDITOR_FIELD(_attributes),
         NAMESPACE("Implementations.Fundamentals"), INTERFACE(game::IAttributable));
DESCRIBE(game::AttributableScriptableData, game::AttributableAsset, NAMESPACE("Implementations.Fundamentals"));
