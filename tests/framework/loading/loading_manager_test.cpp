/*
 * Runs LoadingManager over scene, template and group files written to a test folder, with fakes
 * for the loading screen and the tutorial services. A load is a task that advances as frames run,
 * so tests pump frames until it ends and then look at the world's scenes, the screen and the
 * task's error. The manager remembers the current group between loads, which decides what a later
 * load unloads or revokes. The fixture writes its content before it constructs the manager,
 * because the config is read at that point.
 */
#include "framework/loading/loading_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "framework/assets/assets_manager.h"
#include "framework/assets/assets_service.h"
#include "framework/assets/catalog_load_provider.h"
#include "support/engine_test.h"

namespace loading_test {

/// A loading screen that records what it was told.
class RecordingScreen final : public engine::Object, public game::ILoadingScreen {
  DESCRIBED(RecordingScreen);

 public:
  // Keeps each report rather than the latest, so a test can compare the whole course of the bar.
  void SetProgress(float value) override { progress.push_back(value); }
  std::vector<float> progress;
  bool shown = false;
};

// One object plays all three services, so the fixture can hand it to the manager for each role.
class FakeServices final : public game::ILoadingScreenProvider,
                           public game::ITutorialProgress,
                           public game::ITutorialWeapon {
  DESCRIBED(FakeServices);

 public:
  // The result is ready at once, so the screen is already up when Load returns, before a frame has
  // run. The pointer leads to a member, so the fake must outlive its use.
  engine::Async<game::ILoadingScreen*> ShowLoadingScreen() override {
    screen.shown = true;
    ++shows;
    return engine::Async<game::ILoadingScreen*>::FromResult(&screen);
  }
  void HideLoadingScreen(game::ILoadingScreen&) override { screen.shown = false; }
  // Any other id reads as not completed, even when `passed` is set.
  bool IsTutorialSequenceCompleted(const std::string& id) const override { return passed && id == "GameplayTutorial"; }
  void SelectTutorialWeapon() override { ++weaponSelections; }

  RecordingScreen screen;
  int shows = 0;
  int weaponSelections = 0;
  bool passed = false;
};

namespace {

/// Scenes "basic", "menu", "keep", "tutorial" and "s0".."s3"; groups over them.
class LoadingTest : public EngineTest {
 protected:
  LoadingTest() {
    for (const char* id : {"basic", "menu", "keep", "tutorial", "s0", "s1", "s2", "s3"})
      folder.WriteContent(std::string("scenes/") + id, fmt::format(R"({{ "objects": [{{ "name": "{}" }}] }})", id));
    Group("groups/basic", {{"basic", true}});
    Group("groups/menu", {{"menu", false}, {"keep", true}});
    Group("groups/tutorial", {{"tutorial", false}});
    Group("groups/four", {{"s0", false}, {"s1", false}, {"s2", false}, {"s3", false}});
    Group("groups/broken", {{"missing", false}, {"s0", false}});
    Group("groups/empty", {});
    folder.WriteContent("templates/prop", R"({ "name": "Prop", "active": false })");
    folder.WriteContent("configs/loading", R"({ "$type": "LoadingConfig", "_basicsLoadingData": "groups/basic",
      "_initialLoadingData": "groups/menu", "_tutorLoadingData": "groups/tutorial" })");
    assets.Construct(service);
    manager.Construct(engine.catalogue().LoadNow<game::LoadingConfig>("configs/loading"), fakes, assets, fakes, fakes);
  }
  /// A group of additive scenes, each with its stay flag.
  void Group(const std::string& id, std::vector<std::pair<std::string, bool>> scenes) {
    // A true flag is written as `_isUnloadable` and means that the scene stays when the next group
    // loads, as "keep" shows. A false one lets it be unloaded, as "menu" shows.
    std::string list;
    for (const auto& [scene, stays] : scenes)
      list +=
          fmt::format(R"({}{{ "_assetReference": "scenes/{}", "_loadSceneMode": "Additive", "_isUnloadable": {} }})",
                      list.empty() ? "" : ",", scene, stays ? "true" : "false");
    folder.WriteContent(id, R"({ "$type": "LoadingData", "_loadingParameters": [)" + list + "] }");
  }
  // Asking twice for the same id gives the same object, so tests can compare groups by pointer.
  game::LoadingData* Data(const std::string& id) { return &engine.catalogue().LoadNow<game::LoadingData>(id); }
  bool Loaded(const std::string& scene) { return world().FindSceneByAsset("scenes/" + scene) != nullptr; }
  // The bound turns a load that never ends into a failed assertion instead of a hang. That
  // assertion leaves only this helper, and the calling test goes on.
  void Finish(const engine::Async<>& task) {
    for (int i = 0; i < 200 && !task.IsDone(); ++i) Frames();
    ASSERT_TRUE(task.IsDone());
  }

