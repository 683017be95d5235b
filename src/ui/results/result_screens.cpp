/*
 * Plays the end-of-match sequence as a chain of coroutines and returns the player to the main menu
 * on a click. Initialize first puts the parts in their hidden state and then starts the chain, in
 * which each stage waits for the one before. Parts that are not set are skipped, though the pauses
 * before the header and the button still pass. The result and restart screens leave in the same
 * way: a loading flag drops further clicks, the screen is hidden, then the menu loads.
 */
#include "ui/results/result_screens.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/canvas/canvas_particles.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "framework/loading/loading_manager.h"
#include "framework/utilities/particle_system_extension.h"
#include "progression/levels/levels_manager.h"
#include "ui/elements/button.h"
#include "ui/elements/ui_manager.h"

namespace game {

namespace {
/// The nearest whole number, a half going to the even neighbour.
long RoundHalfEven(float value) { return std::lrint(value); }
}  // namespace

void ResultScreen::Construct(LoadingManager& loadingManager, UiManager& uiManager) {
  _loadingManager = &loadingManager;
  _uiManager = &uiManager;
}

void ResultScreen::Enable() {
  AbstractScreen::Enable();
  if (_claimButton) _claimButton->OnPointerClick.Subscribe(this, &ResultScreen::OnClaimHandler);
}

// Mirrors Enable, so a screen that is hidden and shown again holds one subscription and a click
// claims once.
void ResultScreen::Disable() {
  AbstractScreen::Disable();
  if (_claimButton) _claimButton->OnPointerClick.Unsubscribe(this, &ResultScreen::OnClaimHandler);
}

// The reset has to come first: the animations start from the zero scales and use the backdrop
// alpha it records.
void ResultScreen::Initialize(float pointsAmount) {
  SetInitialState();
  PlayAppearanceAnimation(pointsAmount);
}

void ResultScreen::SetInitialState() {
  // A reused screen may still run the tweens of its last showing.
  for (engine::Transform* part : {_header.Get(), _rewardContainer.Get()})
    if (part) {
      engine::KillTweens(part);
      part->SetLocalScale(glm::vec3(0));
    }
  if (_claimButton) {
    engine::KillTweens(&_claimButton->GetTransform());
    _claimButton->GetTransform().SetLocalScale(glm::vec3(0));
  }
  // Stays off until AnimateClaimButton has finished growing the button.
  if (_claimButtonAnimator) _claimButtonAnimator->SetEnabled(false);
  if (_background) {
    engine::KillTweens(_background.Get());
    // Read before the colour is cleared, because AnimateBackground fades up to this value.
    _bgAlpha = _background->Colour().w;
    _background->SetColour({0, 0, 0, 0});
  }
  if (_starsCounter) _starsCounter->GetSceneObject().SetActive(false);
  if (_pointsText) _pointsText->SetText("0");
  if (_confettiVFX) ParticleSystemExtension::TryStopAndClear(*_confettiVFX);
  if (_flashImage) {
    engine::Transform& flash = _flashImage->GetTransform();
    const glm::vec3 position = flash.LocalPosition();
    flash.SetLocalPosition({-1080, position.y, position.z});
  }
}

// With the default timings the backdrop takes 0.2 seconds, the header 0.9, the reward 1.5 and the
// button 0.9, about 3.5 in all. An amount of zero drops the reward stage and leaves about 2.
engine::Async<> ResultScreen::PlayAppearanceAnimation(float pointsAmount) {
  co_await AnimateBackground();
  co_await AnimateHeader();
  co_await AnimateReward(pointsAmount);
  co_await AnimateClaimButton();
}

engine::Async<> ResultScreen::AnimateBackground() {
  if (!_background) co_return;
  engine::Image* background = _background.Get();
  // Keyed to the image, which lets SetInitialState stop a fade that is still running when the
  // screen is reused.
  co_await engine::FloatTo(background, 0, _bgAlpha, _animationDuration / 3, [background](float alpha) {
    background->SetColour({0, 0, 0, alpha});
  }).SetEase(engine::Ease::OutBack);
}

engine::Async<> ResultScreen::Grow(engine::Transform& part) {
  co_await engine::ScaleTo(part, glm::vec3(1), _animationDuration).SetEase(engine::Ease::OutBack);
}

engine::Async<> ResultScreen::AnimateHeader() {
  co_await engine::Delay(_headerDelay);
  if (_header) co_await Grow(*_header);
}

engine::Async<> ResultScreen::AnimateReward(float pointsAmount) {
  // Zero skips the whole stage: the text stays at "0", the reward container stays at zero scale,
  // and neither confetti nor stars appear. A negative amount is shown and counts downwards.
  if (pointsAmount == 0) co_return;
  co_await engine::Delay(_rewardDelay);
  // Not awaited, so the next delay runs while the container grows. At 0.6 seconds the delay is
  // 0.4, and the confetti and the count start before the growth ends.
  if (_rewardContainer) Grow(*_rewardContainer);
  co_await engine::Delay(_animationDuration / 1.5f);
  if (_confettiVFX) ParticleSystemExtension::TryReload(*_confettiVFX);
  co_await AnimatePointsCounter(pointsAmount);
  if (_starsCounter) _starsCounter->GetSceneObject().SetActive(true);
}

// Follows elapsed time rather than counting steps, so the frame rate does not change its length: a
// target of 50 shows 25 after 0.3 of 0.6 seconds. The call after the loop shows the exact target
// even when the duration is zero and the loop never runs.
engine::Async<> ResultScreen::AnimatePointsCounter(float targetAmount) {
  float elapsed = 0;
  while (elapsed < _counterDuration) {
    elapsed += engine::Engine::Current().time.DeltaTime();
    ShowPoints(targetAmount * std::clamp(elapsed / _counterDuration, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  ShowPoints(targetAmount);
}

// The prefix is added here only, so the reset text is a bare "0". An amount of 12.5 shows as 12
// and 13.5 as 14.
void ResultScreen::ShowPoints(float amount) {
  if (_pointsText) _pointsText->SetText(fmt::format("{}{}", _rewardPrefix, RoundHalfEven(amount)));
}

engine::Async<> ResultScreen::AnimateClaimButton() {
  co_await engine::Delay(_buttonDelay);
  if (!_claimButton) co_return;
  co_await Grow(_claimButton->GetTransform());
  if (_claimButtonAnimator) _claimButtonAnimator->SetEnabled(true);
}

// Claim raises the flag before its first wait, so a second click during the load ends here.
void ResultScreen::OnClaimHandler() {
  if (_isLoading) return;
  Claim();
}

engine::Async<> ResultScreen::Claim() {
  _isLoading = true;
  _uiManager->HideUiElement(*this);
  co_await _loadingManager->LoadMainMenu();
  // Lowered once the load is done, so a reused screen can be claimed again.
  _isLoading = false;
}

void RestartScreen::Construct(LoadingManager& loadingManager, LevelsManager&, UiManager& uiManager) {
  _loadingManager = &loadingManager;
  _uiManager = &uiManager;
}

void RestartScreen::Enable() {
  AbstractScreen::Enable();
  if (_restartButton) _restartButton->OnPointerClick.Subscribe(this, &RestartScreen::OnPointerClickHandler);
}

void RestartScreen::Disable() {
  AbstractScreen::Disable();
  if (_restartButton) _restartButton->OnPointerClick.Unsubscribe(this, &RestartScreen::OnPointerClickHandler);
}

// The flag is up from the first accepted click until the menu has loaded, which keeps one restart
// running at a time.
void RestartScreen::OnPointerClickHandler() {
  if (_isLoading) return;
  Restart();
}

engine::Async<> RestartScreen::Restart() {
  _isLoading = true;
  _uiManager->HideUiElement(*this);
  co_await _loadingManager->LoadMainMenu();
  _isLoading = false;
}

}  // namespace game

DESCRIBE(game::ResultScreen, game::AbstractScreen, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_background),
         EDITOR_FIELD(_header), EDITOR_FIELD(_rewardContainer), EDITOR_FIELD(_pointsText), EDITOR_FIELD(_starsCounter),
         EDITOR_FIELD(_claimButton), EDITOR_FIELD(_claimButtonAnimator), EDITOR_FIELD(_flashImage),
         EDITOR_FIELD(_confettiVFX), EDITOR_FIELD(_rewardPrefix), EDITOR_FIELD(_headerDelay),
         EDITOR_FIELD(_rewardDelay), EDITOR_FIELD(_buttonDelay), EDITOR_FIELD(_animationDuration),
         EDITOR_FIELD(_counterDuration), GETTER("IsLoading", IsLoading), INJECT(Construct));
// These three add no behaviour to ResultScreen; they differ only in type.
DESCRIBE(game::WinScreen, game::ResultScreen, NAMESPACE("Implementations.UI"));
DESCRIBE(game::LoseScreen, game::ResultScreen, NAMESPACE("Implementations.UI"));
DESCRIBE(game::WinTutorialScreen, game::ResultScreen, NAMESPACE("Implementations.UI"));
DESCRIBE(game::RestartScreen, game::AbstractScreen, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_restartButton),
         INJECT(Construct));
