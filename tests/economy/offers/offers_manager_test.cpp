/*
 * Checks that offers take their price, grant their reward and remember one-time purchases across
 * restarts. The fixture writes one offer for each situation, and Execute runs an offer by id
 * through the manager, from the first check to the last event. Each test starts with 100 stars, so
 * the star and gem counts show how often an offer was paid and granted. Restart followed by Start
 * brings the manager up again from the saved files. A reward handler that takes one frame longer
 * lets a test overlap two executions.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "economy/economy_fixture.h"
#include "economy/offers/offers_manager.h"
#include "economy/rewards/reward_handlers.h"

namespace game::testing {
namespace {

// Type 1 makes a one-time offer and type 0 a repeatable one. Price and reward go in as raw JSON,
// so passing null leaves that part of the offer empty.
std::string OfferJson(const std::string& id, int type, const std::string& price, const std::string& reward) {
  return R"({"$type": "OfferData", "_type": )" + std::to_string(type) + R"(, "_price": )" + price + R"(, "_reward": )" +
         reward + R"(, "_attributes": [{"Key": {"$type": "StaticsTag"}, "Value": [
           {"$type": "UniqueIdAttribute", "_value": ")" +
         id + R"("}, {"$type": "PremiumPackTypeAttribute"}]}]})";
}

constexpr const char* kThirtyStars = R"({"$type": "ItemPrice", "_itemId": "stars", "_amount": 30})";
constexpr const char* kOneGem = R"({"$type": "ItemReward", "_itemId": "gems", "_amount": 1})";

/// Grants item rewards a frame late, as a handler that waits for something would.
class SlowItemRewardHandler final : public RewardHandler<ItemReward> {
  DESCRIBED(SlowItemRewardHandler);

 public:
  // Keeps a plain pointer: the handler does not own the inventories, which must outlive it.
  void Construct(InventoriesManager& inventoriesManager) { _inventories = &inventoriesManager; }
  void Initialize() override {}
  std::shared_ptr<IRewardStatus> GetRewardStatus(std::shared_ptr<IReward>) override { return nullptr; }
  // Answers at once, so the manager's check before payment costs no frame and the delay falls on
  // the grant alone.
  engine::Async<bool> CanReceive(std::shared_ptr<IReward>) override { return engine::Async<bool>::FromResult(true); }
  engine::Async<bool> TryReceive(std::shared_ptr<IReward> reward) override { return Grant(std::move(reward)); }

 private:
  // Takes the reward by value, so the coroutine holds its own share of it while suspended. A
  // reference could dangle once the caller has returned.
  engine::Async<bool> Grant(std::shared_ptr<IReward> reward) {
    co_await engine::NextFrame();
    auto* item = dynamic_cast<ItemReward*>(reward.get());
    _inventories->AddItem(item->ItemId(), item->Amount());
    co_return true;
  }
  InventoriesManager* _inventories = nullptr;
};

class OffersTest : public EconomyTest {
 protected:
  OffersTest() {
    folder.WriteContent("offers/once", OfferJson("once", 1, kThirtyStars, kOneGem));
    folder.WriteContent("offers/again", OfferJson("again", 0, kThirtyStars, kOneGem));
    folder.WriteContent("offers/free", OfferJson("free", 1, "null", kOneGem));
    folder.WriteContent("offers/dear", OfferJson("dear", 0, R"({"$type": "ItemPrice", "_itemId": "stars",
      "_amount": 1000})",
                                                 kOneGem));
    // Nothing grants a case here.
    folder.WriteContent("offers/broken", OfferJson("broken", 1, kThirtyStars, R"({"$type": "CaseReward"})"));
    folder.WriteContent("offers/missing", OfferJson("missing", 0, kThirtyStars, "null"));
    // A complex reward with one part that could be granted and one that is null. It has to be
    // refused as a whole, or the player would pay for half of it.
    folder.WriteContent("offers/part",
                        OfferJson("part", 0, kThirtyStars,
                                  std::string(R"({"$type": "ComplexReward", "_rewards": [)") + kOneGem + ", null]}"));
    WriteConfig();
    moreInstallers = {R"({"$type": "OffersManagerInstaller", "_config": "configs/offers"})"};
  }
  // Only the first entry can be swapped. A changed definition can thus be listed under a new
  // config id while the other offers stay the same.
  void WriteConfig(const std::string& onceFile = "offers/once", const std::string& id = "configs/offers") {
    folder.WriteContent(
        id,
        R"({"$type": "OffersConfig", "_offersDatabaseKey": "Offers", "_offers": [")" + onceFile +
            R"(", "offers/again", "offers/free", "offers/dear", "offers/broken", "offers/missing", "offers/part"]})");
  }
  OffersManager& offers() { return *container->Get<OffersManager>(); }
  // For tasks that finish without a frame in between, as they do with the usual handlers.
  // Executions that go through the slow handler are checked by hand instead.
  bool Run(engine::Async<bool> task) {
    EXPECT_TRUE(task.IsDone());
    return task.Result();
  }
  bool Execute(const std::string& id) { return Run(offers().TryExecute(offers().GetOfferData(id))); }
  int32_t Stars() { return inventories().GetItemAmount("stars"); }
  int32_t Gems() { return inventories().GetItemAmount("gems"); }

  std::vector<std::string> events;
  // Logs all five events into one list, so a test can check their order as well as their number.
  // It needs the manager and so comes after Start.
  void Record() {
    Listen(offers().OnPurchased, [this](std::shared_ptr<IPrice>) { events.push_back("paid"); });
    Listen(offers().OnPurchaseFailed, [this](std::shared_ptr<IPrice>) { events.push_back("unpaid"); });
    Listen(offers().OnReceived, [this](std::shared_ptr<IReward>) { events.push_back("granted"); });
    Listen(offers().OnReceiveFailed, [this](std::shared_ptr<IReward>) { events.push_back("refused"); });
    Listen(offers().OnOfferExecuted, [this](OfferData* offer) { events.push_back("executed " + *offer->Id()); });
  }
};

TEST_F(OffersTest, OneTimeOfferRunsOnceAndIsWrittenAtOnce) {
  Start();
  Record();
  EXPECT_TRUE(offers().IsInitialized());
  EXPECT_TRUE(Run(offers().CheckExecution(offers().GetOfferData("once"))));
  EXPECT_TRUE(Execute("once"));
  EXPECT_EQ(events, (std::vector<std::string>{"paid", "granted", "executed once"}));
  EXPECT_EQ(Stars(), 70);
  EXPECT_EQ(Gems(), 1);
  EXPECT_TRUE(offers().CheckExecution("once"));
  Step(1);  // written at once, not after the save database's delay
  // A missing file is parsed as JSON null, so the assertion below fails cleanly instead of the
  // parser throwing.
  auto saved = engine::Json::parse(File("Offers.database").value_or("null"));
  ASSERT_TRUE(saved.contains("once"));
  EXPECT_NE(saved["once"]["$type"].get<std::string>().find("Offer"), std::string::npos);
  EXPECT_NE(saved.dump().find("ExecutionAttribute"), std::string::npos);

  events.clear();
  // A repeat is turned away before any event is raised, unlike an offer that cannot be paid or
  // granted, which reports its failure.
  EXPECT_FALSE(Execute("once"));
  EXPECT_FALSE(Run(offers().CheckExecution(offers().GetOfferData("once"))));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Stars(), 70);

  // The new manager can know about the purchase only from the file on disk.
  Restart();
  Start();
  EXPECT_TRUE(offers().CheckExecution("once"));
  EXPECT_FALSE(Execute("once"));
}

// An unreadable save is moved aside with one error and counts as no offer bought: the one-time offer can be bought,
// and buying it writes a sound record that a restart reads back.
TEST_F(OffersTest, AnUnreadableSaveIsSetAsideAndNothingCountsAsBought) {
  // JSON cut off in the middle of a value, put in place before Start so that it is the first thing
  // the manager loads.
  engine::FileWriter::WriteNow((dataDir / "Offers.database").string(), R"({"once": {"$type": )");
  ErrorLog errors;
  Start();
  EXPECT_EQ(errors.lines.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(dataDir / "Offers.database.damaged"));
  EXPECT_TRUE(offers().IsInitialized());
  EXPECT_FALSE(offers().CheckExecution("once"));
  EXPECT_TRUE(Execute("once"));
  Restart();
  Start();
  EXPECT_TRUE(offers().CheckExecution("once"));
}

TEST_F(OffersTest, RepeatableOfferPaysAndGrantsEachTimeAndLeavesNoTrace) {
  Start();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Execute("again"));
  // Three payments of 30 out of 100 leave 10, just too little for a fourth.
  EXPECT_EQ(Stars(), 10);
  EXPECT_EQ(Gems(), 3);
  EXPECT_FALSE(offers().CheckExecution("again"));
  EXPECT_EQ(offers().Offers().Size(), 0u);
  Step(1);
  // With no execution to remember, not even an empty save file is written.
  EXPECT_FALSE(File("Offers.database"));
}

TEST_F(OffersTest, FreeFailedAndUngrantableOffers) {
  Start();
  Record();
  EXPECT_TRUE(Execute("free"));
  // A null price raises no payment event at all, neither paid nor unpaid.
  EXPECT_EQ(events, (std::vector<std::string>{"granted", "executed free"}));

  events.clear();
  // The price of 1000 stars is beyond the 100 held, so the check says no in advance and the
  // attempt then reports it as unpaid.
  EXPECT_FALSE(Run(offers().CheckExecution(offers().GetOfferData("dear"))));
  EXPECT_FALSE(Execute("dear"));
  EXPECT_EQ(events, std::vector<std::string>{"unpaid"});

  // A reward that cannot be granted is refused before anything is paid, every time it is tried.
  events.clear();
  // The broken offer is tried twice, as the first refusal must not leave it marked as running or
  // executed.
  for (const char* id : {"broken", "broken", "missing", "part"}) EXPECT_FALSE(Execute(id)) << id;
  EXPECT_EQ(events, (std::vector<std::string>{"refused", "refused", "refused", "refused"}));
  EXPECT_EQ(Stars(), 100);
  EXPECT_FALSE(offers().CheckExecution("broken"));
}

TEST_F(OffersTest, StoredExecutionBlocksOnlyWhileTheOfferStaysOneTime) {
  Start();
  EXPECT_TRUE(Execute("once"));
  Restart();
  // The same offer id with type 0, under new content names. The stored record still matches the id
  // but must no longer block the offer.
  folder.WriteContent("offers/once_now_repeatable", OfferJson("once", 0, kThirtyStars, kOneGem));
  WriteConfig("offers/once_now_repeatable", "configs/offers_changed");
  moreInstallers = {R"({"$type": "OffersManagerInstaller", "_config": "configs/offers_changed"})"};
  Start();
  EXPECT_FALSE(offers().CheckExecution("once"));
  EXPECT_TRUE(Execute("once"));
  // One gem from the purchase before the restart and one from the purchase after it.
  EXPECT_EQ(Gems(), 2);
}

TEST_F(OffersTest, ResetForgetsAStoredExecutionAndWrites) {
  Start();
  EXPECT_TRUE(Execute("once"));
  Step(1);
  // Resetting an id that was never executed must do no harm, and the stored offer is still found
  // afterwards.
  offers().ResetExecution("unknown");
  offers().ResetExecution("once");
  EXPECT_FALSE(offers().CheckExecution("once"));
  Step(1);
  auto saved = engine::Json::parse(File("Offers.database").value_or("null"));
  EXPECT_FALSE(saved.contains("once"));
  EXPECT_TRUE(Execute("once"));
}

TEST_F(OffersTest, GatewayRaisesItsEvents) {
  Start();
  Record();
  // No gems are held yet, so the payment fails. The 2 received next cover the same price, and 1 is
  // left at the end.
  EXPECT_FALSE(Run(offers().TryPurchase(std::make_shared<ItemPrice>("gems", 1))));
  EXPECT_TRUE(Run(offers().TryReceive(std::make_shared<ItemReward>("gems", 2))));
  EXPECT_TRUE(Run(offers().TryPurchase(std::make_shared<ItemPrice>("gems", 1))));
  EXPECT_EQ(events, (std::vector<std::string>{"unpaid", "granted", "paid"}));
  EXPECT_EQ(Gems(), 1);
}

TEST_F(OffersTest, OverlappingExecutionsOfAOneTimeOfferPayAndGrantOnceAndSaveTheGoodsWithTheRecord) {
  // Hands the slow handler to the fixture, so that granting a gem is still pending when TryExecute
  // returns.
  Start(R"([{"$type": "SlowItemRewardHandler"}])");
  Settle();
  auto first = offers().TryExecute(offers().GetOfferData("once"));
  // The first execution is still waiting for its grant and no record exists yet, so the refusal
  // has to come from knowing that the offer is running. Without it the price would be taken twice.
  auto second = offers().TryExecute(offers().GetOfferData("once"));
  ASSERT_TRUE(second.IsDone());
  EXPECT_FALSE(second.Result());
  ASSERT_FALSE(first.IsDone());
  // A single frame wakes the handler, which adds the gem and lets the first execution finish.
  engine.Frame(1.0 / 60);
  ASSERT_TRUE(first.IsDone());
  EXPECT_TRUE(first.Result());
  EXPECT_EQ(Stars(), 70);
  EXPECT_EQ(Gems(), 1);

  // Within the frame of the grant, before the inventories' delay: the offer's record and the goods are both on disk.
  engine.files().Flush();
  ASSERT_TRUE(File("Offers.database"));
  auto inventories = File("Inventories.database");
  ASSERT_TRUE(inventories);
  EXPECT_NE(inventories->find("gems"), std::string::npos);

  // Once it is over, a one-time offer is refused as executed; a repeatable one may overlap.
  EXPECT_FALSE(Run(offers().TryExecute(offers().GetOfferData("once"))));
  auto again = offers().TryExecute(offers().GetOfferData("again"));
  auto more = offers().TryExecute(offers().GetOfferData("again"));
  engine.Frame(1.0 / 60);
  // Both overlapping runs finish within the one frame and add a gem each to the first, which makes
  // 3.
  EXPECT_TRUE(again.Result() && more.Result());
  EXPECT_EQ(Gems(), 3);
}

}  // namespace
}  // namespace game::testing

// Lets the content name this handler by its type and tells the container to call Construct.
// Without that call the inventories pointer would still be null when a reward is granted.
DESCRIBE(game::testing::SlowItemRewardHandler, game::IRewardHandler, INJECT(Construct));
