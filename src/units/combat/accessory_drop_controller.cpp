/*
 * Listens to a damage receiver and, on headshots, lets the worn headphones and cap fall with a
 * push along the hit. HandleDamageReceived filters the hits and decides what falls, DropHeadphones
 * and DropCap keep each accessory to one fall per enable, and Drop does the delayed physics work.
 * The hit direction travels through a field shared by both drops, not through arguments. Once both
 * are gone the component disables itself.
 */
#include "units/combat/accessory_drop_controller.h"

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "units/combat/combat_attributes.h"
#include "units/combat/simple_damage_receiver.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"

namespace game {

namespace {
// Below this length a vector normalises to zero.
constexpr float kMinLength = 0.00001f;
// Percent thresholds of the first headshot's roll.
constexpr float kBothDropChance = 30;
// Cumulative, tested after kBothDropChance: a roll of 45 fails the first test and passes this one,
// while 95 fails both and drops nothing.
constexpr float kHeadphonesDropChance = 90;
// Added to a unit direction, so a level hit (1, 0, 0) becomes (1, 0.9, 0), a push about 42 degrees
// above the ground.
constexpr float kUpShare = 0.9f;
constexpr float kImpulse = 5;
constexpr float kTorque = 2;

glm::vec3 Normalized(glm::vec3 v) {
  const float length = glm::length(v);
  return length > kMinLength ? v / length : glm::vec3(0);
}
}  // namespace

void AccessoryDropController::Enable() {
  _damageReceiver->OnDamageReceived().Subscribe(this, &AccessoryDropController::HandleDamageReceived);
  _headphonesDropped = false;
  _capDropped = false;
  _headshotCount = 0;
  // A worn accessory rides on the head as a kinematic body: with its collider on it would shove the fighter's own
  // limbs, immovably, into the floor. The drop turns the collider on.
  for (auto& collider : {_headphonesCollider, _capCollider})
    if (collider) collider->SetEnabled(false);
}

void AccessoryDropController::Disable() {
  _damageReceiver->OnDamageReceived().Unsubscribe(this, &AccessoryDropController::HandleDamageReceived);
}

void AccessoryDropController::HandleDamageReceived(std::shared_ptr<AttackData> data) {
  if (!data->ContainAttribute<VariablesTag, HeadshotEffectAttribute>()) return;
  if (_headphonesDropped && _capDropped) return;
  _lastHitDirection = data->GetAttribute<DynamicsTag, MoveDirectionAttribute>()->Value();
  // The first headshot counts as 1 and goes on to the roll; from the second on, whatever is still
  // worn falls.
  if (++_headshotCount > 1) {
    DropBoth();
    return;
  }
  const float roll = engine::Engine::Current().random.Range(0.0f, 100.0f);
  if (roll <= kBothDropChance) {
    DropBoth();
  } else if (roll <= kHeadphonesDropChance) {
    DropHeadphones();
  }
}

void AccessoryDropController::DropBoth() {
  DropHeadphones();
  DropCap();
  SetEnabled(false);
}

void AccessoryDropController::DropHeadphones() {
  if (_headphonesDropped) return;
  // Set before the delay in Drop starts, so another headshot during the wait cannot start a second
  // drop of the same accessory.
  _headphonesDropped = true;
  Drop(_headphones, _headphonesCollider, _headphonesRigidbody);
}

void AccessoryDropController::DropCap() {
  if (_capDropped) return;
  _capDropped = true;
  Drop(_cap, _capCollider, _capRigidbody);
}

engine::Async<> AccessoryDropController::Drop(engine::Ref<engine::Transform> accessory,
                                              engine::Ref<engine::Collider> collider,
                                              engine::Ref<engine::Rigidbody> body) {
  co_await engine::Delay(_delay);
  accessory->SetParent(nullptr, true);
  collider->SetEnabled(true);
  body->SetKinematic(false);
  // Read after the delay, so a newer headshot in that time sets the direction. A zero hit
  // direction leaves only the upward share, which normalises to straight up.
  const glm::vec3 push = Normalized(Normalized(_lastHitDirection) + kUpShare * glm::vec3(0, 1, 0));
  body->AddForce(kImpulse * push, engine::ForceMode::Impulse);
  body->AddTorque(kTorque * push, engine::ForceMode::Force);
}

}  // namespace game

DESCRIBE(game::AccessoryDropController, engine::Component, EDITOR_FIELD(_damageReceiver), EDITOR_FIELD(_delay),
         EDITOR_FIELD(_headphones), EDITOR_FIELD(_headphonesCollider), EDITOR_FIELD(_headphonesRigidbody),
         EDITOR_FIELD(_cap), EDITOR_FIELD(_capCollider), EDITOR_FIELD(_capRigidbody),
         NAMESPACE("Implementations.Combat"));
