#pragma once
#include <memory>

#include "framework/attributes/attribute_handler.h"

namespace engine {
class Rigidbody;
}

namespace game {

class AnimationFollowCore;

/// Kills the fighter's ragdoll when the death effect is added and, with a push body, knocks that body backwards;
/// takes the death effect away when disabled, so a pooled fighter comes back alive.
class DeathAttributeHandler final : public AttributeHandler {
  DESCRIBED(DeathAttributeHandler);

 public:
  virtual void Kill();

 protected:
  void Disable() override;
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

 private:
  engine::Ref<AnimationFollowCore> _animationFollowCore;
  engine::Ref<engine::Rigidbody> _rigidbody;  // optional
};

}  // namespace game
