#pragma once
#include <memory>

#include "framework/attributes/abstract_attribute.h"
#include "framework/attributes/attributable.h"

namespace game {

/// Refers to another attributable (shared, not copied).
class AttributableAttribute final
    : public AbstractValueAttribute<AttributableAttribute, std::shared_ptr<IAttributable>> {};

}  // namespace game