  // Members are destroyed in reverse order, so the manager goes before the assets, service and
  // fakes it was constructed with.
  FakeServices fakes;
  game::AssetsService service{{std::make_shared<game::CatalogLoadProvider>()}};
  game::AssetsManager assets;
  game::LoadingManager manager;
};

TEST_F(LoadingTest, GroupProgressRunsInEqualSharesAndTheScreenIsHiddenAfterHalfASecond) {
  // Scene i reports i / 4 when it starts and (i + 1) / 4 when it is done. For s1 that is 0.25 and
  // then 0.5, so each inner boundary appears twice in the list.
  auto load = manager.Load(Data("groups/four"));
  EXPECT_TRUE(fakes.screen.shown);
  Finish(load);
  EXPECT_FALSE(load.IsFaulted());
  // Each scene reports i / 4 plus its own fraction, which the catalogue gives as 0 until it is done and 1 once it
  // is, so the bar ends full.
  EXPECT_EQ(fakes.screen.progress, (std::vector<float>{0, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 1}));
  for (const char* id : {"s0", "s1", "s2", "s3"}) EXPECT_TRUE(Loaded(id));
  EXPECT_FALSE(fakes.screen.shown);
}

TEST_F(LoadingTest, EmptyGroupWaitsHalfASecondOfUnscaledTime) {
  // At a tenth of normal speed, half a second of scaled time would last 5 s unscaled, far outside
  // the tolerance below.
  engine.time.SetTimeScale(0.1f);
  const double start = engine.time.UnscaledNow();
  auto load = manager.Load(Data("groups/empty"));
  Finish(load);
  EXPECT_NEAR(engine.time.UnscaledNow() - start, 0.5, 0.05);
  // The screen is shown even though there is no scene to load.
  EXPECT_EQ(fakes.shows, 1);
  EXPECT_FALSE(fakes.screen.shown);
}

TEST_F(LoadingTest, NextGroupUnloadsOnlyThePreviousScenesThatDoNotStay) {
  Finish(manager.Load(Data("groups/menu")));
  Finish(manager.Load(Data("groups/menu")));  // the menu's own scene is unloaded and loaded again
  EXPECT_TRUE(Loaded("menu"));
  // The group being replaced is "groups/menu", so its scene flagged false goes and the one flagged
  // true remains.
  Finish(manager.Load(Data("groups/tutorial")));
  EXPECT_FALSE(Loaded("menu"));
  EXPECT_TRUE(Loaded("keep"));
  EXPECT_TRUE(Loaded("tutorial"));
}

TEST_F(LoadingTest, FailedSceneLoadEndsTheLoadWithItsError) {
  // "missing" has no content and comes first, so the load fails before it reaches s0.
  auto load = manager.Load(Data("groups/broken"));
  Finish(load);
  EXPECT_TRUE(load.IsFaulted());
  load.Observe();
  EXPECT_FALSE(Loaded("s0"));
  // A failed load must clear this state, because a load asked for while another is running is
  // ignored.
  EXPECT_FALSE(manager.IsLoading());
  // The next load runs.
  auto next = manager.Load(Data("groups/tutorial"));
  Finish(next);
  EXPECT_TRUE(Loaded("tutorial"));
}

/// A group of one scene that preloads the given templates first.
std::string PreloadingGroup(const std::vector<std::string>& templates) {
  std::string list;
  for (const std::string& id : templates)
    list += fmt::format(R"({}{{ "$type": "SceneObjectLoadContract", "_assetReference": "{}" }})",
                        list.empty() ? "" : ",", id);
  // The scene entry has no `_isUnloadable`, so it takes that field's default.
  return R"({ "$type": "LoadingData", "PreloadContracts": [)" + list +
         R"(], "_loadingParameters": [{ "_assetReference": "scenes/s0", "_loadSceneMode": "Additive" }] })";
}

TEST_F(LoadingTest, PreloadedTemplatesAreLoadedBeforeTheScenesAndKeptUntilTheNextGroup) {
  folder.WriteContent("groups/preloading", PreloadingGroup({"templates/prop"}));
  game::LoadingData* group = Data("groups/preloading");
  ASSERT_EQ(group->PreloadContracts.size(), 1u);
  auto load = manager.Load(group);
  // The end state cannot show which came first, so the loop looks after each step instead of using
  // Finish.
  bool sceneBeforeTemplate = false;
  for (int i = 0; i < 200 && !load.IsDone(); ++i) {
    Frames();
    if (Loaded("s0") && !engine.catalogue().IsLoaded("templates/prop")) sceneBeforeTemplate = true;
  }
  ASSERT_TRUE(load.IsDone());
  ASSERT_FALSE(load.IsFaulted());
  EXPECT_FALSE(sceneBeforeTemplate);
  EXPECT_TRUE(Loaded("s0"));
  // The template's scene object, its prototype under the catalogue's inactive holder, was obtained and set active.
  auto* prototype = dynamic_cast<engine::SceneObject*>(group->PreloadContracts[0]->AssetObject());
  ASSERT_NE(prototype, nullptr);
  EXPECT_EQ(prototype->Name(), "Prop");
  // The template file says "active": false, so the active flag comes from the preload. The
  // inactive holder above it still keeps the prototype out of the running scene.
  EXPECT_TRUE(prototype->IsActiveSelf());
  EXPECT_FALSE(prototype->IsActiveInHierarchy());
  EXPECT_EQ(assets.QueuedCount(), 1u);

  // The next group revokes it, and the catalogue lets the template go.
  Finish(manager.Load(Data("groups/tutorial")));
  EXPECT_EQ(group->PreloadContracts[0]->AssetObject(), nullptr);
  EXPECT_FALSE(engine.catalogue().IsLoaded("templates/prop"));
  EXPECT_EQ(assets.QueuedCount(), 0u);
}

TEST_F(LoadingTest, APreloadThatYieldsNoObjectEndsTheLoadBeforeItsScenes) {
  // One template is good and the other has no content: a single failure among the contracts is
  // enough to end the load.
  folder.WriteContent("groups/preloading", PreloadingGroup({"templates/prop", "templates/missing"}));
  auto load = manager.Load(Data("groups/preloading"));
  Finish(load);
  ASSERT_TRUE(load.IsFaulted());
  try {
    // Result throws the task's stored error. FAIL catches the case where it returns normally, and
    // an exception of another type would escape the handler and fail the test.
    load.Result();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "A preloaded template of the scene group yielded no object");
  }
  EXPECT_FALSE(Loaded("s0"));
  // After this failure the screen is still up, while the manager already counts as idle.
  EXPECT_TRUE(fakes.screen.shown);
  EXPECT_FALSE(manager.IsLoading());
}

