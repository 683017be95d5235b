/*
 * Keeps a component's hooks in order: Awake once, then Enable and Disable in turn, whether
 * SetEnabled or the owner's activation asks.
 */
#include "engine/scene/component.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

DESCRIBE(engine::Component, engine::Object);

namespace engine {

Transform& Component::GetTransform() const { return _owner->GetTransform(); }
const std::string& Component::Name() const { return _owner->Name(); }

bool Component::IsActiveAndEnabled() const { return _enabled && _owner && _owner->IsActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // On an inactive object only the flag changes; RunActivation acts on it later.
  if (!_owner || !_owner->IsActiveInHierarchy()) return;
  if (enabled) {
    RunAwake();
    RunEnable();
  } else {
    RunDisable();
  }
}

void Component::RunAwake() {
  if (_awoken) return;
  // Set before the hook, so an Awake that calls SetEnabled cannot start Awake again.
  _awoken = true;
  GuardedCall("Awake", [this] { Awake(); });
}

void Component::RunEnable() {
  if (_hooksEnabled || !_enabled || _owner->IsPendingDestroy()) return;
  _hooksEnabled = true;
  // A cancelled source stays cancelled, so each new spell needs a fresh one.
  if (_enabledSource.IsCancelled()) _enabledSource = CancelSource();
  Engine::Current().world().Register(this);
  GuardedCall("Enable", [this] { Enable(); });
}

void Component::RunDisable() {
  if (!_hooksEnabled) return;
  _hooksEnabled = false;
  _enabledSource.Cancel();
  Engine::Current().world().Unregister(this);
  GuardedCall("Disable", [this] { Disable(); });
}

}  // namespace engine
