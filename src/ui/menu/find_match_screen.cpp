/*
 * Stages a search for an opponent and then loads the current level. Enable starts Run, a coroutine
 * that resets the widgets, fills in the player's side, selects a random weapon, and then awaits
 * FindOpponent and PlayCountdownAnimation before it starts LoadLevel. The order matters: the reset
 * puts the reel below its stop and empties the timer fill, and the later steps start from those
 * values. The weapon choice and the opponent's profile go through the managers, while this class
 * keeps just the widgets and timings.
 */
#include "ui/menu/find_match_screen.h"

#include <fmt/format.h>

#include "economy/inventories/inventories_manager.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "framework/loading/loading_manager.h"
#include "framework/utilities/extension_methods.h"
#include "match/weapons/weapon_data.h"
#include "progression/levels/level_data.h"
#include "progression/levels/levels_manager.h"
#include "progression/levels/weapons_manager.h"
#include "progression/opponents/opponents_manager.h"
#include "ui/avatar/avatar_manager.h"
#include "ui/elements/ui_manager.h"

namespace game {

void FindMatchScreen::Construct(WeaponsManager& weaponsManager, LoadingManager& loadingManager,
                                LevelsManager& levelsManager, UiManager& uiManager, OpponentsManager& opponentsManager,
                                InventoriesManager& inventoryManager, AvatarManager& avatarManager) {
  _weaponsManager = &weaponsManager;
  _loadingManager = &loadingManager;
  _levelsManager = &levelsManager;
  _uiManager = &uiManager;
  _opponentsManager = &opponentsManager;
  _inventoryManager = &inventoryManager;
  _avatarManager = &avatarManager;
}

void FindMatchScreen::Enable() {
  AbstractScreen::Enable();
  // Not awaited: Enable returns while the run goes on over many frames.
  Run();
}

engine::Async<> FindMatchScreen::Run() {
  _timerFill->SetFillAmount(0);
  ShowOpponentsName("Searching...");
  _opponentsScore->SetText("-");
  const glm::vec3 start = _avatarsTransform->LocalPosition();
  // An earlier run leaves the reel at +_findEnemyY, so it is put back to the negative height here.
  // With the default 688 it then travels from -688 to 688, a distance of 1376.
  _avatarsTransform->SetLocalPosition({start.x, -_findEnemyY, start.z});
  _countdownText->SetText("");
  _timer->GetSceneObject().SetActive(false);

  // The sprite shows whenever no picture is set.
  _playerIcon->SetPicture(co_await _avatarManager->GetAvatar());
  _playerIcon->SetSprite(_defaultAvatar);
  _playerName->SetText(_opponentsManager->PlayerName());

  if (!_weaponsManager) {
    _weaponImage->SetEnabled(false);
    co_await engine::WaitUntil([this] { return _weaponsManager != nullptr; });
  }
  _weaponsManager->SelectWeapon(_weaponsManager->GetRandomWeapon());
  // Without weapon data the image keeps the sprite it had.
  if (const WeaponData* weapon = _weaponsManager->SelectedWeaponData()) _weaponImage->SetSprite(weapon->Sprite());
  _weaponImage->SetEnabled(true);

  co_await FindOpponent();
  co_await PlayCountdownAnimation();
  LoadLevel();
}

engine::Async<> FindMatchScreen::FindOpponent() {
  for (const auto& avatar : _avatars)
    if (avatar) avatar->SetSprite(_opponentsManager->GetRandomAvatar());
  const int32_t stars = _inventoryManager->GetItemAmount(_starId);
  const OpponentData profile = _opponentsManager->CreateOpponent(stars);
  // Set before the reel moves, so the opponent's icon is in place by the time it stops.
  _opponentsIcon->SetSprite(profile.Icon);

  const glm::vec3 from = _avatarsTransform->LocalPosition();
  co_await engine::LocalMoveTo(*_avatarsTransform, {from.x, _findEnemyY, from.z}, _spinDuration);

  // Name and score wait for the reel to stop; until then the "Searching..." and "-" from Run stay
  // up.
  ShowOpponentsName(profile.Name);
  _opponentsScore->SetText(ExtensionMethods::ShortenToK(static_cast<float>(profile.StarCount)));
}

void FindMatchScreen::ShowOpponentsName(const std::string& text) {
  _opponentsName->SetText(text);
  // Started after SetText, so that the typer works on the new text.
  if (TextTyper* typer = _opponentsNameTyper.Get()) typer->StartTyping();
}

engine::Async<> FindMatchScreen::PlayCountdownAnimation() {
  _timer->GetSceneObject().SetActive(true);
  engine::Image* fill = _timerFill.Get();
  // Not awaited, so the fill grows alongside the count below. Linear easing keeps it in step with
  // the seconds.
  engine::FloatTo(fill, fill->FillAmount(), 1, _timerDuration, [fill](float value) {
    fill->SetFillAmount(value);
  }).SetEase(engine::Ease::Linear);
  // A duration of 3 shows 3, 2 and 1 for a second apiece and ends after about three seconds; 0
  // shows no number at all.
  for (int n = static_cast<int>(_timerDuration); n > 0; --n) {
    _countdownText->SetText(fmt::format("Match starts in {}...", n));
    co_await engine::Delay(1.0);
  }
}

engine::Async<> FindMatchScreen::LoadLevel() {
  LevelData* level = _levelsManager->GetCurrentLevelData();
  // With nothing to load the screen hides itself, so the player is not left on a finished
  // countdown.
  if (!level || !level->LoadingData()) {
    engine::Log::Error("[FindMatchScreen] The current level names no scene group");
    _uiManager->HideUiElement(*this);
    co_return;
  }
  // Awaited before hiding, so the screen stays up during the load.
  co_await _loadingManager->Load(level->LoadingData());
  _uiManager->HideUiElement(*this);
}

}  // namespace game

DESCRIBE(game::FindMatchScreen, game::AbstractScreen, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_avatars),
         EDITOR_FIELD(_avatarsTransform), EDITOR_FIELD(_opponentsIcon), EDITOR_FIELD(_opponentsName),
         EDITOR_FIELD(_opponentsNameTyper), EDITOR_FIELD(_opponentsScore), EDITOR_FIELD(_playerIcon),
         EDITOR_FIELD(_playerName), EDITOR_FIELD(_weaponImage), EDITOR_FIELD(_timer), EDITOR_FIELD(_timerFill),
         EDITOR_FIELD(_countdownText), EDITOR_FIELD(_defaultAvatar), EDITOR_FIELD(_starId), EDITOR_FIELD(_spinDuration),
         EDITOR_FIELD(_findEnemyY), EDITOR_FIELD(_timerDuration), INJECT(Construct));
