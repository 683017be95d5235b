#pragma once
#include <string>

#include "engine/scene/component.h"

namespace game {

class TutorialManager;

/// A scene component that carries a tutorial step id. Registered with the tutorial manager while it is both enabled
/// and injected; the manager activates it while its step is due and deactivates it once the step is completed.
class TutorialStepAnchor : public engine::Component {
  DESCRIBED(TutorialStepAnchor);

 public:
  void Construct(TutorialManager& tutorialManager);

  const std::string& Id() const { return _id; }
  void SetId(std::string id) { _id = std::move(id); }
  bool IsStepActive() const { return _isStepActive; }

  /// The step is due.
  virtual void Activate() { _isStepActive = true; }
  /// The step is done.
  virtual void Deactivate() { _isStepActive = false; }
  /// Reports the step as done.
  void Complete();

 protected:
  void Enable() override;
  void Disable() override;

 private:
  std::string _id;
  bool _isStepActive = false;
  TutorialManager* _tutorialManager = nullptr;
};

}  // namespace game
