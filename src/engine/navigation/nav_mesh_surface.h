#pragma once
#include "engine/core/describe.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Builds the engine's navigation mesh from the world's static colliders when its scene starts, and clears it when
/// it goes. One per world.
class NavMeshSurface final : public Component {
  DESCRIBED(NavMeshSurface);

 protected:
  void Start() override;
  void Destroyed() override;

 private:
  float _agentRadius = 0.35f;  // m
  float _agentHeight = 1.8f;   // m
  float _agentClimb = 0.4f;    // m
  float _maxSlope = 45;        // degrees
  int _layerMask = ~0;
};

}  // namespace engine
