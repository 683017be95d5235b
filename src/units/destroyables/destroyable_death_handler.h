#pragma once
#include <memory>

#include "engine/core/async.h"
#include "framework/attributes/attribute_handler.h"

namespace engine {
class Transform;
}

namespace game {

class Destroyable;

/// Shatters a prop when it dies: two frames after the death effect is added, so that the killing attack has been
/// recorded as the prop's last; the pieces are pushed away from that attack. The prop's own object is switched off
/// and a pooled prop handed back.
class DestroyableDeathHandler final : public AttributeHandler {
  DESCRIBED(DestroyableDeathHandler);

 protected:
  void Disable() override;
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

 private:
  engine::Async<> Shatter();

  engine::Ref<engine::Transform> _transform;  // the prop's root
  engine::Ref<Destroyable> _destroyable;
  float _forceStrength = 0;  // length of the push, N·s
};

}  // namespace game
