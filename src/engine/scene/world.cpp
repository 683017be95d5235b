/*
 * Owns the scenes, drives the hooks of enabled components and frees what was destroyed. Destroy
 * and UnloadScene only mark and queue; the freeing waits for ProcessDestroy, so hooks may destroy
 * things in the middle of a pass. Enabled components stand in one flat list and each knows its
 * index; disabling one leaves a null hole, which Compact closes after the destroy pass.
 * ProcessDestroy must therefore not be called from within a tick pass, whose indices it would
 * upset.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

void ReportGuardedFailure(const char* what, const std::exception& e) { Log::Error("{}: {}", what, e.what()); }

World::World() {
  // UnloadScene refuses this scene and Clear only empties it, so _persistent stays valid as long
  // as the world does.
  _scenes.push_back(std::make_unique<Scene>("Persistent"));
  _persistent = _scenes.back().get();
}

World::~World() { Clear(); }

Scene& World::CreateScene(std::string name, std::string assetId) {
  _scenes.push_back(std::make_unique<Scene>(std::move(name), std::move(assetId)));
  // The first scene created becomes active, and later ones do not displace it.
  if (!_active || _active == _persistent) _active = _scenes.back().get();
  return *_scenes.back();
}

void World::UnloadScene(Scene& scene) {
  if (&scene == _persistent || scene._unloading) return;
  scene._unloading = true;
  for (auto& r : scene._roots) Destroy(*r);
  _pendingScenes.push_back(&scene);
  if (_active == &scene) {
    _active = nullptr;
    // With no break, the last scene that qualifies wins. If none does, CreateObject falls back to
    // the persistent scene.
    for (auto& s : _scenes)
      if (s.get() != &scene && s.get() != _persistent && !s->_unloading) _active = s.get();
  }
}

void World::KeepAcrossLoads(SceneObject& object) {
  SceneObject* root = &object;
  while (root->Parent()) root = root->Parent();
  // Only a root can change scene by itself, so the object's whole tree goes along.
  if (root->GetScene() != _persistent) root->SetParent(nullptr, true, _persistent);
}

Scene* World::FindSceneByAsset(std::string_view assetId) const {
  for (auto& s : _scenes)
    if (s->AssetId() == assetId && !s->_unloading) return s.get();
  return nullptr;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent, Scene* scene) {
  auto object = std::make_unique<SceneObject>(std::move(name));
  SceneObject& ref = *object;
  if (parent) {
    // Linked directly, because SetParent would first look for an old place, which a new object
    // does not have.
    ref._parent = parent;
    ref._scene = parent->_scene;
    parent->_children.push_back(std::move(object));
  } else {
    Scene* s = scene ? scene : (_active ? _active : _persistent);
    ref._scene = s;
    s->_roots.push_back(std::move(object));
  }
  // There are no components to wake yet, but the flag makes Attach run their hooks at once.
  ref.UpdateActiveInHierarchy();
  return ref;
}

void World::Destroy(SceneObject& object) {
  if (object._pendingDestroy) return;
  // Marking the whole subtree turns a later Destroy of a descendant into a no-op and keeps
  // RunEnable from enabling anything in it.
  object.Visit([](SceneObject& o) { o._pendingDestroy = true; });
  _pendingObjects.push_back(&object);
}

void World::Destroy(Component& component) {
  // Duplicates are kept out because the second entry would be read after the first had freed the
  // component.
  if (std::find(_pendingComponents.begin(), _pendingComponents.end(), &component) == _pendingComponents.end())
    _pendingComponents.push_back(&component);
}

SceneObject* World::Find(std::string_view path) const {
  // The persistent scene comes first, then the others in order of creation, so the earliest match
  // wins.
  for (auto& s : _scenes)
    if (SceneObject* o = s->Find(path)) return o;
  return nullptr;
}

void World::Register(Component* c) {
  c->_enabledIndex = _enabled.size();
  _enabled.push_back(c);
  ++_enableChanges;
}

void World::Unregister(Component* c) {
  ++_enableChanges;
  // An unlisted component has index SIZE_MAX and fails the range test.
  if (c->_enabledIndex < _enabled.size() && _enabled[c->_enabledIndex] == c) {
    // Erasing would shift later entries under a running pass; a hole leaves their indices alone.
    _enabled[c->_enabledIndex] = nullptr;
    ++_holes;
  }
  c->_enabledIndex = SIZE_MAX;
}

void World::Compact() {
  if (_holes == 0) return;
  size_t w = 0;
  for (Component* c : _enabled) {
    if (!c) continue;
    // Order is kept: A, hole, B becomes A, B, and B's index drops from 2 to 1.
    c->_enabledIndex = w;
    _enabled[w++] = c;
  }
  _enabled.resize(w);
  _holes = 0;
}

template <typename Hook>
void World::ForEachEnabled(Hook hook) {
  // Components enabled during the pass wait for the next one; disabled ones leave a hole.
  const size_t count = _enabled.size();
  // Indexed because a Register during the pass may reallocate the list.
  for (size_t i = 0; i < count; ++i) {
    Component* c = _enabled[i];
    if (!c) continue;
    // Start runs just before the component's first hook, in whichever of the three passes reaches
    // it first.
    if (!c->_started) {
      c->_started = true;
      GuardedCall("Start", [c] { c->Start(); });
      // Start may have disabled the component. If it was enabled again as well, it now has a later
      // slot and waits for the next pass.
      if (_enabled[i] != c) continue;
    }
    hook(c);
  }
}

void World::FixedTick() {
  ForEachEnabled([](Component* c) { GuardedCall("FixedTick", [c] { c->FixedTick(); }); });
}

void World::Tick() {
  ForEachEnabled([](Component* c) { GuardedCall("Tick", [c] { c->Tick(); }); });
}

void World::LateTick() {
  ForEachEnabled([](Component* c) { GuardedCall("LateTick", [c] { c->LateTick(); }); });
}

void World::ProcessDestroy() {
  // Destroy hooks may destroy more: repeat until nothing is pending.
  while (!_pendingObjects.empty() || !_pendingComponents.empty() || !_pendingScenes.empty()) {
    // Taken out first, so that whatever the hooks queue lands in empty lists and gets a round of
    // its own.
    auto objects = std::move(_pendingObjects);
    auto components = std::move(_pendingComponents);
    _pendingObjects.clear();
    _pendingComponents.clear();
    // What goes with a destroyed ancestor is handled once, through that ancestor.
    std::erase_if(objects, [](SceneObject* o) { return o->_parent && o->_parent->_pendingDestroy; });
    std::erase_if(components, [](Component* c) { return c->_owner->_pendingDestroy; });
    // 1. Disable everything that goes.
    auto disable = [](SceneObject& x) {
      for (auto& c : x._components) c->RunDisable();
      x._transform.RunDisable();
    };
    for (Component* c : components) c->RunDisable();
    for (SceneObject* o : objects) o->Visit(disable);
    // A disabling may make objects in a scene that goes (a device that throws as it is put away). They go in this
    // pass, disabled before any destroy hook runs, since those hooks may take down what they lean on; freed with
    // their scene instead, they would stay listed as enabled.
    for (bool more = true; more;) {
      // Sweeps until no unmarked root is found, since disabling one late object may make another.
      more = false;
      for (Scene* s : _pendingScenes)
        for (size_t i = 0; i < s->_roots.size(); ++i) {
          SceneObject* late = s->_roots[i].get();
          if (late->_pendingDestroy) continue;
          late->Visit([](SceneObject& x) { x._pendingDestroy = true; });
          objects.push_back(late);
          late->Visit(disable);
          more = true;
        }
    }
    // 2. Destroy hooks.
    auto destroyedHook = [](Component* c) {
      c->_aliveSource.Cancel();
      // Destroyed is skipped for a component that never awoke, so the hook can count on Awake
      // having been called.
      if (c->_awoken) GuardedCall("Destroyed", [c] { c->Destroyed(); });
      c->KillTasks();
    };
    for (Component* c : components) destroyedHook(c);
    for (SceneObject* o : objects)
      o->Visit([&](SceneObject& x) {
        for (auto& c : x._components) destroyedHook(c.get());
        x.KillTasks();
      });
    // 3. Free.
    for (Component* c : components) {
      // Single components go before the objects, so the owner reached through c still exists.
      auto& list = c->_owner->_components;
      auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
    }
    for (SceneObject* o : objects) {
      // Erasing the owning pointer frees the object with its whole subtree.
      auto& from = o->_parent ? o->_parent->_children : o->_scene->_roots;
      auto it = std::find_if(from.begin(), from.end(), [o](auto& p) { return p.get() == o; });
      if (it != from.end()) from.erase(it);
    }
    // If a hook queued more, the scenes wait for a later round, because the queued objects may
    // still live in them.
    if (_pendingObjects.empty() && _pendingComponents.empty()) {
      auto scenes = std::move(_pendingScenes);
      _pendingScenes.clear();
      for (Scene* s : scenes) {
        auto it = std::find_if(_scenes.begin(), _scenes.end(), [s](auto& p) { return p.get() == s; });
        // A scene can be queued by both UnloadScene and Clear; the second lookup finds nothing.
        if (it != _scenes.end()) _scenes.erase(it);
      }
    }
  }
  Compact();
}

void World::Clear() {
  // Includes the persistent scene's roots, though that scene itself is not queued below.
  for (auto& s : _scenes)
    for (auto& r : s->_roots) Destroy(*r);
  for (auto& s : _scenes)
    if (s.get() != _persistent) _pendingScenes.push_back(s.get());
  ProcessDestroy();
  // The active scene may just have been freed; null lets the next CreateScene choose again.
  _active = nullptr;
}

size_t World::LiveObjectCount() const {
  size_t n = 0;
  // Objects marked for destruction still count until ProcessDestroy frees them.
  for (auto& s : _scenes)
    for (auto& r : s->_roots) r->Visit([&](SceneObject&) { ++n; });
  return n;
}

}  // namespace engine
