/*
 * Turns received hits into floating numbers. VisualizeDamageController listens to a damage
 * receiver and either changes the number it showed last or asks PopUpTextController for a new one.
 * That controller obtains a pooled text object, then runs one coroutine per text that places,
 * raises and fades it frame by frame. The two sides share a PopUpText: the caller changes its
 * content, and the coroutine notices through a change counter. Each text ends in Hide, which
 * returns the object to its pool.
 */
#include "ui/hud/damage_numbers.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/label.h"
#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "framework/assets/assets_manager.h"
#include "framework/attributes/tag.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/combat/simple_damage_receiver.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"

namespace game {

void PopUpText::Change(std::string text, glm::vec4 color, float scale) {
  _text = std::move(text);
  _color = color;
  _scale = scale;
  // The coroutine in Show compares this counter each frame; a new value makes it apply the text
  // again and restart the fade.
  ++_changes;
}

std::shared_ptr<PopUpText> PopUpTextController::ShowText(std::string text, std::optional<glm::vec4> color, float scale,
                                                         std::optional<glm::vec3> origin) {
  if (!origin && !_spawnPoint) throw std::runtime_error("[PopUpTextController] the spawn point is missing");
  // Returned to the caller while Show may still be waiting for its text object, so the caller can
  // already change it; Show applies the content as it stands once the object arrives.
  auto popUp = std::make_shared<PopUpText>(std::move(text), color.value_or(glm::vec4(1)), scale);
  Show(popUp, origin ? *origin : _spawnPoint->Position());
  return popUp;
}

namespace {
void Apply(TextInstance& instance, const PopUpText& popUp) {
  if (engine::Label* label = instance.Text()) {
    label->GetTransform().SetLocalScale(glm::vec3(popUp.Scale()));
    label->SetText(popUp.Text());
    label->SetColour(popUp.Color());
  }
}

/// The fade of a text `since` seconds after it was last set: whole for the first 35 % of its lifetime, then
/// falling to nothing, easing in.
float Alpha(float since, float lifetime) {
  // With a lifetime of 5 the hold is 1.75 seconds and the fall takes 3.25. At 3.375 seconds the
  // fall is half done, the eased value is 0.25 and the alpha is 0.75.
  const float hold = lifetime * 0.35f;
  if (since <= hold) return 1;
  return 1 - engine::Evaluate(engine::Ease::InQuad, std::min(1.0f, (since - hold) / (lifetime * 0.65f)));
}
}  // namespace

engine::Async<> PopUpTextController::Show(std::shared_ptr<PopUpText> popUp, glm::vec3 spawn) {
  TextInstance* fetched = co_await _assetsManager->GetAsset<TextInstance>(_contract);
  if (!fetched) {
    popUp->_gone = true;
    co_return;
  }
  popUp->_instance = fetched;
  _shown.push_back(popUp);
  // Cleared while its text object was made.
  if (!IsEnabled()) {
    // Disable could not reach this text while it was not yet listed, so it is taken down here.
    Hide(*popUp);
    co_return;
  }
  engine::Transform& transform = fetched->GetTransform();
  transform.SetPosition(spawn);
  transform.SetRotation(glm::quat(1, 0, 0, 0));
  const float x = engine::Random::Range(-_spawnRandomOffsetX, _spawnRandomOffsetX);
  const float y = engine::Random::Range(-_spawnRandomOffsetY, _spawnRandomOffsetY);
  const float z = engine::Random::Range(-_spawnRandomOffsetZ, _spawnRandomOffsetZ);
  transform.SetLocalPosition(spawn + glm::vec3(x, y, z));
  _assetsManager->EnqueueContract(_contract);
  Apply(*fetched, *popUp);
  // The rise takes 4 of a 5-second lifetime and is started once; a later change restarts the fade
  // but not the rise.
  engine::LocalMoveTo(transform, transform.LocalPosition() + glm::vec3(0, _moveY, 0), _objectLifetime * 0.8f)
      .SetEase(engine::Ease::OutQuad);

  // The level may go, with its texts, while one fades.
  engine::Ref<TextInstance> instance = fetched;
  // Changes made during the fetch are already in the content applied above, so only later ones
  // count.
  int seen = popUp->_changes;
  float since = 0;  // seconds of scaled time since the text was last set
  // Ends when the lifetime has run out, when Hide was called from Disable, or when the text object
  // was destroyed.
  while (!popUp->_gone && instance && since < _objectLifetime) {
    if (popUp->_changes != seen) {
      seen = popUp->_changes;
      since = 0;
      Apply(*instance, *popUp);
    }
    const float alpha = Alpha(since, _objectLifetime);
    if (engine::CanvasGroup* group = instance->AlphaGroup()) {
      group->SetAlpha(alpha);
    } else if (engine::Label* label = instance->Text()) {
      // Without a canvas group the fade goes into the label's own alpha, multiplied with the alpha
      // of the text's colour.
      label->SetColour(popUp->Color() * glm::vec4(1, 1, 1, alpha));
    }
    co_await engine::NextFrame();
    since += engine::Engine::Current().time.DeltaTime();
  }
  Hide(*popUp);
}

void PopUpTextController::Hide(PopUpText& popUp) {
  // A text cleared by Disable gets here a second time when its coroutine wakes; by then it is gone
  // and holds no instance, so nothing is released twice.
  if (popUp._gone && !popUp._instance) return;
  popUp._gone = true;
  // This may drop the list's shared pointer, so callers must hold their own: Show has it as a
  // parameter, Disable in its moved-out list.
  std::erase_if(_shown, [&popUp](const std::shared_ptr<PopUpText>& shown) { return shown.get() == &popUp; });
  if (TextInstance* instance = popUp._instance.Get()) {
    popUp._instance = {};
    engine::KillTweens(&instance->GetTransform());  // its rise must not move the text's next use
    instance->GetSceneObject().SetActive(false);
    instance->Release();
  }
}

void PopUpTextController::Disable() {
  // Hide erases from _shown, which would invalidate a loop over it, so the list is moved out
  // first.
  std::vector<std::shared_ptr<PopUpText>> shown = std::move(_shown);
  _shown.clear();
  for (auto& popUp : shown) Hide(*popUp);
}

void VisualizeDamageController::Enable() {
  if (_simpleDamageReceiver)
    _simpleDamageReceiver->OnDamageReceived().Subscribe(this, &VisualizeDamageController::DamageReceivedHandler);
}

void VisualizeDamageController::Disable() {
  if (_simpleDamageReceiver)
    _simpleDamageReceiver->OnDamageReceived().Unsubscribe(this, &VisualizeDamageController::DamageReceivedHandler);
}

void VisualizeDamageController::DamageReceivedHandler(std::shared_ptr<AttackData> attackData) {
  if (!_popUpTextController) return;
  auto damage = attackData->GetAttribute<DynamicsTag, DamageAttribute>();
  // A hit without a damage attribute counts as 0 and still shows a number.
  const int amount = damage ? damage->Value() : 0;
  const bool marked = attackData->GetAttribute<VariablesTag, CriticalEffectAttribute>() ||
                      attackData->GetAttribute<VariablesTag, HeadshotEffectAttribute>();
  const double now = engine::Engine::Current().time.Now();
  // The window runs from the previous hit, not from the first of the sum. With a window of 0.5,
  // hits of 10, 15 and 20 spaced 0.3 seconds apart read 10, 25 and 45; a hit 0.6 seconds later
  // starts a new number. A number that has gone also ends its sum.
  const bool summing = _sumWindow > 0 && _sum && !_sum->IsGone() && now - _lastHitTime <= _sumWindow;
  _lastHitTime = now;
  _sumDamage = summing ? _sumDamage + amount : amount;
  // Once one hit of a sum was critical or a headshot, the mark stays until a new number starts.
  _sumMarked = (summing && _sumMarked) || marked;
  const std::string text = std::to_string(_sumDamage);
  const glm::vec4 color = _sumMarked ? glm::vec4(1, 0, 0, 1) : glm::vec4(1);
  const float scale = _sumMarked ? 1.3f : 1;
  if (summing) {
    // The number stays where its first hit put it; only its text, colour and scale follow the
    // later hits.
    _sum->Change(text, color, scale);
    return;
  }
  std::optional<glm::vec3> origin;
  if (_fromHitPosition)
    if (auto hit = attackData->GetAttribute<DynamicsTag, HitPositionAttribute>()) {
      glm::vec3 at = hit->Value() + glm::vec3(0, _hitLift, 0);
      if (engine::Camera* camera = engine::Camera::Main()) {
        const glm::vec3 toCamera = camera->GetTransform().Position() - at;
        // Pulls only when the camera is farther away than the pull, so the number never passes it:
        // at 10 metres with a pull of 2 it ends 8 metres away.
        if (glm::length(toCamera) > _hitPull) at += glm::normalize(toCamera) * _hitPull;
      }
      origin = at;
    }
  // Without a hit position the origin is empty and ShowText uses the spawn point, throwing if
  // there is none.
  _sum = _popUpTextController->ShowText(text, color, scale, origin);
}

}  // namespace game

DESCRIBE(game::PopUpTextController, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_contract),
         EDITOR_FIELD(_spawnPoint), EDITOR_FIELD(_moveY), EDITOR_FIELD(_spawnRandomOffsetX),
         EDITOR_FIELD(_spawnRandomOffsetY), EDITOR_FIELD(_spawnRandomOffsetZ), EDITOR_FIELD(_objectLifetime),
         INJECT(Construct));
DESCRIBE(game::VisualizeDamageController, engine::Component, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_simpleDamageReceiver), EDITOR_FIELD(_popUpTextController), EDITOR_FIELD(_fromHitPosition),
         EDITOR_FIELD(_hitLift), EDITOR_FIELD(_hitPull), EDITOR_FIELD(_sumWindow));
