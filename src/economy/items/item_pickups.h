#pragma once
#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "economy/items/item_attributes.h"
#include "economy/rewards/rewards.h"
#include "engine/physics/collision_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "framework/attributes/attributable_instance.h"
#include "framework/attributes/contract_attributes.h"

namespace game {

class MovementSpeedAttribute;
class OffersManager;

/// A piece of loot lying in the level: a pooled object showing an item view and carrying a reward. One that nobody
/// takes goes back to its pool after its release time.
class ItemInstance final : public AttributableSceneObjectInstance {
  DESCRIBED(ItemInstance);

 public:
  /// Releases the view, then the pickup itself; safe to call more than once.
  void Release() override;
  /// Once a receiver is set the pickup is on its way to it: its release timer stops, so that it is not taken back
  /// in flight with items already taken from the payer.
  void ReceiverChangedHandler(engine::Ref<IItemsReceiver> receiver);
  /// Placed and given its reward or item by the loot factory: only then does it take a receiver.
  bool IsFilled() const { return _isFilled; }
  void SetFilled(bool filled) { _isFilled = filled; }

 protected:
  void Enable() override;
  void Disable() override;

 private:
  engine::Async<> ReleaseLater(float seconds, engine::CancelToken token);

  std::shared_ptr<ItemsReceiverAttribute> _itemsReceiverAttribute;
  bool _isFilled = true;   // loot from the factory is not until the factory has placed and filled it
  float _releaseTime = 0;  // seconds of game time; 0 or less: never by itself
  std::shared_ptr<SceneObjectInstanceAttribute> _itemObjectInstance;
  engine::CancelSource _cancellationSource;
};

/// Gives a free pickup the first items receiver whose collider touches it on an allowed layer.
class ItemInstanceReceiverController final : public engine::Component, public engine::ICollisionListener {
  DESCRIBED(ItemInstanceReceiverController);

 public:
  void TriggerEnter(engine::Collider& other) override;

 protected:
  void Enable() override;
  void Disable() override;

 private:
  engine::Ref<ItemInstance> _itemInstance;
  int32_t _interractionMask = -1;  // one bit per layer
  std::shared_ptr<ItemsReceiverAttribute> _itemsReceiverAttribute;
};

/// Collectable flight: claimed as soon as a receiver is set, or, when following, chases the receive point with a
/// growing speed and is claimed there.
class ItemInstanceController final : public engine::Component {
  DESCRIBED(ItemInstanceController);

 public:
  void Construct(OffersManager& offersManager) { _offersManager = &offersManager; }
  /// An item reward goes into the receiver, any other to the offers manager; then the pickup is released.
  void ReceiveReward();
  float Acceleration() const { return _acceleration; }

 protected:
  void Enable() override;
  void Disable() override;
  void Tick() override;

 private:
  void HandleReceiver(engine::Ref<IItemsReceiver> receiver);

  engine::Ref<ItemInstance> _itemInstance;
  engine::Ref<engine::Transform> _transform;  // the transform that moves
  engine::Ref<engine::Rigidbody> _rigidbody;
  bool _isFollow = false;
  float _followAcceleration = 2;  // growth of the speed factor per second
  OffersManager* _offersManager = nullptr;
  std::shared_ptr<MovementSpeedAttribute> _movementSpeedAttribute;
  std::shared_ptr<ItemsReceiverAttribute> _itemReceiverAttribute;
  std::shared_ptr<RewardAttribute> _rewardAttribute;
  engine::Ref<engine::Transform> _receivePoint;
  float _acceleration = 1;  // the speed factor
  bool _isClaimed = false;
};

/// Tradeable flight: flies to the receive point along a raised curve in a fixed time and is claimed on landing.
class TradebleInstanceController final : public engine::Component {
  DESCRIBED(TradebleInstanceController);

 public:
  void Construct(OffersManager& offersManager) { _offersManager = &offersManager; }
  void ReceiveReward();
  void Trade(engine::Transform& from, engine::Transform& to);
  /// From, three raised points, to; on the straight segment when there is no horizontal travel.
  std::array<glm::vec3, 5> GetPathFly(glm::vec3 from, glm::vec3 to) const;

 protected:
  void Enable() override;
  void Disable() override;

 private:
  void HandleReceiver(engine::Ref<IItemsReceiver> receiver);

  engine::Ref<ItemInstance> _itemInstance;
  engine::Ref<engine::Transform> _transform;
  engine::Ref<engine::Rigidbody> _rigidbody;
  float _flyHeight = 1;  // metres above the straight line, at the middle
  engine::Ease _ease = engine::Ease::Linear;
  OffersManager* _offersManager = nullptr;
  std::shared_ptr<MovementSpeedAttribute> _movementSpeedAttribute;  // the flight's duration in seconds
  std::shared_ptr<ItemsReceiverAttribute> _itemReceiverAttribute;
  std::shared_ptr<RewardAttribute> _rewardAttribute;
  engine::Ref<engine::Transform> _receivePoint;
  bool _isClaimed = false;
  engine::Tween _path;
};

}  // namespace game
