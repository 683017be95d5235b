/*
 * Checks how a unit reports its death, how a definition's attributes are applied to it, and how
 * definitions are found by id. The unit tests act on an instance of a template and listen to its
 * events, recording what each one delivers. The manager tests load a config of definitions, either
 * through the container, so that a placed unit gets its definition on activation, or by calling
 * Construct directly.
 */
#include "units/units/unit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/text_attributes.h"
#include "units/characteristics/characteristics.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/value_attributes.h"
#include "units/units/apply_unit_data_controller.h"
#include "units/units/unit_attributes.h"
#include "units/units/unit_data.h"
#include "units/units/units_manager.h"
#include "units/units_fixture.h"

namespace game::testing {
namespace {

using AttributeHandlerFn = engine::Delegate<void(std::shared_ptr<ITag>, std::shared_ptr<IAttribute>)>;

class UnitTest : public UnitsTest {
 protected:
  Unit& MakeUnit() { return *Instantiate("templates/unit").GetComponent<Unit>(); }
};

TEST_F(UnitTest, DeathIsToldOnceAndIsDeadFollowsTheEvent) {
  Unit& unit = MakeUnit();
  std::vector<bool> deadDuringEvent;
  // The flag is read inside the event, which shows the state a subscriber sees and not the one
  // left afterwards.
  unit.OnDead.Subscribe(
      engine::Delegate<void(Unit*)>::FromFunction([&](Unit* dying) { deadDuringEvent.push_back(dying->IsDead()); }));
  unit.AddAttribute<EffectsTag, DeathAttribute>();
  unit.AddAttribute<EffectsTag, DeathAttribute>();
  // One entry for two adds: the second effect raises no event. The entry is false because IsDead
  // turns true only after the subscribers have run.
  EXPECT_EQ(deadDuringEvent, std::vector<bool>{false});
  EXPECT_TRUE(unit.IsDead());

  // A death effect under another tag is not a death.
  unit.RemoveAttribute<EffectsTag, DeathAttribute>();
  // The effect is removed before the unit is switched off and on, so the add further down is a
  // first one again; on top of a held effect it raised no event.
  unit.SetEnabled(false);
  EXPECT_FALSE(unit.IsDead());
  unit.SetEnabled(true);
  unit.AddAttribute<VariablesTag, DeathAttribute>();
  EXPECT_FALSE(unit.IsDead());
  unit.AddAttribute<EffectsTag, DeathAttribute>();
  // The second false shows that a re-enabled unit announces its next death afresh.
  EXPECT_EQ(deadDuringEvent, (std::vector<bool>{false, false}));
}

TEST_F(UnitTest, ApplyingADefinitionCopiesValuesIntoHeldClassesAndAddsFreshCopies) {
  Unit& unit = MakeUnit();
  UnitData& grunt = Load<UnitData>("configs/unit_grunt");
  // Fetched before the definition is applied, so the test can tell an attribute updated in place
  // from one that was replaced.
  auto health = unit.GetAttribute<CharacteristicsTag, HealthAttribute>();
  std::vector<int32_t> healthValues;
  health->OnValueChanged.Subscribe(
      engine::Delegate<void(int32_t)>::FromFunction([&](int32_t v) { healthValues.push_back(v); }));
  std::vector<std::string> added;
  unit.OnAttributeAdded().Subscribe(AttributeHandlerFn::FromFunction(
      [&](std::shared_ptr<ITag>, std::shared_ptr<IAttribute> a) { added.push_back(a->Type().Name()); }));

  unit.ApplyDataAttributes(grunt);
  // This compares pointers: holders of the old attribute, and its subscribers, stay valid after a
  // definition is applied.
  EXPECT_EQ((unit.GetAttribute<CharacteristicsTag, HealthAttribute>()), health);
  EXPECT_EQ(health->Value(), 120);
  EXPECT_EQ(health->MaxValue(), 120);
  // Value and maximum both end at 120, yet subscribers hear of one change, with the final number.
  EXPECT_EQ(healthValues, std::vector<int32_t>{120});
  // Health is absent because the unit already held that class; the classes it lacked are announced
  // as added.
  EXPECT_EQ(added, (std::vector<std::string>{"MovementSpeedAttribute", "ActiveSkillsAttribute"}));
  EXPECT_FALSE((unit.ContainAttribute<StaticsTag, IdAttribute>()));
  EXPECT_FALSE((unit.ContainAttribute<StaticsTag, EnemyTypeAttribute>()));

  // Nothing is shared with the definition: the unit's state changes leave it alone.
  auto unitSpeed = unit.GetAttribute<CharacteristicsTag, MovementSpeedAttribute>();
  auto dataSpeed = grunt.GetAttribute<CharacteristicsTag, MovementSpeedAttribute>();
  EXPECT_NE(unitSpeed, dataSpeed);
  unitSpeed->SetValue(0);
  health->DecreaseValue(50);
  // A list shows a shallow copy best: if both sides shared it, "molotov" would turn up in the
  // definition too.
  unit.GetAttribute<VariablesTag, ActiveSkillsAttribute>()->Add("molotov");
  EXPECT_EQ(dataSpeed->Value(), 3);
  EXPECT_EQ((grunt.GetAttribute<CharacteristicsTag, HealthAttribute>()->Value()), 120);
  EXPECT_EQ((grunt.GetAttribute<VariablesTag, ActiveSkillsAttribute>()->Value()), std::vector<std::string>{"grenade"});
}

class UnitsManagerTest : public UnitsTest {};

TEST_F(UnitsManagerTest, PlacedUnitTakesTheDefinitionItNamesWhenEnabled) {
  container.Register<UnitsManager>().WithParameter("unitsConfig", &Load<UnitsConfig>("configs/units"));
  // One id with a definition, one without, and an empty one; each gets its own placed object, so
  // no values carry over.
  for (const char* id : {"grunt", "ghost", ""}) {
    SCOPED_TRACE(id);
    engine::SceneObject& placed = Instantiate("templates/placed_unit");
    auto* unit = placed.GetComponent<Unit>();
    // The id and the injection must both be in place before SetActive, because the definition is
    // looked up on enabling.
    unit->GetAttribute<ParametersTag, UnitAttribute>()->SetValue(id);
    container.Inject(*placed.GetComponent<ApplyUnitDataController>());
    placed.SetActive(true);
    const bool known = std::string(id) == "grunt";
    // An id without a definition leaves the template's values: health stays at 100 and no movement
    // speed is added. With "grunt" it becomes 120.
    EXPECT_EQ((unit->GetAttribute<CharacteristicsTag, HealthAttribute>()->Value()), known ? 120 : 100);
    EXPECT_EQ((unit->ContainAttribute<CharacteristicsTag, MovementSpeedAttribute>()), known);
  }
}

TEST_F(UnitsManagerTest, LooksDefinitionsUpByIdAndByKind) {
  UnitsManager manager;
  manager.Construct(Load<UnitsConfig>("configs/units"));
  UnitData* grunt = &Load<UnitData>("configs/unit_grunt");
  UnitData* elite = &Load<UnitData>("configs/unit_elite");
  UnitData* player = &Load<UnitData>("configs/unit_player");
  // Pointer equality holds because the config refers to the same loaded definitions that Load
  // returns; the manager hands them out uncopied.
  EXPECT_EQ(manager.GetUnitData("grunt"), grunt);
  EXPECT_EQ(manager.GetUnitData("player"), player);
  // A missed lookup gives null and does not throw, so callers have to check.
  EXPECT_EQ(manager.GetUnitData(""), nullptr);
  EXPECT_EQ(manager.GetUnitData("ghost"), nullptr);
  // The nameless enemy is left out of the map but still listed by kind.
  auto* nameless = &Load<UnitData>("configs/unit_nameless");
  EXPECT_EQ(manager.GetEnemyDatas(), (std::vector<UnitData*>{grunt, nameless, elite}));
  EXPECT_EQ(manager.GetPlayerDatas(), std::vector<UnitData*>{player});
}

TEST_F(UnitsManagerTest, DuplicateIdFailsTheBuild) {
  UnitsManager manager;
  // A repeated id is refused while the map is built, so neither definition silently hides the
  // other.
  EXPECT_THROW(manager.Construct(Load<UnitsConfig>("configs/units_duplicate")), std::invalid_argument);
}

}  // namespace
}  // namespace game::testing
