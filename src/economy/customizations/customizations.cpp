/*
 * Keeps the chosen option of each customization and shows its view in the scene. The manager
 * indexes the configured customizations in Construct, then Initialize loads the saved choices or
 * starts from the configured ones. SetCustomizationOption updates the choice, raises an event and
 * queues a save. A CustomizationObject listens for that event while enabled, asks the manager for
 * the option now chosen and loads its view. The event carries only ids, so the manager's map has
 * to be up to date before it is raised.
 */
#include "economy/customizations/customizations.h"

#include "engine/core/engine.h"
#include "engine/scene/world.h"
#include "framework/assets/assets_manager.h"
#include "framework/attributes/contract_attributes.h"
#include "framework/attributes/text_attributes.h"
#include "framework/database/database_manager.h"
#include "framework/database/save_key.h"

namespace game {

namespace {
// Empty both when the record has no id attribute and when the attribute has no value.
std::optional<std::string> IdOf(IAttributable& record) {
  auto id = record.GetAttribute<StaticsTag, IdAttribute>();
  return id ? id->Value() : std::nullopt;
}
}  // namespace

std::optional<std::string> CustomizationOptionData::Id() { return IdOf(*this); }

std::shared_ptr<IAttribute> CustomizationOptionData::CopyInstance() const {
  // No copy is made: the result is this same option, so a change through it reaches every holder.
  // The const cast is needed because the method is const, and shared_from_this requires the option
  // to be owned by a shared_ptr already.
  return std::const_pointer_cast<CustomizationOptionData>(shared_from_this());
}

std::string CustomizationData::Id() { return IdOf(*this).value_or(""); }

void CustomizationsManager::Construct(CustomizationsConfig& customizationsConfig, DatabaseManager& databaseManager) {
  _customizationsConfig = &customizationsConfig;
  _databaseManager = &databaseManager;
  for (const auto& data : customizationsConfig.CustomizationsData()) {
    // Entries without an id are left out, as no choice could refer to them.
    if (!data || data->Id().empty()) continue;
    // The index holds plain pointers, so the configuration has to keep its customizations alive as
    // long as this manager is used.
    _customizationsData.Add(data->Id(), data.Get());
  }
}

void CustomizationsManager::Initialize() {
  OrderedMap<std::string, std::string> saved;
  if (SaveKey::Load(*_databaseManager, _customizationsConfig->CustomizationDatabaseKey(), saved)) {
    // Saved choices replace the map as a whole; the configured initial options are not merged into
    // them.
    _customizationsOptions = std::move(saved);
    return;
  }
  for (const auto& [dataId, optionId] : _customizationsConfig->CustomizationsInitOptions())
    _customizationsOptions.Add(dataId, optionId);
  // The initial choices are queued for saving at once, so they no longer depend on a first change
  // by the player.
  ProvideCustomizationsOptionsToDatabase();
}

CustomizationData* CustomizationsManager::GetCustomizationData(const std::string& customizationDataId) const {
  // Find gives a pointer to the stored pointer, which is null for an unknown id; hence the two
  // levels.
  auto* const* data = _customizationsData.Find(customizationDataId);
  return data ? *data : nullptr;
}

// The result is null if nothing is chosen for the id, the customization is not configured, or none
// of its options has the chosen id.
CustomizationOptionData* CustomizationsManager::GetCustomizationOptionData(
    const std::string& customizationDataId) const {
  const std::string* chosen = _customizationsOptions.Find(customizationDataId);
  if (!chosen) return nullptr;
  CustomizationData* data = GetCustomizationData(customizationDataId);
  if (!data) return nullptr;
  for (const auto& option : data->GetAttributes<StaticsTag, CustomizationOptionData>()) {
    const auto id = option->Id();
    // Options with a missing or empty id never match, so an empty choice finds nothing.
    if (id && !id->empty() && *id == *chosen) return option.get();
  }
  return nullptr;
}

// Neither id is checked against the configuration, and setting the option already held still
// raises the event and queues a save. An unknown option shows up later as null from
// GetCustomizationOptionData.
void CustomizationsManager::SetCustomizationOption(const std::string& customizationDataId,
                                                   const std::string& customizationOptionDataId) {
  if (std::string* held = _customizationsOptions.Find(customizationDataId)) {
    *held = customizationOptionDataId;
  } else {
    _customizationsOptions.Emplace(customizationDataId, customizationOptionDataId);
  }
  // Must follow the change to the map: CustomizationObject reacts by reading the choice back from
  // it and would otherwise show the old option.
  OnCustomizationOptionChanged.Raise(customizationDataId, customizationOptionDataId);
  ProvideCustomizationsOptionsToDatabase();
}

void CustomizationsManager::ProvideCustomizationsOptionsToDatabase() {
  // The whole map is written under one key, not just the choice that changed.
  _databaseManager->ProvideByQueue(_customizationsConfig->CustomizationDatabaseKey(),
                                   SaveKey::ToJson(_customizationsOptions));
}

void CustomizationsManagerInstaller::Install(engine::Container& builder) {
  builder.Register<CustomizationsManager>().AsEntryPoint().WithParameter("customizationsConfig",
                                                                         _customizationsConfig.Get());
}

void CustomizationObject::Construct(CustomizationsManager& customizationsManager, AssetsManager& assetsManager) {
  _customizationsManager = &customizationsManager;
  _assetsManager = &assetsManager;
}

void CustomizationObject::Enable() {
  Component::Enable();
  _customizationsManager->OnCustomizationOptionChanged.Subscribe(
      this, &CustomizationObject::OnCustomizationOptionChangedHandler);
  // Without this flag nothing is shown until the next change of this customization, and changes
  // made while disabled are not caught up.
  if (_displayOnEnable) Display();
}

void CustomizationObject::Disable() {
  Component::Disable();
  _customizationsManager->OnCustomizationOptionChanged.Unsubscribe(
      this, &CustomizationObject::OnCustomizationOptionChangedHandler);
}

void CustomizationObject::OnCustomizationOptionChangedHandler(std::string customizationDataId, std::string) {
  // The event reaches every enabled object, so each one reacts to its own customization only. The
  // option id is not needed, as Display asks the manager for it.
  if (customizationDataId == _customizationDataId) Display();
}

engine::Async<> CustomizationObject::Display() {
  // Numbers this call so that it can tell after loading whether it is still the latest. If call 1
  // is loading when call 2 starts, the counter is 2; call 1 then finds 1 != 2 and discards its
  // view.
  const uint32_t display = ++_displays;
  CustomizationOptionData* option = _customizationsManager->GetCustomizationOptionData(_customizationDataId);
  // Without a chosen option the view shown so far stays in place.
  if (!option) co_return;
  // The contract held from the previous display is revoked before the member is overwritten,
  // because afterwards nothing here would refer to it.
  if (_customizationViewContract) _assetsManager->RevokeAsset(_customizationViewContract);
  auto view = option->GetAttribute<StaticsTag, ObjectificationAttribute>();
  _customizationViewContract = view ? view->Value() : nullptr;
  if (!_customizationViewContract) co_return;
  if (engine::SceneObject* old = _customizationViewObject.Get()) engine::Engine::Current().world().Destroy(*old);
  // Other calls can run while this one waits, so the members may have changed on return; only the
  // local number still belongs to this call.
  engine::SceneObject* shown =
      co_await _assetsManager->GetAsset<engine::SceneObject>(_customizationViewContract, _customizationViewContainer);
  if (display != _displays) {
    // A later change took over while this view loaded: the later display owns what is shown.
    if (shown) engine::Engine::Current().world().Destroy(*shown);
    co_return;
  }
  _customizationViewObject = engine::Ref<engine::SceneObject>(shown);
}

}  // namespace game

