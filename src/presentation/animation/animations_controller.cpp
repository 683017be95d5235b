/*
 * Passes named parameters on to the animator and gathers the reports of its animation behaviours.
 * Enable finds the behaviours and subscribes the relays, which drop the layer; the relay for a
 * started entry stores the id before raising its own event, so listeners already read the new
 * State.
 */
#include "presentation/animation/animations_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/describe.h"
#include "presentation/animation/animation_behaviour.h"

namespace game {

// Needs _animator to be set, as do the SetValue overloads.
void AnimationsController::SetTrigger(const std::string& id) { _animator->SetTrigger(id); }
// The argument's C++ type picks the animator call: true sets a bool, 1 an integer and 1.0f a
// float.
void AnimationsController::SetValue(const std::string& id, bool value) { _animator->SetBool(id, value); }
void AnimationsController::SetValue(const std::string& id, int value) { _animator->SetInteger(id, value); }
void AnimationsController::SetValue(const std::string& id, float value) { _animator->SetFloat(id, value); }

void AnimationsController::Enable() {
  if (!_animator) return;
  for (AnimationBehaviour* behaviour : _animator->GetBehaviours<AnimationBehaviour>()) {
    // Compares instances, not ids, so two behaviours that share an id are both relayed.
    const bool known = std::any_of(_animationsBehaviours.begin(), _animationsBehaviours.end(),
                                   [&](const auto& b) { return b.Get() == behaviour; });
    if (known) continue;
    // Construct has to run before the first enabling for this to happen: a behaviour already
    // recorded is not injected later.
    if (_objectResolver) _objectResolver->Inject(*behaviour);
    behaviour->OnAnimationStartEnter.Subscribe(this, &AnimationsController::StartEnter);
    behaviour->OnAnimationFinishEnter.Subscribe(this, &AnimationsController::FinishEnter);
    behaviour->OnAnimationStartExit.Subscribe(this, &AnimationsController::StartExit);
    behaviour->OnAnimationFinishExit.Subscribe(this, &AnimationsController::FinishExit);
    _animationsBehaviours.emplace_back(behaviour);
  }
}

}  // namespace game

DESCRIBE(game::AnimationsController, engine::Component, EDITOR_FIELD(_animator), GETTER("State", State),
         NAMESPACE("Implementations.Animations"), INJECT(Construct));
