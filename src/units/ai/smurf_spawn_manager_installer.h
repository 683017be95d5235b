#pragma once
#include "engine/core/object.h"
#include "framework/composition/installer.h"

namespace game {

class SmurfConfig;

/// Registers the stronger-opponent scheduling as an entry point, with its configuration as "smurfConfig".
class SmurfSpawnManagerInstaller final : public Installer {
  DESCRIBED(SmurfSpawnManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<SmurfConfig> _smurfConfig;
};

}  // namespace game
