#include "ragdoll/animation_follow_core.h"

namespace game {

void AnimationFollowCore::Kill() { _isDead = true; }

}  // namespace game

DESCRIBE(game::AnimationFollowCore, engine::Component, NAMESPACE("Implementations.Ragdoll"));
