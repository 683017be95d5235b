#pragma once
#include "framework/composition/installer.h"

namespace game {

/// Registers the data registry as an entry point without start-up steps: it is made when first needed.
class DataManagerInstaller final : public Installer {
  DESCRIBED(DataManagerInstaller);

 public:
  void Install(engine::Container& builder) override;
};

}  // namespace game
