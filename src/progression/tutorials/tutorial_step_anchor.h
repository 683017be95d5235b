#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/async.h"
#include "engine/core/injection.h"
#include "engine/scene/component.h"

namespace game {

class TutorialManager;

/// One thing a tutorial step does in a scene while it is due (switch objects, move a highlight, set a text...), and
/// may undo once the step is completed.
class ITutorialStepBehavior : public engine::Object {
  DESCRIBED(ITutorialStepBehavior);

 public:
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

/// A scene component that carries a tutorial step id. Registered with the tutorial manager while it is both enabled
/// and injected; the manager activates it while its step is due (its behaviours then run) and deactivates it once
/// the step is completed. Each subclass adds one way of noticing that the player has done the step.
class TutorialStepAnchor : public engine::Component {
  DESCRIBED(TutorialStepAnchor);

 public:
  void Construct(TutorialManager& tutorialManager, engine::Resolver& objectResolver);

  const std::string& Id() const { return _id; }
  void SetId(std::string id) { _id = std::move(id); }
  std::vector<std::shared_ptr<ITutorialStepBehavior>>& Behaviours() { return _tutorialStepBehaviors; }
  /// Between the last Activate and the next Deactivate.
  bool IsStepActive() const { return _isStepActive; }

  /// The step is due: every behaviour's Activate, in list order.
  virtual void Activate();
  /// The step is done: every behaviour's Deactivate, in list order.
  virtual void Deactivate();
  /// Reports the step as done; the manager ignores it unless the step is due.
  void Complete();
  bool IsConstructed() const { return _isConstructed; }

 protected:
  void Enable() override { HandleEnable(); }
  void Disable() override { HandleDisable(); }
  virtual void HandleEnable();
  virtual void HandleDisable();
  /// Waits for the injection, then registers, unless the component was disabled meanwhile.
  engine::Async<> RegisterWhenConstructed();
  virtual void Register();

  TutorialManager* _tutorialManager = nullptr;

 private:
  std::string _id;
  std::vector<std::shared_ptr<ITutorialStepBehavior>> _tutorialStepBehaviors;
  bool _isActive = false;  // the component is enabled
  bool _isConstructed = false;
  bool _isStepActive = false;
};

}  // namespace game
