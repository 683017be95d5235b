#pragma once
#include <memory>

#include "framework/attributes/attribute_handler.h"

namespace game {

class HealthAttribute;

/// Turns health at 0 or below into the death effect, and restores full health when the death effect is removed and
/// when the handler is disabled. Nothing clamps the health.
class HealthAttributeHandler final : public AttributeHandler {
  DESCRIBED(HealthAttributeHandler);

 protected:
  void Awake() override;
  void Enable() override;
  void Disable() override;
  void HandleAttributeRemoving(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

 private:
  void HandleHealthChanged(int32_t value);
  void RestoreHealth();

  std::shared_ptr<HealthAttribute> _healthAttribute;
};

}  // namespace game
