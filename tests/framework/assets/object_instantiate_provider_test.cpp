/*
 * Covers the provider that copies an object already living in a scene instead of loading a
 * template. Each test builds such a source with MakeTemplate, requests copies through the manager
 * and checks the journal, the contract's object count and the pool. Pools are keyed by the
 * identity of the source object, so contracts over the same source share one. Release, reuse and
 * revoke run much as for catalogue instances, but hook order and the treatment of a shared pool
 * differ.
 */
#include "assets_fixture.h"

namespace assets_test {
namespace {

using Strings = std::vector<std::string>;
using CopyContract = game::ObjectInstantiateContract<RecordingInstance>;

class ObjectProviderTest : public AssetsTest {
 protected:
  /// A template object in the main scene, made from content.
  RecordingInstance& MakeTemplate(const std::string& id, bool active) {
    auto& source = engine.catalogue().LoadNow<engine::Template>(id);
    engine::SceneObject& o = engine.catalogue().Instantiate(source, nullptr, main);
    // Sets the state that decides the hook order of later copies: an active source yields copies
    // that wake while being copied.
    o.SetActive(active);
    // Building the source runs its own hooks; clearing here leaves the journal to the copies.
    journal.clear();
    return *o.GetComponent<RecordingInstance>();
  }
};

TEST_F(ObjectProviderTest, CopyOfActiveTemplateRunsItsCodeBeforeInjection) {
  engine::SceneObject& holder = CreateContainer("Holder");
  RecordingInstance& source = MakeTemplate("templates/recorder", true);
  auto contract = std::make_shared<CopyContract>(&source, &holder.GetTransform());
  RecordingInstance* copy = Get<RecordingInstance>(contract);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &source);
  // The reverse of the catalogue provider's order. The copy is born active, so Awake and Enable
  // run before anything has been injected and must not rely on it.
  EXPECT_EQ(journal, (Strings{"awake", "enable", "inject", "child inject"}));
  EXPECT_EQ(copy->GetSceneObject().Parent(), &holder);
  EXPECT_EQ(contract->ObjectsCount(), 1);
  EXPECT_EQ(copy->AssetGUID(), game::ObjectInstantiateProvider::TemplateKey(source));
}

TEST_F(ObjectProviderTest, CopyOfInactiveTemplateIsInjectedFirst) {
  RecordingInstance& source = MakeTemplate("templates/recorder", false);
  RecordingInstance* copy = Get<RecordingInstance>(std::make_shared<CopyContract>(&source));
  ASSERT_NE(copy, nullptr);
  // An inactive source gives a copy whose hooks have not run, so injection comes first and the
  // copy stays inactive.
  EXPECT_EQ(journal, (Strings{"inject", "child inject"}));
  EXPECT_FALSE(copy->GetSceneObject().IsActiveSelf());
}

// Two objects made from the same content still get different keys, so their copies never mix in
// one pool.
TEST_F(ObjectProviderTest, TemplateKeyIsTheObjectsIdentity) {
  RecordingInstance& one = MakeTemplate("templates/recorder", true);
  RecordingInstance& alike = MakeTemplate("templates/recorder", true);
  EXPECT_EQ(game::ObjectInstantiateProvider::TemplateKey(one), game::ObjectInstantiateProvider::TemplateKey(one));
  EXPECT_NE(game::ObjectInstantiateProvider::TemplateKey(one), game::ObjectInstantiateProvider::TemplateKey(alike));
}

TEST_F(ObjectProviderTest, ReleasedCopyIsReusedWithoutSecondInjection) {
  RecordingInstance& source = MakeTemplate("templates/recorder", true);
  engine::SceneObject& holder = CreateContainer("Holder");
  auto contract = std::make_shared<CopyContract>(&source);
  RecordingInstance* copy = Get<RecordingInstance>(contract);
  copy->Release();
  EXPECT_FALSE(copy->GetSceneObject().IsActiveSelf());
  // Reuse also applies the container argument: the copy was made without a parent and comes back
  // under the holder.
  EXPECT_EQ(Get<RecordingInstance>(contract, &holder.GetTransform()), copy);
  EXPECT_EQ(copy->injections, 1);
  EXPECT_EQ(copy->GetSceneObject().Parent(), &holder);
  EXPECT_TRUE(copy->GetSceneObject().IsActiveSelf());
  // Still 1, since taking a copy from the pool creates nothing.
  EXPECT_EQ(contract->ObjectsCount(), 1);
}

TEST_F(ObjectProviderTest, RevokeFreesOnlyItsOwnCountFromSharedPool) {
  RecordingInstance& source = MakeTemplate("templates/recorder", true);
  auto a = std::make_shared<CopyContract>(&source);
  auto b = std::make_shared<CopyContract>(&source);
  RecordingInstance* first = Get<RecordingInstance>(a);
  RecordingInstance* second = Get<RecordingInstance>(b);
  first->Release();
  second->Release();
  // The contract has a count of 1, so it frees one entry, the one released first, and leaves the
  // second in the pool. The catalogue provider would have emptied the pool here.
  manager.RevokeAsset(a);
  EXPECT_TRUE(first->GetSceneObject().IsPendingDestroy());
  EXPECT_FALSE(second->GetSceneObject().IsPendingDestroy());
  EXPECT_EQ(objectProvider->Pool(game::ObjectInstantiateProvider::TemplateKey(source))->size(), 1u);
  EXPECT_EQ(a->ObjectsCount(), 0);
  // Not queued: a later release pools.
  RecordingInstance* again = Get<RecordingInstance>(a);
  EXPECT_EQ(again, second);
  again->Release();
  EXPECT_FALSE(again->GetSceneObject().IsPendingDestroy());
}

TEST_F(ObjectProviderTest, RevokeWithCopyOutFreesItOnRelease) {
  RecordingInstance& source = MakeTemplate("templates/recorder", true);
  auto contract = std::make_shared<CopyContract>(&source);
  RecordingInstance* copy = Get<RecordingInstance>(contract);
  // The sole copy is out, so the count stays at 1 and the contract waits for the release, which
  // then destroys the copy and brings the count to 0.
  manager.RevokeAsset(contract);
  EXPECT_EQ(contract->ObjectsCount(), 1);
  copy->Release();
  EXPECT_TRUE(copy->GetSceneObject().IsPendingDestroy());
  EXPECT_EQ(contract->ObjectsCount(), 0);
  Frames();
  // The debt is settled, so this fresh copy is pooled on release like any other.
  RecordingInstance* next = Get<RecordingInstance>(contract);
  next->Release();
  EXPECT_FALSE(next->GetSceneObject().IsPendingDestroy());
}

TEST_F(ObjectProviderTest, NonPoolableCopiesAreDestroyedOnRevoke) {
  RecordingInstance& source = MakeTemplate("templates/recorder", true);
  // Declared over SceneObject, the contract is not poolable even though the source carries a
  // poolable component: the declared type decides, not the object's contents.
  auto contract = std::make_shared<game::ObjectInstantiateContract<engine::SceneObject>>(&source.GetSceneObject());
  EXPECT_FALSE(contract->IsPoolable());
  engine::SceneObject* copy = Get<engine::SceneObject>(contract);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(contract->ObjectsCount(), 1);
  manager.RevokeAsset(contract);
  EXPECT_TRUE(copy->IsPendingDestroy());
  EXPECT_EQ(contract->ObjectsCount(), 1);  // the count is left alone for these
  // Revoking destroys the copies and leaves the object they were made from alone.
  EXPECT_FALSE(source.GetSceneObject().IsPendingDestroy());
}

}  // namespace
}  // namespace assets_test
