/*
 * Tests how an inventory addition becomes a burst of flying icons and how a counter label follows
 * the inventory. The fixture writes a burst template, starts the game and makes a canvas; a test
 * then makes a controller and counters and calls AddItem. The burst is fetched over some frames,
 * so tests on icons run Frames() before they look for it among the canvas children, while a label
 * can be read straight after the addition. A finished burst stays under the canvas, inactive, for
 * the next addition.
 */
#include <gtest/gtest.h>

#include "economy/economy_fixture.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "framework/data/data_manager.h"
#include "support/configure.h"
#include "ui/currency/currency_animations_controller.h"
#include "ui/currency/currency_displays.h"

namespace game::testing {
namespace {

class CurrencyTest : public EconomyTest {
 protected:
  CurrencyTest() {
    // Anchors from 0 to 1 with a zero size delta stretch the burst over its whole parent. The Icon
    // child starts inactive: it is the template named by _currencyImageTemplate, not an icon to be
    // shown itself.
    folder.WriteContent("templates/burst", R"({
      "name": "Burst",
      "components": [
        { "$type": "Rect", "_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0] },
        { "$type": "CanvasGroup" },
        { "$type": "CurrencyAnimation", "_currencyImageTemplate": "Icon", "_alphaGroup": ".",
          "_animationCurve": "linear" }
      ],
      "children": [{
        "name": "Icon", "active": false,
        "components": [
          { "$type": "Rect", "_sizeDelta": [60, 60] }, { "$type": "Image" },
          { "$type": "CurrencyImage", "_rectTransform": ".", "_image": "." }
        ]
      }]
    })");
    moreInstallers = {R"({"$type": "DataManagerInstaller"})", R"({"$type": "InputManagerInstaller"})",
                      R"({"$type": "AssetsManagerInstaller"})",
                      R"({"$type": "AssetsServiceInstaller", "_assetsProviders": [
                          {"$type": "CatalogInstantiateProvider"}, {"$type": "CatalogLoadProvider"}]})"};
    Start();
    canvas = &world().CreateObject("Canvas");
    canvas->AddComponent<engine::Rect>();
    canvas->AddComponent<engine::Canvas>();
  }

  DataManager& data() { return *container->Get<DataManager>(); }

  // The excluded argument is the text of a JSON array and is spliced in unquoted, so it has to be
  // valid JSON such as ["gems"]. The object stays inactive until the component is configured and
  // injected, so enabling it finds both done.
  CurrencyAnimationsController& MakeController(const std::string& excluded = "[]") {
    engine::SceneObject& object = world().CreateObject("Controller");
    object.SetActive(false);
    auto& controller = object.AddComponent<CurrencyAnimationsController>();
    Configure(
        controller,
        R"({ "_excludeItemsFilter": )" + excluded +
            R"(, "_currencyAnimationContract": { "_assetReference": "templates/burst", "_assetContainer": "Canvas" } })",
        {{"Canvas", &canvas->GetTransform()}});
    container->Inject(controller);
    object.SetActive(true);
    return controller;
  }

  // The item is a bare id, quoted here. The label sits on the same object as the counter, which is
  // where Text() looks it up.
  ItemAmountDisplay& MakeCounter(const std::string& name, const std::string& item, glm::vec2 at) {
    engine::SceneObject& object = world().CreateObject(name, canvas);
    object.SetActive(false);
    object.AddComponent<engine::Rect>().SetAnchoredPosition(at);
    auto& label = object.AddComponent<engine::Label>();
    auto& counter = object.AddComponent<ItemAmountDisplay>();
    Configure(counter, R"({ "_itemId": ")" + item + R"(", "_inventoryId": "Player", "_amountText": "Text" })",
              {{"Text", &label}});
    container->Inject(counter);
    object.SetActive(true);
    return counter;
  }
  static std::string Text(const ItemAmountDisplay& counter) {
    return counter.GetSceneObject().GetComponent<engine::Label>()->Text();
  }

  /// Every burst made so far, active or pooled.
  std::vector<CurrencyAnimation*> Bursts() const {
    std::vector<CurrencyAnimation*> found;
    for (const auto& child : canvas->Children())
      if (auto* burst = child->GetComponent<CurrencyAnimation>()) found.push_back(burst);
    return found;
  }
  // Gives the first active burst or null, so a test that expects a particular one must let earlier
  // bursts finish first.
  CurrencyAnimation* ActiveBurst() const {
    for (CurrencyAnimation* burst : Bursts())
      if (burst->GetSceneObject().IsActiveSelf()) return burst;
    return nullptr;
  }

  engine::SceneObject* canvas = nullptr;
};

