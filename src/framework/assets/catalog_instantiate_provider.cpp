/*
 * Turns catalogue contracts into scene objects and takes them back. ProvideAsset sends a poolable
 * contract to GetAsset, which reuses a pooled instance or falls through to InstantiateAsset; other
 * contracts go to InstantiateAsset directly. A poolable instance comes back through its OnReleased
 * event, and the handler pools it or, when a revoked contract is waiting on that asset, frees it.
 * Pools and waiting contracts are keyed by asset GUID, plain objects by contract. Construct has to
 * run before the first instantiation.
 */
#include "framework/assets/catalog_instantiate_provider.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

DESCRIBE(game::CatalogInstantiateProvider, game::IAssetsProvider, NAMESPACE("Implementations.Assets"),
         INJECT(Construct));

namespace game {

CatalogInstantiateProvider::Holders& CatalogInstantiateProvider::SharedHolders() {
  return engine::Engine::Current().Local<Holders>();
}

namespace {
// An object marked for destruction counts as gone although its pointer is still good, so it is
// neither reused nor destroyed twice.
bool Exists(engine::SceneObject* object) { return object && !object->IsPendingDestroy(); }
bool Exists(const engine::Ref<engine::SceneObject>& object) { return Exists(object.Get()); }
}  // namespace

void CatalogInstantiateProvider::Construct(engine::Resolver& resolver) {
  _objectResolver = &resolver;
  GetOrCreateKeptAliveHolder();
}

engine::SceneObject& CatalogInstantiateProvider::GetOrCreateKeptAliveHolder() {
  Holders& h = SharedHolders();
  if (Exists(h.dontDestroyContainer)) return *h.dontDestroyContainer;
  engine::World& world = engine::Engine::Current().world();
  // A template parent left from before goes with the lost holder;
  // GetOrCreateInactiveTemplateParent makes a new one on demand.
  if (Exists(h.disabledIndestructibleSceneObject)) world.Destroy(*h.disabledIndestructibleSceneObject);
  engine::SceneObject& holder = world.CreateObject("DontDestroyContainer");
  holder.SetActive(false);
  world.KeepAcrossLoads(holder);
  h.dontDestroyContainer = &holder;
  return holder;
}

engine::Transform& CatalogInstantiateProvider::GetOrCreateInactiveTemplateParent() {
  // Comes first because it may destroy the template parent, which must not happen after that
  // parent has been picked below.
  GetOrCreateKeptAliveHolder();
  Holders& h = SharedHolders();
  engine::World& world = engine::Engine::Current().world();
  if (Exists(h.disabledIndestructibleSceneObject) &&
      h.disabledIndestructibleSceneObject->GetScene() == world.ActiveScene())
    return h.disabledIndestructibleSceneObject->GetTransform();
  // A parent left in another scene is replaced, so that instances put under it land in the scene
  // now active.
  if (Exists(h.disabledIndestructibleSceneObject)) world.Destroy(*h.disabledIndestructibleSceneObject);
  engine::SceneObject& holder = world.CreateObject("TemplateParent");
  holder.SetActive(false);
  h.disabledIndestructibleSceneObject = &holder;
  return holder.GetTransform();
}

// Gives null for any other class and for a null object; InstantiateAsset treats that as a failed
// load.
engine::SceneObject* CatalogInstantiateProvider::GetTemplateAsSceneObject(engine::Object* object) {
  if (auto* source = dynamic_cast<engine::Template*>(object)) return &source->Prototype();
  if (auto* sceneObject = dynamic_cast<engine::SceneObject*>(object)) return sceneObject;
  if (auto* component = dynamic_cast<engine::Component*>(object)) return &component->GetSceneObject();
  return nullptr;
}

// The pointer leads into the map and stays good for the provider's life, as no pool entry is ever
// removed; the contents do change.
const std::vector<engine::Ref<IAssetInstance>>* CatalogInstantiateProvider::Pool(const std::string& assetGUID) const {
  auto it = _assetsInstances.find(assetGUID);
  return it == _assetsInstances.end() ? nullptr : &it->second;
}

// A queue that is found is never empty. The pointer dies when the last waiting contract is done,
// since the handler then erases the entry.
const std::vector<CatalogInstantiateProvider::Contract>* CatalogInstantiateProvider::ReleaseQueue(
    const std::string& assetGUID) const {
  auto it = _assetsContractsReleaseQueue.find(assetGUID);
  return it == _assetsContractsReleaseQueue.end() ? nullptr : &it->second;
}

engine::Async<engine::Object*> CatalogInstantiateProvider::ProvideAsset(ContractPtr contract,
                                                                        engine::Ref<engine::Transform> container,
                                                                        ProgressCallback progress,
                                                                        const AssetKind* kind) {
  auto own = std::dynamic_pointer_cast<CatalogInstantiateContract<>>(contract);
  if (!own) co_return nullptr;
  // The contract's declared result type decides on pooling, not the kind asked for in this
  // request.
  if (own->IsPoolable()) co_return co_await GetAsset(own, container, progress, kind);
  co_return co_await InstantiateAsset(own, container, progress, kind);
}

engine::Async<engine::Object*> CatalogInstantiateProvider::GetAsset(Contract contract,
                                                                    engine::Ref<engine::Transform> container,
                                                                    ProgressCallback progress, const AssetKind* kind) {
  // Indexing creates the pool entry even when nothing is pooled yet. The release handler ignores
  // assets without an entry, so this is what lets the first instance come back.
  auto& pool = _assetsInstances[contract->Reference().AssetGUID()];
  // Instances destroyed by other means (with their scene) are dropped as they come up.
  while (!pool.empty() && !Exists(pool.front() ? &pool.front()->AssetObject() : nullptr)) pool.erase(pool.begin());
  if (pool.empty()) co_return co_await InstantiateAsset(contract, container, progress, kind);

  engine::Ref<IAssetInstance> instance = pool.front();
  // The handler was unsubscribed when the instance went into the pool, so each handout subscribes
  // it again. ReferencesCount stays as it is, because no new instance is made.
  instance->OnReleased().Subscribe(this, &CatalogInstantiateProvider::OnReleasedAssetInstanceHandler);
  // A container that was set wins even if it now reads as null: the instance then gets no parent,
  // not the contract's default.
  engine::Transform* parent = container.WasSet() ? container.Get() : contract->AssetContainer();
  engine::SceneObject& object = instance->AssetObject();
  object.SetParent(parent ? &parent->GetSceneObject() : nullptr, false);
  // Still pooled while its code for being enabled runs, so a release from there is ignored.
  object.SetActive(true);
  // The code run by enabling may have changed the pool, so the instance is searched for again and
  // not assumed to be at the front.
  auto& current = _assetsInstances[contract->Reference().AssetGUID()];
  if (auto it = std::find(current.begin(), current.end(), instance); it != current.end()) current.erase(it);
  co_return kind->cast(engine::AsObject(instance.Get()));
}

engine::Async<engine::Object*> CatalogInstantiateProvider::InstantiateAsset(Contract contract,
                                                                            engine::Ref<engine::Transform> container,
                                                                            ProgressCallback progress,
                                                                            const AssetKind* kind) {
  AssetReference& reference = contract->Reference();
  const std::string guid = reference.AssetGUID();
  // A valid reference already has an operation, so later instantiations share that load. If it is
  // done, the loop below is skipped and no frame passes.
  engine::OperationPtr load = reference.IsValid() ? reference.OperationHandle() : reference.LoadAssetAsync();
  while (!load->IsDone()) {
    if (progress) progress(load->Percent());
    co_await engine::NextFrame();
  }
  engine::SceneObject* source = load->Succeeded() ? GetTemplateAsSceneObject(load->Result()) : nullptr;
  if (!source) {
    engine::Log::Error("Failed to load asset: " + guid);
    co_return nullptr;
  }
  if (!_objectResolver) throw std::logic_error("the provider was not constructed before its first request");

  // Read after the load, so a container destroyed during the wait is seen as gone.
  engine::Transform* parentTransform = container.WasSet() ? container.Get() : contract->AssetContainer();
  engine::SceneObject* parent = parentTransform ? &parentTransform->GetSceneObject() : nullptr;
  const bool active = source->IsActiveSelf();

  // Under the inactive kept-alive holder none of the instance's code runs yet.
  engine::SceneObject* instance = reference.Instantiate(&GetOrCreateKeptAliveHolder());
  if (!instance) {
    engine::Log::Error("Failed to load asset: " + guid);
    co_return nullptr;
  }
  // An active template would start running under an active parent, so it passes through the
  // inactive parent for injection. An inactive one is held back by its own flag and can go to its
  // final parent at once.
  if (active) {
    instance->SetParent(&GetOrCreateInactiveTemplateParent().GetSceneObject(), true);
  } else {
    instance->SetParent(parent, true);
  }
  instance->Visit([this](engine::SceneObject& o) {
    for (auto& c : o.Components()) _objectResolver->Inject(*c);
  });
  // Switched off before it leaves the inactive parent; otherwise the move below could start it
  // before its final activation.
  if (active) instance->SetActive(false);
  instance->SetParent(parent, false);
  // For an active template this runs its code for being created and enabled, its dependencies already set.
  instance->SetActive(active);

  engine::Object* component = kind->component(*instance);
  contract->SetReferencesCount(contract->ReferencesCount() + 1);
  auto* assetInstance = dynamic_cast<IAssetInstance*>(component);
  if (component && assetInstance) {
    // The GUID is how the release handler finds the pool of this instance.
    assetInstance->SetAssetGUID(guid);
    assetInstance->OnReleased().Subscribe(this, &CatalogInstantiateProvider::OnReleasedAssetInstanceHandler);
    co_return component;
  }
  // Objects that cannot announce their release are recorded here, so that revoking a non-poolable
  // contract can free them.
  _assetsObjects[contract].push_back(instance);
  if (component) co_return component;
  co_return kind->isSceneObject ? instance : nullptr;
}

void CatalogInstantiateProvider::OnReleasedAssetInstanceHandler(IAssetInstance* instance) {
  const std::string guid = instance->AssetGUID();
  auto pool = _assetsInstances.find(guid);
  if (pool == _assetsInstances.end()) return;

  // A waiting contract comes before pooling. The release is charged to the earliest revoked
  // contract of the asset, whichever contract made the instance.
  if (auto queue = _assetsContractsReleaseQueue.find(guid); queue != _assetsContractsReleaseQueue.end()) {
    instance->OnReleased().Unsubscribe(this, &CatalogInstantiateProvider::OnReleasedAssetInstanceHandler);
    Contract contract = queue->second.front();
    contract->SetReferencesCount(contract->ReferencesCount() - 1);
    if (Exists(&instance->AssetObject())) contract->Reference().ReleaseInstance(instance->AssetObject());
    if (contract->ReferencesCount() > 0) return;
    queue->second.erase(queue->second.begin());
    // An empty queue must not stay in the map: the next release would find it and call front() on
    // an empty vector.
    if (queue->second.empty()) _assetsContractsReleaseQueue.erase(queue);
    return;
  }

  auto& entries = pool->second;
  // A second release of a pooled instance is ignored; two entries would hand the same instance to
  // two requests.
  if (std::find(entries.begin(), entries.end(), engine::Ref<IAssetInstance>(instance)) != entries.end()) return;
  // Unsubscribed before switching off, so that a release raised by its disabling code cannot pool
  // it a second time.
  instance->OnReleased().Unsubscribe(this, &CatalogInstantiateProvider::OnReleasedAssetInstanceHandler);
  if (Exists(&instance->AssetObject())) instance->AssetObject().SetActive(false);
  // An instance that is being destroyed is added too; GetAsset drops it once it reaches the front.
  entries.push_back(instance);
}

void CatalogInstantiateProvider::ReleaseAsset(const ContractPtr& anyContract) {
  auto contract = std::dynamic_pointer_cast<CatalogInstantiateContract<>>(anyContract);
  if (!contract) return;
  AssetReference& reference = contract->Reference();

  if (!contract->IsPoolable()) {
    auto recorded = _assetsObjects.find(contract);
    if (recorded == _assetsObjects.end()) return;  // nothing was ever made through it
    for (auto& object : recorded->second) {
      contract->SetReferencesCount(contract->ReferencesCount() - 1);
      if (Exists(object)) {
        reference.ReleaseInstance(*object);
      } else {
        engine::Log::Error("Asset is Null. Memory leak.");
      }
    }
    if (contract->ReferencesCount() > 0) {
      engine::Log::Error("Release asset failed.");
      return;
    }
    reference.ReleaseAsset();
    _assetsObjects.erase(recorded);
    return;
  }

  const std::string guid = reference.AssetGUID();
  auto pool = _assetsInstances.find(guid);
  if (pool == _assetsInstances.end()) return;
  // Taken once because the count falls inside the loop. With 4 pooled instances and a count of 4,
  // comparing against the live count would stop after 2.
  const int32_t n = contract->ReferencesCount();
  for (int32_t i = 0; i < n && !pool->second.empty(); ++i) {
    engine::Ref<IAssetInstance> instance = pool->second.front();
    pool->second.erase(pool->second.begin());
    contract->SetReferencesCount(contract->ReferencesCount() - 1);
    if (instance && Exists(&instance->AssetObject())) reference.ReleaseInstance(instance->AssetObject());
  }
  // Pooled instances of other contracts of the asset are dropped, not freed.
  pool->second.clear();
  // With a count of 3 and 1 instance pooled, the loop frees 1 and the contract waits with 2. The
  // next two releases of this asset bring it to 0 and remove it from the queue.
  if (contract->ReferencesCount() > 0) _assetsContractsReleaseQueue[guid].push_back(contract);
  // The template stays loaded: the reference keeps its load for the next instantiation.
}

}  // namespace game
