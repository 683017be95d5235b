#pragma once
#include <cstdint>

#include "ui/behaviours/behaviour.h"
#include "ui/elements/ui_element_type.h"

namespace game {

class UiManager;

/// Shows the pooled element of a type in the container of a layer and ends once it stands there. Its fields are
/// saved with it, so it can lead from a saved task to a screen.
class ShowUiElementBehaviour final : public Behaviour {
  DESCRIBED(ShowUiElementBehaviour);

 public:
  void Construct(UiManager& uiManager) { _uiManager = &uiManager; }
  void Initialize(IData*) override { _isExecuted = false; }
  engine::Async<> Execute() override;
  /// Marks the step executed; a show under way still ends by itself.
  void Interrupt() override { _isExecuted = true; }

 private:
  UiElementType _elementType;
  int32_t _layerOrder = 0;
  UiManager* _uiManager = nullptr;
};

/// Starts hiding every shown element of a type, at once. Saved with its field like the show step.
class HideUiElementsBehaviour final : public Behaviour {
  DESCRIBED(HideUiElementsBehaviour);

 public:
  void Construct(UiManager& uiManager) { _uiManager = &uiManager; }
  void Initialize(IData*) override { _isExecuted = false; }
  engine::Async<> Execute() override;
  /// Starts the hiding.
  void Interrupt() override;

 private:
  void Apply();

  UiElementType _elementType;
  UiManager* _uiManager = nullptr;
};

}  // namespace game
