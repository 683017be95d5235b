/*
 * Executes offers and remembers the one-time offers already taken. An execution checks the record,
 * refuses a reward that cannot be granted, takes the price, grants the reward, and for one-time
 * offers saves the record before announcing success. Initialize has to load the saved records
 * first, or taken offers would look available. Payment and reward go through their managers, with
 * the outcome of each raised as an event.
 */
#include "economy/offers/offers_manager.h"

#include "economy/purchases/purchases.h"
#include "economy/rewards/rewards_manager.h"
#include "framework/database/database_manager.h"
#include "framework/database/save_key.h"

namespace game {

void OffersManager::Construct(OffersConfig& config, PurchasesManager& purchasesManager, RewardsManager& rewardsManager,
                              DatabaseManager& databaseManager) {
  _config = &config;
  _purchasesManager = &purchasesManager;
  _rewardsManager = &rewardsManager;
  _databaseManager = &databaseManager;
}

void OffersManager::Initialize() {
  ExecutedOffers saved;
  if (SaveKey::Load(*_databaseManager, _config->OffersDatabaseKey(), saved))
    for (auto& [id, offer] : saved)
      if (!_offers.ContainsKey(id)) _offers.Emplace(id, std::move(offer));
  _isInitialized = true;
}

engine::Async<bool> OffersManager::TryExecute(OfferData* offer) {
  // Holds the offer across the waits below, since payment and reward may finish much later.
  const engine::Ref<OfferData> held(offer);
  const std::string id = offer->Id().value_or("");
  // Calls the overload by id, where true means the offer is used up.
  if (CheckExecution(id)) co_return false;
  const bool once = offer->GetOfferType() == OfferType::NonConsumable;
  // A one-time offer runs once at a time: a second execution while the first pays or grants would do both again.
  if (once && !_executing.insert(id).second) co_return false;
  // Its destructor frees the id on every way out, refusals and failures included, so the offer can
  // be tried again. For repeatable offers the pointer is null and nothing is erased.
  struct Done {
    std::set<std::string>* executing;
    std::string id;
    ~Done() {
      if (executing) executing->erase(id);
    }
  } done{once ? &_executing : nullptr, id};
  // A reward that cannot possibly be granted is refused before anything is paid for it.
  if (!_rewardsManager->IsGrantable(held->Reward())) {
    OnReceiveFailed.Raise(held->Reward());
    co_return false;
  }
  // A free offer skips payment, and no purchase event is raised for it.
  if (offer->Price() && !co_await TryPurchase(offer->Price())) co_return false;
  if (!co_await TryReceive(held->Reward())) co_return false;
  if (once) {
    if (!_offers.ContainsKey(id)) _offers.Emplace(id, std::make_shared<Offer>(id, true));
    // The payment and the goods wait in delayed writes: they land before the record that uses the offer up.
    _databaseManager->ProvideQueuedImmediatly();
    ProvideOffersToDatabase();
  }
  OnOfferExecuted.Raise(held.Get());
  co_return true;
}

// Here true means the offer can be executed now, the reverse of the overload by id. It checks the
// record and the price but not the reward.
engine::Async<bool> OffersManager::CheckExecution(OfferData* offerData) {
  if (CheckExecution(offerData->Id().value_or(""))) co_return false;
  co_return co_await CanPurchase(offerData->Price());
}

// True only for an id that is recorded as executed and configured as one-time; an offer changed to
// consumable in the configuration is open again despite its record.
bool OffersManager::CheckExecution(const std::string& id) {
  auto* stored = _offers.Find(id);
  if (!stored || !*stored || !(*stored)->IsExecuted()) return false;
  // A stored id that the configuration no longer lists does not block anything.
  OfferData* configured = _config->GetOfferByID(id);
  return configured && configured->GetOfferType() == OfferType::NonConsumable;
}

// Rebuilds the map without the id, keeping the order of the rest: resetting b in a, b, c saves a,
// c. An unknown id causes no write.
void OffersManager::ResetExecution(const std::string& id) {
  if (!_offers.ContainsKey(id)) return;
  ExecutedOffers kept;
  for (auto& [key, offer] : _offers)
    if (key != id) kept.Emplace(key, std::move(offer));
  _offers = std::move(kept);
  ProvideOffersToDatabase();
}

engine::Async<bool> OffersManager::TryPurchase(std::shared_ptr<IPrice> price) {
  // The price is dereferenced, so callers must handle free offers before this point.
  const bool paid = co_await _purchasesManager->TryPurchase(*price);
  (paid ? OnPurchased : OnPurchaseFailed).Raise(price);
  co_return paid;
}

engine::Async<bool> OffersManager::TryReceive(std::shared_ptr<IReward> reward) {
  const bool received = co_await _rewardsManager->TryReceive(reward);
  (received ? OnReceived : OnReceiveFailed).Raise(reward);
  co_return received;
}

engine::Async<bool> OffersManager::CanPurchase(std::shared_ptr<IPrice> price) {
  // A free offer can always be taken.
  if (!price) co_return true;
  co_return co_await _purchasesManager->CanPurchase(*price);
}

engine::Async<bool> OffersManager::CanReceive(std::shared_ptr<IReward> reward) {
  co_return co_await _rewardsManager->CanReceive(std::move(reward));
}

std::shared_ptr<IPriceStatus> OffersManager::GetPriceStatus(const std::shared_ptr<IPrice>& price) {
  return price ? _purchasesManager->GetPriceStatus(*price) : nullptr;
}

std::shared_ptr<IRewardStatus> OffersManager::GetRewardStatus(std::shared_ptr<IReward> reward) {
  return _rewardsManager->GetRewardStatus(std::move(reward));
}

void OffersManager::ProvideOffersToDatabase() {
  // Writes the whole map under one key each time, so an entry missing from memory is also missing
  // from the save afterwards.
  _databaseManager->ProvideImmediatly(_config->OffersDatabaseKey(), SaveKey::ToJson(_offers));
}

void OffersManagerInstaller::Install(engine::Container& builder) {
  builder.Register<OffersManager>().AsEntryPoint().WithParameter("config", _config.Get());
}

}  // namespace game

// The name given here matches the parameter the installer above supplies for the configuration;
// the two have to change together.
DESCRIBE(game::OffersManager, engine::Object, NAMESPACE("Implementations.Offers"), INJECT(Construct, "config"));
DESCRIBE(game::OffersManagerInstaller, game::Installer, NAMESPACE("Implementations.Offers"), EDITOR_FIELD(_config));
