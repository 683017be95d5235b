/*
 * Runs the home screen: it binds the buttons, shows the avatar and turns the win count into either
 * a progress bar or the unlock panel. Enable subscribes the handlers and Disable removes the same
 * set, so the two lists must stay in step. UpdateProgressBar is the hub: it runs after the avatar
 * has loaded and again after the unlock panel is closed, and it asks the weapons manager which of
 * the two views is due. The three ways into a match or the tutorial bring up what comes next
 * before they hide this screen.
 */
#include "ui/menu/main_menu_screen.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "framework/loading/loading_manager.h"
#include "match/weapons/weapon_data.h"
#include "progression/levels/level_data.h"
#include "progression/levels/levels_manager.h"
#include "progression/levels/weapons_manager.h"
#include "progression/opponents/opponents_manager.h"
#include "ui/avatar/avatar_manager.h"
#include "ui/elements/ui_manager.h"
#include "ui/elements/ui_names.h"
#include "ui/menu/find_match_screen.h"

namespace game {

void MainMenuScreen::Construct(LevelsManager& levelsManager, LoadingManager& loadingManager,
                               AvatarManager& avatarManager, UiManager& uiManager, WeaponsManager& weaponsManager,
                               OpponentsManager& opponentsManager) {
  _levelsManager = &levelsManager;
  _loadingManager = &loadingManager;
  _avatarManager = &avatarManager;
  _uiManager = &uiManager;
  _weaponsManager = &weaponsManager;
  _opponentsManager = &opponentsManager;
}

void MainMenuScreen::Enable() {
  // Construct has to come first, since the avatar manager is used below without a check.
  AbstractScreen::Enable();
  _selectModeObj->GetSceneObject().SetActive(false);
  _playButton->OnButtonClick.Subscribe(this, &MainMenuScreen::PlayButtonOnOnButtonClick);
  _pistol->OnButtonClick.Subscribe(this, &MainMenuScreen::PistolOnOnButtonClick);
  _shotgun->OnButtonClick.Subscribe(this, &MainMenuScreen::ShotgunOnOnButtonClick);
  _minigun->OnButtonClick.Subscribe(this, &MainMenuScreen::MinigunOnOnButtonClick);
  _tutorialButton->OnButtonClick.Subscribe(this, &MainMenuScreen::OnTutorialClickHandler);
  _avatarButton->OnButtonClick.Subscribe(this, &MainMenuScreen::OnAvatarButtonHandler);
  _avatarManager->OnAvatarChanged.Subscribe(this, &MainMenuScreen::HandleAvatarChangedHandler);
  // Bound once for each life of the screen, however often the panel opens, so one tap unlocks once.
  _unlockCloseButton->OnButtonClick.Subscribe(this, &MainMenuScreen::UnlockTapToContinueHandler);
  ShowAvatarAndProgress();
}

void MainMenuScreen::Disable() {
  AbstractScreen::Disable();
  // The widgets may already be gone when the screen is disabled, so a reference is tested before
  // its handler is removed.
  if (Button* b = _playButton.Get()) b->OnButtonClick.Unsubscribe(this, &MainMenuScreen::PlayButtonOnOnButtonClick);
  if (Button* b = _pistol.Get()) b->OnButtonClick.Unsubscribe(this, &MainMenuScreen::PistolOnOnButtonClick);
  if (Button* b = _shotgun.Get()) b->OnButtonClick.Unsubscribe(this, &MainMenuScreen::ShotgunOnOnButtonClick);
  if (Button* b = _minigun.Get()) b->OnButtonClick.Unsubscribe(this, &MainMenuScreen::MinigunOnOnButtonClick);
  if (Button* b = _tutorialButton.Get()) b->OnButtonClick.Unsubscribe(this, &MainMenuScreen::OnTutorialClickHandler);
  if (Button* b = _avatarButton.Get()) b->OnButtonClick.Unsubscribe(this, &MainMenuScreen::OnAvatarButtonHandler);
  if (_avatarManager) _avatarManager->OnAvatarChanged.Unsubscribe(this, &MainMenuScreen::HandleAvatarChangedHandler);
  if (Button* b = _unlockCloseButton.Get())
    b->OnButtonClick.Unsubscribe(this, &MainMenuScreen::UnlockTapToContinueHandler);
}

engine::Async<> MainMenuScreen::ShowAvatarAndProgress() {
  if (std::shared_ptr<const engine::Picture> avatar = co_await _avatarManager->GetAvatar())
    _avatarImage->SetPicture(std::move(avatar));
  // Runs after the avatar request has finished, so the bar and a possible unlock panel wait for it
  // too.
  UpdateProgressBar();
}

engine::Async<> MainMenuScreen::ShowAvatar() { _avatarImage->SetPicture(co_await _avatarManager->GetAvatar()); }

void MainMenuScreen::OnAvatarButtonHandler(Button* button) {
  if (_clickPaused) return;
  // Locked before the choice opens, so a second tap during the pause returns at the check above.
  // With the default duration the button works again after one second.
  _clickPaused = true;
  _avatarManager->SelectAvatar();
  WaitClickPause();
}

engine::Async<> MainMenuScreen::WaitClickPause() {
  // Unscaled time lets the lock run out even while the game's time scale is zero.
  co_await engine::Delay(_clickPauseDuration, engine::TimeKind::Unscaled);
  _clickPaused = false;
}

engine::Async<> MainMenuScreen::UpdateProgressBar() {
  // The current level counts from one, so level 4 means three wins.
  const int wins = _levelsManager->CurrentLevel() - 1;
  WeaponId weaponId = WeaponId::Pistol;
  // A waiting weapon takes precedence over the progress display. The branch returns, so the bar
  // stays full behind the panel until the player closes it.
  if (_weaponsManager->TryGetCurrentThresholdWeapon(weaponId)) {
    const WeaponData* data = _weaponsManager->GetWeaponData(weaponId);
    _progressBarText->SetText("Unlocked!");
    _weaponGlow->GetSceneObject().SetActive(true);
    _progressBarFill->SetFillAmount(1);
    // Without data for the weapon the panel still opens, with the pictures and name it had before.
    if (data) {
      _progressBarWeapon->SetSprite(data->Sprite());
      _unlockImage->SetSprite(data->Sprite());
      _unlockName->SetText(data->Name());
    }
    _unlockPanel->SetActive(true);
    co_await PlayUnlockAnimation();
    co_return;
  }

  _unlockPanel->SetActive(false);
  const int next = _weaponsManager->GetNextThreshold();
  // -1 means that no threshold is left, so the whole bar goes, not just its fill.
  if (next == -1) {
    _progressBarFill->GetSceneObject().Parent()->SetActive(false);
    co_return;
  }
  const int previous = _weaponsManager->GetPreviousThreshold();
  // Progress is measured from the previous threshold, so the bar starts empty again after an
  // unlock. With thresholds 2 and 6 and three wins, span is 4 and done is 1: the fill is 0.25 and
  // the text reads "3 Wins to unlock".
  const int span = next - previous;
  const int done = wins - previous;
  _progressBarFill->SetFillAmount(static_cast<float>(done) / static_cast<float>(span));
  _weaponGlow->GetSceneObject().SetActive(false);
  // With no win left to count, the label keeps its former text.
  if (const int left = span - done; left >= 1) _progressBarText->SetText(fmt::format("{} Wins to unlock", left));
  if (const WeaponData* nextWeapon = _weaponsManager->GetNextThresholdWeaponData())
    _progressBarWeapon->SetSprite(nextWeapon->Sprite());
}

// Plays the parts one after another: label, weapon with glow, name, and last the prompt to tap.
// With the default timings the close button comes on after about 2.8 seconds (0.2, then 0.2 + 0.6,
// 0.3 + 0.6 and 0.3 + 0.6).
engine::Async<> MainMenuScreen::PlayUnlockAnimation() {
  co_await engine::Delay(0.2);
  SetUnlockInitialState();
  co_await AnimateNewLabel();
  co_await AnimateWeaponWithGlow();
  co_await AnimateItemName();
  // Enabled before the prompt animates, so a player can close the panel without waiting for the
  // prompt's own delay.
  _unlockCloseButton->SetEnabled(true);
  co_await AnimateTapToContinue();
}

void MainMenuScreen::SetUnlockInitialState() {
  // Grow starts from the scale a part has, so without this reset a second unlock would show the
  // parts at full size from the start.
  for (engine::Transform* part : {_newLabel.Get(), _unlockGlow.Get(), _unlockWeapon.Get(), &_unlockName->GetTransform(),
                                  &_unlockTapToContinue->GetTransform()})
    part->SetLocalScale({0, 0, 0});
  // Keeps the panel from being closed until the weapon and its name have been shown.
  _unlockCloseButton->SetEnabled(false);
}

engine::Tween MainMenuScreen::Grow(engine::Transform& part) const {
  // OutBack overshoots full size a little and settles back, which gives the parts a pop.
  return engine::ScaleTo(part, {1, 1, 1}, _animationDuration).SetEase(engine::Ease::OutBack);
}

engine::Async<> MainMenuScreen::AnimateNewLabel() {
  co_await engine::Delay(_newLabelDelay);
  co_await Grow(*_newLabel);
}

engine::Async<> MainMenuScreen::AnimateWeaponWithGlow() {
  co_await engine::Delay(_glowDelay);
  // Not awaited, so weapon and glow grow together; both take _animationDuration, so waiting for
  // the glow covers the weapon as well.
  Grow(*_unlockWeapon);
  co_await Grow(*_unlockGlow);
}

engine::Async<> MainMenuScreen::AnimateItemName() {
  co_await engine::Delay(_nameDelay);
  co_await Grow(_unlockName->GetTransform());
}

engine::Async<> MainMenuScreen::AnimateTapToContinue() {
  co_await engine::Delay(_buttonDelay);
  co_await Grow(_unlockTapToContinue->GetTransform());
}

void MainMenuScreen::UnlockTapToContinueHandler(Button* button) {
  _unlockPanel->SetActive(false);
  WeaponId weaponId = WeaponId::Pistol;
  // Asks again which weapon waits instead of keeping the one the panel was opened for, so nothing
  // is unlocked if none waits any more.
  if (_weaponsManager->TryGetCurrentThresholdWeapon(weaponId)) _weaponsManager->UnlockWeapon(weaponId);
  // Must follow the unlock, because it asks the weapons manager afresh what to show: the bar, or
  // the panel again if a weapon still waits.
  UpdateProgressBar();
}

engine::Async<> MainMenuScreen::Play() {
  // The next screen is up before this one hides, so there is no gap between them.
  co_await _uiManager->ShowUiElement<FindMatchScreen>(UiNames::ScreensLayer);
  _uiManager->HideUiElement(*this);
}

engine::Async<> MainMenuScreen::StartWithWeapon(WeaponId weaponId) {
  // Selected before the load starts, so the choice is in place when the level comes up.
  _weaponsManager->SelectWeapon(weaponId);
  _selectModeObj->GetSceneObject().SetActive(false);
  LevelData* level = _levelsManager->GetCurrentLevelData();
  // The screen stays open when there is nothing to load, and the player can still use its other
  // buttons.
  if (!level || !level->LoadingData()) {
    engine::Log::Error("[MainMenuScreen] The current level names no scene group");
    co_return;
  }
  co_await _loadingManager->Load(level->LoadingData());
  _uiManager->HideUiElement(*this);
}

engine::Async<> MainMenuScreen::ReplayTutorial() {
  _weaponsManager->SelectWeapon(WeaponId::Pistol);
  // Makes a profile with 0 stars and the name "Target" before the tutorial loads; the returned
  // profile is not needed here.
  _opponentsManager->CreateOpponent(0, "Target");
  co_await _loadingManager->LoadTutorial();
  _uiManager->HideUiElement(*this);
}

}  // namespace game