TEST_F(LoadingTest, LoadAskedForWhileOneRunsIsIgnored) {
  auto first = manager.Load(Data("groups/menu"));
  auto second = manager.Load(Data("groups/tutorial"));
  // An ignored request returns a task that is already done, so a finished task alone does not
  // prove that its group was loaded.
  EXPECT_TRUE(second.IsDone());
  Finish(first);
  EXPECT_FALSE(Loaded("tutorial"));
  EXPECT_EQ(manager.CurrentLoadingData(), Data("groups/menu"));
}

TEST_F(LoadingTest, BootLoadsTheBasicGroupThenRoutesByTheGameplayTutorial) {
  // Both passes share one world and one manager, so the second starts with the first one's scenes.
  // It must therefore also unload "tutorial" on its way to the menu, while "basic" stays because
  // of its flag.
  for (bool passed : {false, true}) {
    SCOPED_TRACE(passed);
    fakes.passed = passed;
    fakes.weaponSelections = 0;
    manager.Initialize();
    // Initialize gives the test no task to wait for, so a fixed number of frames covers both the
    // basic group and the one after it.
    Frames(60);
    EXPECT_TRUE(Loaded("basic"));
    EXPECT_EQ(Loaded("tutorial"), !passed);
    EXPECT_EQ(fakes.weaponSelections, passed ? 0 : 1);
    if (passed) EXPECT_TRUE(Loaded("menu"));
    EXPECT_FALSE(manager.IsLoading());
  }
}

}  // namespace
}  // namespace loading_test

DESCRIBE(loading_test::RecordingScreen, engine::Object, INTERFACE(game::ILoadingScreen));
DESCRIBE(loading_test::FakeServices, game::ILoadingScreenProvider);
