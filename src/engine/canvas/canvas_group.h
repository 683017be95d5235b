#pragma once
#include "engine/scene/component.h"

namespace engine {

/// Fades a subtree: alphas multiply down the tree. With `blocksRaycasts` off nothing below is picked; with
/// `interactable` off the elements below are seen but do not take input.
class CanvasGroup final : public Component {
  DESCRIBED(CanvasGroup);

 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float a) { _alpha = std::clamp(a, 0.0f, 1.0f); }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool on) { _interactable = on; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

/// Clips the object's descendants to its rectangle, for drawing and for picking.
class RectMask final : public Component {
  DESCRIBED(RectMask);
};

}  // namespace engine
