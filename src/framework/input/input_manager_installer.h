#pragma once
#include "framework/composition/installer.h"

namespace game {

/// Registers the input manager as a single instance that starts with the root scope.
class InputManagerInstaller final : public Installer {
  DESCRIBED(InputManagerInstaller);

 public:
  void Install(engine::Container& builder) override;
};

}  // namespace game
