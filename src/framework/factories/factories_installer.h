#pragma once
#include "engine/core/object.h"
#include "framework/composition/installer.h"

namespace game {

class FactoriesConfig;

/// Registers the factory registry as an entry point without start-up steps, with its configuration as "config".
class FactoriesInstaller final : public Installer {
  DESCRIBED(FactoriesInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<FactoriesConfig> _config;
};

}  // namespace game
