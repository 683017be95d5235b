#pragma once
#include "engine/tween/tween.h"
#include "ui/behaviours/behaviour.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Fades a group's alpha from a start to an end value. As a pause, it starts from and stops at the alpha it finds.
class FadeBehaviour final : public Behaviour {
  DESCRIBED(FadeBehaviour);

 public:
  void Initialize(IData*) override { _isExecuted = false; }
  /// A second run while one is under way restarts the fade; the first run then ends.
  engine::Async<> Execute() override;
  /// Stops the fade and, unless pausing, jumps to the end alpha.
  void Interrupt() override;

 private:
  engine::Ref<engine::CanvasGroup> _alphaGroup;
  float _startAlfa = 0;
  float _endAlfa = 1;
  float _duration = 0;  // seconds of scaled time
  bool _isPauseAnimation = false;
  engine::Tween _fadeAnimation;
};

}  // namespace game
