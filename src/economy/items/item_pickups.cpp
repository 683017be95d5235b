/*
 * Takes a pooled pickup from lying in the level to paying out its reward. A touch on the trigger
 * stores a receiver in the pickup's receiver attribute; the change stops the release timer and
 * sets off the flight controller, which ends in the shared claim. The components meet through the
 * attributes of one ItemInstance, looked up on enabling and then kept. Because pickups are reused,
 * disabling has to undo what a use left behind: receiver, receive point, claim flag, speed factor
 * and kinematic body.
 */
#include "economy/items/item_pickups.h"

#include "economy/items/items_receiver.h"
#include "economy/offers/offers_manager.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/attributes/engine_attributes.h"
#include "units/characteristics/characteristics.h"
#include "units/gameplay/gameplay_tags.h"

namespace game {

namespace {

/// The receive point of a receiver that is an attributable, else empty.
engine::Ref<engine::Transform> ReceivePointOf(IItemsReceiver* receiver) {
  auto* attributable = dynamic_cast<IAttributable*>(receiver);
  if (!attributable) return {};
  auto point = attributable->GetAttribute<ParametersTag, TransformAttribute>();
  return point ? point->Value() : engine::Ref<engine::Transform>();
}

/// The claim both flights share.
void Claim(bool& isClaimed, ItemInstance* pickup, RewardAttribute& rewardAttribute,
           ItemsReceiverAttribute& receiverAttribute, OffersManager& offersManager) {
  // Once claimed, further calls do nothing until the controller's Disable clears the flag, so one
  // use pays out once.
  if (isClaimed) return;
  // A copy, so the reward outlives a receiver that clears the attribute.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::shared_ptr<IReward> reward = rewardAttribute.Value();
  if (auto* item = dynamic_cast<ItemReward*>(reward.get())) {
    if (IItemsReceiver* receiver = receiverAttribute.Value().Get()) receiver->Receive(item->ItemId(), item->Amount());
  } else if (reward) {
    // Not awaited: the pickup goes at once.
    offersManager.TryReceive(reward);
  }
  // Set before the release: if releasing disables the controller, its Disable puts the flag back
  // to false, and setting it afterwards would leave the next use already claimed.
  isClaimed = true;
  if (pickup) pickup->Release();
}

template <typename T>
void LookUpOnce(std::shared_ptr<T>& cached, IAttributable& pickup, const std::shared_ptr<ITag>& tag) {
  // The tag matters only while nothing is cached. A lookup that found nothing is tried again on
  // the next enable.
  if (!cached) cached = pickup.GetAttribute<ITag, T>(tag, nullptr);
}

}  // namespace

void ItemInstance::Release() {
  if (_itemObjectInstance) {
    SceneObjectInstance* view = _itemObjectInstance->Value().Get();
    // A view that goes with its pickup, as when the world is torn down, stays with it: moved out to a root it would
    // be switched on again after the teardown switched everything off, and freed while still running.
    if (view && !view->GetSceneObject().IsPendingDestroy()) {
      // Detached first, so that the view does not go into the pool as a child of the pickup.
      view->GetTransform().SetParent(nullptr);
      view->Release();
    }
    // Emptied even when the view was left alone above. A second Release, such as the one Disable
    // makes, then finds no view to give back twice.
    if (_itemObjectInstance->Value().Get()) _itemObjectInstance->SetValue({});
  }
  // A pooled pickup keeps nothing of its last use: its next user fills it anew.
  if (auto reward = GetAttribute<VariablesTag, RewardAttribute>(); reward && reward->Value()) reward->SetValue(nullptr);
  // The base release comes last, when view and reward are already gone from the pickup.
  AttributableSceneObjectInstance::Release();
}

void ItemInstance::Enable() {
  AttributableSceneObjectInstance::Enable();
  if (!_itemObjectInstance) _itemObjectInstance = GetAttribute<VariablesTag, SceneObjectInstanceAttribute>();
  // Disable and an arriving receiver both cancel the source, so every use starts with a new one; a
  // timer on the old token would already be stopped.
  _cancellationSource = engine::CancelSource();
  if (!_itemsReceiverAttribute) _itemsReceiverAttribute = GetAttribute<VariablesTag, ItemsReceiverAttribute>();
  if (_itemsReceiverAttribute)
    _itemsReceiverAttribute->OnValueChanged.Subscribe(this, &ItemInstance::ReceiverChangedHandler);
  if (_releaseTime > 0) ReleaseLater(_releaseTime, _cancellationSource.Token());
}

void ItemInstance::ReceiverChangedHandler(engine::Ref<IItemsReceiver> receiver) {
  // Clearing the receiver does not bring the timer back; it starts again only with the next
  // Enable.
  if (receiver.Get()) _cancellationSource.Cancel();
}

void ItemInstance::Disable() {
  AttributableSceneObjectInstance::Disable();
  _cancellationSource.Cancel();
  if (_itemsReceiverAttribute)
    _itemsReceiverAttribute->OnValueChanged.Unsubscribe(this, &ItemInstance::ReceiverChangedHandler);
  // A pickup that is switched off without a call to Release still gives up its view and reward
  // here.
  Release();
}

engine::Async<> ItemInstance::ReleaseLater(float seconds, engine::CancelToken token) {
  co_await engine::Delay(seconds, token);
  Release();
}

void ItemInstanceReceiverController::Enable() {
  Component::Enable();
  if (!_itemsReceiverAttribute)
    _itemsReceiverAttribute = _itemInstance->GetAttribute<VariablesTag, ItemsReceiverAttribute>();
}

void ItemInstanceReceiverController::Disable() {
  Component::Disable();
  // Makes the pickup free again: TriggerEnter refuses everyone while a receiver is set.
  if (_itemsReceiverAttribute) _itemsReceiverAttribute->SetValue({});
}

void ItemInstanceReceiverController::TriggerEnter(engine::Collider& other) {
  if (!_itemsReceiverAttribute || _itemsReceiverAttribute->Value().Get() || !_itemInstance->IsFilled()) return;
  const int layer = other.GetSceneObject().Layer();
  // The range is checked first because shifting a 32-bit value by a negative count or by 32 and
  // more is undefined. A mask of 5 (binary 101) lets layers 0 and 2 through and refuses layer 1;
  // the default of -1 has all bits set.
  if (layer < 0 || layer > 31 || !(static_cast<uint32_t>(_interractionMask) & (1u << layer))) return;
  if (auto* receiver = other.GetSceneObject().GetComponent<IItemsReceiver>())
    _itemsReceiverAttribute->SetValue(receiver);
}

void ItemInstanceController::Enable() {
  Component::Enable();
  LookUpOnce(_itemReceiverAttribute, *_itemInstance, std::make_shared<VariablesTag>());
  LookUpOnce(_movementSpeedAttribute, *_itemInstance, std::make_shared<CharacteristicsTag>());
  LookUpOnce(_rewardAttribute, *_itemInstance, std::make_shared<VariablesTag>());
  // A receiver set before this point raised no event for this controller, so the current value is
  // handled by hand before subscribing.
  HandleReceiver(_itemReceiverAttribute->Value());
  _itemReceiverAttribute->OnValueChanged.Subscribe(this, &ItemInstanceController::HandleReceiver);
}

void ItemInstanceController::Disable() {
  Component::Disable();
  _receivePoint = {};
  _isClaimed = false;
  _acceleration = 1;
  if (_rigidbody) _rigidbody->SetKinematic(false);
  _itemReceiverAttribute->OnValueChanged.Unsubscribe(this, &ItemInstanceController::HandleReceiver);
}

void ItemInstanceController::HandleReceiver(engine::Ref<IItemsReceiver> receiver) {
  // A receiver without a receive point leaves the old point in place. When not following, the
  // point plays no part and the claim is immediate; when following, Tick waits until there is one.
  if (auto point = ReceivePointOf(receiver.Get())) _receivePoint = point;
  if (receiver.Get() && !_isFollow) ReceiveReward();
}

void ItemInstanceController::Tick() {
  Component::Tick();
  if (!_isFollow || _isClaimed || !_receivePoint) return;
  // Kinematic, so that physics does not pull against the positions set below.
  if (_rigidbody) _rigidbody->SetKinematic(true);
  const float dt = engine::Engine::Current().time.DeltaTime();
  // With the default growth of 2 the factor rises from 1 to 2 after half a second. At a speed of 3
  // and a frame of 0.02 s the step is then 3 * 2 * 0.02 = 0.12.
  _acceleration += dt * _followAcceleration;
  const glm::vec3 target = _receivePoint->Position();
  const glm::vec3 position = _transform->Position();
  const float step = _movementSpeedAttribute->Value() * _acceleration * dt;
  const glm::vec3 offset = target - position;
  const float distance = glm::length(offset);
  // Landing exactly on the target when it is within one step prevents overshooting. It also keeps
  // a distance of 0 out of the division, given a step of 0 or more.
  _transform->SetPosition(distance <= step ? target : position + offset / distance * step);
  if (glm::length(target - GetTransform().Position()) <= 0.1f) ReceiveReward();
}

void ItemInstanceController::ReceiveReward() {
  Claim(_isClaimed, _itemInstance.Get(), *_rewardAttribute, *_itemReceiverAttribute, *_offersManager);
}

void TradebleInstanceController::Enable() {
  Component::Enable();
  LookUpOnce(_itemReceiverAttribute, *_itemInstance, std::make_shared<VariablesTag>());
  LookUpOnce(_movementSpeedAttribute, *_itemInstance, std::make_shared<CharacteristicsTag>());
  LookUpOnce(_rewardAttribute, *_itemInstance, std::make_shared<VariablesTag>());
  _itemReceiverAttribute->OnValueChanged.Subscribe(this, &TradebleInstanceController::HandleReceiver);
}

void TradebleInstanceController::Disable() {
  Component::Disable();
  // A released pickup does not fly on in its pool.
  _path.Kill();
  _receivePoint = {};
  _isClaimed = false;
  // Hands the body back to physics after Trade made it kinematic.
  if (_rigidbody) _rigidbody->SetKinematic(false);
  _itemReceiverAttribute->OnValueChanged.Unsubscribe(this, &TradebleInstanceController::HandleReceiver);
}

void TradebleInstanceController::HandleReceiver(engine::Ref<IItemsReceiver> receiver) {
  auto point = ReceivePointOf(receiver.Get());
  if (!point) return;
  _receivePoint = point;
  Trade(*_transform, *_receivePoint);
}

void TradebleInstanceController::Trade(engine::Transform& from, engine::Transform& to) {
  if (_rigidbody) _rigidbody->SetKinematic(true);
  // Both ends are read once, at the start: a receiver that moves during the flight is not
  // followed.
  const std::array<glm::vec3, 5> points = GetPathFly(from.Position(), to.Position());
  // The path starts where the transform stands, which is the first point.
  _path = engine::PathMove(*_transform, std::vector<glm::vec3>(points.begin() + 1, points.end()),
                           _movementSpeedAttribute->Value(), true);
  // The callback holds a plain this, so the path must not outlive the controller's use; Disable
  // kills it.
  _path.SetEase(_ease).OnComplete([this] { ReceiveReward(); });
}

std::array<glm::vec3, 5> TradebleInstanceController::GetPathFly(glm::vec3 from, glm::vec3 to) const {
  const glm::vec3 d = to - from;
  const glm::vec3 h(d.x, 0, d.z);
  const glm::vec3 side(-h.z, 0, h.x);  // a quarter turn about the up axis
  // Perpendicular to the flight, with a height part of d.x * d.x + d.z * d.z, so the curve bulges
  // upwards whichever way it goes. From (0, 0, 0) to (4, 0, 0), side is (0, 0, 4) and n is (0, 16,
  // 0), which becomes (0, 1, 0).
  glm::vec3 n = glm::cross(side, d);
  const float length = glm::length(n);
  // A vertical or zero offset gives a zero cross product, and normalising that would yield NaN
  // positions.
  n = length > 1e-5f ? n / length : glm::vec3(0);
  const glm::vec3 m = (from + to) / 2.0f;
  // With a fly height of 1.5 the flight from (0, 0, 0) to (4, 0, 0) passes (1, 1, 0), (2, 1.5, 0)
  // and (3, 1, 0): the quarter points get two thirds of the height.
  return {from, (from + m) / 2.0f + n * (_flyHeight / 1.5f), m + n * _flyHeight,
          (to + m) / 2.0f + n * (_flyHeight / 1.5f), to};
}

void TradebleInstanceController::ReceiveReward() {
  Claim(_isClaimed, _itemInstance.Get(), *_rewardAttribute, *_itemReceiverAttribute, *_offersManager);
}

}  // namespace game

