/*
 * Tests the views that put game data on labels, images and scene objects. A test makes a view,
 * binds its scene references by name with Configure, hands it a record through Initialize, and
 * then looks at the scene and at LastData(). Containers pass a record, or its parts, on to other
 * views; ProbeView stands at the end of such chains and keeps what reached it. Records are passed
 * as raw pointers to locals of the test, so they have to outlive the views' use of them. Views
 * that fetch a template need Frames() before their parts can be examined.
 */
#include <gtest/gtest.h>

#include "../ui_fixture.h"
#include "economy/converters/item_converters.h"
#include "economy/equipment/equipment_attributes.h"
#include "economy/items/item.h"
#include "economy/items/item_attributes.h"
#include "economy/items/scene_items_container.h"
#include "economy/rewards/rewards.h"
#include "engine/canvas/label.h"
#include "support/configure.h"
#include "ui/data/attribute_views.h"
#include "ui/data/complex_reward_container.h"
#include "ui/data/interplay_price.h"
#include "ui/data/inventory_creator.h"

namespace ui_test {
namespace {

using game::testing::Configure;

class DataViewsTest : public UiTest {
 protected:
  DataViewsTest() {
    // Shared by the price views and the inventory slots below; both fetch it by this path.
    folder.WriteContent("templates/price_part", R"({ "name": "PricePart", "components": [
      { "$type": "Rect" }, { "$type": "BaseDataContainer" } ] })");
  }

  // Injects the component after it was added to its object. References set through Configure come
  // later still, so a view made here must not need them before its first Initialize.
  template <typename T>
  T& Make(const std::string& name, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = world().CreateObject(name, parent, main);
    auto& made = object.AddComponent<T>();
    container.Inject(made);
    return made;
  }
  /// A component that needs no services here.
  template <typename T>
  T& Plain(const std::string& name) {
    return world().CreateObject(name, nullptr, main).AddComponent<T>();
  }
  engine::Label& MakeLabel(const std::string& name) {
    return world().CreateObject(name, nullptr, main).AddComponent<engine::Label>();
  }
};

/// Records what it was last given.
class ProbeView final : public game::AbstractDataView {
  DESCRIBED(ProbeView);

 public:
  game::IData* LastData() const override { return last; }
  void Initialize(game::IData* data) override {
    last = data;
    ++calls;
  }
  game::IData* last = nullptr;
  // Tells a null that was handed on from no call at all, as last is null in both cases.
  int calls = 0;
};

TEST_F(DataViewsTest, ContainerHandsNullOnAndTheActivityViewFlipsItsLists) {
  auto& box = Make<game::BaseDataContainer>("Box");
  auto& probe = Make<ProbeView>("Probe");
  auto& activity = Make<game::ActivityView>("Activity");
  engine::SceneObject& shown = world().CreateObject("Shown", nullptr, main);
  engine::SceneObject& hiddenWhenEmpty = world().CreateObject("Placeholder", nullptr, main);
  Configure(activity, R"({ "_objectsToActivate": ["Shown"], "_objectsToDeactivate": ["Placeholder"] })",
            {{"Shown", &shown}, {"Placeholder", &hiddenWhenEmpty}});
  box.Views() = {&probe, &activity};

  game::ItemReward reward("stars", 3);
  box.Initialize(&reward);
  EXPECT_EQ(box.LastData(), &reward);
  EXPECT_EQ(probe.last, &reward);
  EXPECT_TRUE(shown.IsActiveSelf());
  EXPECT_FALSE(hiddenWhenEmpty.IsActiveSelf());

  // Null is passed on like a record: the probe counts a second call, and the activity view swaps
  // its lists back.
  box.Initialize(nullptr);
  EXPECT_EQ(box.LastData(), nullptr);
  EXPECT_EQ(probe.calls, 2);
  EXPECT_EQ(probe.last, nullptr);
  EXPECT_FALSE(shown.IsActiveSelf());
  EXPECT_TRUE(hiddenWhenEmpty.IsActiveSelf());
  EXPECT_EQ(activity.LastData(), nullptr);
}

