/*
 * Lets a small offer card open a larger view chosen by the class of the offer's marker attribute.
 * A click makes the card ask the factory for a view, which is fetched asynchronously, filled with
 * the card's offer and listened to. Its confirm or reject then closes the view and is raised again
 * as the card's own event, so listeners need to know only the card. One flag during the fetch and
 * the view reference after it keep a card to a single view.
 */
#include "ui/offers/expandable_offers.h"

#include "economy/offers/offer_data.h"
#include "framework/assets/assets_manager.h"
#include "framework/attributes/dictionary_converter.h"
#include "framework/factories/factories_manager.h"
#include "ui/elements/ui_manager.h"

// C++ requires a full specialization to be declared before its first use, so this stands ahead of
// the description that lists the map as a field.
template <>
struct engine::Codec<game::ExpandedOfferViews> : game::DictionaryConverter<game::ExpandedOfferViews> {};

DESCRIBE(game::ExpandableOfferViewsFactory, game::AbstractFactoryConfig, NAMESPACE("Implementations.Factories"),
         EDITOR_FIELD(_views), INJECT(Construct));
DESCRIBE(game::ExpandableOfferContainer, game::AbstractOfferContainer, NAMESPACE("Implementations.Factories"),
         EDITOR_FIELD(_button), EDITOR_FIELD(_layerIndex), INJECT(Construct));

namespace game {

void ExpandableOfferViewsFactory::Construct(AssetsManager& assetsManager, UiManager& uiManager) {
  _assetsManager = &assetsManager;
  _uiManager = &uiManager;
}

engine::Async<AbstractOfferContainer*> ExpandableOfferViewsFactory::Get(const OfferTypeAttribute& offerTypeAttribute,
                                                                        int layerOrder) {
  return Get(offerTypeAttribute,
             engine::Ref<engine::Transform>(&_uiManager->GetUiContainer(layerOrder).GetTransform()));
}

engine::Async<AbstractOfferContainer*> ExpandableOfferViewsFactory::Get(const OfferTypeAttribute& offerTypeAttribute,
                                                                        engine::Ref<engine::Transform> transform) {
  // The attribute is read only before the wait, so the reference need not outlive the fetch.
  const engine::TypeInfo& type = offerTypeAttribute.Type();
  const std::shared_ptr<CatalogInstantiateContract<AbstractOfferContainer>>* contract = nullptr;
  // Exact matches are sought through the whole map first, so content order can't let a base win
  // over them. With entries for Base, then Derived, a Derived marker gets its own view, while a
  // class below Derived gets Base's, the first that fits.
  for (const auto& [key, value] : _views)
    if (key.type == &type) contract = &value;
  if (!contract)
    for (const auto& [key, value] : _views)
      if (key.type && type.IsA(*key.type)) {
        contract = &value;
        break;
      }
  // An exact entry without a contract also gives null; it doesn't fall back to a base entry.
  if (!contract || !*contract) co_return nullptr;
  co_return co_await _assetsManager->GetAsset<AbstractOfferContainer>(*contract, transform);
}

void ExpandableOfferViewsFactory::Release(AbstractOfferContainer* offerView) {
  if (offerView) offerView->Release();
}

void ExpandableOfferContainer::Construct(FactoriesManager& factoriesManager) {
  _viewsFactory = factoriesManager.GetFactory<ExpandableOfferViewsFactory>();
}

void ExpandableOfferContainer::Enable() {
  AbstractOfferContainer::Enable();
  if (_button) _button->OnPointerClick.Subscribe(this, &ExpandableOfferContainer::HandleButtonClick);
}

void ExpandableOfferContainer::Disable() {
  AbstractOfferContainer::Disable();
  if (_button) _button->OnPointerClick.Unsubscribe(this, &ExpandableOfferContainer::HandleButtonClick);
}

void ExpandableOfferContainer::HandleButtonClick() {
  // A second view could never be closed: the card follows only one.
  if (_isOpening || _abstractOfferScreen) return;
  Open();
}

engine::Async<> ExpandableOfferContainer::Open() {
  auto* offer = dynamic_cast<OfferData*>(LastData());
  if (!offer || !_viewsFactory) co_return;
  auto marker = offer->GetAttribute<StaticsTag, OfferTypeAttribute>();
  if (!marker) co_return;
  // The offer is carried across the wait in a Ref and read from it again afterwards.
  const engine::Ref<OfferData> held(offer);
  AbstractOfferContainer* view = nullptr;
  {
    // The flag covers just the fetch. Once it drops, the stored view takes over as the guard in
    // HandleButtonClick, with no wait in between. If the fetch gives null, the card can be clicked
    // again.
    const ScopedFlag opening(_isOpening);
    if (_button) _button->SetIsInteractable(false);
    view = co_await _viewsFactory->Get(*marker, _layerIndex);
    if (_button) _button->SetIsInteractable(true);
  }
  _abstractOfferScreen = view;
  if (!view) co_return;
  view->Initialize(held.Get());
  view->OnOfferConfirmed().Subscribe(this, &ExpandableOfferContainer::HandleAbstractOfferPurchasing);
  view->OnOfferRejected().Subscribe(this, &ExpandableOfferContainer::HandleAbstractOfferRejecting);
}

void ExpandableOfferContainer::Close() {
  AbstractOfferContainer* view = _abstractOfferScreen.Get();
  // Cleared first, which lets the card open again even when the view has already gone and there is
  // nothing left to unsubscribe or release.
  _abstractOfferScreen = nullptr;
  if (!view) return;
  view->OnOfferConfirmed().Unsubscribe(this, &ExpandableOfferContainer::HandleAbstractOfferPurchasing);
  view->OnOfferRejected().Unsubscribe(this, &ExpandableOfferContainer::HandleAbstractOfferRejecting);
  _viewsFactory->Release(view);
}

void ExpandableOfferContainer::HandleAbstractOfferPurchasing(OfferData* data) {
  // Closing comes before raising, so a listener already finds OpenView null and the card ready for
  // another click.
  Close();
  _onOfferConfirmed.Raise(data);
}

void ExpandableOfferContainer::HandleAbstractOfferRejecting(OfferData* data) {
  // Same order as for a purchase: the view is gone before listeners hear of the rejection.
  Close();
  _onOfferRejected.Raise(data);
}

}  // namespace game
