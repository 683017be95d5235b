#pragma once
#include <vector>

#include "engine/core/describe.h"
#include "framework/composition/scriptable_node_object.h"
#include "match/weapons/weapon_data.h"
#include "match/weapons/weapon_id.h"
#include "progression/levels/config_map.h"

namespace game {

class AIModifiersConfig;
class BaseAIConfig;

/// The weapon tables: the win counts that unlock weapons, the weapon records, and the enemy's AI modifiers by weapon
/// and level with the value ranges of ordinary and stronger enemies.
class WeaponsConfig final : public ScriptableNodeObject {
  DESCRIBED(WeaponsConfig);

 public:
  using ModifiersList = std::vector<engine::Ref<AIModifiersConfig>>;

  /// Win count to the weapon that unlocks at it; the keys are distinct, in any order.
  const ConfigMap<int, WeaponId>& UnlockThreshold() const { return _unlockThreshold; }
  const std::vector<WeaponData>& WeaponDatas() const { return _weaponDatas; }
  /// Entry i serves level i + 1 of the selected level sequence.
  const ConfigMap<WeaponId, ModifiersList>& BaseModifiersAiConfigs() const { return _baseModifiersAiConfigs; }
  /// Cycled through for the levels past the end of the sequence.
  const ConfigMap<WeaponId, ModifiersList>& LoopModifiersAiConfigs() const { return _loopModifiersAiConfigs; }
  BaseAIConfig* BaseAiConfig() const { return _baseAiConfig.Get(); }
  BaseAIConfig* BaseSmurfAiConfig() const { return _baseSmurfAiConfig.Get(); }

 private:
  ConfigMap<int, WeaponId> _unlockThreshold;
  std::vector<WeaponData> _weaponDatas;
  ConfigMap<WeaponId, ModifiersList> _baseModifiersAiConfigs;
  ConfigMap<WeaponId, ModifiersList> _loopModifiersAiConfigs;
  engine::Ref<BaseAIConfig> _baseAiConfig;
  engine::Ref<BaseAIConfig> _baseSmurfAiConfig;
};

}  // namespace game