DESCRIBE(game::ItemInstance, game::AttributableSceneObjectInstance, NAMESPACE("Implementations.Items"),
         EDITOR_FIELD(_releaseTime));
DESCRIBE(game::ItemInstanceReceiverController, engine::Component, NAMESPACE("Implementations.Items"),
         EDITOR_FIELD(_itemInstance), EDITOR_FIELD(_interractionMask));
// Construct has to run before a reward is claimed, since ReceiveReward dereferences the offers
// manager.
DESCRIBE(game::ItemInstanceController, engine::Component, NAMESPACE("Implementations.Items"),
         EDITOR_FIELD(_itemInstance), EDITOR_FIELD(_transform), EDITOR_FIELD(_rigidbody), EDITOR_FIELD(_isFollow),
         EDITOR_FIELD(_followAcceleration), INJECT(Construct));
DESCRIBE(game::TradebleInstanceController, engine::Component, NAMESPACE("Implementations.Items"),
         EDITOR_FIELD(_itemInstance), EDITOR_FIELD(_transform), EDITOR_FIELD(_rigidbody), EDITOR_FIELD(_flyHeight),
         EDITOR_FIELD(_ease), INJECT(Construct));
DESCRIBE_ASSET_CONTRACTS(ItemInstance, game::ItemInstance);
