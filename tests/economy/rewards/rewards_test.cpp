/*
 * Checks how rewards are built for a level, tested and granted. A reward goes through
 * RewardsManager to the handler for its kind, and a complex reward passes each of its parts on in
 * the same way; the outcome is read from the inventory and the tokens. Answers come back as tasks,
 * which the tests read only because they are already finished. The last test leaves the managers
 * out and sends a reward through JSON and back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "economy/economy_fixture.h"
#include "economy/rewards/reward_handlers.h"

namespace game::testing {

/// A reward kind that only the item handler's base lookup can serve.
class BonusItemReward final : public ItemReward {
  DESCRIBED(BonusItemReward);

 public:
  using ItemReward::ItemReward;
};

/// A reward kind without any handler.
class ProbeReward final : public IReward {
  DESCRIBED(ProbeReward);
};

namespace {

// Writes through raw pointers, so their targets must live until the coroutine ends. The reward is
// taken by value, which keeps it alive in the coroutine's own frame.
engine::Async<> GrantThenMark(RewardsManager* rewards, std::shared_ptr<IReward> reward, bool* granted, bool* done) {
  *granted = co_await rewards->TryReceive(std::move(reward));
  *done = true;
}

class RewardsTest : public EconomyTest {
 protected:
  std::shared_ptr<IReward> Stars(int32_t amount) { return std::make_shared<ItemReward>("stars", amount); }
  bool Grant(std::shared_ptr<IReward> reward) {
    auto task = rewards().TryReceive(std::move(reward));
    EXPECT_TRUE(task.IsDone());  // every handler grants at once
    return task.Result();
  }
};

TEST_F(RewardsTest, LevelRewardGrowsInSinglePrecision) {
  Start();
  // The rows fit amount * (1 + modifier * (level - 1)), cut to a whole number: 7 * (1 + 0.5 * 1) =
  // 10.5 gives 10. The loss column fits 55 percent of the uncut win: 10.5 * 0.55 = 5.775 gives 5.
  struct Case {
    float modifier;
    int32_t amount, level, win, loss;
  };
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // The last row's win is far past the 32-bit range and stays at its end.
  const Case cases[] = {
      {0.1f, 100, 1, 100, 55}, {0.1f, 50, 3, 60, 33}, {0.5f, 7, 2, 10, 5}, {1000.0f, 1000000, 5000, kMax, kMax}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Amount and level together differ in each row, so no row overwrites the config of another.
    const std::string id = fmt::format("configs/level_{}_{}", c.amount, c.level);
    // Doubled braces come out of fmt::format as single ones; the two plain pairs take the modifier
    // and the amount.
    folder.WriteContent(id, fmt::format(R"({{"$type": "RewardsConfig", "_levelModifier": {},
                          "_basicReward": {{"$type": "ItemReward", "_itemId": "stars", "_amount": {}}}}})",
                                        c.modifier, c.amount));
    // Built by hand so that it uses this row's config, while the service that finds the handlers
    // still comes from the container.
    RewardsManager manager;
    manager.Construct(*container->Get<IRewardsService>(), engine.catalogue().LoadNow<RewardsConfig>(id));
    // Also checks that there is exactly one part, since these configs name no extras for a level.
    auto part = [](const std::shared_ptr<ComplexReward>& r) {
      EXPECT_EQ(r->Rewards().size(), 1u);
      auto item = std::dynamic_pointer_cast<ItemReward>(r->Rewards().at(0));
      EXPECT_EQ(item->ItemId(), "stars");
      return item->Amount();
    };
    EXPECT_EQ(part(manager.GetLevelReward(c.level, true)), c.win);
    EXPECT_EQ(part(manager.GetLevelReward(c.level, false)), c.loss);
  }
}

TEST_F(RewardsTest, WonLevelAddsItsExtrasAfterTheBasicPartAndALossDoesNot) {
  Start();
  auto win = rewards().GetLevelReward(2, true);
  ASSERT_EQ(win->Rewards().size(), 3u);
  EXPECT_EQ(win->Rewards()[0]->Text(), "Item reward: stars 110");
  auto& config = engine.catalogue().LoadNow<RewardsConfig>("configs/rewards");
  EXPECT_EQ(win->Rewards()[1], (*config.GetLevelRewards().Find(2))->Rewards()[0]);  // the configured object itself
  EXPECT_EQ(win->Text(), "Item reward: stars 110Item reward: gems 1Token reward: key");
  EXPECT_EQ(rewards().GetLevelReward(2, false)->Rewards().size(), 1u);

  // Granting pays out all three parts: 100 + 110 stars, 1 gem and 1 key.
  EXPECT_TRUE(Grant(win));
  EXPECT_EQ(inventories().GetItemAmount("stars"), 210);
  EXPECT_EQ(inventories().GetItemAmount("gems"), 1);
  EXPECT_EQ(tokens().GetTokenAmount("key"), 1);
}

TEST_F(RewardsTest, SubclassFindsTheBaseHandlerThenHitsDirectly) {
  Start();
  auto& service = *container->Get<RewardsService>();
  auto bonus = std::make_shared<BonusItemReward>("gems", 4);
  IRewardHandler* handler = service.GetRewardHandler(*bonus);
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(&handler->RewardType(), &engine::TypeOf<ItemReward>());
  // The repeated lookup must return the same handler object, not another one that happens to serve
  // the same type.
  EXPECT_EQ(service.GetRewardHandler(*bonus), handler);
  EXPECT_TRUE(Grant(bonus));
  EXPECT_EQ(inventories().GetItemAmount("gems"), 4);
}

TEST_F(RewardsTest, RewardWithoutHandlerIsRefusedQuietly) {
  // Only the complex handler is installed here, so even a plain item reward finds nobody to grant
  // it.
  Start(R"([{"$type": "ComplexRewardHandler"}])");
  EXPECT_FALSE(Grant(Stars(5)));
  EXPECT_FALSE(Grant(std::make_shared<ProbeReward>()));
  EXPECT_EQ(rewards().GetRewardStatus(Stars(5)), nullptr);
  EXPECT_FALSE(rewards().CanReceive(std::make_shared<ProbeReward>()).Result());
  EXPECT_EQ(inventories().GetItemAmount("stars"), 100);
}

TEST_F(RewardsTest, NoRewardIsLoggedAndRefusedAlsoAsAPartOfAComplexCheck) {
  Start();
  ErrorLog errors;
  EXPECT_EQ(rewards().GetRewardStatus(nullptr), nullptr);
  EXPECT_FALSE(rewards().CanReceive(nullptr).Result());
  EXPECT_FALSE(Grant(nullptr));
  // The token part comes first, so the check has to get past a valid part before it meets the null
  // one.
  auto withEmptyPart = std::make_shared<ComplexReward>(
      std::vector<std::shared_ptr<IReward>>{std::make_shared<TokenReward>("key"), nullptr});
  auto check = rewards().CanReceive(withEmptyPart);
  ASSERT_TRUE(check.IsDone());
  EXPECT_FALSE(check.Result());
  // Four calls met a null reward: the status, the check, the grant and the complex check. Together
  // they must log four lines.
  EXPECT_EQ(errors.lines.size(), 4u);
  EXPECT_EQ(inventories().GetItemAmount("stars"), 100);
}

TEST_F(RewardsTest, TwoHandlersOfOneKindFailTheService) {
  Start(R"([{"$type": "ItemRewardHandler"}, {"$type": "ItemRewardHandler"}])");
  // Start() still goes through with the doubled list; the exception comes when the service is
  // fetched from the container.
  EXPECT_THROW(container->Get<RewardsService>(), std::invalid_argument);
}

TEST_F(RewardsTest, ComplexRewardHoldingItselfGrantsEveryOtherPartOnce) {
  Start();
  auto complex = std::make_shared<ComplexReward>();
  complex->Rewards() = {Stars(1), complex, Stars(2)};
  // The inner reference to the reward itself is skipped without counting as a failure: 100 + 1 + 2
  // = 103, and the answer is still true.
  EXPECT_TRUE(Grant(complex));
  EXPECT_EQ(inventories().GetItemAmount("stars"), 103);
  complex->Rewards().clear();  // breaks the cycle
}

TEST_F(RewardsTest, ComplexGrantTriesEveryPartAndAnswersFalseWhenOneFailed) {
  Start();
  auto complex = std::make_shared<ComplexReward>(
      std::vector<std::shared_ptr<IReward>>{Stars(1), std::make_shared<ProbeReward>(), Stars(2)});
  // A false answer does not mean that nothing was granted: there is no rollback, so both item
  // parts stay in the inventory.
  EXPECT_FALSE(Grant(complex));
  EXPECT_EQ(inventories().GetItemAmount("stars"), 103);  // the part after the refused one was still granted
  EXPECT_TRUE(Grant(std::make_shared<ComplexReward>(std::vector<std::shared_ptr<IReward>>{Stars(1), Stars(1)})));
}

TEST_F(RewardsTest, ComplexCheckStopsAtTheFirstRefusalAndPassesErrorsOn) {
  Start();
  // With no parts there is nothing to refuse, so an empty complex reward passes.
  EXPECT_TRUE(rewards().CanReceive(std::make_shared<ComplexReward>()).Result());
  auto refused = std::make_shared<ComplexReward>(std::vector<std::shared_ptr<IReward>>{
      std::make_shared<TokenReward>("key"), std::make_shared<ProbeReward>(), Stars(1)});
  EXPECT_FALSE(rewards().CanReceive(refused).Result());  // the item part after the refusal is never asked
  // Checking an item reward ends in a logic_error, which is why the plain false above proves that
  // the item part was not reached. The error is kept in the task and thrown by Result(), not by
  // CanReceive().
  auto failing = std::make_shared<ComplexReward>(std::vector<std::shared_ptr<IReward>>{Stars(1)});
  auto check = rewards().CanReceive(failing);
  ASSERT_TRUE(check.IsDone());
  EXPECT_THROW(check.Result(), std::logic_error);
}

TEST_F(RewardsTest, LossTakesAwayMoreThanHeldWhenAskedTo) {
  Start();
  // Leaves 12 stars, so taking 20 must end at -8 instead of stopping at 0.
  inventories().RemoveItem("stars", 88);
  EXPECT_TRUE(Grant(Stars(-20)));
  EXPECT_EQ(inventories().GetItemAmount("stars"), -8);
}

TEST_F(RewardsTest, AwaitingAFinishedGrantGoesOnInTheSameCall) {
  Start();
  bool granted = false, done = false;
  // The flags are locals passed by address, and the returned task is dropped. That works because
  // the grant is finished at once, so the coroutine runs to its end before this call returns.
  GrantThenMark(&rewards(), Stars(5), &granted, &done);
  EXPECT_TRUE(done);
  EXPECT_TRUE(granted);
  EXPECT_EQ(inventories().GetItemAmount("stars"), 105);
}

TEST_F(RewardsTest, TokenOfAnUnknownIdIsStillAnsweredTrue) {
  Start();
  // True here says only that the handler ran, not that a token was added: the count stays 0.
  EXPECT_TRUE(Grant(std::make_shared<TokenReward>("unknown")));
  EXPECT_EQ(tokens().GetTokenAmount("unknown"), 0);
}

TEST(RewardSaveTest, ComplexRewardRoundTripsWithItsParts) {
  auto reward = std::make_shared<ComplexReward>(
      std::vector<std::shared_ptr<IReward>>{std::make_shared<ItemReward>("stars", 3),
                                            std::make_shared<TokenReward>("key"), std::make_shared<CaseReward>("c")});
  engine::WriteContext write(engine::WriteContext::Mode::Save);
  // Written and read through the interface pointer, so the "$type" entries have to name the
  // concrete classes.
  std::shared_ptr<IReward> base = reward;
  const engine::Json json = engine::WriteValue(base, write);
  EXPECT_EQ(json["$type"], "Implementations.Rewards.ComplexReward, Game");
  // Comparing the dumped text also fixes the order of the members, with "_itemId" before
  // "_amount".
  EXPECT_EQ(json["_rewards"]["$values"][0].dump(),
            R"({"$type":"Implementations.Rewards.ItemReward, Game","_itemId":"stars","_amount":3})");
  engine::ReadContext read(engine::ReadContext::Mode::Save, "task.database");
  std::shared_ptr<IReward> back;
  engine::ReadValue(json, back, read);
  // The text of a complex reward joins the texts of its parts, so one comparison covers all three
  // kinds and their order.
  EXPECT_EQ(back->Text(), reward->Text());
}

}  // namespace
}  // namespace game::testing

DESCRIBE(game::testing::BonusItemReward, game::ItemReward, NAMESPACE("Tests.Rewards"));
DESCRIBE(game::testing::ProbeReward, game::IReward, NAMESPACE("Tests.Rewards"));
