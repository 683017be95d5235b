#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

/// A node of a scene: a name, a transform, components and children. Scenes own their objects.
class SceneObject final : public Object {
  DESCRIBED(SceneObject);

 public:
  explicit SceneObject(std::string name = "Object");
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  /// Activating runs the hooks of everything that becomes active at once.
  void SetActive(bool active);

  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }
  Scene* GetScene() const { return _scene; }
  SceneObject* Parent() const { return _parent; }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
  /// Moves this object under `parent` (nullptr: a root of `scene`, or of its own scene).
  void SetParent(SceneObject* parent, bool keepWorldPose = true, Scene* scene = nullptr);
  /// Moves this object to `index` among its siblings (clamped to the last place); layout and drawing follow that order.
  void SetSiblingIndex(size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }
  /// A descendant by a path of names separated by "/".
  SceneObject* Find(std::string_view path) const;
  /// Names from the root down, joined by "/".
  std::string Path() const;

  template <typename T, typename... A>
  T& AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  void Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  template <typename T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    if constexpr (std::is_base_of_v<T, Transform>) return const_cast<Transform*>(&_transform);
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  /// This object's first T, else its descendants' in hierarchy order.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : _children)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->_parent)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  /// Visits this object and its descendants, parents first.
  template <typename F>
  void Visit(F&& f) {
    f(*this);
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->Visit(f);
  }

  bool IsPendingDestroy() const { return _pendingDestroy; }
  /// The content description this object was built from, if the catalogue built it as a root.
  const std::shared_ptr<const nlohmann::ordered_json>& Description() const { return _description; }
  void SetDescription(std::shared_ptr<const nlohmann::ordered_json> d) { _description = std::move(d); }

 private:
  friend class World;
  friend class Scene;
  friend class Transform;
  void UpdateActiveInHierarchy();
  void RunActivation(bool active);
  void SetSceneRecursive(Scene* scene);

  std::string _name;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _pendingDestroy = false;
  Transform _transform;
  Scene* _scene = nullptr;
  SceneObject* _parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  std::shared_ptr<const nlohmann::ordered_json> _description;
};

template <typename T>
T* Component::GetComponent() const {
  return _owner->GetComponent<T>();
}

}  // namespace engine
