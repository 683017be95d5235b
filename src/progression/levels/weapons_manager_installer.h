#pragma once
#include "engine/core/object.h"
#include "framework/composition/installer.h"

namespace game {

class WeaponsConfig;

/// Registers the weapon unlocks and choice as an entry point, with their configuration as "weaponsConfig".
class WeaponsManagerInstaller final : public Installer {
  DESCRIBED(WeaponsManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<WeaponsConfig> _weaponsConfig;
};

}  // namespace game
