#pragma once
#include <memory>

#include <glm/glm.hpp>
#include "engine/core/async.h"
#include "ui/screens/abstract_screen.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class AttackData;
class HealthAttribute;
class IDamageReceiver;
class LevelsManager;
class OpponentsManager;
class Unit;

/// The match HUD: both fighters' names, avatars and health bars, the level, and a short flash when a hit on the
/// enemy is critical or a headshot. The match flow shows it and binds it to the two fighters once per match.
class GameplayScreen final : public AbstractScreen {
  DESCRIBED(GameplayScreen);

 public:
  void Construct(OpponentsManager& opponentsManager, LevelsManager& levelsManager);

  /// Binds the HUD to the fighters; the bars show their health at once.
  void Initialize(Unit* player, Unit* enemy);

  void OnPlayerHeathChangedHandler(int32_t value);
  void OnEnemyHeathChangedHandler(int32_t value);
  void OnEnemyDamageReceivedHandler(std::shared_ptr<AttackData> attackData);
  /// Fades the image in, holds it and fades it out; a flash under way swallows the next.
  engine::Async<> ShowPopUp(engine::Ref<engine::Image> targetImage);

  bool IsPopUpActive() const { return _isPopUpActive; }

 protected:
  void Disable() override;

 private:
  /// Shows health on a bar: at or above the maximum the bar is full at once, otherwise it fills to the share.
  void ShowHealth(engine::Image* bar, const HealthAttribute& health);
  void Unbind();

  engine::Ref<engine::Image> _playerHealthBar;
  engine::Ref<engine::Image> _enemyHealthBar;
  engine::Ref<engine::Image> _criticalImage;
  engine::Ref<engine::Image> _headshotImage;
  engine::Ref<engine::Label> _playerName;
  engine::Ref<engine::Label> _enemyName;
  engine::Ref<engine::Label> _levelText;
  engine::Ref<engine::Image> _enemyAvatar;  // the opponent's picture, when the profile has one

  float _healthFillDuration = 0.2f;  // seconds of a bar's fill
  float _popUpFillDuration = 0.2f;   // seconds of a flash's fade-in; the fade-out takes half
  float _popUpDuration = 1;          // seconds a flash stays fully visible, scaled time
  glm::vec4 _clear{1, 1, 1, 0};      // the colour a flash starts from

  OpponentsManager* _opponentsManager = nullptr;
  LevelsManager* _levelsManager = nullptr;
  engine::Ref<Unit> _player;
  engine::Ref<Unit> _enemy;
  std::shared_ptr<HealthAttribute> _playerHealthAttribute;
  std::shared_ptr<HealthAttribute> _enemyHealthAttribute;
  engine::Ref<IDamageReceiver> _enemyDamageReceiver;
  bool _isPopUpActive = false;
  engine::Ref<engine::Image> _targetImage;
};

}  // namespace game