// Part i goes to child i. With two parts the third child is deactivated without an Initialize
// call; with five parts the three children take parts 0 to 2, and the last two parts have no view.
TEST_F(DataViewsTest, ComplexRewardShowsOnePartPerChildAndHidesTheRest) {
  auto& rewards = Make<game::ComplexRewardContainer>("Rewards");
  std::vector<ProbeView*> children;
  for (int i = 0; i < 3; ++i) {
    children.push_back(&Make<ProbeView>("Child " + std::to_string(i)));
    rewards.Views().emplace_back(children.back());
  }
  auto part = [](int amount) { return std::make_shared<game::ItemReward>("stars", amount); };

  game::ComplexReward two({part(1), part(2)});
  rewards.Initialize(&two);
  EXPECT_EQ(rewards.LastData(), &two);
  // The reward list holds its parts under another type, so the cast finds the IData side of the
  // same object for the comparison.
  EXPECT_EQ(children[0]->last, dynamic_cast<game::IData*>(two.Rewards()[0].get()));
  EXPECT_EQ(children[1]->last, dynamic_cast<game::IData*>(two.Rewards()[1].get()));
  EXPECT_TRUE(children[1]->GetSceneObject().IsActiveSelf());
  EXPECT_FALSE(children[2]->GetSceneObject().IsActiveSelf());
  EXPECT_EQ(children[2]->calls, 0);

  game::ComplexReward five({part(1), part(2), part(3), part(4), part(5)});
  rewards.Initialize(&five);
  EXPECT_TRUE(children[2]->GetSceneObject().IsActiveSelf());
  EXPECT_EQ(children[2]->last, dynamic_cast<game::IData*>(five.Rewards()[2].get()));

  // Anything else leaves it as it was.
  game::ItemReward single("stars", 9);
  rewards.Initialize(&single);
  EXPECT_EQ(rewards.LastData(), &five);
}

// With hiding on, amounts below 2 give an empty text, so 0 is hidden as well as 1; with it off,
// both are printed between prefix and suffix.
TEST_F(DataViewsTest, AmountViewHidesSingleItemsOnlyWhenAsked) {
  struct Case {
    bool hide;
    int32_t amount;
    const char* text;
  };
  const Case cases[] = {
      {true, 0, ""}, {true, 1, ""}, {true, 2, "x2 left"}, {false, 1, "x1 left"}, {false, 0, "x0 left"}};
  engine::Label& label = MakeLabel("Amount");
  auto& view = Make<game::AttributableAmountView>("View");
  for (const Case& c : cases) {
    // Doubled braces are literal braces to fmt, and the bool is printed as true or false, which is
    // valid JSON as it stands.
    Configure(view,
              fmt::format(R"({{ "_amountLabel": "Amount", "_prefix": "x", "_suffix": " left",
                                     "_hideSingleItem": {} }})",
                          c.hide),
              {{"Amount", &label}});
    game::Item item("stars", c.amount);
    view.Initialize(&item);
    EXPECT_EQ(label.Text(), c.text) << c.hide << " " << c.amount;
    EXPECT_EQ(view.LastData(), &item);
  }
  // A record without an amount counts as 0; one that is no attributable changes nothing.
  game::Item bare("stars");
  view.Initialize(&bare);
  EXPECT_EQ(label.Text(), "x0 left");
  game::ItemReward reward("stars", 5);
  // An ItemReward has an amount of 5 here but is not attributable: the view keeps the earlier
  // record as well as the text.
  view.Initialize(&reward);
  EXPECT_EQ(view.LastData(), &bare);
  EXPECT_EQ(label.Text(), "x0 left");
}

