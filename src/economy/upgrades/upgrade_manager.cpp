/*
 * Keeps one level id for each upgrade track and sells the level that follows it. A read goes from
 * the track key to the recorded id, then through the config's ordered list to the level's data.
 * Construct must come before Initialize, which fills the record from the save or from the
 * configured start. TryUpgrade tests the prices, pays, records the new id, hands the record to the
 * database and then raises the event.
 */
#include "economy/upgrades/upgrade_manager.h"

#include <algorithm>

#include "economy/purchases/prices.h"
#include "economy/purchases/purchases.h"
#include "framework/database/database_manager.h"
#include "framework/database/save_key.h"

namespace game {

std::string UpgradeData::Id() {
  auto id = GetAttribute<StaticsTag, IdAttribute>();
  return id ? id->Value().value_or("") : "";
}

std::shared_ptr<IAttribute> UpgradeKeyAttribute::CopyInstance() const {
  auto copy = std::make_shared<UpgradeKeyAttribute>();
  copy->SetInstance(this);
  return copy;
}

// Walks the track in order, so of two levels with one id the first wins. On a track a, b, c the id
// "b" gives b and an unknown id gives a. The result can still be null when the first entry is an
// empty reference.
UpgradeData* UpgradeConfig::GetUpgradeDatas(const std::string& key, const std::string& id) const {
  const auto* track = _upgradeDatas.Find(key);
  if (!track) return nullptr;
  for (const auto& level : *track)
    if (level && level->Id() == id) return level.Get();
  return track->empty() ? nullptr : track->front().Get();
}

// Unlike GetUpgradeDatas this has no fallback: on a track a, b, c the id "b" gives c, while "c"
// and an unknown id give null.
UpgradeData* UpgradeConfig::GetNextUpgradeDatas(const std::string& key, const std::string& id) const {
  const auto* track = _upgradeDatas.Find(key);
  if (!track) return nullptr;
  for (size_t i = 0; i < track->size(); ++i) {
    // Empty entries are passed over while searching, but the entry after the match is returned as
    // it stands, so an empty one there gives null.
    if (!(*track)[i] || (*track)[i]->Id() != id) continue;
    return i + 1 < track->size() ? (*track)[i + 1].Get() : nullptr;
  }
  return nullptr;
}

void UpgradeManager::Construct(UpgradeConfig& upgradeConfig, DatabaseManager& databaseManager,
                               PurchasesManager& purchasesManager) {
  _upgradeConfig = &upgradeConfig;
  _databaseManager = &databaseManager;
  _purchasesManager = &purchasesManager;
}

void UpgradeManager::Initialize() {
  OrderedMap<std::string, std::string> saved;
  // A loaded save replaces the configured start entirely: the starting levels are read only when
  // Load returns false.
  if (SaveKey::Load(*_databaseManager, _upgradeConfig->UpgradeDatabaseKey(), saved)) {
    for (auto& [key, id] : saved) _upgrades.Emplace(key, std::move(id));
    return;
  }
  for (const auto& [key, id] : _upgradeConfig->StartingUpgrades()) _upgrades.Emplace(key, id);
  ProvideUpgradesToDatabase();
}

std::string UpgradeManager::ReachedId(const std::string& key) const {
  const std::string* id = _upgrades.Find(key);
  return id ? *id : std::string();
}

UpgradeData* UpgradeManager::GetUpgradeData(const std::string& key) const {
  return _upgradeConfig->GetUpgradeDatas(key, ReachedId(key));
}

UpgradeData* UpgradeManager::GetNextUpgradeData(const std::string& key) const {
  return _upgradeConfig->GetNextUpgradeDatas(key, ReachedId(key));
}

bool UpgradeManager::TryUpgrade(const std::string& key) {
  UpgradeData* next = GetNextUpgradeData(key);
  if (!next) return false;
  // A level without any price is refused here, so it cannot be reached by buying.
  const auto prices = next->GetAttributes<StaticsTag, PriceAttribute>();
  if (prices.empty()) return false;
  // Prices of one item are tested as their sum, so that two prices of 60 need 120 held; other prices one by one.
  std::vector<std::shared_ptr<IPrice>> toTest;
  for (const auto& price : prices) {
    if (!price->Value()) return false;
    const auto* item = dynamic_cast<const ItemPrice*>(price->Value().get());
    if (!item) {
      toTest.push_back(price->Value());
      continue;
    }
    // Prices of 30 and 20 of one item with a non-item price between them become two tests: 50 of
    // the item, then the other price.
    auto same = std::find_if(toTest.begin(), toTest.end(), [&](const std::shared_ptr<IPrice>& p) {
      const auto* other = dynamic_cast<const ItemPrice*>(p.get());
      return other && other->ItemId() == item->ItemId();
    });
    if (same == toTest.end()) {
      toTest.push_back(std::make_shared<ItemPrice>(item->ItemId(), item->Amount()));
    } else {
      // The sum goes into a new object, which leaves the level's own prices unchanged for the
      // payment loop.
      const auto& summed = static_cast<const ItemPrice&>(**same);
      *same = std::make_shared<ItemPrice>(item->ItemId(), summed.Amount() + item->Amount());
    }
  }
  for (const auto& price : toTest) {
    // The price handlers answer at once.
    auto check = _purchasesManager->CanPurchase(*price);
    // A check still running counts as a refusal, and IsDone is asked first so that Result is read
    // only from a finished one.
    if (!check.IsDone() || !check.Result()) return false;
  }
  bool paid = true;
  for (const auto& price : prices) {
    auto payment = _purchasesManager->TryPurchase(*price->Value());
    paid = paid && payment.IsDone() && payment.Result();
  }
  if (!paid) return false;
  if (std::string* reached = _upgrades.Find(key)) {
    *reached = next->Id();
  } else {
    _upgrades.Emplace(key, next->Id());
  }
  // The record is changed and handed over before the event, so a listener that asks for the
  // track's level gets the new one.
  ProvideUpgradesToDatabase();
  OnUpgraded.Raise(key);
  return true;
}

void UpgradeManager::ProvideUpgradesToDatabase() {
  // The whole map goes out under one key, so each write carries the levels of all tracks.
  _databaseManager->ProvideByQueue(_upgradeConfig->UpgradeDatabaseKey(), SaveKey::ToJson(_upgrades));
}

void UpgradeManagerInstaller::Install(engine::Container& builder) {
  // The parameter name also stands in the INJECT entry of UpgradeManager below; change both
  // together.
  builder.Register<UpgradeManager>().AsEntryPoint().WithParameter("upgradeConfig", _upgradeConfig.Get());
}

}  // namespace game

DESCRIBE(game::UpgradeData, game::AttributableScriptableData, NAMESPACE("Implementations.Upgrade"));
DESCRIBE(game::UpgradeKeyAttribute, game::StringAttribute, SAVABLE("Implementations.Upgrade"));
DESCRIBE(game::UpgradeConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Upgrade"),
         EDITOR_FIELD(_upgradeDatabaseKey), EDITOR_FIELD(_startingUpgrades), EDITOR_FIELD(_upgradeDatas),
         EDITOR_FIELD(_attributes));
DESCRIBE(game::UpgradeManager, engine::Object, NAMESPACE("Implementations.Upgrade"),
         INJECT(Construct, "upgradeConfig"));
DESCRIBE(game::UpgradeManagerInstaller, game::Installer, NAMESPACE("Implementations.Upgrade"),
         EDITOR_FIELD(_upgradeConfig));
