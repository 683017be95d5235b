#pragma once
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

class AnimationBehaviour;

/// A fighter's animator as the rest of the game sees it: parameters set by name, and the state reports of its
/// animation behaviours relayed without their layer.
class AnimationsController final : public engine::Component {
  DESCRIBED(AnimationsController);

 public:
  engine::Event<std::string> OnAnimationStartEnter;
  engine::Event<std::string> OnAnimationFinishEnter;
  engine::Event<std::string> OnAnimationStartExit;
  engine::Event<std::string> OnAnimationFinishExit;

  void Construct(engine::Resolver& objectResolver) { _objectResolver = &objectResolver; }

  void SetTrigger(const std::string& id);
  void SetValue(const std::string& id, bool value);
  void SetValue(const std::string& id, int value);
  void SetValue(const std::string& id, float value);
  /// The id of the state whose entry was reported last, on any layer; empty before the first.
  const std::string& State() const { return _state; }

 private:
  void Enable() override;
  void StartEnter(std::string id, int) {
    _state = id;
    OnAnimationStartEnter.Raise(id);
  }
  void FinishEnter(std::string id, int) { OnAnimationFinishEnter.Raise(id); }
  void StartExit(std::string id, int) { OnAnimationStartExit.Raise(id); }
  void FinishExit(std::string id, int) { OnAnimationFinishExit.Raise(id); }

  engine::Ref<engine::Animator> _animator;
  // Each behaviour instance is subscribed once, however often the controller is enabled.
  std::vector<engine::Ref<AnimationBehaviour>> _animationsBehaviours;
  engine::Resolver* _objectResolver = nullptr;
  std::string _state;
};

}  // namespace game