DESCRIBE(game::MainMenuScreen, game::AbstractScreen, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_avatarButton),
         EDITOR_FIELD(_avatarImage), EDITOR_FIELD(_playButton), EDITOR_FIELD(_tutorialButton),
         EDITOR_FIELD(_progressBarFill), EDITOR_FIELD(_progressBarWeapon), EDITOR_FIELD(_weaponGlow),
         EDITOR_FIELD(_progressBarText), EDITOR_FIELD(_unlockPanel), EDITOR_FIELD(_newLabel), EDITOR_FIELD(_unlockGlow),
         EDITOR_FIELD(_unlockWeapon), EDITOR_FIELD(_unlockImage), EDITOR_FIELD(_unlockName),
         EDITOR_FIELD(_unlockTapToContinue), EDITOR_FIELD(_unlockCloseButton), EDITOR_FIELD(_selectModeObj),
         EDITOR_FIELD(_pistol), EDITOR_FIELD(_shotgun), EDITOR_FIELD(_minigun), EDITOR_FIELD(_newLabelDelay),
         EDITOR_FIELD(_glowDelay), EDITOR_FIELD(_nameDelay), EDITOR_FIELD(_buttonDelay),
         EDITOR_FIELD(_animationDuration), EDITOR_FIELD(_clickPauseDuration), INJECT(Construct));
