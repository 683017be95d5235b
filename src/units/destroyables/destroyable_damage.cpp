/*
 * Offers two ways to break a prop. DestroyableDamageReceiver breaks it on any attack record,
 * without regard to health. DestroyableMeshHandler follows a HealthAttribute, shows a more damaged
 * mesh as health falls and runs Break at 0. Both take a direction from PushDirection, scale it by
 * _forceStrength and hand it to the Destroyable. Break is spread over two frame waits, with
 * _isDead letting it through once per activation.
 */
#include "units/destroyables/destroyable_damage.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/assets/asset_instance.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/destroyables/destroyable.h"
#include "units/destroyables/push_direction.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"

namespace game {

void DestroyableDamageReceiver::Awake() {
  engine::Component::Awake();
  if (!_destroyable.Get()) _destroyable = engine::Ref<Destroyable>(GetComponent<Destroyable>());
}

void DestroyableDamageReceiver::ReceiveDamage(std::shared_ptr<IData> data) {
  auto record = std::dynamic_pointer_cast<AttackData>(data);
  if (!record) return;
  const glm::vec3 direction = PushDirection(record.get(), GetTransform(), false);
  _destroyable->Destroy(direction * _forceStrength);
  if (engine::SceneObject* hidden = _objectToDisable.Get()) hidden->SetActive(false);
  // Raised last, when the prop has already been told to break and the extra object is hidden.
  _onDamageReceived.Raise(record);
}

void DestroyableMeshHandler::Enable() {
  AttributeHandler::Enable();
  // A prop enabled again after a break starts whole; with the old flag Break would return early.
  _isDead = false;
  _healthAttribute = Target().GetAttribute<CharacteristicsTag, HealthAttribute>();
  if (!_healthAttribute) return;
  _healthAttribute->OnValueChanged.Subscribe(this, &DestroyableMeshHandler::HandleHealthChanged);
  // Called directly so that the mesh fits the health the prop starts with, not just later changes.
  HandleHealthChanged(_healthAttribute->Value());
}

void DestroyableMeshHandler::Disable() {
  AttributeHandler::Disable();
  if (_healthAttribute)
    _healthAttribute->OnValueChanged.Unsubscribe(this, &DestroyableMeshHandler::HandleHealthChanged);
  Target().RemoveAttribute<EffectsTag, DeathAttribute>();
}

void DestroyableMeshHandler::HandleAttributeRemoving(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  if (!dynamic_cast<EffectsTag*>(tag.get()) || !dynamic_cast<DeathAttribute*>(attribute.get()) || !_healthAttribute)
    return;
  _healthAttribute->SetValue(_healthAttribute->MaxValue());
  // No mesh has index -1, so the call below gets past the equality check and sets the shape again.
  _currentActiveMeshIndex = -1;
  HandleHealthChanged(_healthAttribute->Value());
}

void DestroyableMeshHandler::HandleHealthChanged(int32_t health) {
  if (health <= 0) {
    Break();
    return;
  }
  const int32_t n = static_cast<int32_t>(_meshes.size());
  if (n == 0) return;
  // With 4 meshes and a maximum of 100, health 100 gives index 0, health 60 gives 0.4 * 4 = 1.6,
  // so 1, and health 10 gives 3.6, so 3. The clamp catches health above the maximum, where the
  // lost share is negative, and a share that rounds up to 1.
  const float lost = 1.0f - static_cast<float>(health) / static_cast<float>(_healthAttribute->MaxValue());
  const int32_t index = std::clamp(static_cast<int32_t>(lost * static_cast<float>(n)), 0, n - 1);
  if (index == _currentActiveMeshIndex) return;
  const MeshShape& mesh = _meshes[static_cast<size_t>(index)];
  _meshFilter->SetShape(mesh.shape, mesh.size, mesh.radius);
  _currentActiveMeshIndex = index;
}

engine::Async<> DestroyableMeshHandler::Break() {
  // By the next frame the killing hit has been recorded as the prop's last attack.
  co_await engine::NextFrame();
  // Several changes at or below 0 within a frame each start a Break; the first to resume sets the
  // flag and the others stop here.
  if (_isDead) co_return;
  _isDead = true;
  auto last = Target().GetAttribute<VariablesTag, LastAttackAttribute>();
  const glm::vec3 direction = PushDirection(last ? last->Value().get() : nullptr, *_transform, true);
  // The object of _transform is switched off at the end, and a destroyable still below it would
  // vanish along with its pieces.
  _destroyable->GetTransform().SetParent(nullptr, true);
  if (engine::Rigidbody* body = _rigidbody.Get()) body->SetVelocity(glm::vec3(0));
  co_await engine::NextFrame();
  _destroyable->Destroy(direction * _forceStrength);
  // Only a target that is a SceneObjectInstance is released. This follows Destroy, so the pieces
  // have their launch under way before the instance is given back.
  if (auto* instance = dynamic_cast<SceneObjectInstance*>(&Target())) instance->Release();
  _transform->GetSceneObject().SetActive(false);
}

}  // namespace game

DESCRIBE(game::DestroyableDamageReceiver, engine::Component, INTERFACE(game::IDamageReceiver),
         EDITOR_FIELD(_destroyable), EDITOR_FIELD(_objectToDisable), EDITOR_FIELD(_forceStrength),
         NAMESPACE("Implementations.Gameplay"));
DESCRIBE(game::MeshShape, engine::Described, FIELD(shape), FIELD(size), FIELD(radius),
         NAMESPACE("Implementations.Gameplay"));
DESCRIBE(game::DestroyableMeshHandler, game::AttributeHandler, EDITOR_FIELD(_meshes), EDITOR_FIELD(_meshFilter),
         EDITOR_FIELD(_transform), EDITOR_FIELD(_destroyable), EDITOR_FIELD(_rigidbody), EDITOR_FIELD(_forceStrength),
         NAMESPACE("Implementations.Gameplay"));
