/*
 * Times pooled effects and decals: enabling stamps the game time, each tick compares its age with
 * `delay`, and expiry or disabling releases the instance.
 */
#include "presentation/effects/effect_instances.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/decal.h"
#include "framework/assets/contracts.h"

DESCRIBE(game::VFXInstance, game::SceneObjectInstance, NAMESPACE("Implementations.VFX"), FIELD(delay));
DESCRIBE(game::DecalInstance, game::SceneObjectInstance, NAMESPACE("Implementations.VFX"), FIELD(_decal), FIELD(delay));
DESCRIBE_ASSET_CONTRACTS(VFXInstance, game::VFXInstance);
DESCRIBE_ASSET_CONTRACTS(DecalInstance, game::DecalInstance);

namespace game {
namespace {

bool Expired(double since, float delay) {
  const auto& time = engine::Engine::Current().time;
  // The limit is at least one frame and must be exceeded, so even with a delay of 0 an instance
  // does not expire in the frame that enabled it.
  return time.Now() - since > std::max(delay, time.DeltaTime());
}

}  // namespace

void VFXInstance::Enable() { _time = engine::Engine::Current().time.Now(); }
void VFXInstance::Tick() {
  if (Expired(_time, delay)) Release();
}
void VFXInstance::Disable() { Release(); }

void DecalInstance::Enable() { _time = engine::Engine::Current().time.Now(); }
void DecalInstance::Tick() {
  if (Expired(_time, delay)) Release();
}
void DecalInstance::Disable() { Release(); }

}  // namespace game
