#pragma once
#include "engine/scene/component.h"

namespace game {

/// The active-ragdoll core of a fighter.
class AnimationFollowCore : public engine::Component {
  DESCRIBED(AnimationFollowCore);

 public:
  /// Switches the ragdoll into its dead state at once.
  virtual void Kill();
  bool IsDead() const { return _isDead; }

 private:
  bool _isDead = false;
};

}  // namespace game
