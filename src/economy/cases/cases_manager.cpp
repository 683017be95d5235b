/*
 * Opens loot cases and keeps their draw counters. Initialize builds an opening count and a copied
 * drop table per configured case and then restores saved counters, so it must run after Construct
 * and before an opening. OpenPurchasedCase has GenerateRewardsRepeating draw a rarity and then an
 * item for each reward, and passes the result to the rewards manager, the opening count, the
 * database and the event. CaseRewardHandler leads case rewards into the same path. The live tables
 * are shared state: one draw affects the odds of later ones.
 */
#include "economy/cases/cases_manager.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "economy/rewards/rewards_manager.h"
#include "framework/database/database_manager.h"
#include "framework/database/save_key.h"
#include "framework/utilities/weighted_random_selector.h"

namespace game {

namespace {
// A case without an id gets the same fallback as other such cases, so two of them clash as
// duplicate keys in the maps built below.
std::string CaseIdOf(CaseData& data) {
  auto id = data.GetAttribute<StaticsTag, IdAttribute>();
  return id ? id->Value().value_or("") : "";
}

/// Why a saved count cannot be one the game counted: below 0, or so large the next opening or draw overflows it.
std::string CountProblem(int64_t count, const std::string& of) {
  // Both ends of the range are accepted, and an empty result means there is no problem.
  if (count >= 0 && count <= SaveKey::kMostCount) return {};
  return fmt::format("the count {} of {} is outside 0 to {}", count, of, SaveKey::kMostCount);
}

std::string OpeningsProblem(const OpeningsCountsMap& saved) {
  for (const auto& [caseId, count] : saved)
    if (std::string problem = CountProblem(count, caseId); !problem.empty()) return problem;
  return {};
}

std::string DropsProblem(const DropWeightsMap& saved) {
  for (const auto& [caseId, rows] : saved)
    for (const auto& row : rows) {
      // Null rows are no reason to refuse a save; InitializeDropWeights skips them as well.
      if (!row) continue;
      if (std::string problem = CountProblem(row->DropsAmount(), caseId); !problem.empty()) return problem;
      for (const auto& item : row->ItemsToDrop())
        if (item)
          if (std::string problem = CountProblem(item->DropsAmount(), caseId); !problem.empty()) return problem;
    }
  return {};
}
}  // namespace

void CasesManager::Construct(CasesConfig& casesConfig, DatabaseManager& databaseManager,
                             RewardsManager& rewardsManager) {
  _casesConfig = &casesConfig;
  _databaseManager = &databaseManager;
  _rewardsManager = &rewardsManager;
}

void CasesManager::Initialize() {
  InitializeOpeningsCounts();
  InitializeDropWeights();
  // Saving comes last: done earlier, the fresh zero counters would take the place of the saved
  // ones before those were read.
  ProvideToDatabase();
}

void CasesManager::InitializeOpeningsCounts() {
  OpeningsCountsMap counts;
  for (const auto& data : _casesConfig->CaseDatas())
    if (data) counts.Add(CaseIdOf(*data), 0);
  // The map is filled locally and moved in when complete, so a duplicate id that fails above
  // leaves the member untouched.
  _casesOpeningsCounts = std::move(counts);
  OpeningsCountsMap saved;
  if (!SaveKey::Load<OpeningsCountsMap>(*_databaseManager, OpenedCasesCountKey, saved, OpeningsProblem)) return;
  // Only configured ids take a saved count. With cases A and B configured and A: 4, C: 9 saved,
  // the result is A: 4, B: 0, and C is gone from the next save.
  for (const auto& [caseId, count] : saved)
    if (int32_t* held = _casesOpeningsCounts.Find(caseId)) *held = count;
}

void CasesManager::InitializeDropWeights() {
  DropWeightsMap tables;
  for (const auto& data : _casesConfig->CaseDatas()) {
    if (!data) continue;
    auto& rows = tables.Add(CaseIdOf(*data), {});
    // Copies are needed because draws write counters into these rows, and the configuration must
    // keep its own values.
    for (const auto& row : data->DropDatas())
      if (row) rows.push_back(std::make_shared<CaseDropData>(*row));
  }
  _dropWeights = std::move(tables);
  DropWeightsMap saved;
  // Without a usable save the tables stay as just copied, with the counters the configuration
  // holds.
  if (!SaveKey::Load<DropWeightsMap>(*_databaseManager, DropWeightsKey, saved, DropsProblem)) return;
  // Only the counters survive: weights come from the configuration, unmatched rows are dropped.
  for (const auto& [caseId, savedRows] : saved) {
    auto* rows = _dropWeights.Find(caseId);
    if (!rows) continue;
    for (const auto& savedRow : savedRows) {
      if (!savedRow || !savedRow->Id()) continue;
      std::shared_ptr<CaseDropData> target;
      // Equality alone is not enough for a match: the class must agree too, because the class of
      // the attribute is the rarity. The first matching row takes the counter.
      for (const auto& row : *rows)
        if (row->Id() && row->Id()->Equals(savedRow->Id().get()) && SameClass(*row->Id(), *savedRow->Id())) {
          target = row;
          break;
        }
      if (!target) continue;
      target->SetDropsAmount(savedRow->DropsAmount());
      for (const auto& savedItem : savedRow->ItemsToDrop()) {
        if (!savedItem) continue;
        // Items are matched by id within the matched rarity only, so an item moved to another
        // rarity in the configuration does not bring its counter along.
        for (const auto& item : target->ItemsToDrop())
          if (item && item->Id() == savedItem->Id()) {
            item->SetDropsAmount(savedItem->DropsAmount());
            break;
          }
      }
    }
  }
}

CaseData* CasesManager::GetCaseData(const std::string& caseId) const {
  for (const auto& data : _casesConfig->CaseDatas())
    if (data && CaseIdOf(*data) == caseId) return data.Get();
  return nullptr;
}

std::vector<std::shared_ptr<IReward>> CasesManager::GenerateRewardsRepeating(const std::string& caseId,
                                                                             int32_t maxRewardsCount) {
  auto* table = _dropWeights.Find(caseId);
  if (!table) throw std::out_of_range("no drop table for the case " + caseId);
  // The stored row objects themselves, so the draws' counter changes land in the live table.
  const std::vector<std::shared_ptr<CaseDropData>> rarities = *table;
  std::vector<std::shared_ptr<IReward>> rewards;
  // A count of zero or less draws nothing and returns an empty list.
  for (int32_t i = 0; i < maxRewardsCount; ++i) {
    auto rarity = WeightedRandomSelector::SelectRandomItem(rarities);
    if (!rarity) throw std::runtime_error("the case " + caseId + " has no rarity rows to draw from");
    const std::vector<std::shared_ptr<WeightedItemDrop>> items = rarity->ItemsToDrop();
    // The item is drawn only from the rarity just chosen, so its chance is the rarity's chance
    // times its own share of that row's weights.
    auto item = WeightedRandomSelector::SelectRandomItem(items);
    if (!item) throw std::runtime_error("a rarity row of the case " + caseId + " has no item rows to draw from");
    bool merged = false;
    // Drawing A, B, A gives two rewards: A with amount 2, then B with amount 1.
    for (const auto& reward : rewards) {
      // The cast needs no check because this method puts nothing but ItemReward objects into the
      // list.
      auto* held = static_cast<ItemReward*>(reward.get());
      if (held->ItemId() != item->Id()) continue;
      held->SetAmount(held->Amount() + 1);
      merged = true;
      break;
    }
    if (!merged) rewards.push_back(std::make_shared<ItemReward>(item->Id(), 1));
  }
  return rewards;
}

std::vector<std::shared_ptr<IReward>> CasesManager::OpenPurchasedCase(const std::string& caseId) {
  CaseData* data = GetCaseData(caseId);
  if (!data) throw std::out_of_range("no case with the id " + caseId);
  // A case without an amount attribute draws no rewards, yet the opening is still counted, saved
  // and announced.
  auto amount = data->GetAttribute<StaticsTag, AmountAttribute>();
  auto rewards = GenerateRewardsRepeating(caseId, amount ? amount->Value() : 0);
  // Grants are not awaited; a failed one is not retried.
  for (const auto& reward : rewards) _rewardsManager->TryReceive(reward);
  if (int32_t* count = _casesOpeningsCounts.Find(caseId)) ++*count;
  // The count and the tables are handed over before the event is raised, so a listener already
  // sees this opening in them.
  ProvideToDatabase();
  OnCaseOpened.Raise(caseId);
  return rewards;
}

void CasesManager::ProvideToDatabase() {
  SaveKey::Save(*_databaseManager, OpenedCasesCountKey, _casesOpeningsCounts);
  SaveKey::Save(*_databaseManager, DropWeightsKey, _dropWeights);
}

void CasesManagerInstaller::Install(engine::Container& builder) {
  builder.Register<CasesManager>().AsEntryPoint().WithParameter("casesConfig", _casesConfig.Get());
}

std::shared_ptr<IRewardStatus> CaseRewardHandler::GetRewardStatus(std::shared_ptr<IReward>) { return _lastStatus; }

bool CaseRewardHandler::IsGrantable(const IReward& reward) const {
  const auto* caseReward = dynamic_cast<const CaseReward*>(&reward);
  // The manager is tested as well, so the answer before Construct is simply false.
  return caseReward && _casesManager && _casesManager->GetCaseData(caseReward->CaseId());
}

engine::Async<bool> CaseRewardHandler::TryReceive(std::shared_ptr<IReward> reward) {
  auto* caseReward = dynamic_cast<CaseReward*>(reward.get());
  // A null reward also ends here, since the cast of a null pointer gives null.
  if (!caseReward) co_return false;
  // Each opening gets a new status object, so a status handed out earlier keeps its own case id
  // and rewards.
  auto status = std::make_shared<CaseRewardStatus>();
  status->CaseId = caseReward->CaseId();
  status->Rewards = _casesManager->OpenPurchasedCase(caseReward->CaseId());
  // Set only after the opening has succeeded: if OpenPurchasedCase throws for an unknown case, the
  // previous status stays.
  _lastStatus = std::move(status);
  co_return true;
}

}  // namespace game

// The name "casesConfig" must agree with the one CasesManagerInstaller passes to WithParameter.
DESCRIBE(game::CasesManager, engine::Object, NAMESPACE("Implementations.Cases"), INJECT(Construct, "casesConfig"),
         GETTER("DropWeights", DropWeights), GETTER("OpenedCasesCount", CasesOpeningsCounts));
DESCRIBE(game::CasesManagerInstaller, game::Installer, NAMESPACE("Implementations.Cases"), EDITOR_FIELD(_casesConfig));
DESCRIBE(game::CaseRewardHandler, game::IRewardHandler, SAVABLE("Implementations.Rewards"), INJECT(Construct));
