/*
 * Binds the match HUD to two fighters and redraws it from their events. Initialize reads the
 * managers stored by Construct, subscribes to both health attributes and the enemy's damage
 * receiver, then draws the bars once by calling the health handlers itself. From then on a health
 * change runs through ShowHealth to a bar's fill, and a hit on the enemy runs through its handler
 * to ShowPopUp. Unbind undoes the subscriptions, both before a new binding and when the screen is
 * disabled.
 */
#include "ui/hud/gameplay_screen.h"

#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/describe.h"
#include "engine/tween/tween.h"
#include "framework/attributes/tag.h"
#include "progression/levels/levels_manager.h"
#include "progression/opponents/opponents_manager.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/units/unit.h"

namespace game {

namespace {
void SetAlpha(engine::Image* image, float alpha) {
  glm::vec4 colour = image->Colour();
  colour.w = alpha;
  image->SetColour(colour);
}
}  // namespace

void GameplayScreen::Construct(OpponentsManager& opponentsManager, LevelsManager& levelsManager) {
  _opponentsManager = &opponentsManager;
  _levelsManager = &levelsManager;
}

// Construct has to come first and both fighters must be non-null, since all are dereferenced here.
void GameplayScreen::Initialize(Unit* player, Unit* enemy) {
  Unbind();  // a pooled screen may still hold the last match's fighters
  _player = player;
  _enemy = enemy;
  if (_playerName) _playerName->SetText(_opponentsManager->PlayerName());
  const auto opponent = _opponentsManager->OpponentData();
  if (_enemyName) _enemyName->SetText(opponent.Name.empty() ? "Target" : opponent.Name);
  if (_enemyAvatar && !opponent.Icon.empty()) _enemyAvatar->SetSprite(opponent.Icon);

  // Held as members so that Unbind can unsubscribe from the very objects subscribed to below; a
  // null one gets no subscription and leaves its bar as it is.
  _playerHealthAttribute = player->GetAttribute<CharacteristicsTag, HealthAttribute>();
  _enemyHealthAttribute = enemy->GetAttribute<CharacteristicsTag, HealthAttribute>();
  if (auto receiver = enemy->GetAttribute<ParametersTag, DamageReceiverAttribute>()) {
    _enemyDamageReceiver = receiver->Value();
    if (IDamageReceiver* target = _enemyDamageReceiver.Get())
      target->OnDamageReceived().Subscribe(this, &GameplayScreen::OnEnemyDamageReceivedHandler);
  }
  if (_playerHealthAttribute)
    _playerHealthAttribute->OnValueChanged.Subscribe(this, &GameplayScreen::OnPlayerHeathChangedHandler);
  if (_enemyHealthAttribute)
    _enemyHealthAttribute->OnValueChanged.Subscribe(this, &GameplayScreen::OnEnemyHeathChangedHandler);
  // The handlers ignore their argument and read the attributes, so 0 is just a filler.
  OnPlayerHeathChangedHandler(0);
  OnEnemyHeathChangedHandler(0);
  if (_levelText) _levelText->SetText("Level " + std::to_string(_levelsManager->CurrentLevel()));
}

void GameplayScreen::OnPlayerHeathChangedHandler(int32_t) {
  if (_playerHealthAttribute) ShowHealth(_playerHealthBar.Get(), *_playerHealthAttribute);
}

void GameplayScreen::OnEnemyHeathChangedHandler(int32_t) {
  if (_enemyHealthAttribute) ShowHealth(_enemyHealthBar.Get(), *_enemyHealthAttribute);
}

void GameplayScreen::ShowHealth(engine::Image* bar, const HealthAttribute& health) {
  if (!bar) return;
  // Both ways stop the running fill first: a fill left running would drag a full bar back down.
  engine::KillTweens(bar);
  // A value of 0 with a maximum of 0 lands here too, which keeps it out of the division below.
  if (health.Value() >= health.MaxValue()) {
    bar->SetFillAmount(1);
    return;
  }
  // The casts keep the fraction: 30 of 120 gives 0.25.
  const float share = static_cast<float>(health.Value()) / static_cast<float>(health.MaxValue());
  // Starts from what the bar shows now, so a change that comes in mid-fill carries on without a
  // jump.
  engine::FloatTo(bar, bar->FillAmount(), share, _healthFillDuration, [bar](float v) { bar->SetFillAmount(v); });
}

void GameplayScreen::OnEnemyDamageReceivedHandler(std::shared_ptr<AttackData> attackData) {
  _targetImage = nullptr;
  // The order settles a hit that is both: it shows the critical image. A hit that is neither
  // leaves null and shows nothing.
  if (attackData->GetAttribute<VariablesTag, CriticalEffectAttribute>())
    _targetImage = _criticalImage;
  else if (attackData->GetAttribute<VariablesTag, HeadshotEffectAttribute>())
    _targetImage = _headshotImage;
  if (_targetImage) ShowPopUp(_targetImage);
}

engine::Async<> GameplayScreen::ShowPopUp(engine::Ref<engine::Image> targetImage) {
  // One flag serves both images, so a headshot during a critical flash is dropped, not queued. It
  // is set before the first wait, so a hit arriving in the meantime already finds it.
  if (_isPopUpActive) co_return;
  _isPopUpActive = true;
  engine::Image* image = targetImage.Get();
  image->SetColour(_clear);
  co_await engine::FloatTo(image, _clear.w, 1, _popUpFillDuration, [image](float a) { SetAlpha(image, a); });
  co_await engine::Delay(_popUpDuration);
  // The image may be gone after the hold, so the reference is tested before the fade-out. With the
  // default durations a flash takes 0.2 + 1 + 0.1 = 1.3 seconds.
  if (targetImage)
    co_await engine::FloatTo(image, image->Colour().w, 0, _popUpFillDuration * 0.5f,
                             [image](float a) { SetAlpha(image, a); });
  _isPopUpActive = false;
}

void GameplayScreen::Disable() {
  // Comes first so that no later hit can start a new flash once the tweens are stopped.
  Unbind();
  if (_criticalImage) engine::KillTweens(_criticalImage.Get());
  if (_headshotImage) engine::KillTweens(_headshotImage.Get());
  AbstractScreen::Disable();
}

void GameplayScreen::Unbind() {
  if (IDamageReceiver* receiver = _enemyDamageReceiver.Get())
    receiver->OnDamageReceived().Unsubscribe(this, &GameplayScreen::OnEnemyDamageReceivedHandler);
  if (_playerHealthAttribute)
    _playerHealthAttribute->OnValueChanged.Unsubscribe(this, &GameplayScreen::OnPlayerHeathChangedHandler);
  if (_enemyHealthAttribute)
    _enemyHealthAttribute->OnValueChanged.Unsubscribe(this, &GameplayScreen::OnEnemyHeathChangedHandler);
  // Cleared so that a repeated call finds nothing left to unsubscribe.
  _enemyDamageReceiver = nullptr;
  _playerHealthAttribute = nullptr;
  _enemyHealthAttribute = nullptr;
}

}  // namespace game

DESCRIBE(game::GameplayScreen, game::AbstractScreen, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_playerHealthBar),
         EDITOR_FIELD(_enemyHealthBar), EDITOR_FIELD(_criticalImage), EDITOR_FIELD(_headshotImage),
         EDITOR_FIELD(_playerName), EDITOR_FIELD(_enemyName), EDITOR_FIELD(_levelText), EDITOR_FIELD(_enemyAvatar),
         EDITOR_FIELD(_healthFillDuration), EDITOR_FIELD(_popUpFillDuration), EDITOR_FIELD(_popUpDuration),
         EDITOR_FIELD(_clear), GETTER("IsPopUpActive", IsPopUpActive), INJECT(Construct));
