/*
 * Keeps the object tree, its ownership and its activation in step. An object is active when its
 * own flag is set and its parent is active or, for a root, when it has a scene. A change runs this
 * object's component hooks first and then passes down to the children. Moving an object means
 * carrying its unique_ptr from one owner's list to another, then updating scene, pose and
 * activation in that order.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

DESCRIBE(engine::SceneObject, engine::Object);
DESCRIBE(engine::Object, engine::Described);

namespace engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) { _transform._owner = this; }

SceneObject::~SceneObject() {
  // Children go first, while this object's components still exist.
  _children.clear();
  _components.clear();
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  UpdateActiveInHierarchy();
}

void SceneObject::UpdateActiveInHierarchy() {
  const bool now = _activeSelf && (_parent ? _parent->_activeInHierarchy : _scene != nullptr);
  // Children depend on this object only through this value, so an unchanged one ends the walk.
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  RunActivation(now);
  // Walked by index because a child's hooks may add siblings to this list.
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateActiveInHierarchy();
}

void SceneObject::RunActivation(bool active) {
  // Hooks may add components: walk by index.
  if (active) {
    // Awake runs for disabled components too, and RunEnable skips those. A hook that deactivates
    // the object ends both loops.
    for (size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) _components[i]->RunAwake();
    for (size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) _components[i]->RunEnable();
  } else {
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->RunDisable();
  }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->_owner = this;
  _components.push_back(std::move(component));
  if (_activeInHierarchy) {
    c->RunAwake();
    // Awake may have deactivated the object; Enable then waits for the next activation.
    if (_activeInHierarchy) c->RunEnable();
  }
}

void SceneObject::SetSceneRecursive(Scene* scene) {
  _scene = scene;
  for (auto& c : _children) c->SetSceneRecursive(scene);
}

void SceneObject::SetSiblingIndex(size_t index) {
  auto& siblings = _parent ? _parent->_children : _scene->_roots;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
  if (it == siblings.end()) return;
  // Held here because erasing a slot that still owned the object would free it.
  std::unique_ptr<SceneObject> self = std::move(*it);
  siblings.erase(it);
  // Clamped after the removal: among four siblings SIZE_MAX becomes 3, the last place.
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose, Scene* scene) {
  // With the same parent there is nothing to do, unless a root is to move to another scene.
  if (parent == _parent && !(parent == nullptr && scene && scene != _scene)) return;
  for (SceneObject* p = parent; p; p = p->_parent)
    if (p == this) throw std::logic_error("an object cannot be parented to its own descendant");
  // Read before relinking, since world values depend on the current parent.
  const glm::vec3 position = _transform.Position();
  const glm::quat rotation = _transform.Rotation();
  const glm::vec3 scale = _transform.LossyScale();

  // Take ownership out of the old place.
  std::unique_ptr<SceneObject> self;
  auto& from = _parent ? _parent->_children : _scene->_roots;
  for (auto it = from.begin(); it != from.end(); ++it) {
    if (it->get() == this) {
      self = std::move(*it);
      from.erase(it);
      break;
    }
  }
  Scene* target = parent ? parent->_scene : (scene ? scene : _scene);
  _parent = parent;
  (parent ? parent->_children : target->_roots).push_back(std::move(self));
  SetSceneRecursive(target);
  if (keepWorldPose) {
    // The setters convert through the new parent, so _parent must already be changed.
    _transform.SetPosition(position);
    _transform.SetRotation(rotation);
    const glm::vec3 parentScale = parent ? parent->GetTransform().LossyScale() : glm::vec3(1);
    // Per axis: world scale 2 under a parent of scale 4 gives a local 0.5.
    _transform.SetLocalScale(scale / parentScale);
  }
  UpdateActiveInHierarchy();
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty() && current) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Takes the first child of that name and does not go back to try a later namesake. An empty
    // path yields this object itself.
    const SceneObject* next = nullptr;
    for (auto& c : current->_children)
      if (c->_name == part) {
        next = c.get();
        break;
      }
    current = next;
  }
  return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

}  // namespace engine
