/*
 * Changes how things already in the scene are drawn. A drop in health starts a white flash: the
 * damage handler writes a falling whiteness into the property block controllers, which keep copies
 * of their renderer's overrides and hand them over only when applied. Two further components fade
 * decals, one by a timer after enabling and one by the progress of a particle system, and the last
 * switches and clears a trail. Coroutines here may outlive the enabling that started them, so they
 * check for that after waiting.
 */
#include "presentation/effects/render_effects.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/decal.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "units/characteristics/characteristics.h"
#include "units/gameplay/gameplay_tags.h"

DESCRIBE(game::PropertyBlockController, engine::Component, NAMESPACE("Implementations.VFX"), EDITOR_FIELD(_renderer));
DESCRIBE(game::RenderDamageVFXHandler, game::AttributeHandler, NAMESPACE("Implementations.VFX"),
         EDITOR_FIELD(_propertyBlockControllers), EDITOR_FIELD(_duration));
DESCRIBE(game::DecalFadeOut, engine::Component, NAMESPACE("Implementations.VFX"), EDITOR_FIELD(_decal),
         EDITOR_FIELD(_delay), EDITOR_FIELD(_duration));
DESCRIBE(game::ParticleDecalFadeOut, engine::Component, NAMESPACE("Implementations.VFX"), EDITOR_FIELD(_decal),
         EDITOR_FIELD(_particle), EDITOR_FIELD(_startFadeTime));
DESCRIBE(game::TrailEffectController, engine::Component, NAMESPACE("Implementations.VFX"), EDITOR_FIELD(_renderer));

