/*
 * Turns the animator's state callbacks into start and finish events. Each callback sets _isActive,
 * raises its start event at once, then launches a coroutine that polls the layer until its
 * transition is over. Both coroutines read the shared _isActive, which is how one callback cancels
 * the other's pending finish.
 */
#include "presentation/animation/animation_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/core/describe.h"

namespace game {

void AnimationBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int layer) {
  _isActive = true;
  OnAnimationStartEnter.Raise(_id, layer);
  FinishEnter(engine::Ref<engine::Animator>(&animator), layer);
}

void AnimationBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int layer) {
  _isActive = false;
  OnAnimationStartExit.Raise(_id, layer);
  FinishExit(engine::Ref<engine::Animator>(&animator), layer);
}

engine::Async<> AnimationBehaviour::FinishEnter(engine::Ref<engine::Animator> animator, int layer) {
  do {
    // Waiting comes before the first test, so a finish comes at least one frame after its start,
    // even without a transition.
    co_await engine::NextFrame();
  } while (_isActive && animator && animator->IsInTransition(layer));
  if (_isActive) OnAnimationFinishEnter.Raise(_id, layer);
}

engine::Async<> AnimationBehaviour::FinishExit(engine::Ref<engine::Animator> animator, int layer) {
  do {
    co_await engine::NextFrame();
  } while (!_isActive && animator && animator->IsInTransition(layer));
  if (!_isActive) OnAnimationFinishExit.Raise(_id, layer);
}

}  // namespace game

DESCRIBE(game::AnimationBehaviour, engine::StateBehaviour, EDITOR_FIELD(_id), NAMESPACE("Implementations.Animations"));
