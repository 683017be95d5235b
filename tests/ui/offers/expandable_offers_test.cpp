/*
 * Clicks an offer card and checks that an expanded view opens on the card's UI layer, and that
 * confirming there reports the offer back through the card. The fixture writes its own templates,
 * factory configuration and offer instead of using shipped ones. Tests raise the button's event
 * and then run frames, because the view is not there yet when the click returns. An offer with no
 * type marker is the contrast case.
 */
#include <gtest/gtest.h>

#include "../ui_fixture.h"
#include "economy/offers/offer_data.h"
#include "framework/factories/factories_config.h"
#include "framework/factories/factories_manager.h"
#include "support/configure.h"
#include "ui/offers/expandable_offers.h"

namespace ui_test {
namespace {

using game::testing::Configure;

/// A card for an offer with a premium marker, whose factory has a view for the marker's base class only.
class ExpandableOffersTest : public UiTest {
 protected:
  // The order matters: content is written before it is loaded, and the factories are registered
  // before the card is injected. The card's object stays inactive until its fields are configured
  // and injected, so it never becomes active half set up.
  ExpandableOffersTest() {
    folder.WriteContent("templates/expanded", R"({ "name": "Expanded",
      "components": [{ "$type": "Rect" }, { "$type": "SimpleOfferContainer", "_confirmButton": "Yes",
                                            "_rejectButton": "No" }],
      "children": [{ "name": "Yes", "components": [{ "$type": "Rect" }, { "$type": "Button" }] },
                   { "name": "No", "components": [{ "$type": "Rect" }, { "$type": "Button" }] }] })");
    // The key names the base class while the offer carries PremiumPackTypeAttribute, so a lookup
    // by exact type would find no view.
    folder.WriteContent("configs/views", R"({ "$type": "ExpandableOfferViewsFactory", "_views": [
      { "Key": "OfferTypeAttribute", "Value": { "_assetReference": "templates/expanded" } }] })");
    folder.WriteContent("configs/factories", R"({ "$type": "FactoriesConfig", "_factories": [
      { "Key": "ExpandableOfferViewsFactory", "Value": "configs/views" }] })");
    folder.WriteContent("offers/premium", R"({ "$type": "OfferData", "_type": 0,
      "_reward": { "$type": "ItemReward", "_itemId": "gems", "_amount": 1 },
      "_attributes": [{ "Key": { "$type": "StaticsTag" }, "Value": [
        { "$type": "UniqueIdAttribute", "_value": "premium" }, { "$type": "PremiumPackTypeAttribute" }] }] })");
    layer = &MakeContainer(7);
    factories.Construct(engine.catalogue().LoadNow<game::FactoriesConfig>("configs/factories"), container);
    container.RegisterInstance(&factories);
    offer = &engine.catalogue().LoadNow<game::OfferData>("offers/premium");

    engine::SceneObject& object = world().CreateObject("Card", nullptr, main);
    object.SetActive(false);
    button = &world().CreateObject("Open", &object, main).AddComponent<game::Button>();
    card = &object.AddComponent<game::ExpandableOfferContainer>();
    Configure(*card, R"({ "_button": "Open", "_layerIndex": 7 })", {{"Open", button}});
    container.Inject(*button);
    container.Inject(*card);
    object.SetActive(true);
    card->Initialize(offer);
    card->OnOfferConfirmed().Subscribe(engine::Event<game::OfferData*>::Handler::FromFunction(
        [this](game::OfferData* confirmedOffer) { confirmed.push_back(confirmedOffer); }));
  }

  game::UiContainer* layer = nullptr;
  game::FactoriesManager factories;
  game::OfferData* offer = nullptr;
  game::Button* button = nullptr;
  game::ExpandableOfferContainer* card = nullptr;
  std::vector<game::OfferData*> confirmed;
};

TEST_F(ExpandableOffersTest, ClickOpensTheBaseClassViewAndIgnoresClicksWhileItIsOpen) {
  button->OnPointerClick.Raise();
  EXPECT_FALSE(button->IsInteractable());
  Frames(10);
  game::AbstractOfferContainer* view = card->OpenView();
  ASSERT_NE(view, nullptr);
  // The button is disabled only during the load. It is usable again while the view is open, so the
  // second click has to be ignored by the card itself.
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_EQ(view->GetSceneObject().Parent(), &layer->GetSceneObject());
  EXPECT_EQ(view->LastData(), offer);

  button->OnPointerClick.Raise();
  Frames(10);
  EXPECT_EQ(card->OpenView(), view);
  EXPECT_EQ(layer->GetSceneObject().Children().size(), 1u);

  // Confirming there closes the view and passes the choice on; the card opens again afterwards.
  view->GetSceneObject().Visit([](engine::SceneObject& o) {
    if (o.Name() == "Yes") o.GetComponent<game::Button>()->OnPointerClick.Raise();
  });
  EXPECT_EQ(confirmed, std::vector<game::OfferData*>{offer});
  EXPECT_EQ(card->OpenView(), nullptr);
  // The view is deactivated and not destroyed, which keeps this pointer usable for the comparison
  // after reopening.
  EXPECT_FALSE(view->GetSceneObject().IsActiveSelf());
  button->OnPointerClick.Raise();
  Frames(5);
  EXPECT_EQ(card->OpenView(), view);  // the pooled view again
}

TEST_F(ExpandableOffersTest, AnOfferWithoutAMarkerOpensNothing) {
  game::OfferData plain;
  // Replaces the fixture's premium offer with one that has no attributes, so nothing selects a
  // view.
  card->Initialize(&plain);
  button->OnPointerClick.Raise();
  Frames(10);
  EXPECT_EQ(card->OpenView(), nullptr);
  // A click that finds no view must not leave the button disabled.
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_TRUE(layer->GetSceneObject().Children().empty());
}

}  // namespace
}  // namespace ui_test
