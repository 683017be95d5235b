#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/purchases/prices.h"
#include "economy/rewards/rewards.h"
#include "engine/content/asset.h"
#include "framework/attributes/attributables.h"
#include "framework/attributes/number_attributes.h"

namespace game {

/// Written as its number.
enum class OfferType : int32_t { Consumable = 0, NonConsumable = 1 };

/// A configured deal: a price (none: free) and a reward, taken once or any number of times. Its id is the text of its
/// StaticsTag UniqueIdAttribute; an offer-type marker there picks its view.
class OfferData final : public AttributableAsset {
  DESCRIBED(OfferData);

 public:
  /// `Type()` names the class, as for every described object.
  OfferType GetOfferType() const { return _type; }
  const std::shared_ptr<IPrice>& Price() const { return _price; }
  const std::shared_ptr<IReward>& Reward() const { return _reward; }
  /// The id, or none without a UniqueIdAttribute.
  std::optional<std::string> Id();
  /// Both carry an id and the ids are equal.
  bool Equals(OfferData& other);

 private:
  OfferType _type = OfferType::Consumable;
  std::shared_ptr<IPrice> _price;
  std::shared_ptr<IReward> _reward;
};

/// The offers of the game and the save key of the executed ones.
class OffersConfig final : public engine::Asset {
  DESCRIBED(OffersConfig);

 public:
  const std::string& OffersDatabaseKey() const { return _offersDatabaseKey; }
  const std::vector<engine::Ref<OfferData>>& Offers() const { return _offers; }
  /// The first offer with that id, or null.
  OfferData* GetOfferByID(const std::string& id) const;

 private:
  std::string _offersDatabaseKey;
  std::vector<engine::Ref<OfferData>> _offers;
};

/// Whether an offer was executed.
class ExecutionAttribute final : public Kind<ExecutionAttribute, BoolAttribute> {
 public:
  ExecutionAttribute() = default;
  explicit ExecutionAttribute(bool value) { SetValue(value); }
};

/// The saved record of an executed offer: its id under StaticsTag, its execution under DynamicsTag.
class Offer final : public Attributable {
  DESCRIBED(Offer);

 public:
  Offer() : Offer(std::string()) {}
  explicit Offer(std::string id, bool isExecuted = false);
  bool IsExecuted();
};

/// The offer the shop shows when this one cannot run now.
class AlternativeOfferAttribute final : public Kind<AlternativeOfferAttribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  engine::Event<OfferData*> OnValueChanged;

  OfferData* Value() const { return _value.Get(); }
  /// Nothing for the offer already held.
  void SetValue(OfferData* offerData);
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override;

 private:
  engine::Ref<OfferData> _value;
};

/// The view marker of an offer; the shop picks a view by its class.
class OfferTypeAttribute : public Kind<OfferTypeAttribute, IAttribute> {
 public:
  void SetInstance(const IAttribute*) override {}

 protected:
  OfferTypeAttribute() = default;
};

template <typename Self>
class OfferTypeKind : public Kind<Self, OfferTypeAttribute> {
 public:
  std::shared_ptr<IAttribute> CopyInstance() const override { return std::make_shared<Self>(); }
};

class NoAdsPackTypeAttribute final : public OfferTypeKind<NoAdsPackTypeAttribute> {};
class PremiumPackTypeAttribute final : public OfferTypeKind<PremiumPackTypeAttribute> {};

}  // namespace game
