/*
 * Tweens a canvas group's alpha and waits for the tween. Execute and Interrupt share one tween
 * handle, through which either can kill a fade under way.
 */
#include "ui/behaviours/fade_behaviour.h"

#include "engine/canvas/canvas_group.h"

DESCRIBE(game::FadeBehaviour, game::Behaviour, NAMESPACE("Implementations.UI.Behaviours"), EDITOR_FIELD(_alphaGroup),
         EDITOR_FIELD(_startAlfa), EDITOR_FIELD(_endAlfa), EDITOR_FIELD(_duration), EDITOR_FIELD(_isPauseAnimation));

namespace game {

engine::Async<> FadeBehaviour::Execute() {
  if (_isExecuted) co_return;
  engine::CanvasGroup& group = *_alphaGroup;
  if (!_isPauseAnimation) group.SetAlpha(_startAlfa);
  _fadeAnimation.Kill();
  engine::Ref<engine::CanvasGroup> target(&group);
  // Starts from the alpha the group has now: _startAlfa as a rule, but when pausing, a group found
  // at 0.4 fades from 0.4.
  _fadeAnimation = engine::FloatTo(&group, group.Alpha(), _endAlfa, _duration, [target](float alpha) {
    if (target) target->SetAlpha(alpha);
  });
  // The copy stays the awaited tween even if a second run replaces the member.
  engine::Tween running = _fadeAnimation;
  co_await running;
  _isExecuted = true;
}

void FadeBehaviour::Interrupt() {
  if (_isExecuted) return;
  _fadeAnimation.Kill();
  if (!_isPauseAnimation && _alphaGroup) _alphaGroup->SetAlpha(_endAlfa);
  _isExecuted = true;
}

}  // namespace game
