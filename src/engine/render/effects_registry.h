#pragma once
#include <algorithm>
#include <vector>

namespace engine {

class ParticleSystem;
class TrailRenderer;
class Decal;

/// The enabled effects of one engine, for the renderer to draw: each joins when enabled and leaves when disabled.
/// Reached through Engine::Local. The lists keep their room, so joining and leaving allocate only at first.
struct EffectsRegistry {
  std::vector<ParticleSystem*> particles;
  std::vector<TrailRenderer*> trails;
  std::vector<Decal*> decals;

  template <typename T>
  static void Join(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  template <typename T>
  static void Leave(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
  }
};

}  // namespace engine
