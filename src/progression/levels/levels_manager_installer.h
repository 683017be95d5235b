#pragma once
#include "engine/core/object.h"
#include "framework/composition/installer.h"

namespace game {

class LevelsConfig;

/// Registers the level sequences as an entry point, with their configuration as "levelsConfig".
class LevelsManagerInstaller final : public Installer {
  DESCRIBED(LevelsManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<LevelsConfig> _levelsConfig;
};

}  // namespace game
