/*
 * Derives weapon unlocks and enemy AI values from the level that LevelsManager holds, and keeps
 * the unlocked weapons in the save database. PostInitialize fills the unlocked list and can need
 * the win count, so the levels must be initialized before it runs. TryGetCurrentThresholdWeapon
 * reports a pending unlock, UnlockWeapon records it, and the next GetRandomWeapon call returns
 * that weapon ahead of a draw. GetAiValues needs a weapon selected beforehand and throws without
 * one.
 */
#include "progression/levels/weapons_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/random.h"
#include "framework/composition/constants.h"
#include "framework/database/save_key.h"
#include "progression/levels/levels_manager.h"
#include "progression/levels/weapons_config.h"
#include "units/ai/ai_modifiers_config.h"
#include "units/ai/base_ai_config.h"

namespace game {

void WeaponsManager::Construct(WeaponsConfig& weaponsConfig, LevelsManager& levelsManager,
                               DatabaseManager& databaseManager) {
  _weaponsConfig = &weaponsConfig;
  _levelsManager = &levelsManager;
  _databaseManager = &databaseManager;
}

void WeaponsManager::PostInitialize() {
  // Tells a list that was never written from one that is present but fails to load; only the
  // second case is rebuilt below.
  const bool stored = _databaseManager->Contain(Constants::UnlockedWeapons);
  std::vector<WeaponId> saved;
  const bool loaded = SaveKey::Load(*_databaseManager, Constants::UnlockedWeapons, saved);
  // The pistol always, then each configured weapon once: the draw and the match rely on both.
  _unlockedWeapons = {WeaponId::Pistol};
  // Skips ids without a weapon record and ids already listed, so a saved pistol does not appear
  // twice.
  auto add = [this](WeaponId id) {
    if (GetWeaponData(id) && std::find(_unlockedWeapons.begin(), _unlockedWeapons.end(), id) == _unlockedWeapons.end())
      _unlockedWeapons.push_back(id);
  };
  if (loaded) {
    for (WeaponId id : saved) add(id);
    return;
  }
  // Nothing is written until the first unlock; a damaged list is rebuilt from the thresholds already passed, which
  // would never be offered again, and written at once.
  if (!stored) return;
  std::vector<std::pair<int, WeaponId>> passed;
  // The comparison is strict because a threshold equal to the win count can still be offered. At
  // level 6, which is 5 wins, thresholds 2 and 4 are restored and 5 is left to
  // TryGetCurrentThresholdWeapon.
  for (const auto& [threshold, weapon] : _weaponsConfig->UnlockThreshold())
    if (threshold < WinCount()) passed.emplace_back(threshold, weapon);
  // The configuration may list thresholds in any order, while the unlocked list is kept in unlock
  // order.
  std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [threshold, weapon] : passed) add(weapon);
  _databaseManager->ProvideImmediatly(Constants::UnlockedWeapons,
                                      SaveKey::ToJson(_unlockedWeapons, Constants::JsonSettings));
}

const WeaponData* WeaponsManager::GetWeaponData(WeaponId weaponId) const {
  for (const WeaponData& data : _weaponsConfig->WeaponDatas())
    if (data.WeaponId() == weaponId) return &data;
  return nullptr;
}

WeaponId WeaponsManager::GetRandomWeapon() {
  WeaponId pick;
  if (_lastUnlocked != WeaponId::Pistol) {
    pick = _lastUnlocked;
    // Clearing the mark hands the new weapon out once; later calls draw again.
    _lastUnlocked = WeaponId::Pistol;
  } else {
    std::vector<WeaponId> candidates = _unlockedWeapons;
    // After three equal picks that weapon sits out one draw, so with two weapons unlocked the
    // other one is certain. A single candidate is kept, since removing it would leave nothing to
    // draw.
    if (candidates.size() > 1 && _weaponHistory.size() == kHistoryLength &&
        std::all_of(_weaponHistory.begin(), _weaponHistory.end(),
                    [&](WeaponId id) { return id == _weaponHistory.front(); })) {
      const WeaponId repeated = _weaponHistory.front();
      std::erase(candidates, repeated);
    }
    if (candidates.empty()) throw std::logic_error("No weapon is unlocked");
    pick = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  }
  // Freshly unlocked weapons enter the history too, so they count towards a run of equal picks.
  _weaponHistory.push_back(pick);
  if (_weaponHistory.size() > kHistoryLength) _weaponHistory.erase(_weaponHistory.begin());
  return pick;
}

