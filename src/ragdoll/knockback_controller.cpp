/*
 * Turns a strong enough force into one instant step of the animated master along the fight line,
 * unless a jump is running.
 */
#include "ragdoll/knockback_controller.h"

#include "engine/core/log.h"
#include "ragdoll/animation_follow_core.h"
#include "ragdoll/animation_follow_setup.h"

DESCRIBE(game::KnockbackController, engine::Component, EDITOR_FIELD(_forceMultiplier), EDITOR_FIELD(_minForceThreshold),
         NAMESPACE("Implementations.Ragdoll"));

namespace game {

void KnockbackController::Initialize(AnimationFollowSetup& setup) {
  _setup = &setup;
  _animationFollowCore = setup.Core();
}

// Beyond the threshold only the direction counts: with the default settings, forces of 5 and 50
// along the line both move the master 0.2.
void KnockbackController::ApplyKnockback(glm::vec3 force) {
  if (!_setup || !_setup->Master()) return;
  if ((_animationFollowCore && _animationFollowCore->IsJumping()) || glm::length(force) < _minForceThreshold) return;
  engine::Log::Info("Knockback");
  const glm::vec3 f = FlatNormalize(force);
  engine::Transform& master = *_setup->Master();
  const glm::vec3 m = master.Position();
  // Projecting a point one unit along the force finds which way to step on the line.
  const glm::vec3 q = _setup->GetLineProjector().ProjectPosition(m + f);
  const glm::vec3 u = FlatNormalize(q - m);
  master.SetPosition(m + u * _forceMultiplier);
}

}  // namespace game
