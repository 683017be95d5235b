/*
 * Resolves a path against a scene's roots.
 */
#include "engine/scene/scene.h"

namespace engine {

Scene::~Scene() { _roots.clear(); }

SceneObject* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view root = path.substr(0, slash);
  for (auto& r : _roots) {
    if (r->Name() != root) continue;
    if (slash == std::string_view::npos) return r.get();
    // Roots may share a name, so a failed search goes on to the next.
    if (SceneObject* found = r->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace engine
