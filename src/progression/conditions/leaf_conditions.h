#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/async.h"
#include "engine/core/object.h"
#include "progression/conditions/condition.h"

namespace game {

class EventsManager;
class IItemsContainer;
class InventoriesManager;
class TokensManager;
struct GameWonEvent;

/// Holds while a container holds at least an amount of an item, and for good once it has held it. It keeps listening
/// until disposed. The item id and amount are saved; a condition without a container from its data watches the
/// game's default items container.
class ContainItemCondition final : public Condition {
  DESCRIBED(ContainItemCondition);

 public:
  ContainItemCondition() = default;
  ContainItemCondition(IItemsContainer* itemsContainer, std::string itemId, int32_t itemAmount);
  ~ContainItemCondition() override;

  int32_t SatisfyingValue() const { return _itemAmount; }
  const std::string& ItemId() const { return _itemId; }

  void Construct(IItemsContainer* itemsContainer);
  bool IsSatisfying() override;
  void Initialize() override;
  /// An ItemPrice gives the item and amount to watch; any data re-arms.
  void Reset(IData* data) override;
  std::shared_ptr<Condition> CopyInstance() const override;
  void Dispose() override;

 private:
  void OnItemChangedHandler(std::string itemsContainerId, std::string itemId, int32_t itemAmount);

  engine::Ref<IItemsContainer> _itemsContainer;
  std::string _itemId;
  int32_t _itemAmount = 0;
};

/// Holds while the token's registered total is at least the target; the current value follows the total, so
/// unregistering lowers it.
class ContainTokenCondition final : public BiggerOrEqualCondition {
  DESCRIBED(ContainTokenCondition);

 public:
  ~ContainTokenCondition() override;
  void Construct(TokensManager& tokensManager);
  void Initialize() override;
  std::shared_ptr<Condition> CopyInstance() const override;
  void Dispose() override;

 protected:
  void Satisfy() override;
  virtual void OnTokensCountChanged(std::string tokenId, int32_t tokensCount);

 private:
  std::string _tokenId;
  engine::Ref<TokensManager> _tokensManager;
};

/// Counts the token's registrations from its initialization on, on top of its saved count.
class ObtainTokenCondition final : public BiggerOrEqualCondition {
  DESCRIBED(ObtainTokenCondition);

 public:
  ~ObtainTokenCondition() override;
  void Construct(TokensManager& tokensManager);
  void Initialize() override;
  std::shared_ptr<Condition> CopyInstance() const override;
  void Dispose() override;

 protected:
  void Satisfy() override;
  virtual void OnTokenRegistered(std::string tokenId, int32_t tokenAmount);

 private:
  std::string _tokenId;
  engine::Ref<TokensManager> _tokensManager;
};

/// The link between quests: counts registrations of a quest's token (once, by default). It stops counting at its
/// first satisfaction, repeatable or not.
class QuestCompletedCondition final : public BiggerOrEqualCondition {
  DESCRIBED(QuestCompletedCondition);

 public:
  QuestCompletedCondition() { _satisfyingValue = 1; }
  ~QuestCompletedCondition() override;
  void Construct(TokensManager& tokensManager);
  void Initialize() override;
  std::shared_ptr<Condition> CopyInstance() const override;
  void Dispose() override;

 protected:
  void Satisfy() override;

 private:
  void TokensManagerOnTokenRegisteredHandler(std::string tokenId, int32_t amount);

  std::string _questTokenId;
  engine::Ref<TokensManager> _tokensManager;
};

/// Counts the amounts of an item added to any inventory (gains, not holdings); it stops at its first satisfaction.
/// It may be initialized before it is injected: it subscribes once injected.
class GetItemsCountCondition final : public BiggerOrEqualCondition {
  DESCRIBED(GetItemsCountCondition);

 public:
  ~GetItemsCountCondition() override;
  void Construct(InventoriesManager& inventoriesManager);
  void Initialize() override;
  std::shared_ptr<Condition> CopyInstance() const override;
  void Dispose() override;

 protected:
  void Satisfy() override;

 private:
  engine::Async<> SubscribeWhenConstructed();
  void OnItemAdded(std::string inventoryId, std::string itemId, int32_t itemAmount);

  std::string _itemID;
  bool _isConstructed = false;
  engine::Ref<InventoriesManager> _inventoriesManager;
};

/// Counts won matches; it stops at its first satisfaction. It may be initialized before it is injected.
class WinsCountCondition final : public BiggerOrEqualCondition {
  DESCRIBED(WinsCountCondition);

 public:
  ~WinsCountCondition() override;
  void Construct(EventsManager& eventsManager);
  void Initialize() override;
  std::shared_ptr<Condition> CopyInstance() const override;
  void Dispose() override;

 protected:
  void Satisfy() override;

 private:
  engine::Async<> SubscribeWhenConstructed();
  void OnGameWonHandler(GameWonEvent wonEvent);

  bool _isConstructed = false;
  engine::Ref<EventsManager> _eventsManager;
};

/// Always true: an active one satisfies as it initializes.
class VoidCondition final : public Condition {
  DESCRIBED(VoidCondition);

 public:
  bool IsSatisfying() override { return true; }
  /// Satisfies once more after the base initialization, so a repeatable one reports twice.
  void Initialize() override;
  std::shared_ptr<Condition> CopyInstance() const override { return std::make_shared<VoidCondition>(); }
};

}  // namespace game
