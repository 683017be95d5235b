#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/purchases/prices.h"
#include "economy/rewards/rewards.h"
#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/attributes/attributables.h"
#include "framework/composition/installer.h"
#include "framework/utilities/ordered_map.h"

namespace game {

class DatabaseManager;
class InventoriesManager;

/// One ranked tier: its entry price, level sequence and reward tables.
class LeagueData final : public AttributableScriptableData {
  DESCRIBED(LeagueData);

 public:
  const std::string& Id() const { return _id; }
  int32_t MaxPoints() const { return _maxPoints; }
  int32_t PointsToUnlock() const { return _pointsToUnlock; }
  const std::string& LevelsSequence() const { return _levelsSequence; }
  const std::shared_ptr<ItemPrice>& EntryPrice() const { return _entryPrice; }
  const OrderedMap<int32_t, std::shared_ptr<ComplexReward>>& PlacementRewards() const { return _placementRewards; }
  const OrderedMap<int32_t, std::shared_ptr<ItemReward>>& PointsRewards() const { return _pointsRewards; }

 private:
  std::string _id;
  int32_t _maxPoints = 0;
  int32_t _pointsToUnlock = 0;  // league points needed
  std::string _levelsSequence;
  std::shared_ptr<ItemPrice> _entryPrice;
  OrderedMap<int32_t, std::shared_ptr<ComplexReward>> _placementRewards;
  OrderedMap<int32_t, std::shared_ptr<ItemReward>> _pointsRewards;
};

/// The saved state of one league.
class LeagueInfo final : public virtual engine::Described {
  DESCRIBED(LeagueInfo);

 public:
  LeagueInfo() = default;
  explicit LeagueInfo(std::string id) : _id(std::move(id)) {}
  /// Id and unlocked flag, counters at zero.
  static std::shared_ptr<LeagueInfo> CopyOf(const LeagueInfo& other);

  const std::string& Id() const { return _id; }
  bool IsUnlocked() const { return _isUnlocked; }
  int32_t VictoriesAmount() const { return _victoriesAmount; }
  int32_t TotalPlaysAmount() const { return _totalPlaysAmount; }
  void IncreasePlaysAmount(bool isVictory);
  void SetUnlocked(bool value) { _isUnlocked = value; }

 private:
  std::string _id;
  bool _isUnlocked = false;
  int32_t _victoriesAmount = 0;
  int32_t _totalPlaysAmount = 0;
};

class LeaguesConfig final : public ScriptableNodeObject {
  DESCRIBED(LeaguesConfig);

 public:
  const std::string& DatabaseKey() const { return _databaseKey; }
  const std::string& LeaguePointItemId() const { return _leaguePointItemId; }
  const std::vector<std::shared_ptr<LeagueInfo>>& InitialLeaguesInfos() const { return _initialLeaguesInfos; }
  const std::vector<engine::Ref<LeagueData>>& LeaguesDatas() const { return _leaguesDatas; }

  LeagueData* GetLeagueData(const std::string& leagueId) const;
  int GetLeagueIndex(const std::string& leagueId) const;
  /// The empty text after the last; the first league's id for an id not configured.
  std::string GetNextLeagueId(const std::string& leagueId) const;
  /// The empty text before the first or for an id not configured.
  std::string GetPreviousLeagueId(const std::string& leagueId) const;

 private:
  std::string _databaseKey;
  std::string _leaguePointItemId;
  std::vector<std::shared_ptr<LeagueInfo>> _initialLeaguesInfos;
  std::vector<engine::Ref<LeagueData>> _leaguesDatas;  // lowest league first
};

/// Unlocks the leagues whose threshold the held league points reach (never locking one again), selects the highest
/// unlocked one at start-up and keeps the records under one key.
class LeaguesManager final : public engine::Object, public engine::IInitializable {
  DESCRIBED(LeaguesManager);

 public:
  using Infos = OrderedMap<std::string, std::shared_ptr<LeagueInfo>>;

  engine::Event<std::string> OnSelectedLeagueChanged;

  /// League ids must be unique.
  void Construct(LeaguesConfig& leaguesConfig, DatabaseManager& databaseManager,
                 InventoriesManager& inventoriesManager);
  void Initialize() override;

  const std::string& SelectedLeagueId() const { return _selectedLeagueId; }
  LeagueInfo* GetSelectedLeagueInfo() const { return GetLeagueInfo(_selectedLeagueId); }
  LeagueData* GetSelectedLeagueData() const { return GetLeagueData(_selectedLeagueId); }
  const Infos& LeaguesInfos() const { return _leaguesInfos; }
  LeagueInfo* GetLeagueInfo(const std::string& leagueId) const;
  LeagueData* GetLeagueData(const std::string& leagueId) const;

  void SelectLeague(const std::string& leagueId);
  void SelectNextLeague();
  void SelectPreviousLeague();
  void IncreasePlaysAmount(bool isVictory);
  std::shared_ptr<ComplexReward> GetPlacementReward(int32_t placement) const;
  std::shared_ptr<ItemReward> GetPointsReward(int32_t placement) const;
  /// Unlocks every league whose points are held; true when one was newly unlocked.
  bool TryUnlockLeagues();

 private:
  void OnItemAdded(std::string inventoryId, std::string itemId, int32_t amount);
  void Save();

  LeaguesConfig* _leaguesConfig = nullptr;
  DatabaseManager* _databaseManager = nullptr;
  InventoriesManager* _inventoriesManager = nullptr;
  OrderedMap<std::string, LeagueData*> _leaguesDatas;
  Infos _leaguesInfos;
  std::string _selectedLeagueId;
};

/// Registers the leagues as an entry point with their configuration as "leaguesConfig".
class LeaguesManagerInstaller final : public Installer {
  DESCRIBED(LeaguesManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<LeaguesConfig> _leaguesConfig;
};

}  // namespace game