int WeaponsManager::WinCount() const { return _levelsManager->CurrentLevel() - 1; }

bool WeaponsManager::TryGetCurrentThresholdWeapon(WeaponId& weaponId) const {
  const WeaponId* weapon = _weaponsConfig->UnlockThreshold().Find(WinCount());
  if (!weapon) return false;
  weaponId = *weapon;
  return std::find(_unlockedWeapons.begin(), _unlockedWeapons.end(), *weapon) == _unlockedWeapons.end();
}

void WeaponsManager::UnlockWeapon(WeaponId weaponId) {
  // Appends without looking for a duplicate, so the weapon must not be listed yet; a second entry
  // would double its chance in the draw.
  _unlockedWeapons.push_back(weaponId);
  _lastUnlocked = weaponId;
  _databaseManager->ProvideImmediatly(Constants::UnlockedWeapons,
                                      SaveKey::ToJson(_unlockedWeapons, Constants::JsonSettings));
}

int WeaponsManager::GetNextThreshold() const {
  const int wins = WinCount();
  int next = -1;
  // The keys are unordered, so the whole table is scanned. With thresholds 8, 3 and 5 and 4 wins,
  // next becomes 8 and then 5.
  for (const auto& [threshold, weapon] : _weaponsConfig->UnlockThreshold())
    if (threshold > wins && (next == -1 || threshold < next)) next = threshold;
  return next;
}

int WeaponsManager::GetPreviousThreshold() const {
  const int wins = WinCount();
  bool found = false;
  int previous = 0;
  // A threshold equal to the win count qualifies: with 8, 3 and 5 and 5 wins, previous becomes 3
  // and then 5.
  for (const auto& [threshold, weapon] : _weaponsConfig->UnlockThreshold())
    if (threshold <= wins && (!found || threshold > previous)) {
      previous = threshold;
      found = true;
    }
  return previous;
}

const WeaponData* WeaponsManager::GetNextThresholdWeaponData() const {
  const int next = GetNextThreshold();
  if (next == -1) return nullptr;
  // Find cannot return null here, because next is a key taken from this same table.
  return GetWeaponData(*_weaponsConfig->UnlockThreshold().Find(next));
}

AICalculatedValues WeaponsManager::GetAiValues(bool isSmurf) const {
  if (!_selectedWeaponData) throw std::logic_error("No weapon is selected");
  const int n = _levelsManager->GetLevelsAmount(_levelsManager->SelectedSequenceId());
  const int level = _levelsManager->CurrentLevel();
  const WeaponId weapon = _selectedWeaponData->WeaponId();
  const bool looping = level > n;
  const auto* list =
      (looping ? _weaponsConfig->LoopModifiersAiConfigs() : _weaponsConfig->BaseModifiersAiConfigs()).Find(weapon);
  if (!list || list->empty()) throw std::logic_error("No AI modifiers are configured for the selected weapon");
  // With 10 records in the sequence and 3 loop entries, level 10 reads base entry 9, level 11 loop
  // entry 0 and level 14 loop entry 0 again.
  const size_t index = looping ? static_cast<size_t>(level - n - 1) % list->size() : static_cast<size_t>(level - 1);
  // The base index is not wrapped, so a base list shorter than the sequence makes at throw
  // std::out_of_range for the levels it lacks.
  const AIModifiersConfig& modifiers = *list->at(index);
  const BaseAIConfig& base = isSmurf ? *_weaponsConfig->BaseSmurfAiConfig() : *_weaponsConfig->BaseAiConfig();
  return AICalculatedValues(base, modifiers);
}

}  // namespace game

DESCRIBE(game::WeaponsManager, engine::Object, NAMESPACE("Implementations.Progression"),
         INJECT(Construct, "weaponsConfig"));
