/*
 * Deals one area hit per activation. Enable starts a coroutine that waits for the end of the
 * frame, and Disable cancels the token given to that wait. DamageArea then works in passes: it
 * collects receivers and body parts from the overlap, damages the receivers, and pushes the parts
 * last.
 */
#include "units/combat/explosion_damage_provider.h"

#include <algorithm>
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "ragdoll/collision_detectors.h"
#include "ragdoll/hit_system_controller.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"

namespace game {
namespace {

// A receiver that has no target counts as alive, so it can still be hit.
bool IsDead(IDamageReceiver& receiver) {
  IAttributable* target = receiver.Target();
  return target && target->ContainAttribute<EffectsTag, DeathAttribute>();
}

}  // namespace

void ExplosionDamageProvider::Enable() {
  AbstractDamageProvider::Enable();
  // Each activation gets a new source, so that a cancel from an earlier Disable does not carry
  // over to this blast.
  _cancellationSource = std::make_shared<engine::CancelSource>();
  Explode(_cancellationSource->Token());
}

void ExplosionDamageProvider::Disable() {
  AbstractDamageProvider::Disable();
  if (_cancellationSource) _cancellationSource->Cancel();
}

engine::Async<> ExplosionDamageProvider::Explode(engine::CancelToken token) {
  co_await engine::EndOfFrame(token);
  DamageArea(_transform->Position());
}

void ExplosionDamageProvider::DamageArea(glm::vec3 centre) {
  if (!Source()) return;
  // Everything is gathered before the first hit: a hit can kill, drop loot or start other queries.
  std::array<engine::Collider*, 128> buffer{};
  // The buffer caps one blast at 128 colliders. The default mask of -1 casts to 0xFFFFFFFF, every
  // bit set.
  const int count = engine::Engine::Current().physics().OverlapSphere(
      centre, _radius, buffer, static_cast<uint32_t>(_damagablesMask), engine::TriggerInteraction::Ignore);
  struct Victim {
    IDamageReceiver* receiver;
    CollisionDetector* part;  // the first part of it found, or null for a plain receiver
    glm::vec3 point;
  };
  std::vector<Victim> victims;
  std::vector<CollisionDetector*> parts;
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& object = buffer[i]->GetSceneObject();
    auto* part = object.GetComponent<CollisionDetector>();
    // A unit's colliders sit on its body's children, below the receiver.
    IDamageReceiver* receiver = part ? part->DamageReceiver() : object.GetComponentInParent<IDamageReceiver>();
    // Parts are noted before the receiver is checked, so those of a dead body, or without a
    // receiver, are pushed although they deal no damage to anyone.
    if (part) parts.push_back(part);
    if (!receiver || IsDead(*receiver)) continue;
    // Five parts of one body inside the radius give five colliders but one victim, whose hit point
    // is the position of the first part found.
    if (std::any_of(victims.begin(), victims.end(), [&](const Victim& v) { return v.receiver == receiver; })) continue;
    victims.push_back({receiver, part, object.GetTransform().Position()});
  }
  auto force = Source()->GetAttribute<VariablesTag, ForceAttribute>();
  const float push = force ? static_cast<float>(force->Value()) : 0;
  for (const Victim& v : victims) {
    if (v.part)
      ProvideDamage(*v.receiver, v.point, 1);
    else
      ProvideDamage(*v.receiver);
  }
  for (CollisionDetector* part : parts) {
    const glm::vec3 away = part->GetTransform().Position() - centre;
    // A part right at the centre has no direction, and normalizing a zero vector would give NaN,
    // so it is pushed straight up.
    const glm::vec3 direction = glm::length(away) > 1e-5f ? glm::normalize(away) : glm::vec3(0, 1, 0);
    part->Hit(direction * push, part->GetTransform().Position());
  }
}

}  // namespace game

DESCRIBE(game::ExplosionDamageProvider, game::AbstractDamageProvider, EDITOR_FIELD(_transform), EDITOR_FIELD(_radius),
         EDITOR_FIELD(_damagablesMask), NAMESPACE("Implementations.Combat"));
