#pragma once
#include "engine/content/asset.h"

namespace game {

/// Base of nearly every configuration asset of the game. It adds nothing: its fields are read from content like any
/// described class's, polymorphic lists and maps included.
class ScriptableNodeObject : public engine::Asset {
  DESCRIBED(ScriptableNodeObject);
};

}  // namespace game
