/*
 * Declares a step that is over as soon as it is started: running and interrupting share one
 * private routine, guarded by the executed flag that Initialize clears.
 */
#pragma once
#include <vector>

#include "engine/scene/scene_object.h"
#include "ui/behaviours/behaviour.h"

namespace game {

/// Activates some objects and deactivates others, at once.
class EnableDisableElementBehaviour final : public Behaviour {
  DESCRIBED(EnableDisableElementBehaviour);

 public:
  void Initialize(IData*) override { _isExecuted = false; }
  engine::Async<> Execute() override;
  /// Applies the changes.
  void Interrupt() override;

  // Hands out the list itself, so a caller can fill it in code before the run.
  std::vector<engine::Ref<engine::SceneObject>>& EnableElements() { return _enableElements; }
  std::vector<engine::Ref<engine::SceneObject>>& DisableElements() { return _disableElements; }

 private:
  void Apply();

  std::vector<engine::Ref<engine::SceneObject>> _enableElements;
  std::vector<engine::Ref<engine::SceneObject>> _disableElements;
};

}  // namespace game
