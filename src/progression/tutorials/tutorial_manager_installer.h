#pragma once
#include "engine/core/object.h"
#include "framework/composition/installer.h"

namespace game {

class TutorialConfig;

/// Registers the tutorial configuration, the tutorial manager as an entry point, and the tutorial's weapon choice.
class TutorialManagerInstaller final : public Installer {
  DESCRIBED(TutorialManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<TutorialConfig> _tutorialConfig;
};

}  // namespace game
