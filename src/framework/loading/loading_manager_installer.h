#pragma once
#include "engine/core/object.h"
#include "framework/composition/installer.h"

namespace game {

class LoadingConfig;

/// Registers scene loading as an entry point, with its configuration as "loadingConfig".
class LoadingManagerInstaller final : public Installer {
  DESCRIBED(LoadingManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<LoadingConfig> _loadingConfig;
};

}  // namespace game
