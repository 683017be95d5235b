#pragma once
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace playtest {

/// What a target names: a component class (subclasses too) or a scene object's name (optionally followed by one of its
/// component classes), then any ".field"s.
struct Target {
  engine::Object* object = nullptr;  // the first active match; null when there is none
  engine::Json value;                // what print shows
};

Target FindTarget(engine::Engine& engine, const std::string& text);

}  // namespace playtest
