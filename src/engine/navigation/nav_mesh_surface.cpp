/*
 * Copies its agent size, slope and layer fields into the settings and has the engine's shared mesh
 * built from them at the start; the cell sizes keep their defaults.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

void NavMeshSurface::Start() {
  NavMeshSettings settings;
  settings.agentRadius = _agentRadius;
  settings.agentHeight = _agentHeight;
  settings.agentClimb = _agentClimb;
  settings.maxSlope = _maxSlope;
  settings.layerMask = _layerMask;
  if (!Engine::Current().Local<Navigation>().mesh.Build(Engine::Current().world(), settings))
    Log::Error("The navigation mesh found no walkable surface among the static colliders");
}

void NavMeshSurface::Destroyed() {
  // The mesh belongs to the engine, so there is nothing to clear once no engine is current.
  if (Engine::HasCurrent()) Engine::Current().Local<Navigation>().mesh.Clear();
}

}  // namespace engine

DESCRIBE(engine::NavMeshSurface, engine::Component, EDITOR_FIELD(_agentRadius), EDITOR_FIELD(_agentHeight),
         EDITOR_FIELD(_agentClimb), EDITOR_FIELD(_maxSlope), EDITOR_FIELD(_layerMask));
