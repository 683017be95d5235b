/*
 * A space compares the items in its container with a price and opens when they cover it, while the
 * behaviour on the unit's side carries the items there. Interplay starts a numbered move, Move
 * works out what the receiver still lacks, and one Trade per item takes it from the carrier in
 * steps. Each step spawns loot that is given the space's receiver as its target. The space learns
 * of the result only through its activate condition, whose OnSatisfied leads to SetActive. The
 * coroutines test their move number and the space again after waiting, since either may have
 * changed by then.
 */
#include "progression/discovery/discovery_space.h"

#include <algorithm>
#include <cmath>

#include "economy/items/item.h"
#include "economy/items/item_attributes.h"
#include "economy/items/item_pickups.h"
#include "economy/items/items_filter.h"
#include "economy/items/items_manager.h"
#include "economy/items/loot_factory.h"
#include "economy/rewards/rewards.h"
#include "engine/scene/scene_object.h"
#include "framework/assets/assets_manager.h"
#include "framework/factories/factories_manager.h"
#include "progression/conditions/leaf_conditions.h"
#include "ui/data/interplay_price.h"
#include "units/gameplay/gameplay_tags.h"

namespace game {
namespace {

/// The item prices of a price: itself, or the item parts of a complex one.
std::vector<const ItemPrice*> ItemPrices(const IPrice* price) {
  // The pointers are borrowed from the price and last only as long as it does. A null price gives
  // an empty list, and a complex price nested in another is not opened up.
  std::vector<const ItemPrice*> parts;
  if (auto* item = dynamic_cast<const ItemPrice*>(price)) parts.push_back(item);
  if (auto* complex = dynamic_cast<const ComplexPrice*>(price))
    for (const auto& part : complex->Prices())
      if (auto* item = dynamic_cast<const ItemPrice*>(part.get())) parts.push_back(item);
  return parts;
}

void StartBehaviour(const std::shared_ptr<IBehaviour>& behaviour) {
  if (behaviour) behaviour->Execute();
}

}  // namespace

void DiscoverySpace::Construct(engine::Resolver& objectResolver) {
  // Kept for SetupConditionsInGame, which has to inject a condition built long after this call.
  _objectResolver = &objectResolver.Lasting();
  for (Condition* c : {_availableCondition.get(), _activateCondition.get()})
    if (c) objectResolver.Inject(*c);
  for (IBehaviour* b : {_activateBehaviour.get(), _availableBehaviour.get(), _defaultBehaviour.get()})
    if (b) objectResolver.Inject(*b);
}

void DiscoverySpace::Awake() {
  InterplayObject::Awake();
  // A space given only its price builds its activation from it, as the editor would.
  if (!_activateCondition && _itemsPrice) SetupConditions(_itemsPrice);
  if (_availableCondition) _availableCondition->Initialize();
  if (_activateCondition) _activateCondition->Initialize();
}

void DiscoverySpace::Enable() {
  InterplayObject::Enable();
  CheckSatisfying();
}

// Reads both conditions afresh on each Enable, because Disable drops the handlers and a change in
// between would go unnoticed. Only a condition that is not yet satisfied gets a handler. Without
// an available condition the space counts as available; without an activate condition it stays
// closed. Availability is settled first, so a space meeting both at its first Enable starts the
// available behaviour and then the activate one.
void DiscoverySpace::CheckSatisfying() {
  if (BaseDataContainer* view = _baseDataContainer.Get()) {
    _priceData = std::make_shared<InterplayPriceData>(_itemsContainer.Get(), _itemsPrice);
    view->Initialize(_priceData.get());
  }
  if (_availableCondition && !_availableCondition->IsSatisfying()) {
    _availableCondition->OnSatisfied.Subscribe(this, &DiscoverySpace::OnAvailableConditionSatisfiedHandler);
    SetAvailable(false);
  } else {
    SetAvailable(true);
  }
  if (_activateCondition && _activateCondition->IsSatisfying()) {
    SetActive(true);
  } else {
    if (_activateCondition)
      _activateCondition->OnSatisfied.Subscribe(this, &DiscoverySpace::OnActivateConditionSatisfiedHandler);
    SetActive(false);
  }
}

void DiscoverySpace::Disable() {
  InterplayObject::Disable();
  if (_availableCondition)
    _availableCondition->OnSatisfied.Unsubscribe(this, &DiscoverySpace::OnAvailableConditionSatisfiedHandler);
  if (_activateCondition)
    _activateCondition->OnSatisfied.Unsubscribe(this, &DiscoverySpace::OnActivateConditionSatisfiedHandler);
}

void DiscoverySpace::Destroyed() {
  if (_availableCondition) _availableCondition->Dispose();
  if (_activateCondition) _activateCondition->Dispose();
}

void DiscoverySpace::OnAvailableConditionSatisfiedHandler(Condition*) { SetAvailable(true); }
void DiscoverySpace::OnActivateConditionSatisfiedHandler(Condition*) { SetActive(true); }

void DiscoverySpace::SetAvailable(bool value) {
  // _isAvailable starts as false, so a first call with false does nothing; the default behaviour
  // starts only when availability is lost.
  if (value == _isAvailable) return;
  _isAvailable = value;
  if (!value) {
    StartBehaviour(_defaultBehaviour);
    return;
  }
  StartBehaviour(_availableBehaviour);
  OnBecomeAvailable.Raise(this);
}

void DiscoverySpace::SetActive(bool value) {
  if (value == _isActive) return;
  // Written before the behaviour and the event, so listeners read the new state from IsActive and
  // a nested call with the same value returns early.
  _isActive = value;
  if (!value) {
    StartBehaviour(_availableBehaviour);
    return;
  }
  StartBehaviour(_activateBehaviour);
  OnBecomeActive.Raise(this);
}

// Builds a filter and a condition from each item part, both bound to the same container. A complex
// price of 3 of one item and 5 of another gives two conditions, for 3 and for 5, joined in one
// AndCondition, and two filters joined in the same way. A single price uses its one condition and
// filter directly.
void DiscoverySpace::SetupConditions(std::shared_ptr<IPrice> price) {
  _itemsPrice = std::move(price);
  if (!_itemsPrice) return;
  IItemsContainer* container = _itemsContainer.Get();
  auto* complex = dynamic_cast<ComplexPrice*>(_itemsPrice.get());
  auto* single = dynamic_cast<ItemPrice*>(_itemsPrice.get());
  // A price of another kind leaves the activate condition and the receiver's filter as they were.
  if (!complex && !single) return;
  std::vector<std::shared_ptr<Condition>> conditions;
  std::vector<std::shared_ptr<IItemsFilter>> filters;
  for (const ItemPrice* part : ItemPrices(_itemsPrice.get())) {
    filters.push_back(std::make_shared<ByAmountItemsFilter>(container, part->ItemId(), part->Amount()));
    conditions.push_back(std::make_shared<ContainItemCondition>(container, part->ItemId(), part->Amount()));
  }
  if (complex) {
    _activateCondition = std::make_shared<AndCondition>(std::move(conditions));
    if (IItemsReceiver* receiver = _itemsReceiver.Get())
      receiver->SetItemsFilter(std::make_shared<ComplexItemsFilter>(std::move(filters)));
    return;
  }
  // The list cannot be empty here: the price is itself an ItemPrice, so ItemPrices returned
  // exactly that part.
  _activateCondition = conditions.front();
  _activateCondition->Reset(single);
  if (IItemsReceiver* receiver = _itemsReceiver.Get()) receiver->SetItemsFilter(filters.front());
}

void DiscoverySpace::SetupConditionsInGame(std::shared_ptr<IPrice> price) {
  // Done before the new condition is initialized, so that items left from earlier do not count
  // towards the new price.
  if (IItemsContainer* container = _itemsContainer.Get())
    for (const ItemPrice* part : ItemPrices(price.get())) container->RemoveAllItem(part->ItemId());
  // The old condition goes, and its handler with it: the space must open when the new price is paid.
  std::shared_ptr<Condition> old = _activateCondition;
  // The local pointer keeps the old condition alive while SetupConditions replaces the member, so
  // the comparison below is with an object that still exists.
  if (old) {
    old->OnSatisfied.Unsubscribe(this, &DiscoverySpace::OnActivateConditionSatisfiedHandler);
    old->Dispose();
  }
  SetupConditions(std::move(price));
  if (!_activateCondition || _activateCondition == old) return;
  if (_objectResolver) _objectResolver->Inject(*_activateCondition);
  // Subscribing comes before Initialize, so a satisfaction raised during it reaches the handler. A
  // disabled space leaves the subscription to CheckSatisfying at its next Enable.
  if (IsEnabled())
    _activateCondition->OnSatisfied.Subscribe(this, &DiscoverySpace::OnActivateConditionSatisfiedHandler);
  _activateCondition->Initialize();
}

void DiscoverySpaceBehaviour::Construct(ItemsManager&, AssetsManager&, FactoriesManager& factoriesManager) {
  _lootFactory = factoriesManager.GetFactory<LootFactory>();
}

void DiscoverySpaceBehaviour::Interplay(IInterplayObject& interplayObject) {
  // The new number outdates earlier moves. If move 1 is still waiting when move 2 begins, its
  // trades find 1 != 2 in Moving and stop.
  if (auto* space = dynamic_cast<DiscoverySpace*>(&interplayObject)) Move(space, ++_move);
}

void DiscoverySpaceBehaviour::Break(IInterplayObject& interplayObject) {
  if (dynamic_cast<DiscoverySpace*>(&interplayObject)) _isActive = false;
}

int32_t DiscoverySpaceBehaviour::InFlight(DiscoverySpace& space, const std::string& id) {
  // Loot that is gone or inactive in the scene is no longer flying. Dropping it first also lets
  // the loop below use each reference without a check.
  std::erase_if(_loot, [](const engine::Ref<ItemInstance>& loot) {
    return !loot.Get() || !loot->GetSceneObject().IsActiveInHierarchy();
  });
  int32_t amount = 0;
  for (const auto& loot : _loot) {
    auto receiver = loot->GetAttribute<VariablesTag, ItemsReceiverAttribute>();
    auto reward = loot->GetAttribute<VariablesTag, RewardAttribute>();
    auto* item = reward ? dynamic_cast<ItemReward*>(reward->Value().get()) : nullptr;
    if (receiver && item && receiver->Value().Get() == space.ItemsReceiver() && item->ItemId() == id)
      amount += item->Amount();
  }
  return amount;
}

engine::Async<> DiscoverySpaceBehaviour::Move(engine::Ref<DiscoverySpace> space, uint64_t move) {
  _isActive = true;
  if (space->IsActive() || !_itemsProvider.Get() || !space->ItemsReceiver()) co_return;
  ItemList items = space->ItemsReceiver()->GetReceivedItems(_itemsProvider->GetProvidedItems());
  // What is still flying in from an earlier visit is delivered already.
  for (auto& item : items) {
    // If the receiver wants 10 and 4 are in flight, 6 are lacking. When the flying loot covers the
    // whole need the result is zero or less, and Trade returns at once. The amount goes into a new
    // Item, so the one from the receiver's list is not altered.
    const int32_t lacking = item->Amount() - InFlight(*space, item->Id());
    item = std::make_shared<Item>(*item, lacking);
  }
  std::vector<engine::Async<>> trades;
  for (const auto& item : items) {
    trades.push_back(Trade(space, _moveDelay, item, move));
    // Spreads the starts over one delay: with 3 items and a delay of 0.6 the trades begin 0.2
    // seconds apart, and each then steps every 0.6. An empty list never reaches the division.
    co_await engine::Delay(_moveDelay / static_cast<float>(items.size()));
  }
  co_await engine::WhenAll(std::move(trades));
  // An older move that finishes late must not clear the flag of the one that replaced it.
  if (move == _move) _isActive = false;
}

engine::Async<> DiscoverySpaceBehaviour::Trade(engine::Ref<DiscoverySpace> space, float delay,
                                               std::shared_ptr<Item> item, uint64_t move) {
  const std::string id = item->Id();
  const int32_t amount = item->Amount();
  if (amount <= 0) co_return;  // nothing to move, and no step to divide by
  // Rounding up keeps the number of steps within _moveCount. For 10 items and a count of 4, 2.5
  // becomes 3, giving three steps of 3 and a remainder of 1. For 2 items and a count of 5 the step
  // is 1 and two steps suffice. A count below 1 is treated as 1.
  const int32_t stepAmount =
      static_cast<int32_t>(std::ceil(static_cast<float>(amount) / static_cast<float>(std::max(_moveCount, 1))));
  const int32_t stepCount = amount / stepAmount;
  for (int32_t i = 0; i < stepCount; ++i) {
    // TryProvide stands last, so the carrier is not asked for items once another check has ended
    // the move.
    if (!Moving(move) || !space.Get() || space->IsActive() || !_itemsProvider->TryProvide(id, stepAmount)) break;
    SpawnLoot(space, id, stepAmount);
    co_await engine::Delay(delay);
  }
  // Tested again because the loop may have ended on a delay or a break. If only a full step was
  // refused, the smaller remainder is still tried.
  if (!Moving(move) || !space.Get() || space->IsActive()) co_return;
  const int32_t remainder = amount % stepAmount;
  if (remainder > 0 && _itemsProvider->TryProvide(id, remainder)) SpawnLoot(space, id, remainder);
}

void DiscoverySpaceBehaviour::SpawnLoot(engine::Ref<DiscoverySpace> space, std::string id, int32_t amount) {
  // The task is not awaited, so the pace of the steps does not depend on how long spawning takes.
  SpawnTradeLoot(std::move(space), std::move(id), amount);
}

engine::Async<> DiscoverySpaceBehaviour::SpawnTradeLoot(engine::Ref<DiscoverySpace> space, std::string id,
                                                        int32_t amount) {
  engine::Transform* point = _initPoint.Get();
  ItemInstance* loot = co_await _lootFactory->SpawnTradeLoot(
      std::make_shared<ItemReward>(id, amount), point ? point->Position() : glm::vec3(0),
      point ? point->Rotation() : glm::quat(1, 0, 0, 0), engine::Ref<engine::Transform>());
  // The space may have been destroyed during the wait, and its receiver is needed below.
  if (!loot || !space.Get()) co_return;
  // An instance already listed is not added twice, or InFlight would count its amount double.
  if (std::find(_loot.begin(), _loot.end(), engine::Ref<ItemInstance>(loot)) == _loot.end()) _loot.push_back(loot);
  // InFlight compares this same attribute to tell which space the loot is bound for.
  loot->GetAttribute<VariablesTag, ItemsReceiverAttribute>()->SetValue(space->ItemsReceiver());
}

}  // namespace game

// The two states are exposed as getters, not fields: CheckSatisfying works them out at each
// Enable.
DESCRIBE(game::DiscoverySpace, game::InterplayObject, EDITOR_FIELD(_collectionPoint), EDITOR_FIELD(_baseDataContainer),
         EDITOR_FIELD(_itemsContainer), EDITOR_FIELD(_itemsReceiver), EDITOR_FIELD(_itemsPrice),
         EDITOR_FIELD(_availableCondition), EDITOR_FIELD(_activateCondition), EDITOR_FIELD(_defaultBehaviour),
         EDITOR_FIELD(_availableBehaviour), EDITOR_FIELD(_activateBehaviour), GETTER("IsAvailable", IsAvailable),
         GETTER("IsActive", IsActive), INJECT(Construct), NAMESPACE("Progression.Interplay"));
DESCRIBE(game::DiscoverySpaceBehaviour, game::InterplayBehaviour, EDITOR_FIELD(_initPoint),
         EDITOR_FIELD(_itemsProvider), EDITOR_FIELD(_moveCount), EDITOR_FIELD(_moveDelay), INJECT(Construct),
         NAMESPACE("Progression.Interplay"));
