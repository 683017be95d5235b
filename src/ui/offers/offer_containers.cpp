/*
 * Shows offers with their price and reward and turns button presses into events or purchases. The
 * base container fills the views, the simple one raises confirm and reject for the offer last
 * shown, and the shop and case containers also run offers through the offers manager. A case
 * button may show an alternative offer in place of its own; a click then buys what is shown, and a
 * bought case opens a screen that plays its reward status.
 */
#include "ui/offers/offer_containers.h"

#include "economy/inventories/inventories_manager.h"
#include "economy/offers/offers_manager.h"
#include "economy/rewards/rewards.h"
#include "framework/assets/contracts.h"
#include "ui/elements/ui_manager.h"
#include "ui/elements/ui_names.h"

DESCRIBE(game::AbstractOfferContainer, game::BaseDataContainer, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_priceDataView), EDITOR_FIELD(_rewardDataView));
DESCRIBE(game::SimpleOfferContainer, game::AbstractOfferContainer, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_confirmButton), EDITOR_FIELD(_rejectButton));
DESCRIBE(game::ShopOfferContainer, game::SimpleOfferContainer, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_container), EDITOR_FIELD(_offerData), INJECT(Construct));
DESCRIBE(game::ShopScreen, game::AbstractScreen, NAMESPACE("Implementations.UI"));
DESCRIBE(game::OpenCaseScreen, game::AbstractScreen, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_behavioursController));
DESCRIBE(game::CaseShopButtonContainer, game::SimpleOfferContainer, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_button), EDITOR_FIELD(_offerData), INJECT(Construct));

