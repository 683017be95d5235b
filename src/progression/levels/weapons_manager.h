#pragma once
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "match/weapons/weapon_id.h"
#include "units/ai/ai_calculated_values.h"

namespace game {

class DatabaseManager;
class LevelsManager;
class WeaponData;
class WeaponsConfig;

/// Weapon unlocks by win count, the weapon of the next match and the enemy's AI values for the current level and
/// weapon. The win count is the current level minus 1.
class WeaponsManager final : public engine::Object, public engine::IPostInitializable {
  DESCRIBED(WeaponsManager);

 public:
  void Construct(WeaponsConfig& weaponsConfig, LevelsManager& levelsManager, DatabaseManager& databaseManager);
  /// Loads the unlocked list; the pistol alone when nothing is saved.
  void PostInitialize() override;

  /// Null until the first selection.
  const WeaponData* SelectedWeaponData() const { return _selectedWeaponData; }
  const std::vector<WeaponId>& UnlockedWeapons() const { return _unlockedWeapons; }

  void SelectWeapon(WeaponId weaponId) { _selectedWeaponData = GetWeaponData(weaponId); }
  /// The first record of the weapon, or null.
  const WeaponData* GetWeaponData(WeaponId weaponId) const;
  /// The weapon of the next match: a weapon just unlocked, else a uniform draw among the unlocked ones that never
  /// gives one weapon a fourth time in a row while another is unlocked.
  WeaponId GetRandomWeapon();

  /// True when a weapon unlocks at exactly the current win count and is not unlocked yet. `weaponId` receives the
  /// threshold's weapon whenever the count is a threshold.
  bool TryGetCurrentThresholdWeapon(WeaponId& weaponId) const;
  /// Appends the weapon to the unlocked list, hands it to the next match and writes the list at once.
  void UnlockWeapon(WeaponId weaponId);
  /// The smallest threshold above the win count, or -1.
  int GetNextThreshold() const;
  /// The greatest threshold up to the win count, or 0.
  int GetPreviousThreshold() const;
  /// The record of the weapon at the next threshold, or null.
  const WeaponData* GetNextThresholdWeaponData() const;

  /// New values for an enemy of the current level fighting with the selected weapon; `isSmurf` takes the stronger
  /// enemy's ranges with the same modifiers.
  AICalculatedValues GetAiValues(bool isSmurf) const;

 private:
  int WinCount() const;

  static constexpr size_t kHistoryLength = 3;

  WeaponsConfig* _weaponsConfig = nullptr;
  LevelsManager* _levelsManager = nullptr;
  DatabaseManager* _databaseManager = nullptr;
  const WeaponData* _selectedWeaponData = nullptr;
  std::vector<WeaponId> _unlockedWeapons;     // in unlock order
  std::vector<WeaponId> _weaponHistory;       // the last picks, oldest first; never saved
  WeaponId _lastUnlocked = WeaponId::Pistol;  // unlocked and not yet handed out; Pistol means none
};

}  // namespace game
