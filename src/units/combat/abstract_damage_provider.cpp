/*
 * Builds the record of a hit from the source's attributes and delivers it. Both ProvideDamage
 * forms get the record from GetBasicDamageData, which a subclass may override, hand it to the
 * receiver, and then raise the event with the same record. Listeners therefore see it after the
 * receiver has dealt with it.
 */
#include "units/combat/abstract_damage_provider.h"

#include <algorithm>
#include <cmath>

#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"

namespace game {

void AbstractDamageProvider::ProvideDamage(IDamageReceiver& receiver) {
  auto data = GetBasicDamageData(*this, receiver, 1);
  receiver.ReceiveDamage(data);
  _onDamageProvided.Raise(data);
}

void AbstractDamageProvider::ProvideDamage(IDamageReceiver& receiver, glm::vec3 hitPosition, float damageMultiplier) {
  auto data = GetBasicDamageData(*this, receiver, damageMultiplier);
  auto position = std::make_shared<HitPositionAttribute>();
  position->SetValue(hitPosition);
  // Added before delivery, so the receiver can read the point; hits dealt through the other
  // overload carry no position from here.
  data->AddAttribute<DynamicsTag, HitPositionAttribute>(nullptr, position);
  receiver.ReceiveDamage(data);
  _onDamageProvided.Raise(data);
}

std::shared_ptr<AttackData> AbstractDamageProvider::GetBasicDamageData(IDamageProvider& source, IDamageReceiver&,
                                                                       float damageMultiplier) {
  // The source is dereferenced unchecked, so it must be set before a hit is dealt.
  IAttributable& attributable = *source.Source();
  auto damageAttribute = attributable.GetAttribute<CharacteristicsTag, DamageAttribute>();
  auto critAttribute = attributable.GetAttribute<CharacteristicsTag, CritMultiplierAttribute>();
  // A source without a damage attribute deals 0, and one without a critical multiplier counts as
  // 1.
  const int32_t baseDamage = damageAttribute ? damageAttribute->Value() : 0;
  const float critMultiplier = critAttribute ? critAttribute->Value() : 1.0f;

  auto data = std::make_shared<AttackData>();
  // Tested before the critical bonus is added, so a critical hit with multiplier 1 is not marked
  // as a headshot.
  if (damageMultiplier > 1) data->AddAttribute<VariablesTag, HeadshotEffectAttribute>();
  if (attributable.ContainAttribute<VariablesTag, CriticalEffectAttribute>()) {
    data->AddAttribute<VariablesTag, CriticalEffectAttribute>();
    // The two are added, not multiplied: a critical 0.5 with a hit multiplier of 1 gives 1.5,
    // while 1 with 2 gives 3 and is cut to 2.5. The cap applies to critical hits only, so a plain
    // multiplier of 3 stays 3.
    damageMultiplier = std::min(critMultiplier + damageMultiplier, kMaxCriticalMultiplier);
  }
  // Single precision, then to the nearest integer with halves to the even neighbour (the default rounding mode).
  const float product = static_cast<float>(baseDamage) * damageMultiplier;
  // With a multiplier of 1.5, a base of 5 gives 7.5 and becomes 8, while a base of 3 gives 4.5 and
  // becomes 4.
  const auto damage = static_cast<int32_t>(std::nearbyint(product));

  auto recordDamage = std::make_shared<DamageAttribute>();
  recordDamage->SetMaxValue(damage);
  recordDamage->SetValue(damage);
  data->AddAttribute<DynamicsTag, DamageAttribute>(nullptr, recordDamage);

  // The record keeps its own copy: the source's attribute is rewritten when a pooled projectile is launched again.
  auto attacker = attributable.GetAttribute<VariablesTag, AttackerAttribute>();
  // The record gets an attacker attribute even when the source has none; a fresh one then takes
  // its place. CopyInstance returns the general attribute type, hence the cast.
  data->AddAttribute<DynamicsTag, AttackerAttribute>(
      nullptr, attacker ? std::static_pointer_cast<AttackerAttribute>(attacker->CopyInstance())
                        : std::make_shared<AttackerAttribute>());

  auto damageSource = std::make_shared<DamageSourceAttribute>();
  // This names the provider that dealt the hit, not the attributable its numbers came from.
  damageSource->SetValue(&source);
  data->AddAttribute<DynamicsTag, DamageSourceAttribute>(nullptr, damageSource);
  return data;
}

}  // namespace game

DESCRIBE(game::AbstractDamageProvider, engine::Component, INTERFACE(game::IDamageProvider), EDITOR_FIELD(_attributable),
         NAMESPACE("Implementations.Combat"));
