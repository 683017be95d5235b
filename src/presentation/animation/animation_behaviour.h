#pragma once
#include <string>

#include "engine/animation/state_behaviour.h"
#include "engine/core/async.h"
#include "engine/core/event.h"

namespace game {

/// Reports, under its id, when its animation state starts and finishes being entered and left. The finish of an
/// entry waits out the entering transition; an exit during that wait suppresses it, and the other way round.
class AnimationBehaviour final : public engine::StateBehaviour {
  DESCRIBED(AnimationBehaviour);

 public:
  // Each with the id and the layer index.
  engine::Event<std::string, int> OnAnimationStartEnter;
  engine::Event<std::string, int> OnAnimationFinishEnter;
  engine::Event<std::string, int> OnAnimationStartExit;
  engine::Event<std::string, int> OnAnimationFinishExit;

  const std::string& Id() const { return _id; }
  bool IsActive() const { return _isActive; }

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

 private:
  engine::Async<> FinishEnter(engine::Ref<engine::Animator> animator, int layer);
  engine::Async<> FinishExit(engine::Ref<engine::Animator> animator, int layer);

  std::string _id;
  bool _isActive = false;
};

}  // namespace game
