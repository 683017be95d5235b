#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/async.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "framework/assets/contracts.h"

namespace game {

/// Called with the completed fraction (0 to 1) of a load in progress.
using ProgressCallback = std::function<void(float)>;
using ContractPtr = std::shared_ptr<IAssetsContract<>>;

/// The class that a request asks for, erased so that providers can stay virtual.
struct AssetKind {
  /// The object itself when it is of the asked class, else null.
  engine::Object* (*cast)(engine::Object*);
  /// The first component of the asked class on a scene object, else null.
  engine::Object* (*component)(engine::SceneObject&);
  bool isSceneObject;

  template <typename T>
  static const AssetKind& Of() {
    static const AssetKind kind{[](engine::Object* o) -> engine::Object* { return dynamic_cast<T*>(o) ? o : nullptr; },
                                [](engine::SceneObject& o) -> engine::Object* {
                                  if constexpr (std::is_same_v<T, engine::SceneObject>) {
                                    return nullptr;
                                  } else {
                                    return engine::AsObject(o.GetComponent<T>());
                                  }
                                },
                                std::is_same_v<T, engine::SceneObject>};
    return kind;
  }
};

/// Obtains and frees the results of one class of contracts.
class IAssetsProvider : public virtual engine::Described {
 public:
  /// The contract class served; contracts of its subclasses are served too.
  virtual const engine::TypeInfo& AssetsContractType() const = 0;
  /// The result for `contract`, of the class `kind`, under `container` (empty: the contract's own); null on failure.
  virtual engine::Async<engine::Object*> ProvideAsset(ContractPtr contract, engine::Ref<engine::Transform> container,
                                                      ProgressCallback progress, const AssetKind* kind) = 0;
  virtual void ReleaseAsset(const ContractPtr& contract) = 0;

  template <typename T>
  engine::Async<T*> ProvideAsset(ContractPtr contract, engine::Ref<engine::Transform> container,
                                 ProgressCallback progress) {
    engine::Object* result =
        co_await ProvideAsset(std::move(contract), std::move(container), std::move(progress), &AssetKind::Of<T>());
    co_return dynamic_cast<T*>(result);
  }
};

/// Base of the providers of one contract class. A contract of another class gives null and is not released.
template <typename TContract>
class AssetsProvider : public IAssetsProvider {
 public:
  const engine::TypeInfo& AssetsContractType() const override { return engine::TypeOf<TContract>(); }
};

}  // namespace game
