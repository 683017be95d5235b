#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/describe.h"
#include "engine/scene/transform.h"
#include "framework/assets/asset_instance.h"
#include "framework/assets/asset_reference.h"

namespace game {

// Contracts describe what to obtain from the asset service. They are plain data shared by pointer and compared by
// identity: one contract object is one key everywhere in the service. The generic forms name the result type; the
// `<>` forms are their abstract bases, under which the providers are registered.

template <typename T = void>
class IAssetsContract;

template <>
class IAssetsContract<void> : public virtual engine::Described {};

/// Marks a contract whose result is a T.
template <typename T>
class IAssetsContract : public virtual IAssetsContract<> {};

/// True when instances made for T can go back to a pool: decided by the declared T alone.
template <typename T>
inline constexpr bool kIsAssetInstance = std::is_base_of_v<IAssetInstance, T>;

/// A contract naming a catalogue asset.
class CatalogContract : public virtual IAssetsContract<> {
  DESCRIBED_FIELDS();

 public:
  virtual AssetReference& Reference() = 0;
  /// Live instances made through this contract; kept by the providers, never negative.
  int32_t ReferencesCount() const { return _referencesCount; }
  void SetReferencesCount(int32_t count) { _referencesCount = std::max(count, 0); }

 private:
  int32_t _referencesCount = 0;
};

template <typename T = void>
class CatalogInstantiateContract;

/// A catalogue template to instantiate.
template <>
class CatalogInstantiateContract<void> : public CatalogContract {
  DESCRIBED_FIELDS();

 public:
  /// Default parent of the instances; empty for none.
  engine::Transform* AssetContainer() const { return _assetContainer.Get(); }
  virtual bool IsPoolable() const = 0;

 protected:
  engine::Ref<engine::Transform> _assetContainer;
};

template <typename T>
class CatalogInstantiateContract final : public CatalogInstantiateContract<>, public IAssetsContract<T> {
  DESCRIBED(CatalogInstantiateContract);

 public:
  CatalogInstantiateContract() = default;
  explicit CatalogInstantiateContract(std::string assetGUID, engine::Transform* container = nullptr)
      : _assetReference(std::move(assetGUID)) {
    _assetContainer = container;
  }
  AssetReference& Reference() override { return _assetReference; }
  bool IsPoolable() const override { return kIsAssetInstance<T>; }

 private:
  ComponentReference<T> _assetReference;
};

template <typename T = void>
class CatalogLoadContract;

/// A catalogue asset to load without instantiating; holds the loaded asset while it is loaded.
template <>
class CatalogLoadContract<void> : public CatalogContract {
  DESCRIBED_FIELDS();

 public:
  engine::Object* AssetObject() const { return _assetObject.Get(); }
  void SetAssetObject(engine::Object* asset) { _assetObject = asset; }

 private:
  engine::Ref<engine::Object> _assetObject;
};

template <typename T>
class CatalogLoadContract final : public CatalogLoadContract<>, public IAssetsContract<T> {
  DESCRIBED(CatalogLoadContract);

 public:
  CatalogLoadContract() = default;
  /// A new typed reference to the asset that `reference` names.
  explicit CatalogLoadContract(const AssetReference& reference) : _assetReference(reference.AssetGUID()) {}
  AssetReference& Reference() override { return _assetReference; }

 private:
  AssetReference _assetReference;
};

template <typename T = void>
class ObjectInstantiateContract;

/// A template object held in memory, to copy.
template <>
class ObjectInstantiateContract<void> : public virtual IAssetsContract<> {
  DESCRIBED_FIELDS();

 public:
  virtual engine::Object* AssetObject() const = 0;
  virtual bool IsPoolable() const = 0;
  engine::Transform* AssetContainer() const { return _assetContainer.Get(); }
  /// Live copies made through this contract; kept by the provider, never negative.
  int32_t ObjectsCount() const { return _objectsCount; }
  void SetObjectsCount(int32_t count) { _objectsCount = std::max(count, 0); }

 protected:
  engine::Ref<engine::Transform> _assetContainer;

 private:
  int32_t _objectsCount = 0;
};

template <typename T>
class ObjectInstantiateContract final : public ObjectInstantiateContract<>, public IAssetsContract<T> {
  DESCRIBED(ObjectInstantiateContract);

 public:
  ObjectInstantiateContract() = default;
  explicit ObjectInstantiateContract(T* assetObject, engine::Transform* container = nullptr)
      : _assetObject(assetObject) {
    _assetContainer = container;
  }
  engine::Object* AssetObject() const override { return engine::AsObject(_assetObject.Get()); }
  bool IsPoolable() const override { return kIsAssetInstance<T>; }

 private:
  engine::Ref<T> _assetObject;
};

}  // namespace game

/// Gives the contracts over one result type described names for content, such as "ProjectileInstantiateContract".
/// Use at global scope in the result type's source file, once per type.
#define DESCRIBE_ASSET_CONTRACTS(Name, T)                                                                              \
  namespace game {                                                                                                     \
  using Name##InstantiateContract = ::game::CatalogInstantiateContract<T>;                                             \
  using Name##LoadContract = ::game::CatalogLoadContract<T>;                                                           \
  using Name##ObjectContract = ::game::ObjectInstantiateContract<T>;                                                   \
  }                                                                                                                    \
  DESCRIBE(game::Name##InstantiateContract, ::game::CatalogInstantiateContract<>, NAMESPACE("Implementations.Assets"), \
           EDITOR_FIELD(_assetReference));                                                                             \
  DESCRIBE(game::Name##LoadContract, ::game::CatalogLoadContract<>, NAMESPACE("Implementations.Assets"),               \
           EDITOR_FIELD(_assetReference));                                                                             \
  DESCRIBE(game::Name##ObjectContract, ::game::ObjectInstantiateContract<>, NAMESPACE("Implementations.Assets"),       \
           EDITOR_FIELD(_assetObject))
