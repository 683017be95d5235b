/*
 * Drives one animator state: Initialize finds its layer and freezes the first frame, Execute
 * restores the speed and plays, Interrupt freezes the last frame. Initialize has to come first,
 * since the other two use the layer it found.
 */
#include "ui/behaviours/play_animation_behaviour.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"

DESCRIBE(game::PlayAnimationBehaviour, game::Behaviour, NAMESPACE("Implementations.UI.Behaviours"),
         EDITOR_FIELD(_animator), EDITOR_FIELD(_state), EDITOR_FIELD(_isWaitEnd));

namespace game {

namespace {

/// The first layer with a state of that name that plays a clip, or -1.
int ClipLayer(const engine::Animator& animator, const std::string& state) {
  const engine::AnimatorController* controller = animator.Controller();
  if (!controller) return -1;
  const auto& layers = controller->Layers();
  for (size_t i = 0; i < layers.size(); ++i)
    for (const auto& s : layers[i]._states)
      if (s._name == state && s._clip) return static_cast<int>(i);
  return -1;
}

}  // namespace

void PlayAnimationBehaviour::Initialize(IData*) {
  _isExecuted = false;
  _layer = ClipLayer(*_animator, _state);
  if (_layer < 0)
    throw std::runtime_error("[PlayAnimationBehaviour] the animator has no clip in the state \"" + _state + "\"");
  ShowStopped(0);
}

engine::Async<> PlayAnimationBehaviour::Execute() {
  if (_isExecuted) co_return;
  // Undoes the speed 0 that Initialize left; otherwise the pose would stay frozen and IsPlaying
  // would be false from the start.
  _animator->SetSpeed(1);
  _animator->Play(_state, _layer);
  if (_isWaitEnd)
    while (IsPlaying()) co_await engine::NextFrame();
  _isExecuted = true;
}

void PlayAnimationBehaviour::Interrupt() {
  if (_isExecuted) return;
  ShowStopped(1);
  _isExecuted = true;
}

void PlayAnimationBehaviour::ShowStopped(float normalizedTime) {
  _animator->Play(_state, _layer, normalizedTime);
  _animator->Update(0);
  _animator->SetSpeed(0);
}

bool PlayAnimationBehaviour::IsPlaying() const {
  const engine::Animator* animator = _animator.Get();
  // Speed 0 is how an interrupt reaches the wait in Execute, as ShowStopped sets it. A destroyed
  // or disabled animator ends the wait too, since its clip would not advance.
  if (!animator || _layer < 0 || animator->Speed() == 0 || !animator->IsActiveAndEnabled()) return false;
  const engine::AnimatorStateInfo state = animator->GetCurrentStateInfo(_layer);
  // Normalized time counts in clip lengths: 1.5 seconds into a 2-second clip is 0.75, still
  // playing. Moving on to another state also ends the wait.
  return state.IsName(_state) && state.normalizedTime < 1;
}

}  // namespace game
