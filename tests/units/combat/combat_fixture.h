#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/serialization.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "framework/attributes/attributables.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/combat/combat_target.h"
#include "units/combat/damage_providers.h"
#include "units/combat/simple_damage_receiver.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/units/unit.h"
#include "units/units_fixture.h"

namespace game::testing {

/// A damage source on a scene object: a weapon or a projectile as far as the damage formula cares.
class ProbeSource final : public AttributableBehaviour {
  DESCRIBED(ProbeSource);
};

/// Fighters from the fighter template and weapons made in code.
class CombatTest : public UnitsTest {
 protected:
  struct Fighter {
    engine::SceneObject* object;
    Unit* unit;
    SimpleDamageReceiver* receiver;
    CombatTarget* target;
    std::shared_ptr<HealthAttribute> Health() const {
      return unit->GetAttribute<CharacteristicsTag, HealthAttribute>();
    }
    std::shared_ptr<AttackData> LastAttack() const {
      return unit->GetAttribute<VariablesTag, LastAttackAttribute>()->Value();
    }
  };
  struct Weapon {
    ProbeSource* source;
    ColliderDamageProvider* provider;
  };

  Fighter MakeFighter(glm::vec3 position = {}, const std::string& templateId = "templates/fighter") {
    engine::SceneObject& o = Instantiate(templateId);
    o.GetTransform().SetPosition(position);
    return {&o, o.GetComponent<Unit>(), o.GetComponent<SimpleDamageReceiver>(), o.GetComponent<CombatTarget>()};
  }
  /// Sets editor fields of a component made from a template.
  static void Configure(engine::Described& component, const std::string& json) {
    engine::ReadContext ctx(engine::ReadContext::Mode::Content, "test");
    engine::ReadFields(component, component.Type(), engine::Json::parse(json), ctx);
    ctx.RunFixups();
  }
  /// A static wall on the obstacle layer 9.
  void MakeWall(glm::vec3 position, glm::vec3 size) {
    engine::SceneObject& o = engine.world().CreateObject("Wall");
    o.SetLayer(9);
    o.GetTransform().SetPosition(position);
    o.AddComponent<engine::BoxCollider>().SetSize(size);
  }
  /// A source with the given damage; with `wielder`, that fighter's identity is its attacker.
  Weapon MakeWeapon(int32_t damage, const Fighter* wielder = nullptr) {
    engine::SceneObject& o = engine.world().CreateObject("Weapon");
    auto& source = o.AddComponent<ProbeSource>();
    auto& provider = o.AddComponent<ColliderDamageProvider>();
    provider.SetDamageSource(&source);
    auto damageAttribute = std::make_shared<DamageAttribute>();
    damageAttribute->SetValue(damage);
    source.AddAttribute<CharacteristicsTag, DamageAttribute>(nullptr, damageAttribute);
    if (wielder) {
      auto attacker = std::make_shared<AttackerAttribute>();
      attacker->SetValue(wielder->target);
      source.AddAttribute<VariablesTag, AttackerAttribute>(nullptr, attacker);
    }
    return {&source, &provider};
  }
};

}  // namespace game::testing