namespace game {

void AbstractOfferContainer::Initialize(IData* data) {
  // Null or data of another kind is ignored and the earlier content stays. CaseShopButtonContainer
  // relies on this when there is no alternative to show.
  auto* offer = dynamic_cast<OfferData*>(data);
  if (!offer) return;
  BaseDataContainer::Initialize(offer);
  // Price and reward are cast to the data interface; one that doesn't implement it reaches its
  // view as null.
  if (_priceDataView) _priceDataView->Initialize(dynamic_cast<IData*>(offer->Price().get()));
  if (_rewardDataView) _rewardDataView->Initialize(dynamic_cast<IData*>(offer->Reward().get()));
}

void SimpleOfferContainer::Enable() {
  AbstractOfferContainer::Enable();
  if (_confirmButton) _confirmButton->OnPointerClick.Subscribe(this, &SimpleOfferContainer::HandleConfirmButtonClick);
  if (_rejectButton) _rejectButton->OnPointerClick.Subscribe(this, &SimpleOfferContainer::HandleRejectButtonClick);
}

void SimpleOfferContainer::Disable() {
  AbstractOfferContainer::Disable();
  if (_confirmButton) _confirmButton->OnPointerClick.Unsubscribe(this, &SimpleOfferContainer::HandleConfirmButtonClick);
  if (_rejectButton) _rejectButton->OnPointerClick.Unsubscribe(this, &SimpleOfferContainer::HandleRejectButtonClick);
}

void SimpleOfferContainer::HandleConfirmButtonClick() {
  // Nothing is raised until an offer has been shown, so listeners never receive null.
  if (auto* offer = dynamic_cast<OfferData*>(LastData())) _onOfferConfirmed.Raise(offer);
}

void SimpleOfferContainer::HandleRejectButtonClick() {
  if (auto* offer = dynamic_cast<OfferData*>(LastData())) _onOfferRejected.Raise(offer);
}

void ShopOfferContainer::Enable() {
  SimpleOfferContainer::Enable();
  if (!_offerData) return;
  // True from this overload, which takes an id, hides the offer, the same end state as a
  // successful Execute. The overload that takes the offer itself, awaited in Choose, is read the
  // other way: true means the offer can be run.
  if (_offersManager->CheckExecution(_offerData->Id().value_or(""))) {
    if (_container) _container->SetActive(false);
  } else {
    Initialize(_offerData.Get());
  }
}

void ShopOfferContainer::HandleConfirmButtonClick() {
  // Listeners hear of the confirmation before the purchase is attempted, so the event does not
  // mean that it succeeded.
  SimpleOfferContainer::HandleConfirmButtonClick();
  Execute();
}

engine::Async<> ShopOfferContainer::Execute() {
  if (!_offerData) co_return;
  // A failed attempt leaves the container visible, and the player can try again.
  if (co_await _offersManager->TryExecute(_offerData.Get()))
    if (_container) _container->SetActive(false);
}

void OpenCaseScreen::Initialize(IData* rewardStatus) {
  if (!_behavioursController) return;
  // The controller needs the status before it is executed; without a controller the screen does
  // nothing.
  _behavioursController->Initialize(rewardStatus);
  _behavioursController->Execute();
}

void CaseShopButtonContainer::Construct(OffersManager& offersManager, UiManager& uiManager, InventoriesManager&) {
  _offersManager = &offersManager;
  _uiManager = &uiManager;
}

void CaseShopButtonContainer::Enable() {
  SimpleOfferContainer::Enable();
  // Repeated on each enable, so the choice between the offer and its alternative follows the
  // current state. An unset offer is ignored by Initialize.
  Initialize(_offerData.Get());
  if (_button) _button->OnPointerUp.Subscribe(this, &CaseShopButtonContainer::HandleButtonClick);
}

void CaseShopButtonContainer::Disable() {
  SimpleOfferContainer::Disable();
  if (_button) _button->OnPointerUp.Unsubscribe(this, &CaseShopButtonContainer::HandleButtonClick);
}

void CaseShopButtonContainer::Initialize(IData* data) {
  // The offer is not shown directly: Choose first has to wait for the check that decides which one
  // appears.
  if (auto* offer = dynamic_cast<OfferData*>(data)) Choose(offer);
}

engine::Async<> CaseShopButtonContainer::Choose(engine::Ref<OfferData> offer) {
  // Without the attribute the offer stands in for its own alternative; with an empty one there is none.
  auto attribute = offer->GetAttribute<StaticsTag, AlternativeOfferAttribute>();
  engine::Ref<OfferData> alternative = attribute ? attribute->Value() : offer.Get();
  const bool canRun = co_await _offersManager->CheckExecution(offer.Get());
  _lastOffer = offer;
  // If offer A can't run and B is its alternative, B is shown and becomes the data a click buys,
  // while _lastOffer still holds A. The call names the base class because the override would lead
  // back into Choose without end.
  AbstractOfferContainer::Initialize(canRun ? offer.Get() : alternative.Get());
}

void CaseShopButtonContainer::HandleButtonClick() {
  if (!IsInteractable() || _isExecuting) return;
  if (auto* offer = dynamic_cast<OfferData*>(LastData())) ExecuteOffer(offer);
}

engine::Async<> CaseShopButtonContainer::ExecuteOffer(engine::Ref<OfferData> offerData) {
  // Held until the coroutine finishes, through the purchase and the loading of the screen, and
  // released on every early return; HandleButtonClick ignores clicks meanwhile.
  const ScopedFlag running(_isExecuting);
  // Checked before the purchase, so nothing is bought while an opening screen is already up.
  if (_uiManager->ContainsUiElement<OpenCaseScreen>()) co_return;
  if (!co_await _offersManager->TryExecute(offerData.Get())) co_return;
  // The status of the offer bought, which may be the alternative. Only a case reports one: the other handlers
  // refuse to.
  if (!offerData || !std::dynamic_pointer_cast<CaseReward>(offerData->Reward())) co_return;
  auto status = std::dynamic_pointer_cast<CaseRewardStatus>(_offersManager->GetRewardStatus(*offerData));
  if (!status) co_return;
  OpenCaseScreen* screen = co_await _uiManager->ShowUiElement<OpenCaseScreen>(UiNames::CaseOpeningLayer);
  // The screen receives a raw pointer; this coroutine's shared pointer keeps the status alive
  // through the wait and the call. A screen that failed to show is skipped, though the purchase
  // stands.
  if (screen) screen->Initialize(status.get());
}

}  // namespace game

DESCRIBE_ASSET_CONTRACTS(AbstractOfferContainer, game::AbstractOfferContainer);
