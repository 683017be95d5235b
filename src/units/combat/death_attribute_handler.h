#pragma once
#include <memory>

#include "framework/attributes/attribute_handler.h"

namespace game {

class AnimationFollowCore;

/// Kills the fighter's ragdoll when the death effect is added; takes the death effect away when disabled, so a
/// pooled fighter comes back alive.
class DeathAttributeHandler final : public AttributeHandler {
  DESCRIBED(DeathAttributeHandler);

 public:
  virtual void Kill();

 protected:
  void Disable() override;
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

 private:
  engine::Ref<AnimationFollowCore> _animationFollowCore;
};

}  // namespace game
