#pragma once
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/object.h"
#include "match/flow/gameplay_behaviour.h"

namespace engine {
class Resolver;
class SceneObject;
}  // namespace engine

namespace game {
class TutorialStepAnchor;
}

namespace game::gameplay {

/// Switches a list of scene objects on or off, in list order.
class ActivateObjectsBehaviour final : public IGameplayBehaviour {
  DESCRIBED(ActivateObjectsBehaviour);

 public:
  engine::Async<bool> Execute(engine::CancelSource* source) override;
  void Initialize() override {}
  void Release() override {}

 private:
  bool _activate = true;
  std::vector<engine::Ref<engine::SceneObject>> _objects;
};

/// Completes a tutorial step through its anchor; the tutorial manager ignores it unless the step is due.
class CompleteTutorialStepBehaviour final : public IGameplayBehaviour {
  DESCRIBED(CompleteTutorialStepBehaviour);

 public:
  /// Has the anchor injected, unless its scene has done so already.
  void Construct(engine::Resolver& objectResolver);
  engine::Async<bool> Execute(engine::CancelSource* source) override;
  void Initialize() override {}
  void Release() override {}

 private:
  engine::Ref<TutorialStepAnchor> _tutorialStepAnchor;
};

/// Waits a fixed or a random time of unscaled time, whole milliseconds.
class DelayBehaviour final : public IGameplayBehaviour {
  DESCRIBED(DelayBehaviour);

 public:
  engine::Async<bool> Execute(engine::CancelSource* source) override;
  void Initialize() override {}
  void Release() override {}

 private:
  bool _randomDelay = false;
  float _delay = 0;     // seconds
  float _minDelay = 0;  // seconds
  float _maxDelay = 0;  // seconds
};

}  // namespace game::gameplay
