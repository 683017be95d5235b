/*
 * Checks the steps that present a case: spawning its model in a preview rig, playing its opening
 * and laying out reward cards. The fixture writes the templates and configs to the test's content
 * folder, builds a real factories manager from them and injects it into the steps, so models and
 * cards come out of actual pools. Tests then initialize a step, execute it and run frames, raising
 * the model's animation events by hand where a step waits for them. Results are read back from the
 * children of the stage and card parents.
 */
#include <gtest/gtest.h>

#include "../ui_fixture.h"
#include "economy/cases/case_instance.h"
#include "engine/canvas/raw_image.h"
#include "framework/factories/factories_config.h"
#include "framework/factories/factories_manager.h"
#include "support/configure.h"
#include "ui/cases/case_steps.h"
#include "ui/data/data_view.h"

namespace ui_test {
namespace {

using game::testing::Configure;

/// Two case models (pooled templates of their own), a preview rig whose spawn point stands 2 m up and turned, a card
/// template, and the three steps wired to a spawn point, a raw image and a card parent.
class CaseStepsTest : public UiTest {
 protected:
  CaseStepsTest() {
    // The object's name equals the case id, which is what Model() later searches for under the
    // stage.
    for (const char* id : {"gold", "silver"})
      folder.WriteContent(std::string("cases/") + id, std::string(R"({ "name": ")") + id + R"(", "components": [
        { "$type": "CaseInstance" }, { "$type": "CaseInstanceProvider", "_id": "Case Preview", "_object": "." }] })");
    // The spot is offset and turned against its rig, so a model left at the rig's own origin or
    // rotation would fail the pose checks.
    folder.WriteContent("templates/rig", R"({ "name": "Rig", "position": [0, -100, 0], "components": [
      { "$type": "ObjectPreviewContainer", "_camera": "Camera", "_spawnPoint": "Spot", "_textureWidth": 64,
        "_textureHeight": 32 }],
      "children": [{ "name": "Camera", "components": [{ "$type": "Camera" }] },
                   { "name": "Spot", "position": [0, 2, 0], "rotation": [0, 90, 0] }] })");
    folder.WriteContent("templates/card", R"({ "name": "Card", "components": [{ "$type": "Rect" },
      { "$type": "BaseDataContainer" }] })");
    folder.WriteContent("configs/cases", R"({ "$type": "CasesFactory", "_casesContracts": [
      { "Key": "gold", "Value": { "$type": "CaseInstantiateContract", "_assetReference": "cases/gold" } },
      { "Key": "silver", "Value": { "$type": "CaseInstantiateContract", "_assetReference": "cases/silver" } }] })");
    folder.WriteContent("configs/factories", R"({ "$type": "FactoriesConfig", "_factories": [
      { "Key": "CasesFactory", "Value": "configs/cases" }] })");
    // The configs must be on disk before this load, and the manager must be registered before the
    // steps are injected at the end of the constructor.
    factories.Construct(engine.catalogue().LoadNow<game::FactoriesConfig>("configs/factories"), container);
    container.RegisterInstance(&factories);

    stage = &world().CreateObject("Stage", nullptr, main);
    image = &world().CreateObject("Image", nullptr, main).AddComponent<engine::RawImage>();
    cards = &world().CreateObject("Cards", nullptr, main);
    // The names in the JSON are resolved through the map that follows, so "Stage" here means the
    // stage object's transform.
    Configure(spawn, R"({ "_spawnpoint": "Stage", "_renderImage": "Image",
      "_previewContainerContract": { "$type": "ObjectPreviewInstantiateContract", "_assetReference": "templates/rig" } })",
              {{"Stage", &stage->GetTransform()}, {"Image", image}});
    Configure(rewards, R"({ "_cardViewContext": "Cards",
      "_baseDataContainerContract": { "$type": "BaseDataContainerInstantiateContract",
                                      "_assetReference": "templates/card" } })",
              {{"Cards", &cards->GetTransform()}});
    container.Inject(spawn);
    container.Inject(open);
    container.Inject(rewards);
  }

  /// A status of the case with item rewards of the given ids and amounts.
  static game::CaseRewardStatus Status(std::string caseId, std::vector<std::pair<std::string, int>> items) {
    game::CaseRewardStatus status;
    status.CaseId = std::move(caseId);
    for (auto& [id, amount] : items) status.Rewards.push_back(std::make_shared<game::ItemReward>(id, amount));
    return status;
  }
  /// Runs the spawn step for the case until its model is out, and returns the model.
  game::CaseInstance* SpawnCase(const std::string& caseId, engine::Async<>& run) {
    // No rewards are needed, since the spawn step is exercised with the case id alone.
    game::CaseRewardStatus status = Status(caseId, {});
    spawn.Initialize(&status);
    // Handed out through the parameter because the step is still waiting for the model's arrival
    // when this method returns; the caller finishes it and checks the run.
    run = spawn.Execute();
    // Creation may take some frames; after ten without a model the result is null, which callers
    // assert on.
    for (int i = 0; i < 10 && !Model(caseId); ++i) Frames();
    return Model(caseId);
  }
  game::CaseInstance* Model(const std::string& name) {
    // Inactive children are skipped because an opened model is hidden when it goes back to its
    // pool and must not pass for a freshly spawned one.
    for (auto& child : stage->Children())
      if (child->Name() == name && child->IsActiveSelf()) return child->GetComponent<game::CaseInstance>();
    return nullptr;
  }
  // Lists the visible cards in child order as "id amount", for example "a 75". A card whose last
  // data is not an item reward reads "none", so a wrongly filled card fails the comparison instead
  // of vanishing.
  std::vector<std::string> Cards() {
    std::vector<std::string> shown;
    for (auto& child : cards->Children()) {
      auto* card = child->GetComponent<game::BaseDataContainer>();
      if (!card || !child->IsActiveSelf()) continue;
      auto* reward = dynamic_cast<game::ItemReward*>(card->LastData());
      shown.push_back(reward ? reward->ItemId() + " " + std::to_string(reward->Amount()) : "none");
    }
    return shown;
  }

  // Declared ahead of the steps, so it is destroyed after them.
  game::FactoriesManager factories;
  engine::SceneObject* stage = nullptr;
  engine::RawImage* image = nullptr;
  engine::SceneObject* cards = nullptr;
  game::SpawnCaseBehaviour spawn;
  game::OpenCaseBehaviour open;
  game::ShowRewardsBehaviour rewards;
};

