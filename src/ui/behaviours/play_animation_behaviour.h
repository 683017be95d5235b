#pragma once
#include <string>

#include "ui/behaviours/behaviour.h"

namespace engine {
class Animator;
}

namespace game {

/// Plays one clip on an animator: the clip of the state `_state` (on the first layer that has it). A run starts
/// on the clip's first frame; an interrupt shows its last. Between runs the animator holds its pose: a stopped
/// animator runs at speed 0, and a run gives it speed 1 again.
class PlayAnimationBehaviour final : public Behaviour {
  DESCRIBED(PlayAnimationBehaviour);

 public:
  /// Shows the clip's first frame and stops there; an animator without that state fails.
  void Initialize(IData*) override;
  /// Plays the clip; with `_isWaitEnd`, ends in the frame after the clip has reached its end.
  engine::Async<> Execute() override;
  /// Shows the clip's last frame and stops there.
  void Interrupt() override;

 private:
  /// Puts the clip at a normalized time, applies the pose at once and stops the animator.
  void ShowStopped(float normalizedTime);
  bool IsPlaying() const;

  engine::Ref<engine::Animator> _animator;
  std::string _state;  // a state whose clip does not loop
  bool _isWaitEnd = false;
  int _layer = -1;  // where the state is, found by Initialize
};

}  // namespace game
