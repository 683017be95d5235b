/*
 * Exercises the contracts, the provider lookup in the assets service, the manager's preload, queue
 * and revoke calls, and the installers that build the service and manager in a container. Tests
 * that fetch an asset pump engine frames until its task ends, then check reference counts, cached
 * keys, pending destruction or the shared journal of hooks. StrayContract is there for the paths
 * that find no provider and must end in null without an error.
 */
#include "assets_fixture.h"
#include "engine/core/serialization.h"
#include "framework/assets/installers.h"

namespace assets_test {

/// A contract class that no provider serves.
class StrayContract final : public game::IAssetsContract<RecordingInstance> {
  DESCRIBED(StrayContract);
};

namespace {

using Strings = std::vector<std::string>;

// A contract is poolable when its declared type derives from SceneObjectInstance, which has the
// Release call that pooling relies on. RecordingChild is a plain component and SceneObject is no
// component at all, so contracts over them are not poolable, for catalogue and object sources
// alike.
TEST(AssetContracts, PoolabilityFollowsTheDeclaredType) {
  EXPECT_TRUE(RecordingContract().IsPoolable());
  EXPECT_FALSE(PlainContract().IsPoolable());
  EXPECT_FALSE(ChildContract().IsPoolable());
  EXPECT_TRUE(game::ObjectInstantiateContract<RecordingInstance>().IsPoolable());
  EXPECT_FALSE(game::ObjectInstantiateContract<engine::SceneObject>().IsPoolable());
}

// Both kinds of contract clamp a negative count to zero, so -3 and -1 read back as 0.
TEST(AssetContracts, CountsNeverGoNegative) {
  RecordingContract catalog;
  catalog.SetReferencesCount(-3);
  EXPECT_EQ(catalog.ReferencesCount(), 0);
  game::ObjectInstantiateContract<RecordingInstance> copy;
  copy.SetObjectsCount(-1);
  EXPECT_EQ(copy.ObjectsCount(), 0);
}

// Validation wants the scene object that carries the component. The component itself is refused,
// and so is the id string, even though the reference was built from that same string.
TEST_F(AssetsTest, ComponentReferenceAcceptsOnlySceneObjectsWithItsComponent) {
  auto& recorder = engine.catalogue().LoadNow<engine::Template>("templates/recorder").Prototype();
  auto& plain = engine.catalogue().LoadNow<engine::Template>("templates/plain").Prototype();
  game::ComponentReference<RecordingInstance> reference("templates/recorder");
  EXPECT_TRUE(reference.ValidateAsset(&recorder));
  EXPECT_FALSE(reference.ValidateAsset(recorder.GetComponent<RecordingInstance>()));
  EXPECT_FALSE(reference.ValidateAsset(&plain));
  EXPECT_FALSE(reference.ValidateAsset(std::string("templates/recorder")));
}

TEST_F(AssetsTest, ProviderFoundThroughBaseClassIsCached) {
  auto contract = std::make_shared<RecordingContract>("templates/recorder");
  // Measured against the starting size, so the test holds however many keys the three providers
  // register.
  const size_t before = service.Keys().size();
  EXPECT_EQ(service.GetAssetsProvider(*contract), catalogProvider.get());
  ASSERT_EQ(service.Keys().size(), before + 1);
  // The new key is the contract's own concrete type, so the second lookup below hits it directly
  // and adds nothing.
  EXPECT_EQ(service.Keys().back(), &contract->Type());
  EXPECT_EQ(service.GetAssetsProvider(*contract), catalogProvider.get());
  EXPECT_EQ(service.Keys().size(), before + 1);
}

// Get, revoke and preload each have to cope with a contract that no provider serves. The failed
// lookup is not cached, so the key count stays as it was.
TEST_F(AssetsTest, UnservedContractGivesNullQuietly) {
  auto stray = std::make_shared<StrayContract>();
  const size_t before = service.Keys().size();
  auto task = manager.GetAsset<RecordingInstance>(stray);
  // Done without pumping a frame: with no provider there is nothing to wait for.
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.Result(), nullptr);
  manager.RevokeAsset(stray);
  EXPECT_TRUE(Finish(manager.PreloadAsset<engine::Template>(stray)) == nullptr);
  EXPECT_EQ(service.Keys().size(), before);
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(AssetsTest, TwoProvidersForOneClassFailTheService) {
  auto again = std::make_shared<game::CatalogLoadProvider>();
  // The clash is found in the service's constructor, so a service with an ambiguous provider never
  // comes into being.
  EXPECT_THROW(game::AssetsService({loadProvider, again}), std::invalid_argument);
}

TEST_F(AssetsTest, QueuedContractsAreRevokedOnceInOrder) {
  auto first = std::make_shared<RecordingContract>("templates/recorder");
  auto second = std::make_shared<RecordingContract>("templates/dormant");
  RecordingInstance* a = Get<RecordingInstance>(first);
  RecordingInstance* b = Get<RecordingInstance>(second);
  // Both instances go back to their pools first, so the later revoke can free them at once instead
  // of waiting for a release. The two contracts name different templates and so do not share a
  // pool.
  a->Release();
  b->Release();
  manager.EnqueueContract(first);
  manager.EnqueueContract(second);
  // Already queued, so it is not added again: three calls leave two entries.
  manager.EnqueueContract(first);
  EXPECT_EQ(manager.QueuedCount(), 2u);
  manager.RevokeQueuedContracts();
  EXPECT_EQ(manager.QueuedCount(), 0u);
  EXPECT_TRUE(a->GetSceneObject().IsPendingDestroy());
  EXPECT_TRUE(b->GetSceneObject().IsPendingDestroy());
  // Draining forgets the contracts, so one that was revoked before can be queued again.
  manager.EnqueueContract(first);
  EXPECT_EQ(manager.QueuedCount(), 1u);
}

TEST_F(AssetsTest, PreloadLoadsTheTemplateWithoutInstantiating) {
  auto contract = std::make_shared<RecordingContract>("templates/recorder");
  engine::Template* loaded = Finish(manager.PreloadAsset<engine::Template>(contract));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Id(), "templates/recorder");
  // An empty journal shows that no copy was made, since even an inactive one would have recorded
  // its injection. The count stays at 0 for the same reason.
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(contract->ReferencesCount(), 0);

