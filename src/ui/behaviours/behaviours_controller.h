#pragma once
#include "engine/scene/component.h"
#include "ui/behaviours/behaviour.h"

namespace game {

/// A scene component that runs a list of steps in order when asked; nobody waits for the run.
class BehavioursController final : public engine::Component {
  DESCRIBED(BehavioursController);

 public:
  void Construct(engine::Resolver& resolver) { InjectBehaviours(_behaviours, resolver); }
  void Initialize(IData* data) { InitializeBehaviours(_behaviours, data); }
  /// Starts the run; the caller initializes the steps first.
  void Execute() { Run(); }
  void Interrupt() { InterruptBehaviours(_behaviours); }

  Behaviours& Steps() { return _behaviours; }

 private:
  engine::Async<> Run();

  Behaviours _behaviours;
};

}  // namespace game
