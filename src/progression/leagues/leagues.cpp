/*
 * League progress is kept here: which leagues are unlocked, how often each was played and which
 * one is selected. The config's list gives the leagues their order, and the manager pairs each
 * entry with a mutable info. Initialize merges presets with saved infos, unlocks by points,
 * selects a league and saves; only then does it listen for added items. From there on, new points
 * can unlock more leagues, and finished plays are counted for the selected one. Rewards are looked
 * up in the selected league's data.
 */
#include "progression/leagues/leagues.h"

#include "economy/inventories/inventories_manager.h"
#include "framework/database/database_manager.h"
#include "framework/database/save_key.h"

namespace game {

// Carries over the id and the unlock flag only; the play counters of the copy keep their starting
// values.
std::shared_ptr<LeagueInfo> LeagueInfo::CopyOf(const LeagueInfo& other) {
  auto copy = std::make_shared<LeagueInfo>(other._id);
  copy->_isUnlocked = other._isUnlocked;
  return copy;
}

void LeagueInfo::IncreasePlaysAmount(bool isVictory) {
  ++_totalPlaysAmount;
  if (isVictory) ++_victoriesAmount;
}

LeagueData* LeaguesConfig::GetLeagueData(const std::string& leagueId) const {
  const int index = GetLeagueIndex(leagueId);
  return index < 0 ? nullptr : _leaguesDatas[static_cast<size_t>(index)].Get();
}

// The position in the list is the league's rank. Empty entries are skipped but still take up an
// index, and an unknown id gives -1.
int LeaguesConfig::GetLeagueIndex(const std::string& leagueId) const {
  for (size_t i = 0; i < _leaguesDatas.size(); ++i)
    if (_leaguesDatas[i] && _leaguesDatas[i]->Id() == leagueId) return static_cast<int>(i);
  return -1;
}

std::string LeaguesConfig::GetNextLeagueId(const std::string& leagueId) const {
  // With three leagues, index 2 leads to 3, which is past the end, so the result is empty. An
  // unknown id gives -1 + 1 = 0 and so the first league.
  const int next = GetLeagueIndex(leagueId) + 1;
  return static_cast<size_t>(next) < _leaguesDatas.size() ? _leaguesDatas[static_cast<size_t>(next)]->Id()
                                                          : std::string();
}

std::string LeaguesConfig::GetPreviousLeagueId(const std::string& leagueId) const {
  const int index = GetLeagueIndex(leagueId);
  // Both the first league (0) and an unknown id (-1) have no predecessor.
  return index > 0 ? _leaguesDatas[static_cast<size_t>(index - 1)]->Id() : std::string();
}

void LeaguesManager::Construct(LeaguesConfig& leaguesConfig, DatabaseManager& databaseManager,
                               InventoriesManager& inventoriesManager) {
  _leaguesConfig = &leaguesConfig;
  _databaseManager = &databaseManager;
  _inventoriesManager = &inventoriesManager;
  for (const auto& data : leaguesConfig.LeaguesDatas())
    if (data) _leaguesDatas.Add(data->Id(), data.Get());
}

void LeaguesManager::Initialize() {
  const auto& datas = _leaguesConfig->LeaguesDatas();
  // The fallback if no league turns out to be unlocked. The config must list at least one league,
  // and its first entry must be set.
  SelectLeague(datas.at(0)->Id());

  OrderedMap<std::string, std::shared_ptr<LeagueInfo>> initial;
  // On a repeated id the first preset wins.
  for (const auto& info : _leaguesConfig->InitialLeaguesInfos())
    if (info && !initial.ContainsKey(info->Id())) initial.Emplace(info->Id(), info);
  // Goes by the configured leagues, so a preset for any other id is dropped and a league without
  // one gets a fresh info.
  for (const auto& [id, data] : _leaguesDatas) {
    const auto* preset = initial.Find(id);
    _leaguesInfos.Emplace(id, preset ? *preset : std::make_shared<LeagueInfo>(id));
  }

  // A saved info replaces the preset only where the league is still configured. Leagues added to
  // the config since the save keep what they were given above.
  Infos saved;
  if (SaveKey::Load(*_databaseManager, _leaguesConfig->DatabaseKey(), saved))
    for (auto& [id, info] : saved)
      if (auto* held = _leaguesInfos.Find(id); held && info) *held = info;

  // Runs after the merge, so saved unlocks are kept, and before the selection, so a league
  // unlocked just now can be chosen.
  TryUnlockLeagues();
  // Walks from the last league down to find the highest one unlocked: if only the first two of
  // four are, the second is selected. The selection event can therefore be raised twice during
  // Initialize.
  for (auto it = datas.rbegin(); it != datas.rend(); ++it) {
    LeagueInfo* info = *it ? GetLeagueInfo((*it)->Id()) : nullptr;
    if (info && info->IsUnlocked()) {
      SelectLeague(info->Id());
      break;
    }
  }
  Save();
  // Subscribed last, since the handler relies on the infos being filled.
  _inventoriesManager->OnItemAdded().Subscribe(this, &LeaguesManager::OnItemAdded);
}

LeagueInfo* LeaguesManager::GetLeagueInfo(const std::string& leagueId) const {
  const auto* info = _leaguesInfos.Find(leagueId);
  return info ? info->get() : nullptr;
}

LeagueData* LeaguesManager::GetLeagueData(const std::string& leagueId) const {
  LeagueData* const* data = _leaguesDatas.Find(leagueId);
  return data ? *data : nullptr;
}

void LeaguesManager::SelectLeague(const std::string& leagueId) {
  // Selecting the current league again raises no event. Whether the league is configured or
  // unlocked is not checked here; that is left to the caller.
  if (leagueId.empty() || leagueId == _selectedLeagueId) return;
  _selectedLeagueId = leagueId;
  OnSelectedLeagueChanged.Raise(leagueId);
}

void LeaguesManager::SelectNextLeague() {
  // The selection does not wrap around: at the last league the id is empty and nothing changes.
  const std::string next = _leaguesConfig->GetNextLeagueId(_selectedLeagueId);
  if (!next.empty() && next != _selectedLeagueId) SelectLeague(next);
}

void LeaguesManager::SelectPreviousLeague() {
  const std::string previous = _leaguesConfig->GetPreviousLeagueId(_selectedLeagueId);
  if (!previous.empty() && previous != _selectedLeagueId) SelectLeague(previous);
}

void LeaguesManager::IncreasePlaysAmount(bool isVictory) {
  if (LeagueInfo* info = GetSelectedLeagueInfo()) info->IncreasePlaysAmount(isVictory);
  Save();
}

// Null when no league data is found or the league has no reward for this placement, so callers
// must check.
std::shared_ptr<ComplexReward> LeaguesManager::GetPlacementReward(int32_t placement) const {
  LeagueData* data = GetSelectedLeagueData();
  const auto* reward = data ? data->PlacementRewards().Find(placement) : nullptr;
  return reward ? *reward : nullptr;
}

std::shared_ptr<ItemReward> LeaguesManager::GetPointsReward(int32_t placement) const {
  LeagueData* data = GetSelectedLeagueData();
  const auto* reward = data ? data->PointsRewards().Find(placement) : nullptr;
  return reward ? *reward : nullptr;
}

// Compares each locked league with the total on its own, whatever the state of the leagues before
// it. With 100 points, thresholds of 0 and 100 unlock and 200 does not. The result is true only if
// something changed, which tells OnItemAdded whether to save.
bool LeaguesManager::TryUnlockLeagues() {
  const int32_t points = _inventoriesManager->GetItemAmount(_leaguesConfig->LeaguePointItemId());
  bool unlocked = false;
  for (auto& [id, info] : _leaguesInfos) {
    LeagueData* data = GetLeagueData(id);
    if (!data || info->IsUnlocked() || points < data->PointsToUnlock()) continue;
    info->SetUnlocked(true);
    unlocked = true;
  }
  return unlocked;
}

// The added amount is ignored because TryUnlockLeagues reads the current total from the
// inventories.
void LeaguesManager::OnItemAdded(std::string, std::string itemId, int32_t) {
  // A league stays unlocked once reached, even if the points drop before the next start.
  if (itemId == _leaguesConfig->LeaguePointItemId() && TryUnlockLeagues()) Save();
}

// The selected league is not part of the save; Initialize picks it anew at each start.
void LeaguesManager::Save() { SaveKey::Save(*_databaseManager, _leaguesConfig->DatabaseKey(), _leaguesInfos); }

void LeaguesManagerInstaller::Install(engine::Container& builder) {
  // The parameter name must match the one in the manager's INJECT entry below, which is how the
  // config reaches Construct.
  builder.Register<LeaguesManager>().AsEntryPoint().WithParameter("leaguesConfig", _leaguesConfig.Get());
}

}  // namespace game