TEST_F(DataViewsTest, TextAndSpriteViewsReadTheirStaticAttributeOrShowEmpty) {
  engine::Label& name = MakeLabel("Name");
  engine::Label& description = MakeLabel("Description");
  engine::Image& icon = world().CreateObject("Icon", nullptr, main).AddComponent<engine::Image>();
  auto& nameView = Make<game::AttributableNameView>("NameView");
  auto& descriptionView = Make<game::AttributableDescriptionView>("DescriptionView");
  auto& iconView = Make<game::AttributableSpriteView>("IconView");
  Configure(nameView, R"({ "_nameText": "Name" })", {{"Name", &name}});
  Configure(descriptionView, R"({ "_descriptionText": "Description" })", {{"Description", &description}});
  Configure(iconView, R"({ "_image": "Icon" })", {{"Icon", &icon}});

  game::Item item("stars", 1);
  auto named = std::make_shared<game::NameAttribute>();
  named->SetValue("Stars");
  item.AddAttribute<game::StaticsTag, game::NameAttribute>(nullptr, named);
  auto sprite = std::make_shared<game::SpriteAttribute>();
  sprite->SetValue("sprites/icon_star");
  item.AddAttribute<game::StaticsTag, game::SpriteAttribute>(nullptr, sprite);
  // Filled beforehand, so the empty text expected below shows that a missing attribute clears the
  // label instead of leaving it.
  description.SetText("old");
  // The views have three different types, so the list names their common base; a plain braced list
  // of them would not compile.
  for (game::AbstractDataView* view :
       std::initializer_list<game::AbstractDataView*>{&nameView, &descriptionView, &iconView})
    view->Initialize(&item);
  EXPECT_EQ(name.Text(), "Stars");
  EXPECT_EQ(description.Text(), "");
  EXPECT_EQ(icon.Sprite(), "sprites/icon_star");
  EXPECT_EQ(descriptionView.LastData(), &item);

  // A large icon is a kind of sprite: listed before the plain one, it is the one shown.
  game::Item framed("gems", 1);
  auto big = std::make_shared<game::BigIconAttribute>();
  big->SetValue("sprites/big_gem");
  framed.AddAttribute<game::StaticsTag, game::BigIconAttribute>(nullptr, big);
  // The copy keeps the two items from sharing one attribute object. It has to come second, since
  // the icon view takes the first sprite it finds.
  framed.AddAttribute<game::StaticsTag, game::IAttribute>(nullptr, sprite->CopyInstance());
  iconView.Initialize(&framed);
  EXPECT_EQ(icon.Sprite(), "sprites/big_gem");
}

TEST_F(DataViewsTest, ConverterViewConvertsAndHandsNullOnWithoutAnError) {
  game::ItemConverter converter;
  game::ConvertersManager converters;
  converters.Construct({&converter});
  container.RegisterInstance(&converters);
  auto& view = Make<game::ConverterView>("Converter");
  view.Construct(converters);
  engine::Label& label = MakeLabel("Amount");
  auto& amount = Make<game::AttributableAmountView>("AmountView");
  Configure(amount, R"({ "_amountLabel": "Amount" })", {{"Amount", &label}});
  auto& probe = Make<ProbeView>("Probe");
  Configure(view, R"({ "_expectedType": "Item", "_views": ["AmountView", "Probe"] })",
            {{"AmountView", &amount}, {"Probe", &probe}});

  // The amount view ignores an ItemReward, as its own test above shows, so the 7 has to come from
  // the converted Item.
  game::ItemReward reward("stars", 7);
  view.Initialize(&reward);
  EXPECT_EQ(label.Text(), "7");
  ASSERT_NE(view.LastData(), nullptr);
  EXPECT_EQ(probe.last, view.LastData());

  // Begins here, so it holds the errors of the null call alone: null is passed on, not reported as
  // a failed conversion.
  game::testing::ErrorLog log;
  view.Initialize(nullptr);
  EXPECT_EQ(view.LastData(), nullptr);
  EXPECT_EQ(probe.last, nullptr);
  EXPECT_EQ(probe.calls, 2);
  EXPECT_TRUE(log.lines.empty());
}

