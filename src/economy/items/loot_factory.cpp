/*
 * Builds loot by pairing two pooled objects: a pickup chosen by the kind of loot and a view chosen
 * by item id. The public spawn methods reduce their input to a reward or an item id and end in
 * Spawn, which empties the pickup, mounts the view, sets the pose, writes the content and only
 * then marks it filled. ReleaseUnit hands a pickup back. UnitLootHandler drives the same path from
 * gameplay: a death attribute on its unit leads to the unit's data, then to its reward, then to
 * SpawnLoot at the spawn point.
 */
#include "economy/items/loot_factory.h"

#include "economy/items/item_data.h"
#include "economy/items/items_manager.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/assets/assets_manager.h"
#include "framework/attributes/dictionary_converter.h"
#include "framework/factories/factories_manager.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/transform_attributes.h"
#include "units/units/unit_attributes.h"
#include "units/units/unit_data.h"
#include "units/units/units_manager.h"

// Stays ahead of the code below because a specialization must be declared before the first use
// that would instantiate the codec.
template <>
struct engine::Codec<game::ItemObjectContracts> : game::DictionaryConverter<game::ItemObjectContracts> {};

namespace game {

void LootFactory::Construct(ItemsManager& itemsManager, AssetsManager& assetsManager) {
  _itemsManager = &itemsManager;
  _assetsManager = &assetsManager;
}

// Returns a reference into the factory's own fields, so a caller that keeps the contract has to
// copy the pointer, as Spawn does by taking it by value.
const ItemObjectContracts::ValueType& LootFactory::ViewFor(const std::string& itemId) const {
  const auto* own = _itemObjectsContracts.Find(ItemKey(itemId));
  // A listed item whose contract is null falls back to the default view just like an unlisted one.
  return own && *own ? *own : _defaultItemObjectContract;
}

engine::Async<ItemInstance*> LootFactory::SpawnLoot(std::string id, int32_t amount, glm::vec3 position,
                                                    glm::quat rotation, engine::Ref<engine::Transform> parent) {
  // Wrapping id and amount into an item reward lets both overloads share one path, and the view
  // lookup gets the id back out of that reward.
  co_return co_await SpawnLoot(std::make_shared<ItemReward>(std::move(id), amount), position, rotation, parent);
}

engine::Async<ItemInstance*> LootFactory::SpawnLoot(std::shared_ptr<IReward> reward, glm::vec3 position,
                                                    glm::quat rotation, engine::Ref<engine::Transform> parent) {
  // No reward, no loot.
  if (!reward) co_return nullptr;
  // The cast gives null for every other kind of reward; the spawn still goes on, since only the
  // choice of view depends on the item.
  auto* item = dynamic_cast<ItemReward*>(reward.get());
  // The empty optional makes Spawn store the reward in the pickup instead of an item id.
  co_return co_await Spawn(_collectableItemInstanceContract, ViewFor(item ? item->ItemId() : ""), position, rotation,
                           parent, reward, std::nullopt);
}

engine::Async<ItemInstance*> LootFactory::SpawnTradeLoot(std::string id, int32_t amount, glm::vec3 position,
                                                         glm::quat rotation, engine::Ref<engine::Transform> parent) {
  co_return co_await SpawnTradeLoot(std::make_shared<ItemReward>(std::move(id), amount), position, rotation, parent);
}

engine::Async<ItemInstance*> LootFactory::SpawnTradeLoot(std::shared_ptr<IReward> reward, glm::vec3 position,
                                                         glm::quat rotation, engine::Ref<engine::Transform> parent) {
  if (!reward) co_return nullptr;
  auto* item = dynamic_cast<ItemReward*>(reward.get());
  // Differs from collectable loot only in the pickup contract; view choice and reward handling are
  // the same.
  co_return co_await Spawn(_tradebleItemInstanceContract, ViewFor(item ? item->ItemId() : ""), position, rotation,
                           parent, reward, std::nullopt);
}

engine::Async<ItemInstance*> LootFactory::SpawnDecorativeLoot(IAttributable* data,
                                                              engine::Ref<engine::Transform> parent) {
  // Reads the pose from the parent, so here the parent is required, while the other overloads
  // merely pass it on.
  co_return co_await SpawnDecorativeLoot(data, parent->Position(), parent->Rotation(), parent);
}

engine::Async<ItemInstance*> LootFactory::SpawnDecorativeLoot(std::string id, glm::vec3 position, glm::quat rotation,
                                                              engine::Ref<engine::Transform> parent) {
  // The id is resolved to its definition first, and the overload taking a definition then reads
  // the id again from the definition's own attribute.
  ItemData* data = _itemsManager->GetItemData(id);
  if (!data) {
    engine::Log::Error("[LootFactory] No item data with id {}: no decorative loot", id);
    co_return nullptr;
  }
  co_return co_await SpawnDecorativeLoot(data, position, rotation, parent);
}

engine::Async<ItemInstance*> LootFactory::SpawnDecorativeLoot(IAttributable* data, glm::vec3 position,
                                                              glm::quat rotation,
                                                              engine::Ref<engine::Transform> parent) {
  if (!data) {
    engine::Log::Error("[LootFactory] Decorative loot needs an item definition");
    co_return nullptr;
  }
  // A definition without an id attribute, or with one holding no value, yields an empty id and is
  // still spawned.
  auto idAttribute = data->GetAttribute<StaticsTag, IdAttribute>();
  std::string id = idAttribute ? idAttribute->Value().value_or("") : "";
  // Looked up in its own statement because the next call moves the id away, and the order in which
  // call arguments are evaluated is not fixed.
  auto view = ViewFor(id);
  co_return co_await Spawn(_decorativeItemInstanceContract, view, position, rotation, parent, nullptr, std::move(id));
}

// Shared tail of all spawns. An engaged itemId, even an empty one, means decorative loot;
// otherwise the reward is written. The parameters are taken by value so that they survive the
// waits below.
engine::Async<ItemInstance*> LootFactory::Spawn(Contract lootContract, ItemObjectContracts::ValueType viewContract,
                                                glm::vec3 position, glm::quat rotation,
                                                engine::Ref<engine::Transform> parent, std::shared_ptr<IReward> reward,
                                                std::optional<std::string> itemId) {
  // Both contracts are queued before the first wait, so the view's request does not have to wait
  // for the pickup to arrive.
  _assetsManager->EnqueueContract(viewContract);
  _assetsManager->EnqueueContract(lootContract);
  const engine::Ref<ItemInstance> loot(co_await _assetsManager->GetAsset<ItemInstance>(lootContract, parent));
  // Until it stands where asked with its new reward, a reused pickup must not be claimed with what it held before.
  loot->SetFilled(false);
  // The old reward and receiver are cleared before the next wait, during which other code can run
  // and would otherwise find them.
  if (auto rewardAttribute = loot->GetAttribute<VariablesTag, RewardAttribute>()) rewardAttribute->SetValue(nullptr);
  if (auto receiver = loot->GetAttribute<VariablesTag, ItemsReceiverAttribute>()) receiver->SetValue({});
  // The mount comes from the pickup itself, so the view can only be requested once the pickup
  // exists. Without a spawn point the view gets an empty parent.
  auto spawnPoint = loot->GetAttribute<ParametersTag, SpawnPointAttribute>();
  engine::Ref<engine::Transform> mount = spawnPoint ? spawnPoint->Value() : engine::Ref<engine::Transform>();
  const engine::Ref<AttributableSceneObjectInstance> view(
      co_await _assetsManager->GetAsset<AttributableSceneObjectInstance>(viewContract, mount));
  engine::Transform& transform = loot->GetTransform();
  // The pickup takes the requested pose through the world setters, whatever its parent; the view
  // is then zeroed in local space so that it sits exactly on its mount, with no offset left from
  // earlier use.
  transform.SetPosition(position);
  transform.SetRotation(rotation);
  view->GetTransform().SetLocalPosition(glm::vec3(0));
  view->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  if (auto viewAttribute = loot->GetAttribute<VariablesTag, SceneObjectInstanceAttribute>())
    viewAttribute->SetValue(engine::Ref<SceneObjectInstance>(view.Get()));
  // Only one of the two is written: decorative loot gets its item id and keeps the cleared reward,
  // other loot gets the reward.
  if (itemId) {
    if (auto itemAttribute = loot->GetAttribute<VariablesTag, ItemAttribute>()) itemAttribute->SetValue(*itemId);
  } else if (auto rewardAttribute = loot->GetAttribute<VariablesTag, RewardAttribute>()) {
    rewardAttribute->SetValue(reward);
  }
  // Comes after pose, view and content, so that whoever sees a filled pickup sees a complete one.
  loot->SetFilled(true);
  // The caller gets the pickup one frame after it was filled, so it may already have been claimed
  // by then.
  co_await engine::NextFrame();
  co_return loot.Get();
}

void LootFactory::ReleaseUnit(ItemInstance* instance) {
  if (instance) instance->Release();
}

void UnitLootHandler::Construct(FactoriesManager& factoriesManager, UnitsManager& unitsManager) {
  _unitsManager = &unitsManager;
  _lootFactory = factoriesManager.GetFactory<LootFactory>();
}

void UnitLootHandler::Enable() {
  AttributeHandler::Enable();
  // Looked up once and kept over later enables; if it was not found, the next enable tries again.
  if (!_unitAttribute) _unitAttribute = Target().GetAttribute<ParametersTag, UnitAttribute>();
}

void UnitLootHandler::HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {
  // Both must match: a death attribute under another tag, or another effect, drops nothing.
  if (!dynamic_cast<EffectsTag*>(tag.get()) || !dynamic_cast<DeathAttribute*>(attribute.get())) return;
  // The data is fetched at the first death and reused afterwards. Without a unit attribute there
  // is no data and so no drop.
  if (!_unitData && _unitAttribute) _unitData = _unitsManager->GetUnitData(_unitAttribute->Value());
  if (!_unitData) return;
  auto reward = _unitData->GetAttribute<StaticsTag, RewardAttribute>();
  // A unit without a reward drops nothing.
  if (!reward || !reward->Value()) return;
  DropLoot(reward->Value(), _spawnPoint->Position(), _spawnPoint->Rotation());
}

// Runs on after the handler has returned, so reward and pose are taken by value. The empty parent
// keeps the loot from being attached to the unit.
engine::Async<> UnitLootHandler::DropLoot(std::shared_ptr<IReward> reward, glm::vec3 position, glm::quat rotation) {
  co_await _lootFactory->SpawnLoot(std::move(reward), position, rotation, {});
}

}  // namespace game

DESCRIBE(game::LootFactory, game::AbstractFactoryConfig, NAMESPACE("Implementations.Factories"),
         EDITOR_FIELD(_itemObjectsContracts), EDITOR_FIELD(_defaultItemObjectContract),
         EDITOR_FIELD(_collectableItemInstanceContract), EDITOR_FIELD(_tradebleItemInstanceContract),
         EDITOR_FIELD(_decorativeItemInstanceContract), INJECT(Construct));
DESCRIBE(game::UnitLootHandler, game::AttributeHandler, NAMESPACE("Implementations.Gameplay"),
         EDITOR_FIELD(_spawnPoint), INJECT(Construct));
