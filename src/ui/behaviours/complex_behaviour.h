#pragma once
#include "ui/behaviours/behaviour.h"

namespace game {

/// A step made of steps, awaited one after another.
class ComplexBehaviour final : public Behaviour {
  DESCRIBED(ComplexBehaviour);

 public:
  void Construct(engine::Resolver& resolver) { InjectBehaviours(_behaviours, resolver); }
  void Initialize(IData* data) override;
  engine::Async<> Execute() override;
  /// Interrupts the nested steps; the running Execute marks this step once it has walked through them.
  void Interrupt() override;

  Behaviours& Steps() { return _behaviours; }

 private:
  Behaviours _behaviours;
};

}  // namespace game
