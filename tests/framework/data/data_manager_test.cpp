/*
 * Exercises a board on which engine objects are published under a type and an id, and from which
 * readers fetch them or subscribe to later publications. A ProbeCamera usually serves as the
 * published object, and ProbeReader records what its callbacks receive, so a test can compare its
 * list with the publications it made. The last test takes the route through the container: an
 * installer registers the DataManager, and a TransformProvider loaded from a template publishes a
 * transform when it is injected.
 */
#include "framework/data/data_manager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/content/catalogue.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/data/data_manager_installer.h"
#include "framework/data/data_provider.h"

namespace game::testing {

/// Stands in for a camera: any engine object may be published.
class ProbeCamera final : public engine::Object {
  DESCRIBED(ProbeCamera);
};

/// Records the objects it is told about.
class ProbeReader final : public engine::Object {
  DESCRIBED(ProbeReader);

 public:
  // Takes the base class, so the same method can be subscribed under any published type, as the
  // tests do for cameras and transforms.
  void HandleData(engine::Object* value) {
    seen.push_back(value);
    if (order) order->push_back(this);
  }
  // Records nothing, so an empty list after a failure shows that the readers behind it were not
  // reached.
  void HandleAndThrow(engine::Object*) { throw std::runtime_error("reader failed"); }
  std::vector<engine::Object*> seen;
  std::vector<ProbeReader*>* order = nullptr;  // shared by readers whose call order matters
};

namespace {

// Works on a DataManager made directly, without a container, and fresh for each test, so
// subscriptions do not carry over.
class DataManagerTest : public ::testing::Test {
 protected:
  engine::Engine engine{{.seed = 1, .contentDir = {}, .dataDir = {}}};
  DataManager data;
  ProbeCamera camera, otherCamera;
  ProbeReader reader;
};

TEST_F(DataManagerTest, CallbackOnAnUnpublishedIdWaitsForTheFirstPublication) {
  EXPECT_EQ(data.GetData<ProbeCamera>("Main Camera"), nullptr);
  // Nothing is published yet, so this returns null but leaves the callback subscribed; the SetData
  // below is what calls it.
  EXPECT_EQ(data.GetData<ProbeCamera>("Main Camera", &reader, &ProbeReader::HandleData), nullptr);
  EXPECT_TRUE(reader.seen.empty());
  data.SetData("Main Camera", &camera);
  EXPECT_EQ(reader.seen, std::vector<engine::Object*>{&camera});
  // Getting with a callback returns what is there without calling back for it.
  EXPECT_EQ(data.GetData<ProbeCamera>("Main Camera", &reader, &ProbeReader::HandleData), &camera);
  EXPECT_EQ(reader.seen.size(), 1u);
}

TEST_F(DataManagerTest, EntriesAreKeyedByTheGivenTypeAndId) {
  auto& hidden = engine.world().CreateObject("Hidden");
  // Same id as the camera published next but a different type, so this subscription must stay
  // silent.
  data.SubscribeToDataUpdates<engine::Transform>("Main Camera", &reader, &ProbeReader::HandleData);
  data.SetData("Main Camera", &camera);
  data.SetData("UI Camera", &otherCamera);
  EXPECT_TRUE(reader.seen.empty());
  EXPECT_EQ(data.GetData<engine::Transform>("Main Camera"), nullptr);
  EXPECT_EQ(data.GetData<ProbeCamera>("UI Camera"), &otherCamera);
  // Published as a plain engine object, a transform is not found under its own class.
  data.SetData<engine::Object>("Main Camera", &hidden.GetTransform());
  EXPECT_EQ(data.GetData<engine::Transform>("Main Camera"), nullptr);
  EXPECT_TRUE(reader.seen.empty());
}

// Publishing does not compare with the value already there, so setting the same camera twice calls
// the reader twice. Resetting removes the value but not the subscribers, which is why the last
// SetData still gets through.
TEST_F(DataManagerTest, ResetKeepsSubscriptionsAndRepublishingNotifiesAgain) {
  data.SubscribeToDataUpdates<ProbeCamera>("Main Camera", &reader, &ProbeReader::HandleData);
  data.SetData("Main Camera", &camera);
  data.SetData("Main Camera", &camera);
  data.ResetData<ProbeCamera>("Main Camera");
  EXPECT_EQ(data.GetData<ProbeCamera>("Main Camera"), nullptr);
  EXPECT_EQ(reader.seen.size(), 2u);  // reset tells nobody
  data.SetData("Main Camera", &otherCamera);
  EXPECT_EQ(reader.seen, (std::vector<engine::Object*>{&camera, &camera, &otherCamera}));
}

TEST_F(DataManagerTest, DuplicateCallbackRunsTwiceAndOneUnsubscribeRemovesTheEarlier) {
  ProbeReader second;
  std::vector<ProbeReader*> order;
  // One shared list shows the order of calls across both readers, which their separate lists could
  // not.
  reader.order = second.order = &order;
  data.SubscribeToDataUpdates<ProbeCamera>("Main Camera", &reader, &ProbeReader::HandleData);
  data.SubscribeToDataUpdates<ProbeCamera>("Main Camera", &second, &ProbeReader::HandleData);
  data.SubscribeToDataUpdates<ProbeCamera>("Main Camera", &reader, &ProbeReader::HandleData);
  data.SubscribeToDataUpdates<ProbeCamera>("Main Camera", DataManager::Callback());  // nothing to add
  data.SetData("Main Camera", &camera);
  EXPECT_EQ(reader.seen.size(), 2u);
  data.UnsubscribeToDataUpdates<ProbeCamera>("Main Camera", &reader, &ProbeReader::HandleData);
  // Nothing is subscribed under this id, and unsubscribing from it must simply do nothing.
  data.UnsubscribeToDataUpdates<ProbeCamera>("Nowhere", &reader, &ProbeReader::HandleData);
  data.SetData("Main Camera", &camera);
  EXPECT_EQ(reader.seen.size(), 3u);
  EXPECT_EQ(second.seen.size(), 2u);
  // The first publication calls reader, second, reader. Removing the earlier reader entry leaves
  // second, reader for the next one; removing the later entry would have left reader, second.
  EXPECT_EQ(order, (std::vector<ProbeReader*>{&reader, &second, &reader, &second, &reader}));
}

// The value is stored before the callbacks run, so it remains when one throws. The throwing
// callback is subscribed first, and its exception ends the round before the second is called.
TEST_F(DataManagerTest, CallbackFailureReachesThePublisherAndTheValueStays) {
  data.SubscribeToDataUpdates<ProbeCamera>("Main Camera", &reader, &ProbeReader::HandleAndThrow);
  data.SubscribeToDataUpdates<ProbeCamera>("Main Camera", &reader, &ProbeReader::HandleData);
  EXPECT_THROW(data.SetData("Main Camera", &camera), std::runtime_error);
  EXPECT_TRUE(reader.seen.empty());
  EXPECT_EQ(data.GetData<ProbeCamera>("Main Camera"), &camera);
}

// Publishing does not keep an object alive: once it is destroyed and a frame has passed, its entry
// reads as null without any reset.
TEST_F(DataManagerTest, DestroyedObjectReadsAsAbsent) {
  auto& hidden = engine.world().CreateObject("Hidden");
  data.SetData("UI Hidden", &hidden.GetTransform());
  EXPECT_EQ(data.GetData<engine::Transform>("UI Hidden"), &hidden.GetTransform());
  engine.world().Destroy(hidden);
  engine.Frame(1.0 / 60);
  EXPECT_EQ(data.GetData<engine::Transform>("UI Hidden"), nullptr);
}

TEST(TransformProviderTest, PublishesItsTransformWhenInjected) {
  // The process id keeps test runs that go on side by side out of each other's folders.
  const auto folder = std::filesystem::temp_directory_path() / ("duel-data-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "templates");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the engine reads it.
  std::ofstream(folder / "templates" / "hidden_root.json") << R"({"name": "Root",
    "components": [{"$type": "TransformProvider", "_id": "UI Hidden", "_object": "Hidden"}],
    "children": [{"name": "Hidden"}]})";
  {
    // Engine and container live in an inner scope so that both are gone before the folder is
    // deleted.
    engine::Engine engine({.seed = 1, .contentDir = folder.string(), .dataDir = {}});
    engine::Container container;
    DataManagerInstaller().Install(container);
    container.Build();
    // Building the container only registers the manager; the Get below creates it.
    EXPECT_FALSE(container.IsCreated(typeid(DataManager)));
    auto& data = *container.Get<DataManager>();

    auto& holder = engine.world().CreateObject("Holder");
    // With an inactive parent the instance is not active either, so the publication checked below
    // can only come from the injection.
    holder.SetActive(false);
    auto& root =
        engine.catalogue().Instantiate(engine.catalogue().LoadNow<engine::Template>("templates/hidden_root"), &holder);
    EXPECT_EQ(data.GetData<engine::Transform>("UI Hidden"), nullptr);
    container.Inject(*root.GetComponent<TransformProvider>());
    EXPECT_EQ(data.GetData<engine::Transform>("UI Hidden"), &root.Find("Hidden")->GetTransform());
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace game::testing

DESCRIBE(game::testing::ProbeCamera, engine::Object);
DESCRIBE(game::testing::ProbeReader, engine::Object);
