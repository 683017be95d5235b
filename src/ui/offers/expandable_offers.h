#pragma once
#include <memory>

#include "framework/assets/contracts.h"
#include "framework/factories/factory.h"
#include "framework/utilities/ordered_map.h"
#include "ui/data/class_of.h"
#include "ui/offers/offer_containers.h"

namespace game {

class AssetsManager;
class FactoriesManager;
class OfferTypeAttribute;

/// The expanded view of each offer-type marker class, in content order.
struct ExpandedOfferViews
    : OrderedMap<ClassOf<OfferTypeAttribute>, std::shared_ptr<CatalogInstantiateContract<AbstractOfferContainer>>> {};

/// Hands out the expanded view of an offer by the class of its offer-type marker: the view registered for that
/// class, else the first one registered for a base of it.
class ExpandableOfferViewsFactory final : public AbstractFactoryConfig {
  DESCRIBED(ExpandableOfferViewsFactory);

 public:
  void Construct(AssetsManager& assetsManager, UiManager& uiManager);
  /// Placed in the container of the UI layer; null when no entry fits.
  engine::Async<AbstractOfferContainer*> Get(const OfferTypeAttribute& offerTypeAttribute, int layerOrder);
  engine::Async<AbstractOfferContainer*> Get(const OfferTypeAttribute& offerTypeAttribute,
                                             engine::Ref<engine::Transform> transform);
  void Release(AbstractOfferContainer* offerView);

 private:
  ExpandedOfferViews _views;
  AssetsManager* _assetsManager = nullptr;
  UiManager* _uiManager = nullptr;
};

/// A small offer card: a click opens the offer's expanded view, and the choice made there is passed on. Clicks are
/// ignored while a view is being fetched or is open.
class ExpandableOfferContainer final : public AbstractOfferContainer {
  DESCRIBED(ExpandableOfferContainer);

 public:
  void Construct(FactoriesManager& factoriesManager);
  engine::Event<OfferData*>& OnOfferConfirmed() override { return _onOfferConfirmed; }
  engine::Event<OfferData*>& OnOfferRejected() override { return _onOfferRejected; }
  AbstractOfferContainer* OpenView() const { return _abstractOfferScreen.Get(); }

 protected:
  void Enable() override;
  void Disable() override;

 private:
  void HandleButtonClick();
  engine::Async<> Open();
  void HandleAbstractOfferPurchasing(OfferData* data);
  void HandleAbstractOfferRejecting(OfferData* data);
  void Close();

  engine::Ref<Button> _button;
  int _layerIndex = 0;
  engine::Ref<AbstractOfferContainer> _abstractOfferScreen;
  ExpandableOfferViewsFactory* _viewsFactory = nullptr;
  bool _isOpening = false;
  engine::Event<OfferData*> _onOfferConfirmed, _onOfferRejected;
};

}  // namespace game
