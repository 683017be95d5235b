#pragma once
#include "framework/loading/loading_services.h"

namespace game {

class WeaponsManager;

/// The tutorial's match is played with the pistol.
class TutorialWeapon final : public ITutorialWeapon {
  DESCRIBED(TutorialWeapon);

 public:
  void Construct(WeaponsManager& weaponsManager) { _weaponsManager = &weaponsManager; }
  void SelectTutorialWeapon() override;

 private:
  WeaponsManager* _weaponsManager = nullptr;
};

}  // namespace game
