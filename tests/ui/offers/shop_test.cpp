/*
 * Buys from the shop panel by raising its buttons' events, then checks the number of purchases,
 * the inventory amounts and which entries stay visible. The case button acts on pointer release
 * and leads to a screen that loads over frames, while the gem entries act on clicks and settle at
 * once. The expected amounts are exact, so they rest on the 250 stars given in the set-up and on
 * the prices in the shipped content.
 */
#include <gtest/gtest.h>

#include "economy/inventories/inventories_manager.h"
#include "economy/offers/offers_manager.h"
#include "match/support/booted_game.h"
#include "ui/elements/ui_manager.h"
#include "ui/offers/offer_containers.h"

namespace game::testing {
namespace {

/// The shipped shop panel over the booted game, with a count of the prices paid.
class ShopTest : public BootedGame {
 protected:
  void SetUp() override {
    BootedGame::SetUp();
    Get<OffersManager>().OnPurchased.Subscribe(
        engine::Event<std::shared_ptr<IPrice>>::Handler::FromFunction([this](std::shared_ptr<IPrice>) { ++paid; }));
    Stars(250);
    shop = Show<ShopScreen>(7);
    ASSERT_NE(shop, nullptr);
  }

  // Runs at most 30 frames for the element to load and returns nullptr if it is still not ready.
  // The callers assert on the result, since a fatal gtest assertion cannot be used in a function
  // that returns a value.
  template <typename T>
  T* Show(int layer) {
    auto task = Get<UiManager>().ShowUiElement<T>(layer);
    for (int i = 0; i < 30 && !task.IsDone(); ++i) Frames();
    return task.IsDone() ? task.Result() : nullptr;
  }
  void Stars(int32_t amount) { Get<InventoriesManager>().AddItem("stars", amount); }
  int32_t Amount(const std::string& item) { return Get<InventoriesManager>().GetItemAmount(item); }
  engine::SceneObject* Find(const std::string& name) {
    engine::SceneObject* found = nullptr;
    shop->GetSceneObject().Visit([&](engine::SceneObject& o) {
      if (!found && o.Name() == name) found = &o;
    });
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  Button& ButtonOf(const std::string& name) { return *Find(name)->GetComponent<Button>(); }
  bool CaseScreenShown() { return Get<UiManager>().ContainsUiElement<OpenCaseScreen>(); }
  /// Shows the shop again, so that its entries read the offers afresh.
  void Reopen() {
    Get<UiManager>().HideUiElement(*shop);
    Frames(2);
    // The pointer has to be renewed here because Find searches from it.
    shop = Show<ShopScreen>(7);
    ASSERT_NE(shop, nullptr);
  }

  ShopScreen* shop = nullptr;
  int paid = 0;
};

TEST_F(ShopTest, HammeringTheCaseButtonBuysOneChestPerRelease) {
  Button& buy = ButtonOf("BuyCaseButton");
  // The case screen loads over frames: releases meanwhile, and while it shows, buy nothing.
  for (int i = 0; i < 3; ++i) buy.OnPointerUp.Raise();
  EXPECT_EQ(paid, 1);
  // Releasing on each frame of the load covers the whole gap before the screen shows. The limit
  // keeps a screen that never appears from hanging the test.
  for (int i = 0; i < 30 && !CaseScreenShown(); ++i) {
    buy.OnPointerUp.Raise();
    Frames();
  }
  ASSERT_TRUE(CaseScreenShown());
  buy.OnPointerUp.Raise();
  EXPECT_EQ(paid, 1);

  Get<UiManager>().HideAllUiElements<OpenCaseScreen>();
  Frames(2);
  buy.OnPointerUp.Raise();
  EXPECT_EQ(paid, 2);
}

TEST_F(ShopTest, TheCaseButtonOffersItsAlternativeAndOpensNoChestForIt) {
  // A chest nobody can pay for, whose alternative is the single gem.
  auto& gem = engine.catalogue().LoadNow<OfferData>("configs/economy/offers/gem_handful");
  OfferData dear;
  Configure(dear, R"({ "_type": 0, "_price": {"$type": "ItemPrice", "_itemId": "stars", "_amount": 100000},
    "_reward": {"$type": "CaseReward", "_caseId": "star_chest"},
    "_attributes": [{"Key": {"$type": "StaticsTag"}, "Value": [
      {"$type": "UniqueIdAttribute", "_value": "dear_chest"}, {"$type": "AlternativeOfferAttribute", "_value": "gem"}]}]
  })",
            {{"gem", &gem}});
  // A chest opened earlier leaves its status with the case handler.
  auto& chest = engine.catalogue().LoadNow<OfferData>("configs/economy/offers/star_chest");
  ASSERT_TRUE(Get<OffersManager>().TryExecute(&chest).Result());

  engine::SceneObject& card = *Find("StarChest");
  auto* container = card.GetComponent<CaseShopButtonContainer>();
  Configure(*container, R"({ "_offerData": "dear" })", {{"dear", &dear}});
  // The container was already active with its earlier offer; switching it off and on makes it take
  // up the new one.
  card.SetActive(false);
  card.SetActive(true);
  EXPECT_EQ(container->LastData(), &gem);

  // Read after the chest above was bought, so the differences come from the button alone: one gem
  // for 20 stars.
  const int32_t stars = Amount("stars");
  const int32_t gems = Amount("gems");
  ErrorLog log;
  ButtonOf("BuyCaseButton").OnPointerUp.Raise();
  Frames(20);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(Amount("stars"), stars - 20);
  EXPECT_EQ(Amount("gems"), gems + 1);
  EXPECT_FALSE(CaseScreenShown());
  EXPECT_FALSE(container->IsExecuting());
}

TEST_F(ShopTest, OneTimeEntryPaysOnceHowEverOftenItIsClickedAndStaysHidden) {
  Button& pack = ButtonOf("BuyGemPackButton");
  for (int i = 0; i < 4; ++i) pack.OnPointerClick.Raise();
  // No frame runs before these checks. The first click pays 50 of the 250 stars for 5 gems, and
  // the other three change nothing.
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Amount("stars"), 200);
  EXPECT_EQ(Amount("gems"), 5);
  EXPECT_FALSE(Find("GemPack")->IsActiveSelf());

  // The repeatable gem pays each time and stays.
  Button& gem = ButtonOf("BuyGemButton");
  gem.OnPointerClick.Raise();
  gem.OnPointerClick.Raise();
  // One payment for the pack and two for the gem; the gems go from 5 to 7 likewise.
  EXPECT_EQ(paid, 3);
  EXPECT_EQ(Amount("gems"), 7);
  EXPECT_TRUE(Find("GemHandful")->IsActiveSelf());

  Reopen();
  // The sold entry must stay hidden in a new showing, not just in the one where it was bought.
  EXPECT_FALSE(Find("GemPack")->IsActiveSelf());
  EXPECT_TRUE(Find("GemHandful")->IsActiveSelf());
}

TEST_F(ShopTest, TooFewStarsBuyNothing) {
  // Takes back the set-up's stars so that the balance is exactly 30, below the pack's price of 50.
  Get<InventoriesManager>().RemoveItem("stars", 250);
  Stars(30);
  Reopen();
  ButtonOf("BuyCaseButton").OnPointerUp.Raise();
  ButtonOf("BuyGemPackButton").OnPointerClick.Raise();
  Frames(20);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(Amount("stars"), 30);
  EXPECT_FALSE(CaseScreenShown());
  EXPECT_TRUE(Find("GemPack")->IsActiveSelf());
}

}  // namespace
}  // namespace game::testing
