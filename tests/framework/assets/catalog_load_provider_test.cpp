#include "assets_fixture.h"

namespace assets_test {
namespace {

using LoadContract = game::CatalogLoadContract<engine::Template>;

TEST_F(AssetsTest, LoadsShareOneOperationPerAsset) {
  auto first = std::make_shared<LoadContract>(game::AssetReference("templates/recorder"));
  auto second = std::make_shared<LoadContract>(game::AssetReference("templates/recorder"));
  auto a = manager.GetAsset<engine::Template>(first);
  EXPECT_TRUE(loadProvider->IsRecorded("templates/recorder"));  // before any frame
  auto b = manager.GetAsset<engine::Template>(second);
  engine::Template* x = Finish(std::move(a));
  engine::Template* y = Finish(std::move(b));
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x, y);
  EXPECT_EQ(first->AssetObject(), x);
  EXPECT_EQ(second->AssetObject(), x);
  // Only the first reference loaded anything.
  EXPECT_TRUE(first->Reference().IsValid());
  EXPECT_FALSE(second->Reference().IsValid());

  // Revoking the one that loaded nothing unrecords the shared load and releases nothing.
  manager.RevokeAsset(second);
  EXPECT_FALSE(loadProvider->IsRecorded("templates/recorder"));
  EXPECT_EQ(second->AssetObject(), nullptr);
  EXPECT_TRUE(engine.catalogue().IsLoaded("templates/recorder"));

  // The first still holds its asset and gets it at once, without a load.
  auto again = manager.GetAsset<engine::Template>(first);
  ASSERT_TRUE(again.IsDone());
  EXPECT_EQ(again.Result(), x);
  EXPECT_FALSE(loadProvider->IsRecorded("templates/recorder"));

  manager.RevokeAsset(first);
  EXPECT_FALSE(engine.catalogue().IsLoaded("templates/recorder"));
}

TEST_F(AssetsTest, LoadReportsProgressEachFrameOnlyWhileLoading) {
  auto first = std::make_shared<LoadContract>(game::AssetReference("templates/recorder"));
  std::vector<float> reports;
  auto a = service.GetAsset<engine::Template>(first, {}, [&](float p) { reports.push_back(p); });
  EXPECT_EQ(reports.size(), 1u);
  Finish(std::move(a));
  EXPECT_EQ(reports.size(), 1u);
  // Recorded: the second contract awaits the finished load and hears nothing.
  auto second = std::make_shared<LoadContract>(game::AssetReference("templates/recorder"));
  std::vector<float> none;
  EXPECT_NE(Finish(service.GetAsset<engine::Template>(second, {}, [&](float p) { none.push_back(p); })), nullptr);
  EXPECT_TRUE(none.empty());
}

TEST_F(AssetsTest, FailedLoadStaysRecordedUntilRevoked) {
  auto first = std::make_shared<LoadContract>(game::AssetReference("templates/missing"));
  auto second = std::make_shared<LoadContract>(game::AssetReference("templates/missing"));
  EXPECT_EQ(Get<engine::Template>(first), nullptr);
  EXPECT_EQ(first->AssetObject(), nullptr);
  const engine::OperationPtr failed = first->Reference().OperationHandle();
  EXPECT_EQ(Get<engine::Template>(second), nullptr);
  EXPECT_EQ(first->Reference().OperationHandle(), failed);  // no second load
  EXPECT_FALSE(second->Reference().IsValid());
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
  manager.RevokeAsset(first);
  EXPECT_FALSE(loadProvider->IsRecorded("templates/missing"));
  EXPECT_FALSE(first->Reference().IsValid());
}

TEST_F(AssetsTest, TemplateAskedForAsASceneObjectOrComponentGivesItsPrototype) {
  auto& prototype = engine.catalogue().LoadNow<engine::Template>("templates/recorder").Prototype();
  auto asObject =
      std::make_shared<game::CatalogLoadContract<engine::SceneObject>>(game::AssetReference("templates/recorder"));
  EXPECT_EQ(Get<engine::SceneObject>(asObject), &prototype);
  EXPECT_EQ(asObject->AssetObject(), &prototype);
  // Recorded: a second request of another class awaits the same load.
  auto asInstance =
      std::make_shared<game::CatalogLoadContract<RecordingInstance>>(game::AssetReference("templates/recorder"));
  EXPECT_EQ(Get<RecordingInstance>(asInstance), prototype.GetComponent<RecordingInstance>());
  // A class the template's root does not carry gives null.
  auto asChild =
      std::make_shared<game::CatalogLoadContract<RecordingChild>>(game::AssetReference("templates/recorder"));
  EXPECT_EQ(Get<RecordingChild>(asChild), nullptr);
  EXPECT_EQ(asChild->AssetObject(), nullptr);
  // Held in the contract, it comes back at once once the shared load is unrecorded.
  manager.RevokeAsset(asChild);
  auto again = manager.GetAsset<engine::SceneObject>(asObject);
  ASSERT_TRUE(again.IsDone());
  EXPECT_EQ(again.Result(), &prototype);
}

}  // namespace
}  // namespace assets_test
