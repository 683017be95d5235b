#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/cases/case_data.h"
#include "economy/rewards/rewards.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/composition/installer.h"
#include "framework/utilities/ordered_map.h"

namespace game {

class DatabaseManager;
class RewardsManager;

/// Live drop tables: per case id, copies of the configured rarity rows carrying the pity counters.
using DropWeightsMap = OrderedMap<std::string, std::vector<std::shared_ptr<CaseDropData>>>;
/// Openings per case id.
using OpeningsCountsMap = OrderedMap<std::string, int32_t>;

/// Opens loot cases: draws rarity rows and item rows with growing pity weights, grants the rewards and keeps the
/// counters and the openings per case in two save keys. The configured rows are never changed.
class CasesManager final : public engine::Object, public engine::IInitializable {
  DESCRIBED(CasesManager);

 public:
  static constexpr const char* OpenedCasesCountKey = "OpenedCasesCount";
  static constexpr const char* DropWeightsKey = "DropWeights";

  /// Raised with the case id after each opening.
  engine::Event<std::string> OnCaseOpened;

  void Construct(CasesConfig& casesConfig, DatabaseManager& databaseManager, RewardsManager& rewardsManager);
  /// Builds both maps from the configuration, takes the saved counters that still match it, and writes both keys.
  /// A case id configured twice fails.
  void Initialize() override;

  /// The first configured case with that id, or null.
  CaseData* GetCaseData(const std::string& caseId) const;
  /// Draws as many rewards as the case's amount, starts granting each, counts the opening and saves. Fails for an
  /// unknown case id before anything changes.
  std::vector<std::shared_ptr<IReward>> OpenPurchasedCase(const std::string& caseId);
  /// The draw alone: item rewards merged by id in order of first appearance. Changes the live counters but neither
  /// grants nor saves. Fails for an unknown case, a case without rarity rows or a drawn rarity without item rows.
  std::vector<std::shared_ptr<IReward>> GenerateRewardsRepeating(const std::string& caseId, int32_t maxRewardsCount);
  /// Queues both keys for the save database's delayed write.
  void ProvideToDatabase();

  const DropWeightsMap& DropWeights() const { return _dropWeights; }
  /// For developers' tools that change the live counters.
  DropWeightsMap& DropWeights() { return _dropWeights; }
  const OpeningsCountsMap& CasesOpeningsCounts() const { return _casesOpeningsCounts; }

 private:
  void InitializeOpeningsCounts();
  void InitializeDropWeights();

  CasesConfig* _casesConfig = nullptr;
  DatabaseManager* _databaseManager = nullptr;
  RewardsManager* _rewardsManager = nullptr;
  OpeningsCountsMap _casesOpeningsCounts;
  DropWeightsMap _dropWeights;
};

/// Registers the cases manager as an entry point with "casesConfig".
class CasesManagerInstaller final : public Installer {
  DESCRIBED(CasesManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<CasesConfig> _casesConfig;
};

/// Opens the case of a case reward and keeps what the last opening granted, for the case-opening screen.
class CaseRewardHandler final : public RewardHandler<CaseReward> {
  DESCRIBED(CaseRewardHandler);

 public:
  void Construct(CasesManager& casesManager) { _casesManager = &casesManager; }

  void Initialize() override {}
  /// The last opening of this handler, whatever reward is asked about; empty before the first.
  std::shared_ptr<IRewardStatus> GetRewardStatus(std::shared_ptr<IReward> reward) override;
  engine::Async<bool> CanReceive(std::shared_ptr<IReward>) override { return engine::Async<bool>::FromResult(true); }
  engine::Async<bool> TryReceive(std::shared_ptr<IReward> reward) override;
  /// A case reward of a configured case.
  bool IsGrantable(const IReward& reward) const override;

 private:
  CasesManager* _casesManager = nullptr;
  std::shared_ptr<CaseRewardStatus> _lastStatus = std::make_shared<CaseRewardStatus>();
};

}  // namespace game
