/*
 * Covers the provider that loads a template from the catalogue, makes instances of it and pools
 * those that can be released. The tests follow an instance from request through injection,
 * placement, release, reuse and revoke, and read the result from the journal, the contract's
 * count, the pool and the release queue. Pool and queue are keyed by asset id, so contracts naming
 * the same template affect each other, while each contract keeps its own count. That count rises
 * when an instance is created and falls when one is freed, not when it enters or leaves the pool.
 */
#include <glm/gtc/epsilon.hpp>

#include "assets_fixture.h"

namespace assets_test {
namespace {

using Strings = std::vector<std::string>;

// Compares each component within 1e-4, since positions under a container go through float
// arithmetic.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST_F(AssetsTest, NewInstanceIsInjectedBeforeItsHooksRun) {
  auto contract = std::make_shared<RecordingContract>("templates/recorder");
  RecordingInstance* a = Get<RecordingInstance>(contract);
  ASSERT_NE(a, nullptr);
  // Injection reaches the root and its child before the first hook, so Awake and Enable can
  // already use what Construct was given.
  EXPECT_EQ(journal, (Strings{"inject", "child inject", "awake", "enable"}));
  EXPECT_EQ(a->AssetGUID(), "templates/recorder");
  EXPECT_TRUE(a->GetSceneObject().IsActiveInHierarchy());
  EXPECT_EQ(contract->ReferencesCount(), 1);
  // No container anywhere: an active template ends as a root of the active scene.
  EXPECT_EQ(a->GetSceneObject().Parent(), nullptr);
  EXPECT_EQ(a->GetSceneObject().GetScene(), main);
}

TEST_F(AssetsTest, InactiveTemplateIsInjectedAndLeftInactive) {
  auto contract = std::make_shared<RecordingContract>("templates/dormant");
  RecordingInstance* a = Get<RecordingInstance>(contract);
  ASSERT_NE(a, nullptr);
  // Injection does not depend on the object being active, but the hooks do: neither awake nor
  // enable is recorded.
  EXPECT_EQ(journal, (Strings{"inject"}));
  EXPECT_FALSE(a->GetSceneObject().IsActiveSelf());
  // Without a container it stays in the scene that survives loads.
  EXPECT_EQ(a->GetSceneObject().GetScene(), &engine.world().PersistentScene());
}

// With the holder at x = 10, the same template position {1, 2, 3} gives two outcomes. The active
// instance keeps it as its local position and so stands at x = 11 in the world. The inactive one
// keeps it as its world position, which makes its local x -9.
TEST_F(AssetsTest, ContainerPoseDependsOnTemplateActivity) {
  engine::SceneObject& holder = CreateContainer("Holder", {10, 0, 0});
  auto active = std::make_shared<RecordingContract>("templates/recorder", &holder.GetTransform());
  auto dormant = std::make_shared<RecordingContract>("templates/dormant", &holder.GetTransform());
  RecordingInstance* a = Get<RecordingInstance>(active);
  RecordingInstance* d = Get<RecordingInstance>(dormant);
  ASSERT_TRUE(a && d);
  EXPECT_EQ(a->GetSceneObject().Parent(), &holder);
  EXPECT_EQ(d->GetSceneObject().Parent(), &holder);
  // Active: the template's pose relative to the container. Inactive: the template's pose kept in the world.
  EXPECT_TRUE(Near(a->GetTransform().LocalPosition(), {1, 2, 3}));
  EXPECT_TRUE(Near(d->GetTransform().Position(), {1, 2, 3}));
}

// The provider uses two holder objects. One is made in the persistent scene by Construct and stays
// for good here; the other is made in the active scene on request and replaced when the active
// scene changes.
TEST_F(AssetsTest, HoldersAreInactiveAndTheTemplateParentFollowsTheActiveScene) {
  engine::World& world = engine.world();
  engine::SceneObject* keptAlive = world.PersistentScene().Find("DontDestroyContainer");
  ASSERT_NE(keptAlive, nullptr);  // made when the provider was constructed
  EXPECT_FALSE(keptAlive->IsActiveSelf());

  auto contract = std::make_shared<RecordingContract>("templates/recorder");
  Get<RecordingInstance>(contract);
  engine::SceneObject* first = main->Find("TemplateParent");
  ASSERT_NE(first, nullptr);
  // An object under an inactive holder is not active in the hierarchy, which leaves room to inject
  // it before its hooks run.
  EXPECT_FALSE(first->IsActiveSelf());
  Get<RecordingInstance>(contract);
  // Finding the same object again shows that the holder is reused while the scene stays active.
  EXPECT_EQ(main->Find("TemplateParent"), first);

  engine::Scene& next = world.CreateScene("Next");
  world.SetActiveScene(&next);
  // Changing the active scene does not move the holder by itself; this request drops the old one
  // and makes another in the new scene.
  Get<RecordingInstance>(contract);
  EXPECT_TRUE(first->IsPendingDestroy());
  EXPECT_NE(next.Find("TemplateParent"), nullptr);
  EXPECT_EQ(world.PersistentScene().Find("DontDestroyContainer"), keptAlive);
}

TEST_F(AssetsTest, ReleasedInstanceIsReusedWithoutSecondInjection) {
  engine::SceneObject& first = CreateContainer("First");
  engine::SceneObject& second = CreateContainer("Second", {5, 0, 0});
  auto contract = std::make_shared<RecordingContract>("templates/recorder", &first.GetTransform());
  RecordingInstance* a = Get<RecordingInstance>(contract);
  ASSERT_NE(a, nullptr);
  // A position that differs from the template's, so that the check after reuse can tell whether
  // the pose was reset.
  a->GetTransform().SetLocalPosition({7, 0, 0});
  a->Release();
  EXPECT_FALSE(a->GetSceneObject().IsActiveSelf());
  ASSERT_EQ(catalogProvider->Pool("templates/recorder")->size(), 1u);

  // Another contract naming the same asset, with a container argument, gets it back re-parented.
  auto other = std::make_shared<RecordingContract>("templates/recorder");
  // Clears the creation and the disable from the release, leaving just what reuse does.
  journal.clear();
  RecordingInstance* b = Get<RecordingInstance>(other, &second.GetTransform());
  EXPECT_EQ(b, a);
  EXPECT_EQ(b->injections, 1);
  // No second inject or awake: a pooled instance is merely switched on again.
  EXPECT_EQ(journal, (Strings{"enable"}));
  EXPECT_EQ(b->GetSceneObject().Parent(), &second);
  // The local position survives both pooling and the new parent. Under the second holder at x = 5
  // the instance therefore stands at x = 12 in the world.
  EXPECT_TRUE(Near(b->GetTransform().LocalPosition(), {7, 0, 0}));
  EXPECT_TRUE(catalogProvider->Pool("templates/recorder")->empty());
  // Pool entries move no counts.
  EXPECT_EQ(contract->ReferencesCount(), 1);
  EXPECT_EQ(other->ReferencesCount(), 0);
}

// The second release has to be ignored. Two entries for one instance would let the pool hand the
// same object to two callers.
TEST_F(AssetsTest, ReleasingTwiceLeavesOnePoolEntry) {
  auto contract = std::make_shared<RecordingContract>("templates/recorder");
  RecordingInstance* a = Get<RecordingInstance>(contract);
  a->Release();
  a->Release();
  EXPECT_EQ(catalogProvider->Pool("templates/recorder")->size(), 1u);
}

TEST_F(AssetsTest, ReleaseFromOwnEnableHookIsNotPooled) {
  auto contract = std::make_shared<RecordingContract>("templates/recorder");
  RecordingInstance* a = Get<RecordingInstance>(contract);
  a->Release();
  // Taken from the pool and releasing itself while re-activated: ignored, and handed out.
  a->releaseOnEnable = true;
  EXPECT_EQ(Get<RecordingInstance>(contract), a);
  EXPECT_TRUE(catalogProvider->Pool("templates/recorder")->empty());
  EXPECT_TRUE(a->GetSceneObject().IsActiveSelf());
}

TEST_F(AssetsTest, PoolSkipsDestroyedInstances) {
  auto contract = std::make_shared<RecordingContract>("templates/recorder");
  RecordingInstance* a = Get<RecordingInstance>(contract);
  RecordingInstance* b = Get<RecordingInstance>(contract);
  a->Release();
  b->Release();
  // Destroys the entry that was released first and would be next in line.
  engine.world().Destroy(a->GetSceneObject());
  // Lets the pending destruction complete before the pool is asked.
  Frames();
  EXPECT_EQ(Get<RecordingInstance>(contract), b);
  // Empty rather than holding one entry: the dead instance was discarded on the way to the live
  // one.
  EXPECT_TRUE(catalogProvider->Pool("templates/recorder")->empty());
}

TEST_F(AssetsTest, RevokeFreesPooledInstancesWithoutQueueing) {
  auto contract = std::make_shared<RecordingContract>("templates/recorder");
  RecordingInstance* a = Get<RecordingInstance>(contract);
  RecordingInstance* b = Get<RecordingInstance>(contract);
  EXPECT_EQ(contract->ReferencesCount(), 2);
  a->Release();
  b->Release();
  // Pooled instances still count, because they still exist; releasing does not lower the number.
  EXPECT_EQ(contract->ReferencesCount(), 2);
  manager.RevokeAsset(contract);
  EXPECT_EQ(contract->ReferencesCount(), 0);
  EXPECT_TRUE(a->GetSceneObject().IsPendingDestroy());
  EXPECT_TRUE(b->GetSceneObject().IsPendingDestroy());
  // The queue exists just for instances still out. Both were in the pool, so the revoke brought
  // the count from 2 to 0 with nothing left to wait for.
  EXPECT_EQ(catalogProvider->ReleaseQueue("templates/recorder"), nullptr);
  // The template of a poolable contract stays loaded.
  EXPECT_TRUE(engine.catalogue().IsLoaded("templates/recorder"));
}

TEST_F(AssetsTest, RevokeWithInstanceOutQueuesUntilItComesBack) {
  auto contract = std::make_shared<RecordingContract>("templates/recorder");
  RecordingInstance* a = Get<RecordingInstance>(contract);
  RecordingInstance* b = Get<RecordingInstance>(contract);
  a->Release();
  // One of two instances is in the pool, so the revoke frees that one, lowers the count from 2 to
  // 1 and queues the contract for the other.
  manager.RevokeAsset(contract);
  EXPECT_EQ(contract->ReferencesCount(), 1);
  EXPECT_TRUE(a->GetSceneObject().IsPendingDestroy());
  ASSERT_NE(catalogProvider->ReleaseQueue("templates/recorder"), nullptr);

  // With a contract queued for this asset, a release destroys the instance instead of pooling it.
  // It also settles the last count, which removes the queue.
  b->Release();
  EXPECT_TRUE(b->GetSceneObject().IsPendingDestroy());
  EXPECT_EQ(contract->ReferencesCount(), 0);
  EXPECT_EQ(catalogProvider->ReleaseQueue("templates/recorder"), nullptr);
  Frames();

  // The queue is gone, so later releases pool again.
  RecordingInstance* c = Get<RecordingInstance>(contract);
  c->Release();
  EXPECT_FALSE(c->GetSceneObject().IsPendingDestroy());
  EXPECT_EQ(catalogProvider->Pool("templates/recorder")->size(), 1u);
}

// A queued contract is owed a number of instances, not particular ones. Any release of the same
// asset pays it down, whichever contract the instance was made for.
TEST_F(AssetsTest, QueuedContractDrainsWithInstancesOfLaterRequests) {
  auto contract = std::make_shared<RecordingContract>("templates/recorder");
  auto later = std::make_shared<RecordingContract>("templates/recorder");
  RecordingInstance* a = Get<RecordingInstance>(contract);
  RecordingInstance* b = Get<RecordingInstance>(contract);
  // Both instances are out, so nothing can be freed yet and the count stays at 2.
  manager.RevokeAsset(contract);
  EXPECT_EQ(contract->ReferencesCount(), 2);

  // An instance of a later request is freed on release, on the queued contract's account.
  RecordingInstance* c = Get<RecordingInstance>(later);
  c->Release();
  EXPECT_TRUE(c->GetSceneObject().IsPendingDestroy());
  EXPECT_EQ(contract->ReferencesCount(), 1);
  EXPECT_EQ(later->ReferencesCount(), 1);
  // The second release pays off the rest, 1 to 0, and the queue goes away.
  a->Release();
  EXPECT_EQ(contract->ReferencesCount(), 0);
  EXPECT_EQ(catalogProvider->ReleaseQueue("templates/recorder"), nullptr);
  b->Release();
  // Made for the revoked contract, yet pooled: its debt was already settled by the releases of c
  // and a.
  EXPECT_FALSE(b->GetSceneObject().IsPendingDestroy());
  EXPECT_EQ(catalogProvider->Pool("templates/recorder")->size(), 1u);
}

TEST_F(AssetsTest, ContractsSharingAnAssetShareItsPool) {
  auto first = std::make_shared<RecordingContract>("templates/recorder");
  auto second = std::make_shared<RecordingContract>("templates/recorder");
  RecordingInstance* a = Get<RecordingInstance>(first);
  RecordingInstance* b = Get<RecordingInstance>(second);
  RecordingInstance* c = Get<RecordingInstance>(second);
  a->Release();
  b->Release();
  c->Release();
  // One instance from the first contract and two from the second land in the same pool, in the
  // order of release.
  ASSERT_EQ(catalogProvider->Pool("templates/recorder")->size(), 3u);

  // Revoking the first frees at most its own count (one, released earliest) and then empties the shared pool.
  manager.RevokeAsset(first);
  EXPECT_TRUE(a->GetSceneObject().IsPendingDestroy());
  EXPECT_FALSE(b->GetSceneObject().IsPendingDestroy());
  EXPECT_FALSE(c->GetSceneObject().IsPendingDestroy());
  EXPECT_TRUE(catalogProvider->Pool("templates/recorder")->empty());
  EXPECT_EQ(first->ReferencesCount(), 0);
  EXPECT_EQ(second->ReferencesCount(), 2);
}

// Revoking a contract with a count of zero must neither log, queue nor push the count below zero.
// That holds before the first request, for poolable and non-poolable contracts, and again after an
// earlier revoke has freed everything.
TEST_F(AssetsTest, RevokingUnusedContractDoesNothing) {
  auto contract = std::make_shared<RecordingContract>("templates/recorder");
  manager.RevokeAsset(contract);
  manager.RevokeAsset(std::make_shared<PlainContract>("templates/plain"));
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
  RecordingInstance* a = Get<RecordingInstance>(contract);
  a->Release();
  manager.RevokeAsset(contract);
  manager.RevokeAsset(contract);
  EXPECT_EQ(contract->ReferencesCount(), 0);
  EXPECT_EQ(catalogProvider->ReleaseQueue("templates/recorder"), nullptr);
}

TEST_F(AssetsTest, MissingTemplateLogsAndYieldsNull) {
  std::vector<std::string> errors;
  // SetSink returns the sink it replaces, which is kept so that it can be put back.
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  auto contract = std::make_shared<RecordingContract>("templates/missing");
  EXPECT_EQ(Get<RecordingInstance>(contract), nullptr);
  // Restored before the checks because the lambda refers to the local vector, which must not be
  // reached once the test has returned.
  engine::Log::SetSink(previous);
  EXPECT_EQ(errors, (Strings{"Failed to load asset: templates/missing"}));
  EXPECT_EQ(contract->ReferencesCount(), 0);
}

// These contracts have no pool. Each records the objects it handed out, and a revoke destroys its
// own records alone, so the child contract's object outlives the revoke of the other contract on
// the same template.
TEST_F(AssetsTest, NonPoolableContractRecordsAndFreesItsObjects) {
  auto plain = std::make_shared<PlainContract>("templates/plain");
  EXPECT_FALSE(plain->IsPoolable());
  engine::SceneObject* a = Get<engine::SceneObject>(plain);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Name(), "Plain");
  // A component that is not an asset instance is handed out too, and also recorded.
  auto child = std::make_shared<ChildContract>("templates/plain");
  RecordingChild* p = Get<RecordingChild>(child);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(plain->ReferencesCount(), 1);
  manager.RevokeAsset(plain);
  EXPECT_TRUE(a->IsPendingDestroy());
  EXPECT_FALSE(p->GetSceneObject().IsPendingDestroy());
  EXPECT_EQ(plain->ReferencesCount(), 0);
  // The template stays while the other contract still uses it, and goes with that contract's revoke.
  EXPECT_TRUE(engine.catalogue().IsLoaded("templates/plain"));
  // A further request still succeeds after the other contract's revoke, which shows that the
  // shared template was not unloaded underneath this one.
  EXPECT_NE(Get<RecordingChild>(child), nullptr);
  EXPECT_EQ(child->ReferencesCount(), 2);
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
  // Frees both recorded objects, and as no contract uses the template any more it is unloaded too,
  // unlike that of a poolable contract.
  manager.RevokeAsset(child);
  EXPECT_FALSE(engine.catalogue().IsLoaded("templates/plain"));
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(AssetsTest, NonPoolableObjectDestroyedElsewhereIsReported) {
  std::vector<std::string> errors;
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  auto plain = std::make_shared<PlainContract>("templates/plain");
  engine::SceneObject* a = Get<engine::SceneObject>(plain);
  engine.world().Destroy(*a);
  // The object has to be really gone, not just pending, when the revoke walks the contract's
  // records.
  Frames();
  manager.RevokeAsset(plain);
  engine::Log::SetSink(previous);
  EXPECT_EQ(errors, (Strings{"Asset is Null. Memory leak."}));
}

TEST_F(AssetsTest, SecondRequestSharesTheRunningLoadAndReportsProgress) {
  auto contract = std::make_shared<RecordingContract>("templates/recorder");
  std::vector<float> first, second;
  // Calls the service directly, since its request takes a progress callback. No frame is pumped
  // before the second request, so the load is still running when that one joins it.
  auto a = service.GetAsset<RecordingInstance>(contract, {}, [&](float p) { first.push_back(p); });
  auto b = service.GetAsset<RecordingInstance>(contract, {}, [&](float p) { second.push_back(p); });
  RecordingInstance* x = Finish(std::move(a));
  RecordingInstance* y = Finish(std::move(b));
  ASSERT_TRUE(x && y);
  // The load is shared but the result is not: each request gets an instance of its own, hence the
  // count of 2.
  EXPECT_NE(x, y);
  // Each caller hears a single report of 0. There is no closing report when the load completes.
  EXPECT_EQ(first, (std::vector<float>{0}));
  EXPECT_EQ(second, (std::vector<float>{0}));
  EXPECT_EQ(contract->ReferencesCount(), 2);
  // Already loaded: no report.
  std::vector<float> third;
  auto c = service.GetAsset<RecordingInstance>(contract, {}, [&](float p) { third.push_back(p); });
  // The pool is empty as both instances are out, so this is a new instance, made at once from the
  // loaded template.
  EXPECT_TRUE(c.IsDone());
  EXPECT_TRUE(third.empty());
}

}  // namespace
}  // namespace assets_test
