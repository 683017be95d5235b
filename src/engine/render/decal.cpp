/*
 * Keeps the engine's registry of decals in step with which of them are enabled, so that drawing
 * them needs no search through the scenes.
 */
#include "engine/render/decal.h"

#include "engine/core/engine.h"
#include "engine/render/effects_registry.h"

DESCRIBE(engine::Decal, engine::Component, FIELD(_size), FIELD(_color), FIELD(_fade), FIELD(_material));

namespace engine {

void Decal::Enable() { EffectsRegistry::Join(Engine::Current().Local<EffectsRegistry>().decals, this); }
void Decal::Disable() { EffectsRegistry::Leave(Engine::Current().Local<EffectsRegistry>().decals, this); }

}  // namespace engine
