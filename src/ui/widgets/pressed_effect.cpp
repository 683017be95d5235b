/*
 * Animates a transform to its pressed scale on pointer down and back to its default on pointer up,
 * each new animation replacing the one still running.
 */
#include "ui/widgets/pressed_effect.h"

namespace game {

void PressedEffect::Enable() {
  // Disable can stop an animation halfway, so each enable starts from the default scale.
  _scaledTransform->SetLocalScale(_defaultScale);
  _interactable->OnPointerDown.Subscribe(this, &PressedEffect::OnInteractablePointerDownHandler);
  _interactable->OnPointerUp.Subscribe(this, &PressedEffect::OnInteractablePointerUpHandler);
}

void PressedEffect::Disable() {
  TryKillAnimation();
  if (Interactable* interactable = _interactable.Get()) {
    interactable->OnPointerDown.Unsubscribe(this, &PressedEffect::OnInteractablePointerDownHandler);
    interactable->OnPointerUp.Unsubscribe(this, &PressedEffect::OnInteractablePointerUpHandler);
  }
}

void PressedEffect::OnInteractablePointerDownHandler() { ScaleTo(_pressedScale); }

void PressedEffect::OnInteractablePointerUpHandler() { ScaleTo(_defaultScale); }

void PressedEffect::ScaleTo(glm::vec3 scale) {
  // Killed first, so that a quick release does not leave two animations writing the same scale.
  TryKillAnimation();
  _currentScaleAnimation = engine::ScaleTo(*_scaledTransform, scale, _scalingDuration);
  // Unscaled time lets the control react even while game time is paused.
  _currentScaleAnimation.SetUnscaled();
}

void PressedEffect::TryKillAnimation() {
  if (_currentScaleAnimation.IsActive()) _currentScaleAnimation.Kill();
}

}  // namespace game

DESCRIBE(game::PressedEffect, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_interactable),
         EDITOR_FIELD(_scaledTransform), EDITOR_FIELD(_scalingDuration), EDITOR_FIELD(_defaultScale),
         EDITOR_FIELD(_pressedScale));
