/*
 * Pins the contracts of the gameplay attributes: when they raise events, how they compare and
 * hash, and what a copy keeps. Effects are markers added to and removed from a container, where
 * repeats are absorbed silently. Value attributes differ in whether setting an equal value raises
 * events again, and in whether a copy keeps its class. Event order is checked by letting several
 * listeners write to one log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/attributes/attributables.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/position_attributes.h"
#include "units/gameplay/transform_attributes.h"
#include "units/gameplay/value_attributes.h"
#include "units/units/unit_attributes.h"

namespace game {
namespace {

/// Counts the added and removed events of an attributable.
struct Counts {
  int added = 0;
  int removed = 0;
  // The handlers are bound to this object's address, so a copy of it would not be counted into.
  // Build it in place, next to the attributable it watches.
  explicit Counts(IAttributable& a) {
    a.OnAttributeAdded().Subscribe(this, &Counts::Added);
    a.OnAttributeRemoved().Subscribe(this, &Counts::Removed);
  }
  void Added(std::shared_ptr<ITag>, std::shared_ptr<IAttribute>) { ++added; }
  void Removed(std::shared_ptr<ITag>, std::shared_ptr<IAttribute>) { ++removed; }
};

/// The order of the change events of one attribute.
template <typename... Args>
engine::Delegate<void(Args...)> Record(std::vector<std::string>& log, std::string text) {
  // The log is captured by reference and must outlive the delegate, while the text is copied into
  // it.
  return engine::Delegate<void(Args...)>::FromFunction([&log, text](Args...) { log.push_back(text); });
}

// Adding a marker twice leaves one attribute and one event, so one removal is enough to clear it.
// Removing an absent marker, or the same one again, raises nothing.
TEST(EffectProtocol, RepeatedRequestIsAbsorbedAndAbsentRemovalIsSilent) {
  AttributableContainer unit;
  Counts counts(unit);
  unit.AddAttribute<EffectsTag, UseEffectAttribute>();
  unit.AddAttribute<EffectsTag, UseEffectAttribute>();
  EXPECT_EQ(counts.added, 1);
  EXPECT_EQ((unit.GetAttributes<EffectsTag, UseEffectAttribute>().size()), 1u);

  unit.RemoveAttribute<EffectsTag, RefreshEffectAttribute>();
  EXPECT_EQ(counts.removed, 0);
  unit.RemoveAttribute<EffectsTag, UseEffectAttribute>();
  unit.RemoveAttribute<EffectsTag, UseEffectAttribute>();
  EXPECT_EQ(counts.removed, 1);
}

TEST(EffectProtocol, HandednessLookupFindsSubclassesThatDifferFromEachOther) {
  AttributableContainer device;
  device.AddAttribute<ParametersTag, RightHandedDeviceAttribute>();
  // Asks for the common base and gets the right-handed marker, so callers need not know which hand
  // it is. Equality still has to tell the two hands apart.
  auto found = device.GetAttribute<ParametersTag, OneHandedDeviceAttribute>();
  ASSERT_TRUE(found);
  EXPECT_TRUE(dynamic_cast<RightHandedDeviceAttribute*>(found.get()));
  LeftHandedDeviceAttribute left;
  RightHandedDeviceAttribute right;
  EXPECT_FALSE(left.Equals(&right));
  EXPECT_FALSE(right.Equals(&left));
  EXPECT_TRUE(dynamic_cast<LeftHandedDeviceAttribute*>(left.CopyInstance().get()));
}

// Equal hashes do not mean equal markers here: the generic ones all collide, so code that looks
// them up by hash must also ask Equals, as the last check shows.
TEST(EffectProtocol, GenericMarkersShareOneHashPlainMarkersHashTheirName) {
  const std::vector<std::shared_ptr<IAttribute>> generic = {
      std::make_shared<AttackEffectAttribute>(),        std::make_shared<CriticalEffectAttribute>(),
      std::make_shared<HeadshotEffectAttribute>(),      std::make_shared<ReloadRequiredAttribute>(),
      std::make_shared<ShootCompleteEffectAttribute>(), std::make_shared<ImmortalEffectAttribute>()};
  for (const auto& a : generic) EXPECT_EQ(a->Hash(), generic.front()->Hash()) << a->Type().Name();
  EXPECT_NE(UseEffectAttribute().Hash(), DeathAttribute().Hash());
  // The hash is that of the class name as text, so a rename that changes the hash fails here.
  EXPECT_EQ(UseEffectAttribute().Hash(), TextHash("UseEffectAttribute"));
  EXPECT_FALSE(AttackEffectAttribute().Equals(std::make_shared<CriticalEffectAttribute>().get()));
}

TEST(ActiveSkillsAttribute, AddAndRemoveSkipWhatChangesNothing) {
  ActiveSkillsAttribute skills;
  std::vector<std::string> log;
  skills.OnChanged.Subscribe(Record<IAttribute&>(log, "changed"));
  skills.OnValueAdded.Subscribe(
      engine::Delegate<void(std::string)>::FromFunction([&](std::string id) { log.push_back("added " + id); }));
  skills.OnValueRemoved.Subscribe(
      engine::Delegate<void(std::string)>::FromFunction([&](std::string id) { log.push_back("removed " + id); }));
  // The second add and the removal of an unknown id leave no trace. For a real change the general
  // event comes before the specific one.
  skills.Add("grenade");
  skills.Add("grenade");
  skills.Remove("molotov");
  skills.Remove("grenade");
  EXPECT_EQ(log, (std::vector<std::string>{"changed", "added grenade", "changed", "removed grenade"}));
}

TEST(ActiveSkillsAttribute, CopyOwnsItsListSoTheSourceKeepsItsIds) {
  ActiveSkillsAttribute definition;
  definition.Add("grenade");
  // The copy must not share its list: adding and removing there would otherwise change the
  // definition it was made from.
  auto copy = std::static_pointer_cast<ActiveSkillsAttribute>(definition.CopyInstance());
  copy->Add("molotov");
  copy->Remove("grenade");
  EXPECT_EQ(definition.Value(), (std::vector<std::string>{"grenade"}));
  EXPECT_EQ(copy->Value(), (std::vector<std::string>{"molotov"}));

  ActiveSkillsAttribute other;
  // SetInstance takes over the values under the same rule, so a later add stays local.
  other.SetInstance(&definition);
  other.Add("knife");
  EXPECT_EQ(definition.Value(), (std::vector<std::string>{"grenade"}));
}

// There is no check for an equal value: setting the same vector twice raises both events twice,
// the general one first.
TEST(VectorKinds, SetValueAlwaysRaisesBothAndCopiesKeepTheirClass) {
  HitPositionAttribute hit;
  std::vector<std::string> log;
  hit.OnChanged.Subscribe(Record<IAttribute&>(log, "changed"));
  hit.OnValueChanged.Subscribe(Record<glm::vec3>(log, "value"));
  hit.SetValue({1, 2, 3});
  hit.SetValue({1, 2, 3});
  EXPECT_EQ(log, (std::vector<std::string>{"changed", "value", "changed", "value"}));

  auto copy = hit.CopyInstance();
  ASSERT_TRUE(dynamic_cast<HitPositionAttribute*>(copy.get()));
  EXPECT_EQ(static_cast<HitPositionAttribute&>(*copy).Value(), glm::vec3(1, 2, 3));

  // The exception to copies keeping their class: an input axis copies into a plain
  // Vector3Attribute, so a cast back to InputAxisAttribute would fail on the copy.
  InputAxisAttribute axis;
  axis.SetValue({0, 4, 0});
  auto axisCopy = axis.CopyInstance();
  EXPECT_EQ(&axisCopy->Type(), &engine::TypeOf<Vector3Attribute>());
  EXPECT_EQ(static_cast<Vector3Attribute&>(*axisCopy).Value(), glm::vec3(0, 4, 0));
}

// A copy starts with an empty reference while the original keeps its own, so whoever copies such
// an attribute has to set the transform again.
TEST(TransformKinds, CopiesCarryNoTransform) {
  engine::SceneObject holder;
  TargetTransformAttribute target;
  target.SetValue(&holder.GetTransform());
  LocalTargetTransformAttribute local;
  local.SetValue(&holder.GetTransform());
  auto targetCopy = std::dynamic_pointer_cast<TargetTransformAttribute>(target.CopyInstance());
  auto localCopy = std::dynamic_pointer_cast<LocalTargetTransformAttribute>(local.CopyInstance());
  ASSERT_TRUE(targetCopy && localCopy);
  EXPECT_FALSE(targetCopy->Value());
  EXPECT_FALSE(localCopy->Value());
  EXPECT_TRUE(target.Value());
  // Unlike the two target kinds, a spawn point loses its class when copied and becomes a plain
  // TransformAttribute.
  EXPECT_EQ(&SpawnPointAttribute().CopyInstance()->Type(), &engine::TypeOf<TransformAttribute>());
}

TEST(RotationOffsetAttribute, CopiesTheAnglesAndAnnouncesEverySet) {
  RotationOffsetAttribute offset;
  int changes = 0;
  offset.OnChanged.Subscribe(engine::Delegate<void(IAttribute&)>::FromFunction([&](IAttribute&) { ++changes; }));
  offset.SetValue({0, 90, 0});
  // Sets the same angles again on purpose: both calls count as a change.
  offset.SetValue({0, 90, 0});
  EXPECT_EQ(changes, 2);
  auto copy = std::static_pointer_cast<RotationOffsetAttribute>(offset.CopyInstance());
  EXPECT_EQ(copy->GetValue(), glm::vec3(0, 90, 0));
}

TEST(UnitAttribute, EmptyIdIsAlwaysOverwrittenEqualIdIsSkipped) {
  UnitAttribute id;
  int changes = 0;
  id.OnValueChanged.Subscribe(engine::Delegate<void(std::string)>::FromFunction([&](std::string) { ++changes; }));
  id.SetValue("");
  id.SetValue("grunt");
  id.SetValue("grunt");
  id.SetValue("elite");
  // The three changes are the empty id set over the initial empty one, then "grunt", then "elite".
  // The repeated "grunt" is skipped.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(std::static_pointer_cast<UnitAttribute>(id.CopyInstance())->Value(), "elite");
}

// Equality of the type markers is not symmetric. The general marker accepts the more specific one
// as argument, so a check for any enemy has to call Equals on the enemy marker and pass the unit's
// own.
TEST(UnitTypeMarkers, EliteCountsAsEnemyNotTheReverse) {
  EnemyTypeAttribute enemy;
  EliteEnemyTypeAttribute elite;
  EXPECT_TRUE(enemy.Equals(&elite));
  EXPECT_FALSE(elite.Equals(&enemy));
  EXPECT_FALSE(PlayerTypeAttribute().Equals(&enemy));
  EXPECT_EQ(elite.Hash(), TextHash("EliteEnemyTypeAttribute"));
  EXPECT_TRUE(dynamic_cast<EliteEnemyTypeAttribute*>(elite.CopyInstance().get()));
}

}  // namespace
}  // namespace game
