#include "ui/hud/damage_numbers.h"

#include <cmath>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/label.h"
#include "engine/core/describe.h"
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

void PopUpTextController::ShowText(std::string text, std::optional<glm::vec4> color, float scale,
                                   std::optional<glm::vec3> origin) {
  if (!origin && !_spawnPoint) throw std::runtime_error("[PopUpTextController] the spawn point is missing");
  Show(std::move(text), color, scale, origin ? *origin : _spawnPoint->Position());
}

engine::Async<> PopUpTextController::Show(std::string text, std::optional<glm::vec4> color, float scale,
                                          glm::vec3 spawn) {
  TextInstance* fetched = co_await _assetsManager->GetAsset<TextInstance>(_contract);
  if (!fetched) co_return;
  // The level may go, with its texts, while one fades.
  engine::Ref<TextInstance> instance = fetched;
  engine::Ref<engine::Label> label = fetched->Text();
  engine::Ref<engine::CanvasGroup> group = fetched->AlphaGroup();
  engine::Transform& transform = instance->GetTransform();
  transform.SetPosition(spawn);
  transform.SetRotation(glm::quat(1, 0, 0, 0));
  if (label) label->GetTransform().SetLocalScale(glm::vec3(scale));
  const float x = engine::Random::Range(-_spawnRandomOffsetX, _spawnRandomOffsetX);
  const float y = engine::Random::Range(-_spawnRandomOffsetY, _spawnRandomOffsetY);
  const float z = engine::Random::Range(-_spawnRandomOffsetZ, _spawnRandomOffsetZ);
  transform.SetLocalPosition(spawn + glm::vec3(x, y, z));
  _assetsManager->EnqueueContract(_contract);
  if (label) {
    label->SetText(std::move(text));
    label->SetColour(color.value_or(glm::vec4(1)));
  }
  if (group) group->SetAlpha(1);

  engine::LocalMoveTo(transform, transform.LocalPosition() + glm::vec3(0, _moveY, 0), _objectLifetime * 0.8f)
      .SetEase(engine::Ease::OutQuad);
  co_await engine::Delay(_objectLifetime * 0.35f);
  const float fade = _objectLifetime * 0.65f;
  if (group) {
    group->SetAlpha(1);
    engine::CanvasGroup* alpha = group.Get();
    co_await engine::FloatTo(alpha, 1, 0, fade, [alpha](float a) { alpha->SetAlpha(a); }).SetEase(engine::Ease::InQuad);
  } else if (label) {
    engine::Label* text = label.Get();
    const glm::vec4 from = text->Colour();
    co_await engine::FloatTo(text, from.w, 0, fade, [text, from](float a) {
      text->SetColour({from.x, from.y, from.z, a});
    }).SetEase(engine::Ease::InQuad);
  }
  if (instance) {
    instance->GetSceneObject().SetActive(false);
    instance->Release();
  }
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
  const std::string text = std::to_string(damage ? damage->Value() : 0);
  std::optional<glm::vec3> origin;
  if (_fromHitPosition)
    if (auto hit = attackData->GetAttribute<DynamicsTag, HitPositionAttribute>()) {
      glm::vec3 at = hit->Value() + glm::vec3(0, _hitLift, 0);
      if (engine::Camera* camera = engine::Camera::Main()) {
        const glm::vec3 toCamera = camera->GetTransform().Position() - at;
        if (glm::length(toCamera) > _hitPull) at += glm::normalize(toCamera) * _hitPull;
      }
      origin = at;
    }
  const bool marked = attackData->GetAttribute<VariablesTag, CriticalEffectAttribute>() ||
                      attackData->GetAttribute<VariablesTag, HeadshotEffectAttribute>();
  if (marked)
    _popUpTextController->ShowText(text, glm::vec4(1, 0, 0, 1), 1.3f, origin);
  else
    _popUpTextController->ShowText(text, glm::vec4(1), 1, origin);
}

}  // namespace game

DESCRIBE(game::PopUpTextController, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_contract),
         EDITOR_FIELD(_spawnPoint), EDITOR_FIELD(_moveY), EDITOR_FIELD(_spawnRandomOffsetX),
         EDITOR_FIELD(_spawnRandomOffsetY), EDITOR_FIELD(_spawnRandomOffsetZ), EDITOR_FIELD(_objectLifetime),
         INJECT(Construct));
DESCRIBE(game::VisualizeDamageController, engine::Component, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_simpleDamageReceiver), EDITOR_FIELD(_popUpTextController), EDITOR_FIELD(_fromHitPosition),
         EDITOR_FIELD(_hitLift), EDITOR_FIELD(_hitPull));