TEST_F(CaseStepsTest, TheSpawnStepFramesTheModelInTheRigAndWaitsForItsArrival) {
  engine::Async<> run;
  game::CaseInstance* model = SpawnCase("gold", run);
  ASSERT_TRUE(model);
  auto* rig = stage->Children().front()->GetComponent<game::ObjectPreviewContainer>();
  ASSERT_TRUE(rig);
  EXPECT_LT(glm::length(model->GetTransform().Position() - rig->SpawnPoint()->Position()), 1e-4f);
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(model->GetTransform().Rotation(), rig->SpawnPoint()->Rotation())), 1, 1e-5);
  // The rig's camera draws into the same texture that the image shows; both ends of that link are
  // checked.
  EXPECT_EQ(image->Texture(), rig->RenderTexture());
  EXPECT_EQ(rig->Camera()->Target(), rig->RenderTexture());
  Frames(3);
  EXPECT_FALSE(run.IsDone()) << "the arrival is not over";
  // Raised by hand in place of the arrival animation, which is what the step is waiting for.
  model->HandleAnimtorEvent("CaseSpawned");
  Frames(2);
  EXPECT_TRUE(run.IsDone());
  EXPECT_TRUE(spawn.IsExecuted());
}

// With two pooled case models, the opening plays the one that came out last: here the first model, reused from its
// pool after the second was made, whose publication at injection alone would leave the second one in place.
TEST_F(CaseStepsTest, TheOpenStepPlaysTheModelSpawnedLast) {
  engine::Async<> runs[3];
  game::CaseInstance* gold = SpawnCase("gold", runs[0]);
  ASSERT_TRUE(gold);
  // Ends the arrival, so that the spawn step is free to be initialized for the next case.
  gold->CaseSpawned();
  gold->CaseOpened();  // opened and handed back to its pool
  game::CaseInstance* silver = SpawnCase("silver", runs[1]);
  ASSERT_TRUE(silver);
  silver->CaseSpawned();
  silver->CaseOpened();
  // Equal pointers prove that the model was reused; a newly built one would leave the situation
  // under test unreached.
  ASSERT_EQ(SpawnCase("gold", runs[2]), gold) << "the pooled model comes back";
  gold->CaseSpawned();
  Frames(2);

  // The step gets no case data here, so it has to find the model to play by other means than its
  // argument.
  open.Initialize(nullptr);
  engine::Async<> opening = open.Execute();
  Frames(2);
  // A decoy: were the step listening to the silver model, this event would end the opening.
  silver->HandleAnimtorEvent("CaseOpened");
  Frames(2);
  EXPECT_FALSE(opening.IsDone()) << "the other model's opening does not count";
  gold->HandleAnimtorEvent("CaseOpened");
  Frames(2);
  EXPECT_TRUE(opening.IsDone());
  EXPECT_FALSE(gold->GetSceneObject().IsActiveSelf()) << "an opened case hides";
  // The model lives on in its pool after the opening, so a handler left behind would fire again at
  // its next use.
  EXPECT_EQ(gold->OnCaseOpened.Count(), 0u) << "the step has let go of the model";
}

