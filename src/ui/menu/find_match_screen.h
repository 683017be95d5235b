#pragma once
#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/transform.h"
#include "framework/ui_support/text_typer.h"
#include "ui/screens/abstract_screen.h"

namespace game {

class AvatarManager;
class InventoriesManager;
class LevelsManager;
class LoadingManager;
class OpponentsManager;
class WeaponsManager;

/// The staged match-making after Play: the player's side, a reel of random avatars that stops on a made-up
/// opponent, the drawn match weapon, a countdown, then the current level loads. Showing it starts the whole run.
class FindMatchScreen final : public AbstractScreen {
  DESCRIBED(FindMatchScreen);

 public:
  void Construct(WeaponsManager& weaponsManager, LoadingManager& loadingManager, LevelsManager& levelsManager,
                 UiManager& uiManager, OpponentsManager& opponentsManager, InventoriesManager& inventoryManager,
                 AvatarManager& avatarManager);

  /// Fills the reel, makes the opponent's profile and spins the reel to it.
  engine::Async<> FindOpponent();
  engine::Async<> PlayCountdownAnimation();
  /// Puts the text in the opponent's name, typed when the name has a typer.
  void ShowOpponentsName(const std::string& text);
  /// Loads the current level, then hides the screen.
  engine::Async<> LoadLevel();

 protected:
  void Enable() override;

 private:
  engine::Async<> Run();

  std::vector<engine::Ref<engine::Image>> _avatars;
  engine::Ref<engine::Transform> _avatarsTransform;
  engine::Ref<engine::Image> _opponentsIcon;
  engine::Ref<engine::Label> _opponentsName;
  engine::Ref<TextTyper> _opponentsNameTyper;  // types each text the name shows; none shows it at once
  engine::Ref<engine::Label> _opponentsScore;
  engine::Ref<engine::Image> _playerIcon;
  engine::Ref<engine::Label> _playerName;
  engine::Ref<engine::Image> _weaponImage;
  engine::Ref<engine::Transform> _timer;
  engine::Ref<engine::Image> _timerFill;
  engine::Ref<engine::Label> _countdownText;
  std::string _defaultAvatar;  // picture id shown when the player has no avatar
  std::string _starId;         // item id of the player's stars
  float _spinDuration = 3;     // seconds the reel takes to stop
  float _findEnemyY = 688;     // local height the reel travels to; it starts at the negative of it
  float _timerDuration = 0;    // seconds of countdown; its whole part is the number of seconds counted

  WeaponsManager* _weaponsManager = nullptr;
  LoadingManager* _loadingManager = nullptr;
  LevelsManager* _levelsManager = nullptr;
  OpponentsManager* _opponentsManager = nullptr;
  InventoriesManager* _inventoryManager = nullptr;
  AvatarManager* _avatarManager = nullptr;
};

}  // namespace game
