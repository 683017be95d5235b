#pragma once
#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/async.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class AttackData;
class SimpleDamageReceiver;

/// Knocks a fighter's headphones and cap off on headshots: the first headshot drops both (30 %), the headphones
/// only (60 %) or nothing (10 %); every later one drops both. Armed again on each enable.
class AccessoryDropController final : public engine::Component {
  DESCRIBED(AccessoryDropController);

 protected:
  void Enable() override;
  void Disable() override;

 private:
  void HandleDamageReceived(std::shared_ptr<AttackData> data);
  void DropBoth();
  void DropHeadphones();
  void DropCap();
  engine::Async<> Drop(engine::Ref<engine::Transform> accessory, engine::Ref<engine::Collider> collider,
                       engine::Ref<engine::Rigidbody> body);

  engine::Ref<SimpleDamageReceiver> _damageReceiver;
  float _delay = 0.03f;  // seconds from the hit to the fall
  engine::Ref<engine::Transform> _headphones;
  engine::Ref<engine::Collider> _headphonesCollider;
  engine::Ref<engine::Rigidbody> _headphonesRigidbody;
  engine::Ref<engine::Transform> _cap;
  engine::Ref<engine::Collider> _capCollider;
  engine::Ref<engine::Rigidbody> _capRigidbody;
  int32_t _headshotCount = 0;
  bool _headphonesDropped = false;
  bool _capDropped = false;
  glm::vec3 _lastHitDirection{0};
};

}  // namespace game
