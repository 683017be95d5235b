#pragma once
#include <memory>
#include <vector>

#include "engine/core/async.h"
#include "engine/core/describe.h"
#include "engine/core/injection.h"
#include "framework/attributes/attributable.h"

namespace game {

/// One presentation step that designers put in lists: reset for a run with optional input, run as a task, or brought
/// to its end at once. A step is an engine object so that its run is unwound if the step is freed while it waits.
class IBehaviour : public engine::Object {
  DESCRIBED(IBehaviour);

 public:
  /// The step has reached its end in this run, by itself or by an interrupt.
  virtual bool IsExecuted() const = 0;
  /// Prepares a new run; `data` (may be null) is the input of steps that take one.
  virtual void Initialize(IData* data) = 0;
  /// Runs the step; a step already executed ends at once.
  virtual engine::Async<> Execute() = 0;
  /// Brings a step that is not at its end to its end state at once; a run under way ends within a frame.
  virtual void Interrupt() = 0;
};

using BehaviourPtr = std::shared_ptr<IBehaviour>;
using Behaviours = std::vector<BehaviourPtr>;

/// Passes injection on to every step, in list order.
void InjectBehaviours(const Behaviours& behaviours, engine::Resolver& resolver);
void InitializeBehaviours(const Behaviours& behaviours, IData* data);
void InterruptBehaviours(const Behaviours& behaviours);

/// The read-write executed flag that every step keeps.
class Behaviour : public IBehaviour {
  DESCRIBED(Behaviour);

 public:
  bool IsExecuted() const override { return _isExecuted; }
  void SetExecuted(bool value) { _isExecuted = value; }

 protected:
  bool _isExecuted = false;
};

}  // namespace game
