#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/scene/transform.h"
#include "framework/attributes/attributable.h"

namespace game {

class AttackData;
class IDamageReceiver;

/// Something that can be targeted, and the identity of a fighter in an attack.
class ICombatTarget : public virtual engine::Described {
 public:
  virtual IAttributable* Attributable() const = 0;
  virtual engine::Transform* Transform() const = 0;
  /// World position of its centre.
  virtual glm::vec3 CenterPosition() const = 0;
  /// Distances to the target are measured to its surface: this much less than to its transform.
  virtual float Radius() const = 0;
  /// Higher is preferred.
  virtual int32_t Priority() const = 0;
};

/// Deals hits: builds the record of each hit from its source's characteristics and hands it to a receiver.
class IDamageProvider : public virtual engine::Described {
 public:
  using DamageEvent = engine::Event<std::shared_ptr<AttackData>>;

  /// Raised with each record after its receiver has handled it.
  virtual DamageEvent& OnDamageProvided() = 0;
  /// The attributable whose characteristics and attacker the hits use.
  virtual IAttributable* Source() const = 0;
  virtual void ProvideDamage(IDamageReceiver& receiver) = 0;
};

/// Takes hits for a fighter or a prop.
class IDamageReceiver : public virtual engine::Described {
 public:
  using DamageEvent = engine::Event<std::shared_ptr<AttackData>>;

  /// Raised with each record once the receiver has applied and recorded it.
  virtual DamageEvent& OnDamageReceived() = 0;
  /// The attributable that takes the damage, or null.
  virtual IAttributable* Target() const = 0;
  /// Only attack records have an effect.
  virtual void ReceiveDamage(std::shared_ptr<IData> data) = 0;
};

}  // namespace game
