#pragma once
#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/async.h"
#include "framework/attributes/attribute_handler.h"

namespace game {

class MagazineCapacityAttribute;
class ReloadTimeAttribute;

/// Refills a gun's magazine while it carries ReloadEffectAttribute: after the arm's recoil and the reload time of
/// scaled time. A gun that is put away comes back full.
class ReloadAttributeHandler final : public AttributeHandler {
  DESCRIBED(ReloadAttributeHandler);

 protected:
  void Awake() override;
  void Enable() override;
  void Disable() override;
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

 private:
  engine::Async<> Reload(engine::CancelToken token);
  void Refill();

  engine::Ref<engine::Animator> _animator;
  std::shared_ptr<MagazineCapacityAttribute> _magazineCapacityAttribute;
  std::shared_ptr<ReloadTimeAttribute> _reloadTimeAttribute;
  std::shared_ptr<engine::CancelSource> _cancellationSource;
};

}  // namespace game