namespace game {

namespace {
constexpr const char* kWhiteness = "_Whiteness";
}

// Awake is run again so that the blocks are copied from the new renderer; otherwise they would
// still hold what was taken from the previous one, if any.
void PropertyBlockController::SetRenderer(engine::MeshRenderer* renderer) {
  _renderer = engine::Ref<engine::MeshRenderer>(renderer);
  Awake();
}

void PropertyBlockController::Awake() {
  if (!_renderer) _renderer = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
  _propertyBlocks = CopyPropertyBlocks();
}

// The pointers lead into _propertyBlocks and dangle once Awake or SetRenderer replaces that list,
// so they should not be kept.
std::vector<engine::MaterialProperties*> PropertyBlockController::GetAllPropertyBlocks() {
  std::vector<engine::MaterialProperties*> blocks;
  blocks.reserve(_propertyBlocks.size());
  for (auto& block : _propertyBlocks) blocks.push_back(&block);
  return blocks;
}

engine::MaterialProperties PropertyBlockController::CopyPropertyBlock(int index) const {
  const engine::MeshRenderer* r = _renderer.Get();
  // Without a renderer, or for a slot other than 0, the result is an empty block, not an error.
  return r && index == 0 ? r->Overrides() : engine::MaterialProperties{};
}

std::vector<engine::MaterialProperties> PropertyBlockController::CopyPropertyBlocks() const {
  // Our renderers have one material slot.
  std::vector<engine::MaterialProperties> blocks;
  if (_renderer) blocks.push_back(CopyPropertyBlock(0));
  return blocks;
}

// Changes the copies only; the renderer shows it after ApplyPropertyBlocks. With no renderer at
// Awake there are no blocks and this does nothing.
void PropertyBlockController::SetColor(const std::string& name, glm::vec4 value) {
  for (auto& block : _propertyBlocks) block.SetColor(name, value);
}

void PropertyBlockController::SetFloat(const std::string& name, float value) {
  for (auto& block : _propertyBlocks) block.SetFloat(name, value);
}

engine::Material* PropertyBlockController::GetMaterial(int index) const {
  return index == 0 && _renderer ? _renderer->GetMaterial() : nullptr;
}

void PropertyBlockController::ApplyPropertyBlocks() {
  if (engine::MeshRenderer* r = _renderer.Get())
    for (const auto& block : _propertyBlocks) r->Overrides().Override(block);
}

void RenderDamageVFXHandler::Awake() {
  _healthAttribute = Target().GetAttribute<CharacteristicsTag, HealthAttribute>();
  // Controllers assigned in the editor win; the search below runs only when none were given.
  if (!_propertyBlockControllers.empty()) return;
  std::vector<engine::MeshRenderer*> renderers;
  GetSceneObject().GetComponentsInChildren<engine::MeshRenderer>(renderers, true);
  for (engine::MeshRenderer* r : renderers) {
    auto* controller = r->GetComponent<PropertyBlockController>();
    if (!controller) {
      controller = &r->GetSceneObject().AddComponent<PropertyBlockController>();
      controller->SetRenderer(r);
    }
    _propertyBlockControllers.emplace_back(controller);
  }
}

void RenderDamageVFXHandler::Enable() {
  AttributeHandler::Enable();
  // Health may not have existed yet at Awake, so it is looked for again.
  if (!_healthAttribute) _healthAttribute = Target().GetAttribute<CharacteristicsTag, HealthAttribute>();
  if (!_healthAttribute) return;
  // Taking the present health first keeps changes made while disabled from causing a flash, and
  // the zero whiteness clears what an interrupted flash left.
  _lastHealth = static_cast<float>(_healthAttribute->Value());
  SetWhiteness(0);
  _healthAttribute->OnValueChanged.Subscribe(this, &RenderDamageVFXHandler::HandleHealthChanges);
}

void RenderDamageVFXHandler::Disable() {
  AttributeHandler::Disable();
  if (_healthAttribute)
    _healthAttribute->OnValueChanged.Unsubscribe(this, &RenderDamageVFXHandler::HandleHealthChanges);
}

void RenderDamageVFXHandler::SetWhiteness(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  for (auto& c : _propertyBlockControllers)
    if (auto* controller = c.Get()) controller->SetFloat(kWhiteness, value);
  for (auto& c : _propertyBlockControllers)
    if (auto* controller = c.Get()) controller->ApplyPropertyBlocks();
}

void RenderDamageVFXHandler::HandleHealthChanges(int32_t health) {
  // Only a loss flashes: 100 to 80 does, 80 to 90 does not, yet 90 is stored, so 90 to 85 flashes
  // again.
  if (_lastHealth > static_cast<float>(health)) {
    // The running flash is stopped first, or two would write different whiteness values in the
    // same frames.
    if (_lastRoutine) _lastRoutine->Cancel();
    _lastRoutine.reset();
    if (GetSceneObject().IsActiveInHierarchy()) {
      _lastRoutine = std::make_unique<engine::CancelSource>();
      Flash(_lastRoutine->Token());
    }
  }
  _lastHealth = static_cast<float>(health);
}

// Whiteness falls evenly to 0 over _duration: at 0.5 s the speed is 2, so a frame of 0.02 s takes
// off 0.04 and about 25 frames finish it. The first step comes before the first write, so it
// starts at 0.96, not 1. The floor of 0.001 avoids dividing by zero, and testing after the write
// makes sure that the final 0 is shown.
engine::Async<> RenderDamageVFXHandler::Flash(engine::CancelToken token) {
  float t = 1;
  const float speed = 1.0f / std::max(_duration, 0.001f);
  do {
    t = std::max(0.0f, t - engine::Engine::Current().time.DeltaTime() * speed);
    SetWhiteness(t);
    co_await engine::NextFrame(token);
    // A flash ends with its object's deactivation, leaving the last whiteness written.
    if (!GetSceneObject().IsActiveInHierarchy()) co_return;
  } while (t > 0);
}

void DecalFadeOut::Enable() { FadeAfterDelay(++_enablings); }

// Stops a fade that is running; a delay still pending is caught by the checks after it.
void DecalFadeOut::Disable() { _fadeAnimation.Kill(false); }

engine::Async<> DecalFadeOut::FadeAfterDelay(int enabling) {
  co_await engine::Delay(_delay);
  engine::Decal* decal = _decal.Get();
  // A wait of an earlier enabling would fade the decal early in its new use.
  if (!decal || !IsActiveAndEnabled() || enabling != _enablings) co_return;
  // The animation holds a reference that can turn null, not the bare pointer, since the decal may
  // go while it fades.
  engine::Ref<engine::Decal> target(decal);
  _fadeAnimation = engine::FloatTo(decal, decal->Fade(), 0, _duration, [target](float v) {
    if (engine::Decal* d = target.Get()) d->SetFade(v);
  });
}

float ParticleDecalFadeOut::FadeAt(float p, float startFadeTime) {
  if (startFadeTime == 1) return 0;
  return std::clamp((std::clamp(p, 0.0f, 1.0f) - 1) / (startFadeTime - 1), 0.0f, 1.0f);
}

void ParticleDecalFadeOut::Tick() {
  engine::Decal* decal = _decal.Get();
  engine::ParticleSystem* particle = _particle.Get();
  if (!decal || !particle) return;
  const float duration = particle->Duration();
  // A duration of zero counts as the beginning, which avoids the division.
  const float p = duration > 0 ? std::clamp(particle->PlaybackTime() / duration, 0.0f, 1.0f) : 0.0f;
  decal->SetFade(FadeAt(p, _startFadeTime));
}

void TrailEffectController::StartEmitting() {
  if (auto* r = _renderer.Get()) r->SetEmitting(true);
}

// The renderer stays enabled, so the trail already laid is not cut off as it is by Disable.
void TrailEffectController::EndEmitting() {
  if (auto* r = _renderer.Get()) r->SetEmitting(false);
}

void TrailEffectController::Awake() {
  if (auto* r = _renderer.Get()) {
    r->Clear();
    r->SetEnabled(false);
  }
}

// Cleared before it is shown, so that an object reused elsewhere does not draw a streak from its
// old place.
void TrailEffectController::Enable() {
  if (auto* r = _renderer.Get()) {
    r->Clear();
    r->SetEnabled(true);
  }
}

void TrailEffectController::Disable() {
  if (auto* r = _renderer.Get()) {
    r->Clear();
    r->SetEnabled(false);
  }
}

}  // namespace game
