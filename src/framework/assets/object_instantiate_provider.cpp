/*
 * Copies template objects held in memory and returns finished results without waiting for a frame.
 * ProvideAsset picks GetAsset for poolable contracts, which reuses a released copy or calls
 * InstantiateAsset, and InstantiateAsset directly for the rest. Released copies go to a pool
 * shared by the contracts over the same template, unless a revoked contract is waiting for them;
 * then they are destroyed. Pools and waiting contracts share one key, made from the template
 * object.
 */
#include "framework/assets/object_instantiate_provider.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/world.h"

DESCRIBE(game::ObjectInstantiateProvider, game::IAssetsProvider, NAMESPACE("Implementations.Assets"),
         INJECT(Construct));

namespace game {

namespace {
bool Exists(engine::SceneObject* object) { return object && !object->IsPendingDestroy(); }

// Null means the object has no place in a scene; callers then skip injection and destruction.
engine::SceneObject* SceneObjectOf(engine::Object* object) {
  if (auto* sceneObject = dynamic_cast<engine::SceneObject*>(object)) return sceneObject;
  if (auto* component = dynamic_cast<engine::Component*>(object)) return &component->GetSceneObject();
  return nullptr;
}
}  // namespace

// Until this has run, copies are made without injection.
void ObjectInstantiateProvider::Construct(engine::Resolver& resolver) { _objectResolver = &resolver; }

// The address is written as decimal text, so a record at 0x1F40 gives "8000". Contracts holding
// the same template get the same key and so share a pool. The key has no meaning beyond the
// current run.
std::string ObjectInstantiateProvider::TemplateKey(const engine::Object& assetObject) {
  // The object's life record is unique among the objects alive in the run.
  return std::to_string(reinterpret_cast<std::uintptr_t>(assetObject.GetLife()));
}

const std::vector<engine::Ref<IAssetInstance>>* ObjectInstantiateProvider::Pool(const std::string& key) const {
  auto it = _assetsInstances.find(key);
  return it == _assetsInstances.end() ? nullptr : &it->second;
}

engine::Async<engine::Object*> ObjectInstantiateProvider::ProvideAsset(ContractPtr anyContract,
                                                                       engine::Ref<engine::Transform> container,
                                                                       ProgressCallback, const AssetKind* kind) {
  auto contract = std::dynamic_pointer_cast<ObjectInstantiateContract<>>(anyContract);
  // A contract of another class, or one whose template reads as null, gives a finished null
  // result.
  if (!contract || !contract->AssetObject()) return engine::Async<engine::Object*>::FromResult(nullptr);
  // A container that was set is used even if it now reads as null, which leaves the copy without a
  // parent.
  engine::Transform* parent = container.WasSet() ? container.Get() : contract->AssetContainer();
  // Copies are made at once: no frame passes and no progress is reported.
  engine::Object* result =
      contract->IsPoolable() ? GetAsset(contract, parent, *kind) : InstantiateAsset(contract, parent, *kind);
  return engine::Async<engine::Object*>::FromResult(result);
}

engine::Object* ObjectInstantiateProvider::GetAsset(const Contract& contract, engine::Transform* container,
                                                    const AssetKind& kind) {
  const std::string key = TemplateKey(*contract->AssetObject());
  // Creates the entry on the first request; the release handler ignores keys without one.
  auto& pool = _assetsInstances[key];
  while (!pool.empty() && !Exists(pool.front() ? &pool.front()->AssetObject() : nullptr)) pool.erase(pool.begin());
  if (pool.empty()) return InstantiateAsset(contract, container, kind);

  engine::Ref<IAssetInstance> instance = pool.front();
  instance->OnReleased().Subscribe(this, &ObjectInstantiateProvider::OnReleasedAssetInstanceHandler);
  engine::SceneObject& object = instance->AssetObject();
  object.SetParent(container ? &container->GetSceneObject() : nullptr, false);
  object.SetActive(true);
  // Enabling may run code that changes the pool, so the copy is looked up afresh. Until it is
  // erased here, a release finds it still pooled and is ignored.
  auto& current = _assetsInstances[key];
  if (auto it = std::find(current.begin(), current.end(), instance); it != current.end()) current.erase(it);
  return kind.cast(engine::AsObject(instance.Get()));
}

engine::Object* ObjectInstantiateProvider::InstantiateAsset(const Contract& contract, engine::Transform* container,
                                                            const AssetKind& kind) {
  const std::string key = TemplateKey(*contract->AssetObject());
  engine::Object* copy = engine::Engine::Current().catalogue().Clone(
      *contract->AssetObject(), container ? &container->GetSceneObject() : nullptr);
  if (engine::SceneObject* object = SceneObjectOf(copy); object && _objectResolver) {
    object->Visit([this](engine::SceneObject& o) {
      for (auto& c : o.Components()) _objectResolver->Inject(*c);
    });
  }
  contract->SetObjectsCount(contract->ObjectsCount() + 1);
  // The copy's actual class decides how it is tracked: through its release event, or in the
  // contract's record for ReleaseAsset to destroy.
  if (auto* instance = dynamic_cast<IAssetInstance*>(copy)) {
    // The template key stands in for a catalogue GUID, so that the handler can find the pool from
    // the instance alone.
    instance->SetAssetGUID(key);
    instance->OnReleased().Subscribe(this, &ObjectInstantiateProvider::OnReleasedAssetInstanceHandler);
  } else {
    _assetsObjects[contract].push_back(copy);
  }
  return kind.cast(copy);
}

void ObjectInstantiateProvider::OnReleasedAssetInstanceHandler(IAssetInstance* instance) {
  const std::string key = instance->AssetGUID();
  auto pool = _assetsInstances.find(key);
  if (pool == _assetsInstances.end()) return;

  if (auto queue = _assetsContractsReleaseQueue.find(key); queue != _assetsContractsReleaseQueue.end()) {
    // The earliest revoked contract is served first, even if another contract made this copy.
    Contract contract = queue->second.front();
    contract->SetObjectsCount(contract->ObjectsCount() - 1);
    engine::Engine::Current().world().Destroy(instance->AssetObject());
    if (contract->ObjectsCount() > 0) return;
    queue->second.erase(queue->second.begin());
    // Removed when empty, because the lookup above takes any queue it finds to have a front.
    if (queue->second.empty()) _assetsContractsReleaseQueue.erase(queue);
    return;
  }

  auto& entries = pool->second;
  // Keeps a copy from being pooled twice and then handed to two requests.
  if (std::find(entries.begin(), entries.end(), engine::Ref<IAssetInstance>(instance)) != entries.end()) return;
  // Done before switching off, so a release raised by the disabling code does not reach this
  // handler again.
  instance->OnReleased().Unsubscribe(this, &ObjectInstantiateProvider::OnReleasedAssetInstanceHandler);
  instance->AssetObject().SetActive(false);
  entries.push_back(instance);
}

void ObjectInstantiateProvider::ReleaseAsset(const ContractPtr& anyContract) {
  auto contract = std::dynamic_pointer_cast<ObjectInstantiateContract<>>(anyContract);
  if (!contract || !contract->AssetObject()) return;
  engine::World& world = engine::Engine::Current().world();

  if (!contract->IsPoolable()) {
    auto recorded = _assetsObjects.find(contract);
    if (recorded == _assetsObjects.end()) return;
    // Copies already destroyed by other means are skipped.
    for (auto& copy : recorded->second)
      if (engine::SceneObject* object = SceneObjectOf(copy.Get()); Exists(object)) world.Destroy(*object);
    _assetsObjects.erase(recorded);
    return;
  }

  const std::string key = TemplateKey(*contract->AssetObject());
  auto pool = _assetsInstances.find(key);
  if (pool == _assetsInstances.end()) return;
  // Fixed before the loop, which lowers the count as it goes.
  const int32_t n = contract->ObjectsCount();
  // Stops at the contract's count or when the pool runs dry. With a count of 3 and 1 copy pooled,
  // 1 is destroyed and the contract is queued with 2, which the next two releases settle.
  for (int32_t i = 0; i < n && !pool->second.empty(); ++i) {
    engine::Ref<IAssetInstance> instance = pool->second.front();
    pool->second.erase(pool->second.begin());
    contract->SetObjectsCount(contract->ObjectsCount() - 1);
    if (instance && Exists(&instance->AssetObject())) world.Destroy(instance->AssetObject());
  }
  // Pooled copies of other contracts with the same template stay pooled.
  if (contract->ObjectsCount() > 0) _assetsContractsReleaseQueue[key].push_back(contract);
}

}  // namespace game
