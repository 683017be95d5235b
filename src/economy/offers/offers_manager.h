#pragma once
#include <memory>
#include <set>
#include <string>

#include "economy/offers/offer_data.h"
#include "engine/core/async.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/composition/installer.h"
#include "framework/utilities/ordered_map.h"

namespace game {

class DatabaseManager;
class IPriceStatus;
class PurchasesManager;
class RewardsManager;

/// Executed non-consumable offers by offer id.
using ExecutedOffers = OrderedMap<std::string, std::shared_ptr<Offer>>;

/// Runs offers (pay, then grant), remembers the executed non-consumable ones and writes them at once; also the
/// gateway through which other features pay a price or grant a reward with events.
class OffersManager final : public engine::Object, public engine::IInitializable {
  DESCRIBED(OffersManager);

 public:
  engine::Event<OfferData*> OnOfferExecuted;
  engine::Event<std::shared_ptr<IPrice>> OnPurchased;
  engine::Event<std::shared_ptr<IPrice>> OnPurchaseFailed;
  engine::Event<std::shared_ptr<IReward>> OnReceived;
  engine::Event<std::shared_ptr<IReward>> OnReceiveFailed;

  void Construct(OffersConfig& config, PurchasesManager& purchasesManager, RewardsManager& rewardsManager,
                 DatabaseManager& databaseManager);
  /// Takes the saved executions as they are; writes nothing.
  void Initialize() override;
  bool IsInitialized() const { return _isInitialized; }

  /// Pays, then grants. False without paying for an executed non-consumable offer; false after paying when the
  /// grant fails (no refund).
  engine::Async<bool> TryExecute(OfferData* offer);
  /// Whether the offer can run now: not executed, and its price affordable.
  engine::Async<bool> CheckExecution(OfferData* offerData);
  /// Whether the id is stored as executed while the configuration keeps its offer non-consumable.
  bool CheckExecution(const std::string& id);
  /// Forgets a stored execution and writes at once.
  void ResetExecution(const std::string& id);

  engine::Async<bool> TryPurchase(std::shared_ptr<IPrice> price);
  engine::Async<bool> TryReceive(std::shared_ptr<IReward> reward);
  engine::Async<bool> CanPurchase(std::shared_ptr<IPrice> price);
  engine::Async<bool> CanReceive(std::shared_ptr<IReward> reward);
  std::shared_ptr<IPriceStatus> GetPriceStatus(OfferData& offer) { return GetPriceStatus(offer.Price()); }
  std::shared_ptr<IPriceStatus> GetPriceStatus(const std::shared_ptr<IPrice>& price);
  std::shared_ptr<IRewardStatus> GetRewardStatus(OfferData& offer) { return GetRewardStatus(offer.Reward()); }
  std::shared_ptr<IRewardStatus> GetRewardStatus(std::shared_ptr<IReward> reward);
  OfferData* GetOfferData(const std::string& id) const { return _config->GetOfferByID(id); }

  /// Writes the executed offers at once.
  void ProvideOffersToDatabase();
  const ExecutedOffers& Offers() const { return _offers; }

 private:
  OffersConfig* _config = nullptr;
  PurchasesManager* _purchasesManager = nullptr;
  RewardsManager* _rewardsManager = nullptr;
  DatabaseManager* _databaseManager = nullptr;
  ExecutedOffers _offers;
  std::set<std::string> _executing;  // one-time offers whose execution is under way
  bool _isInitialized = false;
};

/// Registers the offers manager as an entry point with "config".
class OffersManagerInstaller final : public Installer {
  DESCRIBED(OffersManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<OffersConfig> _config;
};

}  // namespace game
