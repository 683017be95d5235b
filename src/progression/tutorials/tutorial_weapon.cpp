/*
 * Selects the pistol through the weapons manager, which Construct must have supplied before
 * SelectTutorialWeapon is called.
 */
#include "progression/tutorials/tutorial_weapon.h"

#include "progression/levels/weapons_manager.h"

DESCRIBE(game::TutorialWeapon, game::ITutorialWeapon, NAMESPACE("Implementations.Tutorials"), INJECT(Construct));

namespace game {

void TutorialWeapon::SelectTutorialWeapon() { _weaponsManager->SelectWeapon(WeaponId::Pistol); }

}  // namespace game
