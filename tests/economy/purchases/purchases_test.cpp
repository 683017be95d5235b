/*
 * Checks how prices are tested and paid against inventory holdings that start with 100 stars.
 * Can() asks whether a price could be paid, Pay() pays it, and the effect is read back from the
 * inventory. Each test that pays calls Start() first.
 */
#include <gtest/gtest.h>

#include "economy/economy_fixture.h"
#include "economy/purchases/price_handlers.h"

namespace game::testing {

/// A price kind that only the item handler's base lookup can serve.
class DiscountItemPrice final : public ItemPrice {
  DESCRIBED(DiscountItemPrice);

 public:
  using ItemPrice::ItemPrice;
};

namespace {

class PurchasesTest : public EconomyTest {
 protected:
  bool Can(IPrice& price) { return purchases().CanPurchase(price).Result(); }
  bool Pay(IPrice& price) { return purchases().TryPurchase(price).Result(); }
};

TEST_F(PurchasesTest, PayingTheWholeHoldingLeavesAnEmptyEntry) {
  Start();
  inventories().RemoveItem("stars", 70);
  ItemPrice price("stars", 30);
  EXPECT_TRUE(Can(price));
  std::vector<int32_t> removed;
  // Attached after the 70 stars are gone, so the list holds only what the payment takes; the
  // refused second payment must add nothing.
  Listen(inventories().OnItemRemoved(), [&](std::string, std::string, int32_t n) { removed.push_back(n); });
  EXPECT_TRUE(Pay(price));
  EXPECT_EQ(inventories().GetItemAmount("stars"), 0);
  EXPECT_FALSE(Can(price));
  EXPECT_FALSE(Pay(price));
  EXPECT_EQ(removed, std::vector<int32_t>{30});
}

// An item that was never added has no entry, and then even a price of 0 is refused. Adding 2 gems
// and removing them leaves an entry of 0, which covers 0.
TEST_F(PurchasesTest, ZeroPriceNeedsAnEntry) {
  Start();
  ItemPrice free("gems", 0);
  EXPECT_FALSE(Can(free));
  inventories().AddItem("gems", 2);
  inventories().RemoveItem("gems", 2);
  EXPECT_TRUE(Can(free));
}

TEST_F(PurchasesTest, VoidPriceAlwaysPassesAndChangesNothing) {
  Start();
  VoidPrice price;
  EXPECT_TRUE(Can(price));
  EXPECT_TRUE(Pay(price));
  EXPECT_EQ(inventories().GetItemAmount("stars"), 100);
}

TEST_F(PurchasesTest, ComplexPriceHasNoHandler) {
  Start();
  ComplexPrice price({std::make_shared<ItemPrice>("stars", 1), std::make_shared<VoidPrice>()});
  EXPECT_FALSE(Can(price));
  EXPECT_FALSE(Pay(price));
  EXPECT_EQ(purchases().GetPriceStatus(price), nullptr);
  EXPECT_EQ(inventories().GetItemAmount("stars"), 100);
  EXPECT_EQ(price.Text(), "Implementations.Purchases.ItemPriceImplementations.Purchases.VoidPrice");
}

TEST_F(PurchasesTest, SubclassIsPaidByTheBaseHandlerThenHitsDirectly) {
  Start();
  auto& service = *container->Get<PurchasesService>();
  DiscountItemPrice price("stars", 25);
  IPriceHandler* handler = service.GetPriceHandler(price);
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(&handler->PriceType(), &engine::TypeOf<ItemPrice>());
  // Asking again must give the same handler object that the search through the base type found.
  EXPECT_EQ(service.GetPriceHandler(price), handler);
  EXPECT_TRUE(Pay(price));
  EXPECT_EQ(inventories().GetItemAmount("stars"), 75);
}

// Paying subtracts the amount, so -5 becomes a gain: 100 - (-5) = 105.
TEST_F(PurchasesTest, NegativePriceRaisesTheHolding) {
  Start();
  ItemPrice refund("stars", -5);
  EXPECT_TRUE(Pay(refund));
  EXPECT_EQ(inventories().GetItemAmount("stars"), 105);
}

TEST_F(PurchasesTest, PriceAttributeAnnouncesOnlyAnotherPrice) {
  auto price = std::make_shared<ItemPrice>("stars", 1);
  PriceAttribute attribute(price);
  int changes = 0;
  Listen(attribute.OnChanged, [&](IAttribute&) { ++changes; });
  attribute.SetValue(price);
  // A second attribute with the very same price object: taking over its value is no change, so no
  // event is due.
  PriceAttribute same(price);
  attribute.SetInstance(&same);
  EXPECT_EQ(changes, 0);
  attribute.SetValue(std::make_shared<VoidPrice>());
  EXPECT_EQ(changes, 1);
  // Pointers are compared here, so the copy has to share the price object.
  EXPECT_EQ(std::static_pointer_cast<PriceAttribute>(attribute.CopyInstance())->Value(), attribute.Value());
}

}  // namespace
}  // namespace game::testing

DESCRIBE(game::testing::DiscountItemPrice, game::ItemPrice, NAMESPACE("Tests.Purchases"));
