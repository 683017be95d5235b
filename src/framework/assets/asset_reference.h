#pragma once
#include <optional>
#include <string>
#include <type_traits>

#include "engine/content/catalogue.h"
#include "engine/core/codec.h"
#include "engine/scene/scene_object.h"

namespace game {

/// Names one catalogue asset by its content id (its GUID) and keeps the one load of it that this reference started,
/// until the reference releases it. Two references naming the same asset each keep their own load.
class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string assetGUID) : _assetGUID(std::move(assetGUID)) {}
  virtual ~AssetReference() = default;

  const std::string& AssetGUID() const { return _assetGUID; }
  /// The load this reference started; null before the first load and after a release.
  const engine::OperationPtr& OperationHandle() const { return _operation; }
  bool IsValid() const { return _operation != nullptr; }

  /// Starts loading the asset and keeps the operation.
  const engine::OperationPtr& LoadAssetAsync();
  /// Builds an instance of the loaded template under `parent` (its pose taken as local values). Null when the load
  /// has not succeeded or did not yield a template.
  engine::SceneObject* Instantiate(engine::SceneObject* parent) const;
  /// Frees an instance made from this reference.
  void ReleaseInstance(engine::SceneObject& instance) const;
  /// Frees the loaded asset if this reference loaded it, and forgets the load.
  void ReleaseAsset();

  /// Whether the editor may assign this object or path to the reference.
  virtual bool ValidateAsset(engine::Object* object) const { return object != nullptr; }
  virtual bool ValidateAsset(const std::string& path) const { return !path.empty(); }

 private:
  std::string _assetGUID;
  engine::OperationPtr _operation;
};

/// A reference to a template that carries a component of type T. The typed operations stand beside the untyped ones;
/// code holding the plain reference reaches those.
template <typename T>
class ComponentReference : public AssetReference {
 public:
  ComponentReference() = default;
  explicit ComponentReference(std::string assetGUID) : AssetReference(std::move(assetGUID)) {}

  /// Only scene objects that carry a T.
  bool ValidateAsset(engine::Object* object) const override {
    auto* sceneObject = dynamic_cast<engine::SceneObject*>(object);
    return sceneObject && sceneObject->GetComponent<T>() != nullptr;
  }
  /// Paths name no scene object, so none is accepted.
  bool ValidateAsset(const std::string&) const override { return false; }

  // The typed operations hide the untyped ones of the same names; code holding the plain reference reaches those.

  /// Loads the template and yields the T of its prototype (null when the load fails or it has none).
  engine::Async<T*> LoadAssetAsync() { return Ready(AssetReference::LoadAssetAsync(), false, nullptr, {}); }
  /// Loads the template if needed and yields the T of a new instance under `parent`, posed as the template is
  /// relative to the parent.
  engine::Async<T*> InstantiateAsync(engine::Ref<engine::SceneObject> parent) {
    return Ready(Load(), true, std::move(parent), {});
  }
  /// The same, placed at a world position and rotation.
  engine::Async<T*> InstantiateAsync(glm::vec3 position, glm::quat rotation, engine::Ref<engine::SceneObject> parent) {
    return Ready(Load(), true, std::move(parent), Pose{position, rotation});
  }
  /// Frees the instance that carries `component`.
  void ReleaseInstance(T* component) const {
    if (auto* c = dynamic_cast<engine::Component*>(component)) AssetReference::ReleaseInstance(c->GetSceneObject());
  }

 private:
  struct Pose {
    glm::vec3 position;
    glm::quat rotation;
  };
  engine::OperationPtr Load() { return IsValid() ? OperationHandle() : AssetReference::LoadAssetAsync(); }
  engine::Async<T*> Ready(engine::OperationPtr load, bool instantiate, engine::Ref<engine::SceneObject> parent,
                          std::optional<Pose> pose) {
    co_await load->Wait();
    if (!load->Succeeded()) co_return nullptr;
    auto* source = load->ResultAs<engine::Template>();
    if (!source) co_return nullptr;
    engine::SceneObject* object = instantiate ? Instantiate(parent.Get()) : &source->Prototype();
    if (object && pose) object->GetTransform().SetPositionAndRotation(pose->position, pose->rotation);
    co_return object ? object->GetComponent<T>() : nullptr;
  }
};

}  // namespace game

/// References read and write as the asset's id.
template <typename T>
struct engine::Codec<T, std::enable_if_t<std::is_base_of_v<game::AssetReference, T>>> {
  static void Read(const Json& j, T& v, ReadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected an asset id");
    v = T(j.get<std::string>());
  }
  static Json Write(const T& v, WriteContext&) { return v.AssetGUID(); }
  static std::string Name() { return "AssetReference"; }
};
