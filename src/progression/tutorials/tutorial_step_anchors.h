#pragma once
#include <memory>
#include <string>

#include "engine/physics/collision_listener.h"
#include "progression/tutorials/tutorial_step_anchor.h"

namespace game {

class Condition;
class InputData;
class InputManager;
class Interactable;
class NarrativeManager;

/// Completes its step as soon as it is activated, or a delay of scaled time later. The delay is not cancelled by a
/// deactivation: a late completion is ignored unless the step is due again.
class TutorialStepAutoAnchor final : public TutorialStepAnchor {
  DESCRIBED(TutorialStepAutoAnchor);

 public:
  void Activate() override;

 private:
  engine::Async<> CompleteAfter(float delay);

  float _delay = 0;  // seconds of scaled time
};

/// Completes its step once its condition is satisfied. The condition is initialized once; later activations only
/// listen to it again.
class TutorialStepConditionAnchor final : public TutorialStepAnchor {
  DESCRIBED(TutorialStepConditionAnchor);

 public:
  void Construct(engine::Resolver& objectResolver);
  void Activate() override;
  const std::shared_ptr<Condition>& GetCondition() const { return _condition; }

 private:
  void ConditionOnSatisfiedHandler(Condition* condition);

  std::shared_ptr<Condition> _condition;
};

/// Plays a dialogue and completes its step when the dialogue ends.
class TutorialStepDialogueAnchor final : public TutorialStepAnchor {
  DESCRIBED(TutorialStepDialogueAnchor);

 public:
  void Construct(NarrativeManager& narrativeManager);
  void Activate() override;
  void DialogueComplete() { Complete(); }

 private:
  std::string _dialogueId;
  NarrativeManager* _narrativeManager = nullptr;
};

/// Completes its step when its interactable is clicked while the step is due.
class TutorialStepInteractableAnchor final : public TutorialStepAnchor {
  DESCRIBED(TutorialStepInteractableAnchor);

 public:
  void Activate() override;
  void Deactivate() override;

 private:
  void OnClick() { Complete(); }

  engine::Ref<Interactable> _interactable;
};

/// Completes its step at any touch of the screen. It listens from enable to disable, so one touch can complete
/// several consecutive steps whose tap anchors are all listening in step order.
class TutorialStepTapAnchor final : public TutorialStepAnchor {
  DESCRIBED(TutorialStepTapAnchor);

 public:
  void Construct(InputManager& inputManager);
  void OnInputMangerPointerDownHandler(const InputData& inputData);

 protected:
  void HandleDisable() override;
  void Register() override;

 private:
  InputManager* _inputManager = nullptr;
};

/// Completes its step when any collider starts touching its trigger while the step is due.
class TutorialStepTriggerAnchor final : public TutorialStepAnchor, public engine::ICollisionListener {
  DESCRIBED(TutorialStepTriggerAnchor);

 public:
  void Activate() override;
  void Deactivate() override;
  void TriggerEnter(engine::Collider& other) override;

 private:
  bool _activated = false;
};

}  // namespace game
