#pragma once
#include "engine/core/object.h"
#include "framework/composition/installer.h"

namespace game {

class UnitsConfig;

/// Registers the units manager as a plain single instance, made when first resolved, with its configuration as
/// "unitsConfig".
class UnitsManagerInstaller final : public Installer {
  DESCRIBED(UnitsManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<UnitsConfig> _unitsConfig;
};

}  // namespace game
