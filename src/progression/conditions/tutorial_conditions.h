#pragma once
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "progression/conditions/condition.h"

namespace game {

class TutorialManager;

/// Shared part of the two leaves that watch the tutorial's progress. Each raises OnChanged before OnSatisfied and,
/// unless repeatable, stops listening at its first satisfaction. Their ids are saved with them. The final classes
/// detach in their own destructors, while their unsubscribing still exists.
class TutorialProgressCondition : public Condition {
  DESCRIBED(TutorialProgressCondition);

 public:
  void Construct(TutorialManager& tutorialManager);
  /// Subscribes to the tutorial's event once, then checks.
  void Initialize() override;
  void Dispose() override;

 protected:
  void Satisfy() override;
  virtual void Subscribe(TutorialManager& tutorialManager) = 0;
  virtual void Unsubscribe(TutorialManager& tutorialManager) = 0;
  template <typename T>
  std::shared_ptr<T> CopyAs() const {
    auto copy = std::make_shared<T>();
    CopyFlagsTo(*copy);
    copy->_sequenceId = _sequenceId;
    return copy;
  }

  std::string _sequenceId;
  engine::Ref<TutorialManager> _tutorialManager;

 private:
  bool _subscribed = false;
};

/// True once the tutorial sequence is passed.
class TutorialSequenceCompletedCondition final : public TutorialProgressCondition {
  DESCRIBED(TutorialSequenceCompletedCondition);

 public:
  ~TutorialSequenceCompletedCondition() override { Dispose(); }
  bool IsSatisfying() override;
  std::shared_ptr<Condition> CopyInstance() const override { return CopyAs<TutorialSequenceCompletedCondition>(); }

 protected:
  void Subscribe(TutorialManager& tutorialManager) override;
  void Unsubscribe(TutorialManager& tutorialManager) override;

 private:
  void OnTutorialSequenceCompletedHandler(std::string sequenceId);
};

/// True once the step of its sequence is completed. A step id used in two sequences re-checks on either.
class TutorialStepCompletedCondition final : public TutorialProgressCondition {
  DESCRIBED(TutorialStepCompletedCondition);

 public:
  ~TutorialStepCompletedCondition() override { Dispose(); }
  bool IsSatisfying() override;
  std::shared_ptr<Condition> CopyInstance() const override;

 protected:
  void Subscribe(TutorialManager& tutorialManager) override;
  void Unsubscribe(TutorialManager& tutorialManager) override;

 private:
  void OnTutorialStepCompletedHandler(std::string stepId);

  std::string _stepId;
};

}  // namespace game