class InterplayPricesTest : public DataViewsTest {
 protected:
  // The base constructor has already written the price_part template that the container is pointed
  // at here. Fetched part views go under Parts, and Delivered is the item container named by the
  // price records.
  InterplayPricesTest() {
    parts = &world().CreateObject("Parts", nullptr, main);
    prices = &Make<game::InterplayPricesContainer>("Prices");
    Configure(*prices, R"({ "_interplayPriceViewContract": { "_assetReference": "templates/price_part" },
                            "_interplayPriceContainer": "Parts" })",
              {{"Parts", &parts->GetTransform()}});
    items = &Plain<game::SceneItemsContainer>("Delivered");
  }
  static std::shared_ptr<game::IPrice> Coins(int32_t amount) {
    return std::make_shared<game::ItemPrice>("coins", amount);
  }
  /// The item price that each listed view shows.
  std::vector<int32_t> Shown() const {
    std::vector<int32_t> amounts;
    for (const auto& view : prices->PriceViews()) {
      // A complex price is split, so a part view holds a record of its own with one price. A view
      // without a record, or with a price that is no ItemPrice, counts as -1 so that it shows up
      // in the comparison instead of vanishing.
      auto* record = dynamic_cast<game::InterplayPriceData*>(view->LastData());
      auto* price = record ? dynamic_cast<game::ItemPrice*>(record->ItemsPrice.get()) : nullptr;
      amounts.push_back(price ? price->Amount() : -1);
    }
    return amounts;
  }
  size_t ActiveParts() const {
    size_t n = 0;
    // Looks at the child's own flag; a bool adds 0 or 1. Released parts do not count, whether they
    // were deactivated or moved elsewhere.
    for (const auto& child : parts->Children()) n += child->IsActiveSelf();
    return n;
  }

  engine::SceneObject* parts = nullptr;
  game::InterplayPricesContainer* prices = nullptr;
  game::SceneItemsContainer* items = nullptr;
};

TEST_F(InterplayPricesTest, ShowsOneViewPerPartAndReleasesThemOnTheNextRecord) {
  game::InterplayPriceData three(items, std::make_shared<game::ComplexPrice>(
                                            std::vector<std::shared_ptr<game::IPrice>>{Coins(1), Coins(2), Coins(3)}));
  prices->Initialize(&three);
  EXPECT_EQ(prices->LastData(), &three);
  Frames(10);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{1, 2, 3}));
  // Three views of one template leave a single queued asset.
  EXPECT_EQ(assets.QueuedCount(), 1u);

  game::InterplayPriceData one(items, Coins(10));
  prices->Initialize(&one);
  Frames(5);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{10}));
  EXPECT_EQ(ActiveParts(), 1u);

  // A free price shows no part.
  game::InterplayPriceData free(items, std::make_shared<game::VoidPrice>());
  prices->Initialize(&free);
  Frames(2);
  EXPECT_TRUE(prices->PriceViews().empty());
  EXPECT_EQ(ActiveParts(), 0u);
}

TEST_F(InterplayPricesTest, ALaterInitializationSupersedesOneStillFetching) {
  game::InterplayPriceData three(items, std::make_shared<game::ComplexPrice>(
                                            std::vector<std::shared_ptr<game::IPrice>>{Coins(1), Coins(2), Coins(3)}));
  game::InterplayPriceData one(items, Coins(10));
  prices->Initialize(&three);  // the template is not loaded yet: the first fetch waits
  prices->Initialize(&one);
  Frames(10);
  // Had the first fetch gone on, its 1, 2 and 3 would stand beside the 10.
  EXPECT_EQ(Shown(), (std::vector<int32_t>{10}));
  EXPECT_EQ(ActiveParts(), 1u);
  EXPECT_EQ(prices->LastData(), &one);
}

