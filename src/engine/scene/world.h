#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

class Resolver;

/// The loaded scenes and the components that receive frame hooks. Destruction waits for the end of the frame:
/// disable all, run all destroy hooks, then free.
class World {
 public:
  World();
  ~World();

  Scene& CreateScene(std::string name, std::string assetId = {});
  /// Destroys the scene's objects at the end of the frame and drops the scene.
  void UnloadScene(Scene& scene);
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
  Scene* ActiveScene() const { return _active; }
  void SetActiveScene(Scene* scene) { _active = scene; }
  /// The scene whose objects survive every scene load.
  Scene& PersistentScene() { return *_persistent; }
  /// Moves the root of `object` into the persistent scene.
  void KeepAcrossLoads(SceneObject& object);
  Scene* FindSceneByAsset(std::string_view assetId) const;

  /// A new object, a root of `scene` (the active scene by default) or a child of `parent`.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr, Scene* scene = nullptr);
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  /// A scene object anywhere by path, searching the scenes in load order.
  SceneObject* Find(std::string_view path) const;

  /// Injects components of scenes and templates made after start-up; null until the game's container exists.
  Resolver* injector = nullptr;

  // Frame steps, called by the engine in order.
  void FixedTick();
  void Tick();
  void LateTick();
  void ProcessDestroy();
  /// Frees everything now, for shutdown.
  void Clear();

  size_t LiveObjectCount() const;
  /// Enables and disables of components since the world began: a frame that changes none has started and ended
  /// nothing (no object made, taken from a pool, shown, hidden or given back).
  uint64_t EnableChanges() const { return _enableChanges; }

 private:
  friend class SceneObject;
  friend class Component;
  void Register(Component* c);
  void Unregister(Component* c);
  void Compact();
  template <typename Hook>
  void ForEachEnabled(Hook hook);

  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _active = nullptr;
  Scene* _persistent = nullptr;
  std::vector<Component*> _enabled;  // in enable order; null entries are compacted at the end of the frame
  size_t _holes = 0;
  uint64_t _enableChanges = 0;
  std::vector<SceneObject*> _pendingObjects;
  std::vector<Component*> _pendingComponents;
  std::vector<Scene*> _pendingScenes;
};

/// Logs what a guarded hook threw.
void ReportGuardedFailure(const char* what, const std::exception& e);

/// Calls a hook and logs what it throws, as the engine does for every callback it makes. A template, so that calling
/// a capturing lambda each frame allocates nothing.
template <class F>
void GuardedCall(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    ReportGuardedFailure(what, e);
  }
}

}  // namespace engine
