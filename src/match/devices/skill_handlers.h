#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/async.h"
#include "engine/scene/transform.h"
#include "framework/assets/contracts.h"
#include "framework/attributes/attribute_handler.h"
#include "match/devices/device.h"
#include "match/projectiles/projectile.h"

namespace game {

class ActiveSkillsAttribute;
class AttackDistanceAttribute;
class DevicesFactory;
class FactoriesManager;
class ICombatTarget;
class ItemsManager;
class ProjectilesFactory;
class SpawnPointAttribute;

/// Keeps one device in use for each skill id in the unit's active skills, beside the device it holds: spawned
/// under _skillsContainer when the id is listed, put away and pooled again when it is removed or the handler is
/// disabled. A spawn that ends after its id was removed, or after the handler was disabled, is put away at once.
class ActiveSkillsHandler final : public AttributeHandler {
  DESCRIBED(ActiveSkillsHandler);

 public:
  void Construct(FactoriesManager& factoriesManager);
  /// The device in use for a skill id, or null.
  Device* SkillDevice(const std::string& id) const;
  size_t SkillDeviceCount() const { return _activeSkillDevices.size(); }

 protected:
  void Enable() override;
  void Disable() override;

 private:
  engine::Async<> InitializeSkillDevices(std::vector<std::string> ids, uint64_t generation);
  engine::Async<> AddSkillDevice(std::string id, uint64_t generation);
  engine::Async<Device*> InitializeSkillDevice(std::string id);
  void HandleSkillAdding(std::string id);
  void HandleSkillRemoving(std::string id);
  void ReleaseSkillDevice(const std::string& id);
  void ReleaseDevice(Device& device);

  engine::Ref<engine::Transform> _skillsContainer;
  DevicesFactory* _devicesFactory = nullptr;
  std::shared_ptr<ActiveSkillsAttribute> _activeSkillsAttribute;
  std::map<std::string, engine::Ref<Device>> _activeSkillDevices;
  uint64_t _generation = 0;  // counts the disables, so that a spawn begun before one knows it is stale
};

/// Answers a throwable's use by throwing its item's projectile from its spawn point at the closest combat target
/// within its attack distance, preferring one that its owner is not fighting already.
class ThrowableSkillUseHandler final : public AttributeHandler {
  DESCRIBED(ThrowableSkillUseHandler);

 public:
  void Construct(FactoriesManager& factoriesManager, ItemsManager& itemsManager);
  /// The last projectile thrown, or null.
  Projectile* LastProjectile() const { return _projectileInstance.Get(); }

 protected:
  void Enable() override;
  void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) override;

 private:
  engine::Async<> Throw();
  ICombatTarget* GetTargetPosition() const;
  glm::vec3 SpawnPosition() const;

  int32_t _targetsMask = -1;
  ProjectilesFactory* _projectilesFactory = nullptr;
  ItemsManager* _itemsManager = nullptr;
  std::shared_ptr<SpawnPointAttribute> _spawnPointAttribute;
  std::shared_ptr<AttackDistanceAttribute> _attackDistanceAttribute;
  engine::Ref<IAttributable> _ownerAttributable;
  std::shared_ptr<CatalogInstantiateContract<Projectile>> _projectileContract;
  engine::Ref<Projectile> _projectileInstance;
};

}  // namespace game