// An option is an asset and an attribute at once, which is how a customization can list its
// options among its StaticsTag attributes.
DESCRIBE(game::CustomizationOptionData, game::AttributableAsset, NAMESPACE("Implementations.Customizations"),
         INTERFACE(game::IAttribute));
DESCRIBE(game::CustomizationData, game::AttributableAsset, NAMESPACE("Implementations.Customizations"));
DESCRIBE(game::CustomizationsConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Customizations"),
         EDITOR_FIELD(_customizationDatabaseKey), EDITOR_FIELD(_customizationsInitOptions),
         EDITOR_FIELD(_customizationsData));
// The name "customizationsConfig" must agree with the one the installer passes to WithParameter.
DESCRIBE(game::CustomizationsManager, engine::Object, NAMESPACE("Implementations.Customizations"),
         INJECT(Construct, "customizationsConfig"));
DESCRIBE(game::CustomizationsManagerInstaller, game::Installer, NAMESPACE("Implementations.Customizations"),
         EDITOR_FIELD(_customizationsConfig));
DESCRIBE(game::CustomizationObject, engine::Component, NAMESPACE("Implementations.Customizations"),
         EDITOR_FIELD(_customizationViewContainer), EDITOR_FIELD(_customizationDataId), EDITOR_FIELD(_displayOnEnable),
         INJECT(Construct));
