#pragma once
#include "engine/core/object.h"
#include "framework/composition/installer.h"

namespace game {

class NarrativeGlobalConfig;

/// Registers the narrative manager with the game's dialogues.
class NarrativeManagerInstaller final : public Installer {
  DESCRIBED(NarrativeManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<NarrativeGlobalConfig> _narrativeGlobalConfig;
};

}  // namespace game