  auto load = std::make_shared<game::CatalogLoadContract<engine::Template>>(game::AssetReference("templates/plain"));
  EXPECT_EQ(Finish(manager.PreloadAsset<engine::Template>(load))->Id(), "templates/plain");
  // For a load contract, preloading also stores the asset in the contract, and it is the same
  // object the catalogue holds.
  EXPECT_EQ(load->AssetObject(), engine.catalogue().LoadNow("templates/plain").GetLife()->object);

  auto& source = engine.catalogue().LoadNow<engine::Template>("templates/recorder").Prototype();
  auto copy =
      std::make_shared<game::ObjectInstantiateContract<RecordingInstance>>(source.GetComponent<RecordingInstance>());
  // A contract that copies an existing object has no asset to load, so preloading gives null.
  EXPECT_EQ(Finish(manager.PreloadAsset<engine::Template>(copy)), nullptr);
}

// The instance comes straight from the catalogue, not from a provider, so nobody listens for its
// release. Release does not deactivate the object by itself; it stays active and no disable hook
// runs.
TEST_F(AssetsTest, ReleaseWithoutSubscribersDoesNothing) {
  auto& source = engine.catalogue().LoadNow<engine::Template>("templates/recorder");
  auto& object = engine.catalogue().Instantiate(source, nullptr, main);
  auto* instance = object.GetComponent<RecordingInstance>();
  // Drops what instantiating wrote, so that the check below sees the effect of Release alone.
  journal.clear();
  instance->Release();
  EXPECT_TRUE(object.IsActiveSelf());
  EXPECT_TRUE(journal.empty());
}

TEST_F(AssetsTest, InstallersWireTheServiceFromContent) {
  engine::ReadContext ctx(engine::ReadContext::Mode::Content, "installers");
  const engine::Json json = engine::Json::parse(R"({
    "$type": "AssetsServiceInstaller",
    "_assetsProviders": [{"$type": "CatalogInstantiateProvider"}, {"$type": "CatalogLoadProvider"},
                         {"$type": "ObjectInstantiateProvider"}]
  })");
  std::unique_ptr<engine::Described> made = engine::CreateFromJson(json, engine::TypeOf<game::Installer>(), ctx);
  auto& serviceInstaller = dynamic_cast<game::AssetsServiceInstaller&>(*made);
  game::AssetsManagerInstaller managerInstaller;