TEST_F(DataViewsTest, RequirementFollowsAdditionsToTheWatchedContainerOnly) {
  engine::Label& label = MakeLabel("Need");
  auto& view = Make<game::ItemAmountRequirementView>("Requirement");
  Configure(view, R"({ "_amountLabel": "Need" })", {{"Need", &label}});
  auto& first = Plain<game::SceneItemsContainer>("First");
  auto& second = Plain<game::SceneItemsContainer>("Second");
  first.AddItem("coins", 3);

  game::InterplayPriceData record(&first, std::make_shared<game::ItemPrice>("coins", 10));
  view.Initialize(&record);
  EXPECT_EQ(label.Text(), "3 / 10");
  EXPECT_EQ(view.LastData(), &record);
  first.AddItem("coins", 2);
  EXPECT_EQ(label.Text(), "5 / 10");
  // Neither of these two lines changes the label: gems are not the priced item, and a removal is
  // not followed, so 5 stays although the container now holds 5 - 4 = 1 coin.
  first.AddItem("gems", 4);
  first.RemoveItem("coins", 4);
  EXPECT_EQ(label.Text(), "5 / 10");

  // A record of another container moves the watch.
  game::InterplayPriceData other(&second, std::make_shared<game::ItemPrice>("coins", 10));
  view.Initialize(&other);
  EXPECT_EQ(label.Text(), "0 / 10");
  first.AddItem("coins", 50);
  EXPECT_EQ(label.Text(), "0 / 10");

  // Disabled, it follows nothing until its next record.
  view.GetSceneObject().SetActive(false);
  second.AddItem("coins", 4);
  EXPECT_EQ(label.Text(), "0 / 10");
}

TEST_F(DataViewsTest, InventoryCreatorMakesItsSlotsOnceAndFillsThemOnEveryEnable) {
  engine::SceneObject& grid = world().CreateObject("Grid", nullptr, main);
  grid.AddComponent<engine::Rect>();
  engine::SceneObject& holder = world().CreateObject("Creator", nullptr, main);
  // Enabling is what makes the slots, so the object stays off until services, settings and the
  // grid reference are set.
  holder.SetActive(false);
  auto& creator = holder.AddComponent<game::InventoryCreator>();
  container.Inject(creator);
  Configure(creator, R"({ "_inventoryCount": 4, "_slotSize": [200, 200], "_inventoryContainer": "Grid",
                          "_viewContract": { "_assetReference": "templates/price_part" } })",
            {{"Grid", grid.GetComponent<engine::Rect>()}});
  holder.SetActive(true);
  Frames(10);
  ASSERT_EQ(creator.Slots().size(), 4u);
  std::vector<game::BaseDataContainer*> firstViews;
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(creator.Slots()[i]->GetSceneObject().Name(), "Slot " + std::to_string(i + 1));
    ASSERT_NE(creator.Slots()[i]->ContainedView(), nullptr);
    EXPECT_EQ(creator.Slots()[i]->ContainedView()->GetSceneObject().Parent(), &creator.Slots()[i]->GetSceneObject());
    firstViews.push_back(creator.Slots()[i]->ContainedView());
  }
  holder.SetActive(false);
  holder.SetActive(true);
  Frames(10);
  ASSERT_EQ(creator.Slots().size(), 4u);
  EXPECT_EQ(grid.Children().size(), 4u);
  // The slots are kept but their content is new: slot i holds another view than before. The old
  // pointers are compared as addresses and not followed, since those views are no longer in their
  // slots.
  for (size_t i = 0; i < 4; ++i) EXPECT_NE(creator.Slots()[i]->ContainedView(), firstViews[i]);
}

}  // namespace
}  // namespace ui_test

// Pairs with DESCRIBED in the class. It stands outside the namespaces and so names the class
// through ui_test, which reaches into the unnamed namespace.
DESCRIBE(ui_test::ProbeView, game::AbstractDataView);
