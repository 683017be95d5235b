/*
 * Holds the type descriptions of two base classes that declare no fields.
 */
#include "framework/composition/installer.h"
#include "framework/composition/scriptable_node_object.h"

DESCRIBE(game::Installer, engine::Described);
DESCRIBE(game::ScriptableNodeObject, engine::Asset, NAMESPACE("Implementations.Fundamentals"));
