#pragma once
#include "engine/core/async.h"
#include "engine/scene/component.h"
#include "ragdoll/ragdoll_types.h"

namespace game {

class AnimationFollowCore;

/// A show of the ragdoll's reactions for looking at them: on a timer from its start it hits one fighter's limb,
/// knocks that fighter down with a burst of body hits, then kills the other with a shot to the chest, as a duel's
/// last shot would. Each hit comes from the hit fighter's opponent.
class ReactionShowcase final : public engine::Component {
  DESCRIBED(ReactionShowcase);

 protected:
  void Start() override;

 private:
  engine::Async<> Run(engine::CancelToken token);
  /// One hit of `force` newtons on the limb, pushing away from the fighter's opponent.
  void HitLimb(AnimationFollowCore& core, LimbType limb, float force);

  engine::Ref<AnimationFollowCore> _struck;
  engine::Ref<AnimationFollowCore> _killed;
  LimbType _hitLimb = LimbType::RightForeArm;
  float _hitAt = 1;      // s after start
  float _hitForce = 30;  // N
  float _fallAt = 4;     // s after start
  LimbType _fallLimb = LimbType::Spine;
  int _fallHits = 4;
  float _fallHitInterval = 0.15f;  // s
  float _fallForce = 30;           // N per hit
  float _deathAt = 9;              // s after start
  float _deathForce = 30;          // N of the killing shot
};

}  // namespace game