TEST_F(CurrencyTest, AnAdditionFliesUpToTenIconsThatArriveAndAreDestroyed) {
  MakeController();
  ItemAmountDisplay& counter = MakeCounter("Stars", "stars", {300, 800});
  Frames(2);
  struct Case {
    int32_t added;
    size_t icons;
  };
  // Additions of up to ten give one icon per unit, and 25 is capped at 10. Adding 0 still fetches
  // a burst, with no icons in it.
  for (const Case c : {Case{25, 10}, Case{3, 3}, Case{1, 1}, Case{0, 0}}) {
    inventories().AddItem("stars", c.added);
    Frames(3);
    CurrencyAnimation* burst = ActiveBurst();
    ASSERT_NE(burst, nullptr) << c.added;
    EXPECT_EQ(burst->Images().size(), c.icons) << c.added;
    for (const auto& icon : burst->Images())
      EXPECT_EQ(icon->Target(), ScreenCentre(*counter.GetSceneObject().GetComponent<engine::Rect>()));
    // 0.5 s of pop-up, at most 0.6 s of flight.
    Frames(68);
    // The 3 + 68 frames since the addition have to cover 0.5 + 0.6 = 1.1 s; with fewer, the burst
    // could still be active here and in the next round.
    EXPECT_FALSE(burst->GetSceneObject().IsActiveSelf()) << c.added;
    EXPECT_TRUE(burst->Images().empty());
  }
  // One pooled burst served every addition.
  EXPECT_EQ(Bursts().size(), 1u);
  // 100 at the start plus 25 + 3 + 1 + 0.
  EXPECT_EQ(Text(counter), "129");
}

TEST_F(CurrencyTest, IconsFlyToTheCounterRegisteredLast) {
  MakeController();
  ItemAmountDisplay& first = MakeCounter("First", "stars", {-300, 800});
  ItemAmountDisplay& second = MakeCounter("Second", "stars", {300, -800});
  Frames(2);
  // Call it once after an addition: 3 frames let the burst appear, and 70 more let it finish so
  // that the next call does not find the old one. Without a burst or icons it gives (-1, -1) in
  // place of a target.
  auto target = [&] {
    Frames(3);
    CurrencyAnimation* burst = ActiveBurst();
    glm::vec2 at = burst && !burst->Images().empty() ? burst->Images()[0]->Target() : glm::vec2(-1);
    Frames(70);
    return at;
  };
  inventories().AddItem("stars", 2);
  EXPECT_EQ(target(), ScreenCentre(*second.GetSceneObject().GetComponent<engine::Rect>()));
  second.GetSceneObject().SetActive(false);
  inventories().AddItem("stars", 2);
  EXPECT_EQ(target(), ScreenCentre(*first.GetSceneObject().GetComponent<engine::Rect>()));
}

// Gems have a counter but are excluded; coins are allowed but have no counter. Either condition is
// enough to stop the fetch, and the excluded counter still shows its 4.
TEST_F(CurrencyTest, ExcludedItemsAndItemsWithoutCountersFetchNoBurst) {
  MakeController(R"(["gems"])");
  ItemAmountDisplay& gems = MakeCounter("Gems", "gems", {0, 0});
  inventories().AddItem("gems", 4);
  inventories().AddItem("coins", 4);
  Frames(5);
  EXPECT_EQ(Text(gems), "4");
  EXPECT_TRUE(Bursts().empty());
}

TEST_F(CurrencyTest, ABurstIsHandedBackWhenItsCounterWentOrTheItemHasNoDefinition) {
  MakeController();
  ItemAmountDisplay& counter = MakeCounter("Stars", "stars", {0, 0});
  MakeCounter("Ghosts", "ghost", {0, 300});
  Frames(2);
  // The template loads over a frame: the counter goes meanwhile.
  inventories().AddItem("stars", 5);
  counter.GetSceneObject().SetActive(false);
  Frames(5);
  ASSERT_EQ(Bursts().size(), 1u);
  EXPECT_EQ(ActiveBurst(), nullptr);

  // Pooled again, the burst is reused for the next addition, and goes back for an item the game does not define.
  inventories().AddItem("ghost", 5);
  Frames(5);
  EXPECT_EQ(Bursts().size(), 1u);
  EXPECT_EQ(ActiveBurst(), nullptr);
}

TEST_F(CurrencyTest, CountersPublishedBeforeTheControllerStillReceiveIcons) {
  ItemAmountDisplay& counter = MakeCounter("Stars", "stars", {0, 0});
  CurrencyAnimationsController& controller = MakeController();
  ASSERT_NE(controller.Targets("stars"), nullptr);
  EXPECT_EQ(controller.Targets("stars")->size(), 1u);
  counter.GetSceneObject().SetActive(false);
  // The list for an item outlives its last counter: it is empty then, not null.
  EXPECT_TRUE(controller.Targets("stars")->empty());
}

TEST_F(CurrencyTest, CounterShowsTheShortenedAmountAndFollowsTheInventory) {
  ItemAmountDisplay& stars = MakeCounter("Stars", "stars", {0, 0});
  ItemAmountDisplay& gems = MakeCounter("Gems", "gems", {0, 0});
  EXPECT_EQ(Text(stars), "100");
  EXPECT_EQ(Text(gems), "0");
  // 100 + 1400 = 1500 is shown as 1.50k, and 1500 - 1450 = 50 without a suffix. No frame is run in
  // between: the label changes within the inventory call.
  inventories().AddItem("stars", 1400);
  EXPECT_EQ(Text(stars), "1.50k");
  inventories().RemoveItem("stars", 1450);
  EXPECT_EQ(Text(stars), "50");
  // Disabled, it stops following; enabled, it reads the inventory again.
  stars.GetSceneObject().SetActive(false);
  inventories().AddItem("stars", 5);
  EXPECT_EQ(Text(stars), "50");
  stars.GetSceneObject().SetActive(true);
  EXPECT_EQ(Text(stars), "55");
}

}  // namespace
}  // namespace game::testing
