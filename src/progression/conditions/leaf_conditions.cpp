/*
 * Turns item, token and win events into condition checks. Initialize first runs the base check on
 * what is already known, then subscribes; the handlers either ask the source for its present state
 * or add to a running count. A new count goes through SetCurrentValue, which may end in Satisfy,
 * where a leaf that has finished counting detaches through Dispose. Token leaves need their
 * manager injected before Initialize, while the item and win counters wait for theirs.
 */
#include "progression/conditions/leaf_conditions.h"

#include "economy/inventories/inventories_manager.h"
#include "economy/items/items_container.h"
#include "economy/purchases/prices.h"
#include "framework/events/events_manager.h"
#include "framework/events/game_events.h"
#include "progression/tokens/tokens_manager.h"

namespace game {

ContainItemCondition::ContainItemCondition(IItemsContainer* itemsContainer, std::string itemId, int32_t itemAmount)
    : _itemsContainer(itemsContainer), _itemId(std::move(itemId)), _itemAmount(itemAmount) {}

ContainItemCondition::~ContainItemCondition() { Dispose(); }

// A container from the constructor or the data wins over the injected one.
void ContainItemCondition::Construct(IItemsContainer* itemsContainer) {
  if (!_itemsContainer.WasSet()) _itemsContainer = itemsContainer;
}

// The saved flag answers first, so losing the items later does not undo the result, for instance
// inside an AndCondition that still waits for another child.
bool ContainItemCondition::IsSatisfying() {
  if (_wasSatisfied) return true;
  IItemsContainer* container = _itemsContainer.Get();
  return container && container->ContainsItem(_itemId, _itemAmount);
}

void ContainItemCondition::Initialize() {
  if (_initialized) return;  // a second subscription would count everything twice
  Condition::Initialize();
  if (IItemsContainer* container = _itemsContainer.Get()) {
    container->OnItemAdded().Subscribe(this, &ContainItemCondition::OnItemChangedHandler);
    container->OnItemRemoved().Subscribe(this, &ContainItemCondition::OnItemChangedHandler);
  }
  OnChanged.Raise();
}

// The new goal must be in place before the base Reset, which checks at once: a price of 10 against
// a container holding 12 satisfies during this call. Null or other data keeps the present item and
// amount.
void ContainItemCondition::Reset(IData* data) {
  if (auto* price = dynamic_cast<ItemPrice*>(data)) {
    _itemId = price->ItemId();
    _itemAmount = price->Amount();
  }
  Condition::Reset(data);
}

std::shared_ptr<Condition> ContainItemCondition::CopyInstance() const {
  auto copy = std::make_shared<ContainItemCondition>(_itemsContainer.Get(), _itemId, _itemAmount);
  CopyFlagsTo(*copy);
  return copy;
}

void ContainItemCondition::Dispose() {
  if (IItemsContainer* container = _itemsContainer.Get()) {
    container->OnItemAdded().Unsubscribe(this, &ContainItemCondition::OnItemChangedHandler);
    container->OnItemRemoved().Unsubscribe(this, &ContainItemCondition::OnItemChangedHandler);
  }
}

void ContainItemCondition::OnItemChangedHandler(std::string, std::string itemId, int32_t) {
  if (itemId != _itemId) return;
  OnChanged.Raise();
  CheckSatisfying();
}

ContainTokenCondition::~ContainTokenCondition() { Dispose(); }

void ContainTokenCondition::Construct(TokensManager& tokensManager) { _tokensManager = &tokensManager; }

void ContainTokenCondition::Initialize() {
  if (_initialized) return;  // a second subscription would count everything twice
  Condition::Initialize();
  TokensManager& tokens = *_tokensManager;
  tokens.OnTokenRegistered.Subscribe(this, &ContainTokenCondition::OnTokensCountChanged);
  tokens.OnTokenUnregistered.Subscribe(this, &ContainTokenCondition::OnTokensCountChanged);
  // Tokens registered before the subscription sent no event here, so the present total is read
  // once: with 3 registered and a target of 5 it starts at 3/5, and registering 2 more satisfies
  // it.
  SetCurrentValue(tokens.GetTokenAmount(_tokenId));
}

std::shared_ptr<Condition> ContainTokenCondition::CopyInstance() const {
  auto copy = std::make_shared<ContainTokenCondition>();
  CopyFlagsTo(*copy);
  copy->_tokenId = _tokenId;
  copy->_satisfyingValue = _satisfyingValue;
  // The flags are copied first because only an active copy accepts a value. The check inside
  // cannot satisfy the copy, which reads false until initialized.
  copy->SetCurrentValue(_currentValue);
  return copy;
}

void ContainTokenCondition::Dispose() {
  if (TokensManager* tokens = _tokensManager.Get()) {
    tokens->OnTokenRegistered.Unsubscribe(this, &ContainTokenCondition::OnTokensCountChanged);
    tokens->OnTokenUnregistered.Unsubscribe(this, &ContainTokenCondition::OnTokensCountChanged);
  }
}

// This can run inside the manager's own event, so the handler may be removed while that event is
// being raised. A repeatable condition stays subscribed to keep following the total.
void ContainTokenCondition::Satisfy() {
  Condition::Satisfy();
  if (!_isRepeatable) Dispose();
}

// Reads the total afresh instead of adding the amount, which lets registering and unregistering
// share this handler.
void ContainTokenCondition::OnTokensCountChanged(std::string tokenId, int32_t) {
  if (tokenId == _tokenId) SetCurrentValue(_tokensManager->GetTokenAmount(_tokenId));
}

ObtainTokenCondition::~ObtainTokenCondition() { Dispose(); }

void ObtainTokenCondition::Construct(TokensManager& tokensManager) { _tokensManager = &tokensManager; }

void ObtainTokenCondition::Initialize() {
  if (_initialized) return;  // a second subscription would count everything twice
  Condition::Initialize();
  _tokensManager->OnTokenRegistered.Subscribe(this, &ObtainTokenCondition::OnTokenRegistered);
}

std::shared_ptr<Condition> ObtainTokenCondition::CopyInstance() const {
  auto copy = std::make_shared<ObtainTokenCondition>();
  CopyFlagsTo(*copy);
  copy->_tokenId = _tokenId;
  copy->_satisfyingValue = _satisfyingValue;
  copy->SetCurrentValue(_currentValue);
  return copy;
}

void ObtainTokenCondition::Dispose() {
  if (TokensManager* tokens = _tokensManager.Get())
    tokens->OnTokenRegistered.Unsubscribe(this, &ObtainTokenCondition::OnTokenRegistered);
}

void ObtainTokenCondition::Satisfy() {
  Condition::Satisfy();
  if (!_isRepeatable) Dispose();
}

// At 3 of 5, a registration of 4 gives 7 and satisfies it. Unregistering is not listened to, so it
// takes nothing off the count.
void ObtainTokenCondition::OnTokenRegistered(std::string tokenId, int32_t tokenAmount) {
  if (tokenId == _tokenId) SetCurrentValue(_currentValue + tokenAmount);
}

QuestCompletedCondition::~QuestCompletedCondition() { Dispose(); }

void QuestCompletedCondition::Construct(TokensManager& tokensManager) { _tokensManager = &tokensManager; }

void QuestCompletedCondition::Initialize() {
  if (_initialized) return;  // a second subscription would count everything twice
  Condition::Initialize();
  _tokensManager->OnTokenRegistered.Subscribe(this, &QuestCompletedCondition::TokensManagerOnTokenRegisteredHandler);
}

std::shared_ptr<Condition> QuestCompletedCondition::CopyInstance() const {
  auto copy = std::make_shared<QuestCompletedCondition>();
  CopyFlagsTo(*copy);
  copy->_questTokenId = _questTokenId;
  return copy;
}

void QuestCompletedCondition::Dispose() {
  if (TokensManager* tokens = _tokensManager.Get())
    tokens->OnTokenRegistered.Unsubscribe(this, &QuestCompletedCondition::TokensManagerOnTokenRegisteredHandler);
}

void QuestCompletedCondition::Satisfy() {
  Condition::Satisfy();
  Dispose();
}

void QuestCompletedCondition::TokensManagerOnTokenRegisteredHandler(std::string tokenId, int32_t amount) {
  if (tokenId == _questTokenId) SetCurrentValue(_currentValue + amount);
}

GetItemsCountCondition::~GetItemsCountCondition() { Dispose(); }

// The manager is stored before the flag, because the waiting coroutine uses it once the flag is
// true.
void GetItemsCountCondition::Construct(InventoriesManager& inventoriesManager) {
  _inventoriesManager = &inventoriesManager;
  _isConstructed = true;
}

void GetItemsCountCondition::Initialize() {
  if (_initialized) return;  // a second subscription would count everything twice
  Condition::Initialize();
  SubscribeWhenConstructed();
}

// The base Initialize has already checked the saved count and may have run Satisfy, whose Dispose
// came before this subscription. Testing again here keeps a finished counter, say 10 of 10, from
// subscribing after that. Items added before injection are not counted.
engine::Async<> GetItemsCountCondition::SubscribeWhenConstructed() {
  if (!_isConstructed) co_await engine::WaitUntil([this] { return _isConstructed; });
  if (!IsSatisfying()) _inventoriesManager->OnItemAdded().Subscribe(this, &GetItemsCountCondition::OnItemAdded);
}

std::shared_ptr<Condition> GetItemsCountCondition::CopyInstance() const {
  auto copy = std::make_shared<GetItemsCountCondition>();
  CopyFlagsTo(*copy);
  copy->_itemID = _itemID;
  copy->_satisfyingValue = _satisfyingValue;
  return copy;
}

void GetItemsCountCondition::Dispose() {
  if (InventoriesManager* inventories = _inventoriesManager.Get())
    inventories->OnItemAdded().Unsubscribe(this, &GetItemsCountCondition::OnItemAdded);
}

void GetItemsCountCondition::Satisfy() {
  Condition::Satisfy();
  Dispose();
}

// The inventory id is ignored, so a gain in one inventory counts like a gain in another. At 8 of
// 10, adding 5 gives 13 and satisfies it.
void GetItemsCountCondition::OnItemAdded(std::string, std::string itemId, int32_t itemAmount) {
  if (itemId == _itemID) SetCurrentValue(_currentValue + itemAmount);
}

WinsCountCondition::~WinsCountCondition() { Dispose(); }

void WinsCountCondition::Construct(EventsManager& eventsManager) {
  _eventsManager = &eventsManager;
  _isConstructed = true;
}

void WinsCountCondition::Initialize() {
  if (_initialized) return;  // a second subscription would count everything twice
  Condition::Initialize();
  SubscribeWhenConstructed();
}

// Waits and tests like GetItemsCountCondition; with a target of 0 it does not subscribe, since
// zero wins already satisfy it.
engine::Async<> WinsCountCondition::SubscribeWhenConstructed() {
  if (!_isConstructed) co_await engine::WaitUntil([this] { return _isConstructed; });
  if (!IsSatisfying()) _eventsManager->Subscribe<GameWonEvent>(this, &WinsCountCondition::OnGameWonHandler);
}

std::shared_ptr<Condition> WinsCountCondition::CopyInstance() const {
  auto copy = std::make_shared<WinsCountCondition>();
  CopyFlagsTo(*copy);
  copy->_satisfyingValue = _satisfyingValue;
  return copy;
}

void WinsCountCondition::Dispose() {
  if (EventsManager* events = _eventsManager.Get())
    events->Unsubscribe<GameWonEvent>(this, &WinsCountCondition::OnGameWonHandler);
}

void WinsCountCondition::Satisfy() {
  Condition::Satisfy();
  Dispose();
}

// The event's content is not used: a win counts one, so at 2 of 3 the next one satisfies.
void WinsCountCondition::OnGameWonHandler(GameWonEvent) { SetCurrentValue(_currentValue + 1); }

// The base call has already satisfied an active condition, so a non-repeatable one is inactive by
// the second call and ignores it. One restored as satisfied starts inactive and reports nothing.
void VoidCondition::Initialize() {
  Condition::Initialize();
  Satisfy();
}

}  // namespace game