  engine::Container scope;
  // The manager is installed ahead of the service it is constructed with. That order works because
  // nothing is resolved until the container is built.
  managerInstaller.Install(scope);
  serviceInstaller.Install(scope);
  scope.Build();
  // Building the container does not create the manager yet.
  EXPECT_FALSE(scope.IsCreated(typeid(game::AssetsManager)));
  scope.Inject(serviceInstaller);

  auto* assets = scope.Get<game::AssetsManager>();
  ASSERT_NE(assets, nullptr);
  EXPECT_EQ(scope.ResolveAll(typeid(game::IAssetsProvider)).size(), 3u);
  // The contract as content names it.
  std::shared_ptr<game::IAssetsContract<>> contract;
  // The type name carries the Recording prefix that the fixture passes to
  // DESCRIBE_ASSET_CONTRACTS, so this also checks that the registered contract can be read from
  // JSON.
  const engine::Json description =
      engine::Json::parse(R"({"$type": "RecordingInstantiateContract", "_assetReference": "templates/recorder"})");
  engine::ReadValue(description, contract, ctx);
  ASSERT_NE(contract, nullptr);
  RecordingInstance* instance = Finish(assets->GetAsset<RecordingInstance>(contract));
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(journal, (Strings{"inject", "child inject", "awake", "enable"}));
  scope.Dispose();
}

TEST_F(AssetsTest, DuplicateSerializedProvidersFailTheInstall) {
  engine::ReadContext ctx(engine::ReadContext::Mode::Content, "installers");
  const engine::Json json = engine::Json::parse(R"({
    "$type": "AssetsServiceInstaller",
    "_assetsProviders": [{"$type": "CatalogLoadProvider"}, {"$type": "CatalogLoadProvider"}]
  })");
  std::unique_ptr<engine::Described> made = engine::CreateFromJson(json, engine::TypeOf<game::Installer>(), ctx);
  engine::Container scope;
  // The exception comes out of Install itself, before the container is built or anything is
  // resolved.
  EXPECT_THROW(dynamic_cast<game::Installer&>(*made).Install(scope), std::invalid_argument);
}

}  // namespace
}  // namespace assets_test

// The contract interface is the one base named here, so a lookup that climbs the base classes
// meets none that a provider serves.
DESCRIBE(assets_test::StrayContract, game::IAssetsContract<>);

namespace assets_test {
namespace {

TEST_F(AssetsTest, ComponentReferenceTypedOperationsYieldTheComponent) {
  engine::SceneObject& holder = CreateContainer("Holder", {0, 5, 0});
  game::ComponentReference<RecordingInstance> reference("templates/recorder");
  // Loading yields the component on the template's prototype, not on a copy, as the comparison
  // below shows.
  RecordingInstance* prototype = Finish(reference.LoadAssetAsync());
  ASSERT_NE(prototype, nullptr);
  EXPECT_EQ(
      prototype,
      engine.catalogue().LoadNow<engine::Template>("templates/recorder").Prototype().GetComponent<RecordingInstance>());
  RecordingInstance* placed = Finish(reference.InstantiateAsync({1, 0, 0}, glm::quat(1, 0, 0, 0), &holder));
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->GetSceneObject().Parent(), &holder);
  // The position passed in is a world position. The holder sits at y = 5, so a local reading of
  // {1, 0, 0} would have put the instance at y = 5 instead of 0.
  EXPECT_FLOAT_EQ(placed->GetTransform().Position().y, 0);
  reference.ReleaseInstance(placed);
  EXPECT_TRUE(placed->GetSceneObject().IsPendingDestroy());
  // No such component: null, though the template loads.
  game::ComponentReference<RecordingInstance> plain("templates/plain");
  EXPECT_EQ(Finish(plain.InstantiateAsync(nullptr)), nullptr);
}

}  // namespace
}  // namespace assets_test
