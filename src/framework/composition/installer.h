#pragma once
#include "engine/core/describe.h"
#include "engine/core/injection.h"

namespace game {

/// A feature's registration with the game's container. It only adds registrations; an installer whose data holds
/// polymorphic sub-objects that need dependencies also describes an injection method that passes injection on.
class Installer : public virtual engine::Described {
 public:
  virtual void Install(engine::Container& builder) = 0;
};

}  // namespace game
