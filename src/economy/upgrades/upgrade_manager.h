#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/attributes/attributables.h"
#include "framework/attributes/text_attributes.h"
#include "framework/composition/installer.h"
#include "framework/composition/scriptable_node_object.h"
#include "framework/utilities/ordered_map.h"

namespace game {

class DatabaseManager;
class PurchasesManager;

/// One level of an upgrade track: its id under StaticsTag and every price paid to reach it, also under StaticsTag.
class UpgradeData final : public AttributableScriptableData {
  DESCRIBED(UpgradeData);

 public:
  /// The id's text, empty without one.
  std::string Id();
};

/// Names the upgrade track a definition belongs to.
class UpgradeKeyAttribute final : public Kind<UpgradeKeyAttribute, StringAttribute> {
 public:
  std::shared_ptr<IAttribute> CopyInstance() const override;
};

/// The upgrade tracks, each an ordered list of levels, and the levels reached on the very first start.
class UpgradeConfig final : public ScriptableNodeObject {
  DESCRIBED(UpgradeConfig);

 public:
  using Tracks = OrderedMap<std::string, std::vector<engine::Ref<UpgradeData>>>;

  const std::string& UpgradeDatabaseKey() const { return _upgradeDatabaseKey; }
  const OrderedMap<std::string, std::string>& StartingUpgrades() const { return _startingUpgrades; }
  const Tracks& UpgradeDatas() const { return _upgradeDatas; }

  /// Null without a track; else the level of that id, or the track's first entry when none has it.
  UpgradeData* GetUpgradeDatas(const std::string& key, const std::string& id) const;
  /// Null without a track, without a level of that id, or when that level is the last.
  UpgradeData* GetNextUpgradeDatas(const std::string& key, const std::string& id) const;

 private:
  std::string _upgradeDatabaseKey;
  OrderedMap<std::string, std::string> _startingUpgrades;  // upgrade key to level id
  Tracks _upgradeDatas;
  std::vector<std::shared_ptr<IAttribute>> _attributes;
};

/// Remembers the level reached on each upgrade track and buys the next one with all of its prices.
class UpgradeManager final : public engine::Object, public engine::IInitializable {
  DESCRIBED(UpgradeManager);

 public:
  /// Raised with the upgrade key after each upgrade.
  engine::Event<std::string> OnUpgraded;

  void Construct(UpgradeConfig& upgradeConfig, DatabaseManager& databaseManager, PurchasesManager& purchasesManager);
  /// Loads the reached levels, or starts from the configured ones and saves them.
  void Initialize() override;

  /// The reached level; a track without one answers with its first level.
  UpgradeData* GetUpgradeData(const std::string& key) const;
  /// The level after the reached one; none without a reached level.
  UpgradeData* GetNextUpgradeData(const std::string& key) const;
  /// Pays every price of the next level and records it; false, paying nothing, when there is no next level, it has
  /// no price, or any of its prices cannot be paid.
  bool TryUpgrade(const std::string& key);
  void ProvideUpgradesToDatabase();

  const OrderedMap<std::string, std::string>& Upgrades() const { return _upgrades; }

 private:
  std::string ReachedId(const std::string& key) const;

  UpgradeConfig* _upgradeConfig = nullptr;
  DatabaseManager* _databaseManager = nullptr;
  PurchasesManager* _purchasesManager = nullptr;
  OrderedMap<std::string, std::string> _upgrades;  // upgrade key to the id of the level reached
};

/// Registers the upgrade manager as an entry point with "upgradeConfig".
class UpgradeManagerInstaller final : public Installer {
  DESCRIBED(UpgradeManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<UpgradeConfig> _upgradeConfig;
};

}  // namespace game