#define CONDITIONS SAVABLE("Implementations.Conditions")
DESCRIBE(game::ContainItemCondition, game::Condition, FIELD(_itemsContainer), FIELD(_itemId), FIELD(_itemAmount),
         GETTER("SatisfyingValue", SatisfyingValue), GETTER("ItemId", ItemId), INJECT(Construct), CONDITIONS);
// The manager is not among the fields, so a restored condition needs injection again before
// Initialize.
DESCRIBE(game::ContainTokenCondition, game::BiggerOrEqualCondition, FIELD(_tokenId), INJECT(Construct), CONDITIONS);
DESCRIBE(game::ObtainTokenCondition, game::BiggerOrEqualCondition, FIELD(_tokenId), INJECT(Construct), CONDITIONS);
DESCRIBE(game::QuestCompletedCondition, game::BiggerOrEqualCondition, FIELD(_questTokenId), INJECT(Construct),
         CONDITIONS);
DESCRIBE(game::GetItemsCountCondition, game::BiggerOrEqualCondition, FIELD(_itemID), INJECT(Construct), CONDITIONS);
DESCRIBE(game::WinsCountCondition, game::BiggerOrEqualCondition, INJECT(Construct), CONDITIONS);
DESCRIBE(game::VoidCondition, game::Condition, CONDITIONS);
