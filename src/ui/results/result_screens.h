#pragma once
#include <string>

#include "engine/core/async.h"
#include "ui/screens/abstract_screen.h"

namespace engine {
class Animator;
class CanvasParticles;
class Image;
class Label;
}  // namespace engine

namespace game {

class Button;
class LevelsManager;
class LoadingManager;

/// A match result: the backdrop fades in, the header grows, the reward counts up with confetti and the claim button
/// grows. Claiming hides the screen and loads the main menu. The screen only shows the amount; the match step that
/// showed it grants or takes the reward.
class ResultScreen : public AbstractScreen {
  DESCRIBED(ResultScreen);

 public:
  void Construct(LoadingManager& loadingManager, UiManager& uiManager);

  /// Resets the screen and plays its appearance for `pointsAmount`; returns at the sequence's first wait.
  void Initialize(float pointsAmount);
  void OnClaimHandler();

  void SetInitialState();
  engine::Async<> PlayAppearanceAnimation(float pointsAmount);
  engine::Async<> AnimateBackground();
  engine::Async<> AnimateHeader();
  engine::Async<> AnimateReward(float pointsAmount);
  engine::Async<> AnimatePointsCounter(float targetAmount);
  engine::Async<> AnimateClaimButton();

  bool IsLoading() const { return _isLoading; }

 protected:
  void Enable() override;
  void Disable() override;

 private:
  engine::Async<> Claim();
  /// Grows a part from nothing to its full size with a little overshoot.
  engine::Async<> Grow(engine::Transform& part);
  void ShowPoints(float amount);

  engine::Ref<engine::Image> _background;
  engine::Ref<engine::Transform> _header;
  engine::Ref<engine::Transform> _rewardContainer;
  engine::Ref<engine::Label> _pointsText;
  engine::Ref<engine::Transform> _starsCounter;
  engine::Ref<Button> _claimButton;
  engine::Ref<engine::Animator> _claimButtonAnimator;
  engine::Ref<engine::Image> _flashImage;
  engine::Ref<engine::CanvasParticles> _confettiVFX;  // with the particles below it
  std::string _rewardPrefix;

  float _headerDelay = 0.3f;        // seconds of scaled time
  float _rewardDelay = 0.5f;        // seconds
  float _buttonDelay = 0.3f;        // seconds
  float _animationDuration = 0.6f;  // seconds of each grow; the backdrop takes a third
  float _counterDuration = 0.6f;    // seconds of the count-up

  float _bgAlpha = 0;  // the backdrop's authored alpha, read at each Initialize
  bool _isLoading = false;
  LoadingManager* _loadingManager = nullptr;
};

class WinScreen final : public ResultScreen {
  DESCRIBED(WinScreen);
};

class LoseScreen final : public ResultScreen {
  DESCRIBED(LoseScreen);
};

class WinTutorialScreen final : public ResultScreen {
  DESCRIBED(WinTutorialScreen);
};

/// Offers one button that loads the main menu.
class RestartScreen final : public AbstractScreen {
  DESCRIBED(RestartScreen);

 public:
  void Construct(LoadingManager& loadingManager, LevelsManager& levelsManager, UiManager& uiManager);
  void OnPointerClickHandler();

 protected:
  void Enable() override;
  void Disable() override;

 private:
  engine::Async<> Restart();

  engine::Ref<Button> _restartButton;
  LoadingManager* _loadingManager = nullptr;
  bool _isLoading = false;
};

}  // namespace game
