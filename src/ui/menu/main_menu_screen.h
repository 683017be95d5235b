#pragma once
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "match/weapons/weapon_id.h"
#include "ui/elements/button.h"
#include "ui/screens/abstract_screen.h"

namespace game {

class AvatarManager;
class LevelsManager;
class LoadingManager;
class OpponentsManager;
class WeaponsManager;

/// The lobby's home screen: the avatar, the progress toward the next weapon, Play, the weapon-mode buttons and the
/// tutorial replay. When the win count has just reached a threshold it covers itself with the unlock panel, whose
/// close button unlocks the weapon.
class MainMenuScreen final : public AbstractScreen {
  DESCRIBED(MainMenuScreen);

 public:
  void Construct(LevelsManager& levelsManager, LoadingManager& loadingManager, AvatarManager& avatarManager,
                 UiManager& uiManager, WeaponsManager& weaponsManager, OpponentsManager& opponentsManager);

  // Click handlers; each starts its work and returns.
  void PlayButtonOnOnButtonClick(Button* button) { Play(); }
  void PistolOnOnButtonClick(Button* button) { StartWithWeapon(WeaponId::Pistol); }
  void ShotgunOnOnButtonClick(Button* button) { StartWithWeapon(WeaponId::Shotgun); }
  void MinigunOnOnButtonClick(Button* button) { StartWithWeapon(WeaponId::Minigun); }
  void OnTutorialClickHandler(Button* button) { ReplayTutorial(); }
  /// Opens the picture choice, at most once per pause of the button.
  void OnAvatarButtonHandler(Button* button);
  void HandleAvatarChangedHandler() { ShowAvatar(); }
  /// Closes the unlock panel and unlocks the weapon that waits at the current win count, if one still does.
  void UnlockTapToContinueHandler(Button* button);

  /// Refreshes the bar, or opens the unlock panel when a weapon waits at the current win count.
  engine::Async<> UpdateProgressBar();
  engine::Async<> PlayUnlockAnimation();

 protected:
  void Enable() override;
  void Disable() override;

 private:
  /// Shows the find-match screen, then hides this one.
  engine::Async<> Play();
  /// Starts the current level at once with the weapon; no opponent profile is made on this road.
  engine::Async<> StartWithWeapon(WeaponId weaponId);
  engine::Async<> ReplayTutorial();
  /// Puts the stored avatar into the avatar image, also when there is none.
  engine::Async<> ShowAvatar();
  /// The stored avatar when there is one (without one the image keeps what it shows), then the progress bar.
  engine::Async<> ShowAvatarAndProgress();
  engine::Async<> WaitClickPause();
  void SetUnlockInitialState();
  engine::Async<> AnimateNewLabel();
  engine::Async<> AnimateWeaponWithGlow();
  engine::Async<> AnimateItemName();
  engine::Async<> AnimateTapToContinue();
  /// Grows a part from the scale it has to full size.
  engine::Tween Grow(engine::Transform& part) const;

  engine::Ref<Button> _avatarButton;
  engine::Ref<engine::Image> _avatarImage;
  engine::Ref<Button> _playButton;
  engine::Ref<Button> _tutorialButton;
  engine::Ref<engine::Image> _progressBarFill;  // its parent is the whole bar
  engine::Ref<engine::Image> _progressBarWeapon;
  engine::Ref<engine::Image> _weaponGlow;
  engine::Ref<engine::Label> _progressBarText;

  engine::Ref<engine::SceneObject> _unlockPanel;
  engine::Ref<engine::Transform> _newLabel;
  engine::Ref<engine::Transform> _unlockGlow;
  engine::Ref<engine::Transform> _unlockWeapon;
  engine::Ref<engine::Image> _unlockImage;
  engine::Ref<engine::Label> _unlockName;
  engine::Ref<engine::Label> _unlockTapToContinue;
  engine::Ref<Button> _unlockCloseButton;

  engine::Ref<engine::Transform> _selectModeObj;
  engine::Ref<Button> _pistol;
  engine::Ref<Button> _shotgun;
  engine::Ref<Button> _minigun;

  // Seconds of scaled time.
  float _newLabelDelay = 0.2f;
  float _glowDelay = 0.3f;
  float _nameDelay = 0.3f;
  float _buttonDelay = 1;
  float _animationDuration = 0.6f;
  float _clickPauseDuration = 1;  // seconds of unscaled time the avatar button stays locked after a tap
  bool _clickPaused = false;

  LevelsManager* _levelsManager = nullptr;
  LoadingManager* _loadingManager = nullptr;
  AvatarManager* _avatarManager = nullptr;
  WeaponsManager* _weaponsManager = nullptr;
  OpponentsManager* _opponentsManager = nullptr;
};

}  // namespace game