TEST_F(CaseStepsTest, InterruptingStepsThatNeverRanOnlyMarksThemExecuted) {
  spawn.Interrupt();
  open.Interrupt();
  EXPECT_TRUE(spawn.IsExecuted());
  EXPECT_TRUE(open.IsExecuted());
  EXPECT_TRUE(spawn.Execute().IsDone());
  EXPECT_TRUE(open.Execute().IsDone());
  // An empty stage shows that neither a rig nor a model was made, even by the Execute calls after
  // the interrupt.
  EXPECT_TRUE(stage->Children().empty());
}

// One card per item in the order of first appearance, amounts of an item merged; the case's own list stays as it is.
TEST_F(CaseStepsTest, RewardCardsMergeAmountsOfOneItem) {
  struct Case {
    std::vector<std::pair<std::string, int>> rewards;
    std::vector<std::string> cards;
  };
  // In the first case 50 and 25 of "a" merge into 75, and "a" keeps its place ahead of "b"
  // although its second entry comes last. The second case folds three entries of 10 into one card
  // of 30, and the third, without rewards, must end with no cards.
  const Case cases[] = {
      {{{"a", 50}, {"b", 1}, {"a", 25}}, {"a 75", "b 1"}}, {{{"a", 10}, {"a", 10}, {"a", 10}}, {"a 30"}}, {{}, {}}};
  for (const Case& c : cases) {
    // Hides what the previous case laid out, since Cards() counts active children and the parent
    // is shared by the whole loop.
    for (auto& child : cards->Children()) child->SetActive(false);
    game::CaseRewardStatus status = Status("gold", c.rewards);
    rewards.Initialize(&status);
    auto run = rewards.Execute();
    for (int i = 0; i < 10 && !run.IsDone(); ++i) Frames();
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(Cards(), c.cards);
    // The empty case has no first reward to look at. In the first case the entry must still hold
    // 50, not the merged 75 shown on the card.
    if (!c.rewards.empty())
      EXPECT_EQ(static_cast<game::ItemReward&>(*status.Rewards.front()).Amount(), c.rewards[0].second)
          << "the case data itself is not changed";
  }
}

TEST_F(CaseStepsTest, InterruptedRewardStepLaysTheCardsOutAtOnceAndThenDoesNothing) {
  game::CaseRewardStatus status = Status("gold", {{"a", 5}});
  rewards.Initialize(&status);
  // Interrupted after Initialize but before Execute, the step still has its data and must show the
  // final layout; the frames that follow give the card time to appear.
  rewards.Interrupt();
  Frames(3);
  EXPECT_EQ(Cards(), std::vector<std::string>{"a 5"});
  EXPECT_TRUE(rewards.Execute().IsDone());
  Frames(3);
  // Still one card: the late Execute has not laid out a second.
  EXPECT_EQ(Cards().size(), 1u);
}

}  // namespace
}  // namespace ui_test
