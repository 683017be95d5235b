#pragma once
#include "engine/core/object.h"
#include "framework/composition/installer.h"

namespace game {

class UiConfig;

/// Registers the UI manager with its configuration as "uiConfig", and the loading screen's provider for scene loading.
class UiManagerInstaller final : public Installer {
  DESCRIBED(UiManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<UiConfig> _uiConfig;
};

}  // namespace game
