/*
 * Registers the configuration as an existing instance, which the manager's Construct takes, the
 * manager as an entry point also reachable as ITutorialProgress, and the weapon choice as
 * ITutorialWeapon.
 */
#include "progression/tutorials/tutorial_manager_installer.h"

#include "progression/tutorials/tutorial_config.h"
#include "progression/tutorials/tutorial_manager.h"
#include "progression/tutorials/tutorial_weapon.h"

namespace game {

void TutorialManagerInstaller::Install(engine::Container& builder) {
  builder.RegisterInstance<TutorialConfig>(_tutorialConfig.Get());
  builder.Register<TutorialManager>().AsEntryPoint().As<ITutorialProgress>();
  builder.Register<TutorialWeapon>().As<ITutorialWeapon>();
}

}  // namespace game

DESCRIBE(game::TutorialManagerInstaller, game::Installer, NAMESPACE("Implementations.Tutorials"),
         EDITOR_FIELD(_tutorialConfig));