DESCRIBE(game::LeagueData, game::AttributableScriptableData, NAMESPACE("Implementations.Leagues"), EDITOR_FIELD(_id),
         EDITOR_FIELD(_maxPoints), EDITOR_FIELD(_pointsToUnlock), EDITOR_FIELD(_levelsSequence),
         EDITOR_FIELD(_entryPrice), EDITOR_FIELD(_placementRewards), EDITOR_FIELD(_pointsRewards));
DESCRIBE(game::LeagueInfo, engine::Described, FIELD(_id), FIELD(_isUnlocked), FIELD(_victoriesAmount),
         FIELD(_totalPlaysAmount), SAVABLE("Implementations.Leagues"));
DESCRIBE(game::LeaguesConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Leagues"),
         EDITOR_FIELD(_databaseKey), EDITOR_FIELD(_leaguePointItemId), EDITOR_FIELD(_initialLeaguesInfos),
         EDITOR_FIELD(_leaguesDatas));
DESCRIBE(game::LeaguesManager, engine::Object, NAMESPACE("Implementations.Leagues"),
         INJECT(Construct, "leaguesConfig"));
DESCRIBE(game::LeaguesManagerInstaller, game::Installer, NAMESPACE("Implementations.Leagues"),
         EDITOR_FIELD(_leaguesConfig));
