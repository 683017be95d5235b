#pragma once
#include "engine/core/async.h"
#include "engine/core/event.h"
#include "ui/behaviours/behaviours_controller.h"
#include "ui/data/data_view.h"
#include "ui/elements/button.h"
#include "ui/screens/abstract_screen.h"

namespace game {

class InventoriesManager;
class OfferData;
class OffersManager;

/// Sets a flag for as long as it lives: a purchase or a fetch under way, however its coroutine ends.
class ScopedFlag {
 public:
  explicit ScopedFlag(bool& flag) : _flag(flag) { _flag = true; }
  ~ScopedFlag() { _flag = false; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;

 private:
  bool& _flag;
};

/// Shows one offer: its child views get the offer, the price view its price and the reward view its reward. Takes
/// nothing but offers.
class AbstractOfferContainer : public BaseDataContainer {
  DESCRIBED(AbstractOfferContainer);

 public:
  void Initialize(IData* data) override;
  virtual engine::Event<OfferData*>& OnOfferConfirmed() = 0;
  virtual engine::Event<OfferData*>& OnOfferRejected() = 0;

 protected:
  engine::Ref<AbstractDataView> _priceDataView;
  engine::Ref<AbstractDataView> _rewardDataView;
};

/// An offer with a confirm and a reject button that report the player's choice.
class SimpleOfferContainer : public AbstractOfferContainer {
  DESCRIBED(SimpleOfferContainer);

 public:
  engine::Event<OfferData*>& OnOfferConfirmed() override { return _onOfferConfirmed; }
  engine::Event<OfferData*>& OnOfferRejected() override { return _onOfferRejected; }

 protected:
  void Enable() override;
  void Disable() override;
  virtual void HandleConfirmButtonClick();
  virtual void HandleRejectButtonClick();

 private:
  engine::Ref<Button> _confirmButton;
  engine::Ref<Button> _rejectButton;
  engine::Event<OfferData*> _onOfferConfirmed, _onOfferRejected;
};

/// A shop entry: confirming runs its offer, and once it has run the entry's container is hidden. A one-time offer
/// bought in an earlier run stays hidden.
class ShopOfferContainer final : public SimpleOfferContainer {
  DESCRIBED(ShopOfferContainer);

 public:
  void Construct(OffersManager& offersManager) { _offersManager = &offersManager; }

 protected:
  void Enable() override;
  void HandleConfirmButtonClick() override;

 private:
  engine::Async<> Execute();

  engine::Ref<engine::SceneObject> _container;
  engine::Ref<OfferData> _offerData;
  OffersManager* _offersManager = nullptr;
};

/// The shop's panel: its offer containers do the work.
class ShopScreen final : public AbstractScreen {
  DESCRIBED(ShopScreen);
};

/// The screen that opens a bought case: its steps take the case's reward status.
class OpenCaseScreen final : public AbstractScreen {
  DESCRIBED(OpenCaseScreen);

 public:
  void Initialize(IData* rewardStatus);

 private:
  engine::Ref<BehavioursController> _behavioursController;
};

/// A button that buys a loot case: it shows its offer, or the offer's alternative when the offer cannot run now,
/// buys what it shows when released, then opens the case screen. Releases are ignored while a purchase runs.
class CaseShopButtonContainer final : public SimpleOfferContainer {
  DESCRIBED(CaseShopButtonContainer);

 public:
  void Construct(OffersManager& offersManager, UiManager& uiManager, InventoriesManager& inventoriesManager);
  /// Decides between the offer and its alternative after asking the offers manager; returns at that wait.
  void Initialize(IData* data) override;
  /// Nothing raises these: the inherited confirm and reject raise the inherited pair.
  engine::Event<OfferData*>& OnOfferConfirmed() override { return _onCaseOfferConfirmed; }
  engine::Event<OfferData*>& OnOfferRejected() override { return _onCaseOfferRejected; }
  bool IsExecuting() const { return _isExecuting; }

 protected:
  void Enable() override;
  void Disable() override;

 private:
  engine::Async<> Choose(engine::Ref<OfferData> offer);
  void HandleButtonClick();
  engine::Async<> ExecuteOffer(engine::Ref<OfferData> offerData);

  engine::Ref<Button> _button;
  engine::Ref<OfferData> _offerData;
  OffersManager* _offersManager = nullptr;
  engine::Ref<OfferData> _lastOffer;
  bool _isExecuting = false;  // from a release until its purchase and screen are done
  engine::Event<OfferData*> _onCaseOfferConfirmed, _onCaseOfferRejected;
};

}  // namespace game
