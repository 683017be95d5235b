#include "devtools/launch/launch_game.h"

#include "devtools/cheats/cheat_commands.h"
#include "engine/core/log.h"
#include "framework/loading/loading_data.h"
#include "progression/levels/level_data.h"
#include "progression/levels/levels_manager.h"
#include "progression/levels/weapons_manager.h"

namespace game {
namespace {

/// The pistol, unless a developer command has chosen another weapon.
void SelectPistolUnlessChosen(engine::Resolver& resolver) {
  WeaponsManager* weapons = resolver.Get<WeaponsManager>();
  if (weapons && !weapons->SelectedWeaponData()) weapons->SelectWeapon(WeaponId::Pistol);
}

/// The level scene alone has no floor, sun or sky: those come with the arena of the current level's group.
void PrepareCurrentLevel(engine::Resolver& resolver) {
  SelectPistolUnlessChosen(resolver);
  LevelsManager* levels = resolver.Get<LevelsManager>();
  LevelData* level = levels ? levels->GetCurrentLevelData() : nullptr;
  LoadingData* group = level ? level->LoadingData() : nullptr;
  if (!group) {
    engine::Log::Error("The current level has no scene group; the level scene loads alone");
    return;
  }
  engine::Engine::Current().Local<LaunchRequest>().group = group;
}

}  // namespace

void LaunchGame(engine::Engine& engine, const LaunchOptions& launch) {
  LaunchRequest request;
  if (!launch.cheats.empty())
    request.cheats = [cheats = launch.cheats](engine::Resolver& resolver) { CheatCommands::Run(resolver, cheats); };
  request.prepare = launch.scene == "level" ? &PrepareCurrentLevel : &SelectPistolUnlessChosen;
  StartGame(engine, launch.scene, std::move(request));
}

}  // namespace game
