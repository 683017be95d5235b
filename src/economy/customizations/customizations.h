#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "framework/assets/assets_service.h"
#include "framework/attributes/attributables.h"
#include "framework/composition/installer.h"
#include "framework/composition/scriptable_node_object.h"
#include "framework/utilities/ordered_map.h"

namespace game {

class AssetsManager;
class DatabaseManager;

/// One option of a customizable thing: its id and, when it has a look, the view contract, under StaticsTag. It is
/// also an attribute, so that its record lists it among its own; as one it is never copied.
class CustomizationOptionData final : public AttributableAsset,
                                      public IAttribute,
                                      public std::enable_shared_from_this<CustomizationOptionData> {
  DESCRIBED(CustomizationOptionData);

 public:
  /// The id's text, or none.
  std::optional<std::string> Id();

  void SetInstance(const IAttribute*) override {}
  std::shared_ptr<IAttribute> CopyInstance() const override;
  bool Equals(const IAttribute* other) const override { return other == this; }
  size_t Hash() const override { return std::hash<const void*>{}(this); }
};

/// A customizable thing (a floor, a wall): its id and its options under StaticsTag.
class CustomizationData final : public AttributableAsset {
  DESCRIBED(CustomizationData);

 public:
  std::string Id();
};

/// The customizable records, the save key and the choices of a first start.
class CustomizationsConfig final : public ScriptableNodeObject {
  DESCRIBED(CustomizationsConfig);

 public:
  const std::string& CustomizationDatabaseKey() const { return _customizationDatabaseKey; }
  const OrderedMap<std::string, std::string>& CustomizationsInitOptions() const { return _customizationsInitOptions; }
  const std::vector<engine::Ref<CustomizationData>>& CustomizationsData() const { return _customizationsData; }

 private:
  std::string _customizationDatabaseKey;
  OrderedMap<std::string, std::string> _customizationsInitOptions;  // record id to option id
  std::vector<engine::Ref<CustomizationData>> _customizationsData;
};

/// Remembers the chosen option of every customizable record and saves the choices.
class CustomizationsManager final : public engine::Object, public engine::IInitializable {
  DESCRIBED(CustomizationsManager);

 public:
  /// Record id, option id.
  engine::Event<std::string, std::string> OnCustomizationOptionChanged;

  /// Indexes the records by id; records without one are left out, a duplicate id fails.
  void Construct(CustomizationsConfig& customizationsConfig, DatabaseManager& databaseManager);
  /// Loads the saved choices, or starts from the configured ones and saves them.
  void Initialize() override;

  CustomizationData* GetCustomizationData(const std::string& customizationDataId) const;
  /// The chosen option of the record, or null when nothing is chosen or no option has the chosen id.
  CustomizationOptionData* GetCustomizationOptionData(const std::string& customizationDataId) const;
  /// Records a choice (neither id is checked), announces it and saves.
  void SetCustomizationOption(const std::string& customizationDataId, const std::string& customizationOptionDataId);
  void ProvideCustomizationsOptionsToDatabase();

 private:
  CustomizationsConfig* _customizationsConfig = nullptr;
  DatabaseManager* _databaseManager = nullptr;
  OrderedMap<std::string, CustomizationData*> _customizationsData;
  OrderedMap<std::string, std::string> _customizationsOptions;  // record id to chosen option id
};

/// Registers the customizations manager as an entry point with "customizationsConfig".
class CustomizationsManagerInstaller final : public Installer {
  DESCRIBED(CustomizationsManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<CustomizationsConfig> _customizationsConfig;
};

/// Shows the view of the chosen option of one record, redisplaying when the choice of that record changes.
class CustomizationObject final : public engine::Component {
  DESCRIBED(CustomizationObject);

 public:
  void Construct(CustomizationsManager& customizationsManager, AssetsManager& assetsManager);
  const std::string& CustomizationDataId() const { return _customizationDataId; }
  engine::SceneObject* ViewObject() const { return _customizationViewObject.Get(); }

  void OnCustomizationOptionChangedHandler(std::string customizationDataId, std::string customizationOptionId);
  /// Fire and forget: replaces the view with the chosen option's; an option without a view keeps the old object. A
  /// display that a later one overtakes while its view loads discards that view.
  engine::Async<> Display();

 protected:
  void Enable() override;
  void Disable() override;

 private:
  engine::Ref<engine::Transform> _customizationViewContainer;
  std::string _customizationDataId;
  CustomizationsManager* _customizationsManager = nullptr;
  AssetsManager* _assetsManager = nullptr;
  ContractPtr _customizationViewContract;
  engine::Ref<engine::SceneObject> _customizationViewObject;
  bool _displayOnEnable = false;  // also show the current choice whenever enabled, not only after a change
  uint32_t _displays = 0;         // displays started, so that an overtaken one knows it
};

}  // namespace game
