/*
 * Gives offers their identity and their execution record. Configured offers are found and compared
 * by the id in their attributes, while an Offer stores an id and an executed flag as attributes of
 * its own. The alternative-offer attribute points from one offer to another and announces changes.
 */
#include "economy/offers/offer_data.h"

#include "economy/items/item_attributes.h"

namespace game {

std::optional<std::string> OfferData::Id() {
  auto id = GetAttribute<StaticsTag, UniqueIdAttribute>();
  if (!id) return std::nullopt;
  // An attribute without a value gives an empty id, which differs from having no id at all.
  return id->Value().value_or("");
}

bool OfferData::Equals(OfferData& other) {
  const auto mine = Id();
  const auto theirs = other.Id();
  // Two offers that both lack an id are not equal, not even an offer compared with itself.
  return mine && theirs && *mine == *theirs;
}

OfferData* OffersConfig::GetOfferByID(const std::string& id) const {
  for (const auto& offer : _offers)
    if (offer && offer->Id() == id) return offer.Get();
  return nullptr;
}

Offer::Offer(std::string id, bool isExecuted) {
  // The id goes under IdAttribute here, whereas configured offers carry theirs under
  // UniqueIdAttribute.
  AddAttribute<StaticsTag, IdAttribute>(nullptr, std::make_shared<IdAttribute>(std::move(id)));
  AddAttribute<DynamicsTag, ExecutionAttribute>(nullptr, std::make_shared<ExecutionAttribute>(isExecuted));
}

bool Offer::IsExecuted() {
  auto execution = GetAttribute<DynamicsTag, ExecutionAttribute>();
  return execution && execution->Value();
}

void AlternativeOfferAttribute::SetValue(OfferData* offerData) {
  // Compares the object, not the offer id. The new value is stored before both notifications, so
  // listeners already read it.
  if (_value.Get() == offerData) return;
  _value = offerData;
  TriggerChanges();
  OnValueChanged.Raise(offerData);
}

void AlternativeOfferAttribute::SetInstance(const IAttribute* attribute) {
  // An attribute of another kind leaves the value as it is.
  if (auto* other = dynamic_cast<const AlternativeOfferAttribute*>(attribute)) SetValue(other->Value());
}

std::shared_ptr<IAttribute> AlternativeOfferAttribute::CopyInstance() const {
  auto copy = std::make_shared<AlternativeOfferAttribute>();
  copy->SetInstance(this);
  return copy;
}

}  // namespace game

DESCRIBE(game::OfferData, game::AttributableAsset, NAMESPACE("Implementations.Offers"), EDITOR_FIELD(_type),
         EDITOR_FIELD(_price), EDITOR_FIELD(_reward));
DESCRIBE(game::OffersConfig, engine::Asset, NAMESPACE("Implementations.Offers"), EDITOR_FIELD(_offersDatabaseKey),
         EDITOR_FIELD(_offers));
DESCRIBE(game::ExecutionAttribute, game::BoolAttribute, SAVABLE("Implementations.Offers"));
DESCRIBE(game::Offer, game::Attributable, SAVABLE("Implementations.Offers"));
DESCRIBE(game::AlternativeOfferAttribute, game::IAttribute, EDITOR_FIELD(_value), NAMESPACE("Implementations.Offers"));
DESCRIBE(game::OfferTypeAttribute, game::IAttribute, NAMESPACE("Implementations.Offers"));
DESCRIBE(game::NoAdsPackTypeAttribute, game::OfferTypeAttribute, SAVABLE("Implementations.Offers"));
DESCRIBE(game::PremiumPackTypeAttribute, game::OfferTypeAttribute, SAVABLE("Implementations.Offers"));
