/*
 * Follows a character id from the configured list to a visible unit. CharactersManager turns an id
 * into its definition, and the first tests check that lookup and the installer that puts the
 * manager into a container. CharacterAttribute holds the id and raises events when it is set,
 * which CharacterAttributeHandler answers by putting the definition's mesh, material and health on
 * the unit. The handler tests share one fixture, whose Dress has to run before the members it
 * fills in are read.
 */
#include "units/characters/characters.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "framework/attributes/engine_attributes.h"
#include "framework/database/database_manager.h"
#include "support/engine_test.h"
#include "units/characteristics/characteristics.h"
#include "units/characters/character_attribute_handler.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/units/unit.h"
#include "units/units_fixture.h"

namespace game::testing {
namespace {

// The database is a member because Construct takes it along with the list, and it outlives the
// managers made inside the tests.
class CharactersTest : public UnitsTest {
 protected:
  DatabaseManager database;
};

TEST_F(CharactersTest, ManagerFindsDefinitionsById) {
  CharactersManager manager;
  manager.Construct(Load<CharactersConfig>("configs/characters"), database);
  EXPECT_EQ(manager.GetCharacterData("brawler"), &Load<CharacterData>("configs/character_brawler"));
  EXPECT_EQ(manager.GetCharacterData("runner"), &Load<CharacterData>("configs/character_runner"));
  // Unknown ids give null rather than an error, and "Runner" shows that the match is
  // case-sensitive.
  for (const char* missing : {"", "ghost", "Runner"}) EXPECT_EQ(manager.GetCharacterData(missing), nullptr) << missing;

  CharactersManager twice;
  // A list that repeats an id is refused while the manager is being set up, before any lookup.
  EXPECT_THROW(twice.Construct(Load<CharactersConfig>("configs/characters_duplicate"), database),
               std::invalid_argument);
}

TEST_F(CharactersTest, InstallerMakesOneManagerOnTheConfiguredList) {
  engine::ReadContext ctx(engine::ReadContext::Mode::Content, "scope");
  AssetReferences references(engine.catalogue());
  // Set before the JSON is read, because the config in it is given by its id and has to be
  // resolved to an asset.
  ctx.references = &references;
  auto installer = engine::CreateFromJson(
      engine::Json::parse(R"({"$type": "CharactersManagerInstaller", "_charactersConfig": "configs/characters"})"),
      engine::TypeOf<Installer>(), ctx);
  // Runs after the installer has been read and before Install uses its fields.
  ctx.RunFixups();
  engine::Container scope;
  scope.RegisterInstance(&database);
  dynamic_cast<Installer&>(*installer).Install(scope);
  scope.Build();
  CharactersManager* manager = scope.Get<CharactersManager>();
  ASSERT_NE(manager, nullptr);
  // A second request gives the same object, not a new manager.
  EXPECT_EQ(manager, scope.Get<CharactersManager>());
  EXPECT_EQ(manager->GetCharacterData("brawler"), &Load<CharacterData>("configs/character_brawler"));
}

TEST(CharacterAttribute, SkipsOnlyTheSameNonEmptyId) {
  struct Case {
    const char* held;
    const char* next;
    int events;
  };
  // An applied id counts 2, as both events add to one counter. Setting "runner" over "runner" is
  // skipped and counts 0, while "" over "" is still applied and counts 2.
  for (const Case& c :
       {Case{"runner", "runner", 0}, Case{"runner", "brawler", 2}, Case{"", "", 2}, Case{"runner", "", 2}}) {
    SCOPED_TRACE(std::string(c.held) + " -> " + c.next);
    CharacterAttribute held, other;
    held.SetValue(c.held);
    other.SetValue(c.next);
    int events = 0;
    struct Ear {
      int* events;
      void Changed(IAttribute&) { ++*events; }
      void Value(std::string) { ++*events; }
    } ear{&events};
    // Subscribed after the starting id was set, so that first change isn't counted.
    held.OnChanged.Subscribe(&ear, &Ear::Changed);
    held.OnValueChanged.Subscribe(&ear, &Ear::Value);
    held.SetInstance(&other);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(held.Value(), c.next);
  }
}

class CharacterHandlerTest : public CharactersTest {
 protected:
  CharacterHandlerTest() {
    manager.Construct(Load<CharactersConfig>("configs/characters"), database);
    container.RegisterInstance(&manager);
  }

  /// A dressed unit wearing `id`, injected and enabled.
  Unit& Dress(const std::string& id) {
    engine::SceneObject& placed = Instantiate("templates/dressed_unit");
    unit = placed.GetComponent<Unit>();
    character = unit->GetAttribute<CharactersTag, CharacterAttribute>();
    // The id is in place before the handler is injected and the object activated, so the tests see
    // what enabling does with an id that is already there.
    character->SetValue(id);
    container.Inject(*placed.GetComponent<CharacterAttributeHandler>());
    filter = placed.Find("Body")->GetComponent<engine::MeshFilter>();
    renderer = placed.Find("Body")->GetComponent<engine::MeshRenderer>();
    // Comes last: once enabled, the handler needs its manager to look the id up.
    placed.SetActive(true);
    return *unit;
  }
  int32_t Health() { return unit->GetAttribute<CharacteristicsTag, HealthAttribute>()->Value(); }

  CharactersManager manager;
  Unit* unit = nullptr;
  std::shared_ptr<CharacterAttribute> character;
  engine::MeshFilter* filter = nullptr;
  engine::MeshRenderer* renderer = nullptr;
};

TEST_F(CharacterHandlerTest, EnablingPutsTheCharacterOnTheUnitAndItsRenderer) {
  Dress("brawler");
  EXPECT_EQ(filter->GetMeshAsset(), &Load<engine::MeshAsset>("meshes/bulky"));
  EXPECT_EQ(renderer->GetMaterial(), &Load<engine::Material>("materials/orange"));
  EXPECT_EQ(Health(), 150);
  // The unit gains nothing it did not carry.
  EXPECT_FALSE((unit->ContainAttribute<CharacteristicsTag, MovementSpeedAttribute>()));
}

TEST_F(CharacterHandlerTest, ANewIdDressesAgainAndAnUnknownOrRepeatedOneChangesNothing) {
  Dress("brawler");
  // Lowered from the brawler's 150, so dressing again would show as a jump back to 150.
  unit->GetAttribute<CharacteristicsTag, HealthAttribute>()->SetValue(90);
  character->SetValue("brawler");  // the same id: nothing is applied again, so the health stays lowered
  EXPECT_EQ(Health(), 90);
  // The manager has no such id, so the unit keeps the look and the health it had.
  character->SetValue("ghost");
  EXPECT_EQ(Health(), 90);
  EXPECT_EQ(renderer->GetMaterial(), &Load<engine::Material>("materials/orange"));

  character->SetValue("runner");  // a colour only: the body keeps its mesh
  EXPECT_EQ(renderer->GetMaterial(), &Load<engine::Material>("materials/green"));
  EXPECT_EQ(filter->GetMeshAsset(), &Load<engine::MeshAsset>("meshes/bulky"));
  // The runner brings no health either, so the lowered 90 survives the change.
  EXPECT_EQ(Health(), 90);
}

TEST_F(CharacterHandlerTest, ADisabledHandlerFollowsNothingAndDressesAgainWhenEnabled) {
  Dress("runner");
  // The unit's own number, as the runner sets no health.
  EXPECT_EQ(Health(), 100);
  unit->GetSceneObject().SetActive(false);
  // Changed while inactive: the attribute takes the new id, but the handler doesn't act on it
  // until it is enabled again.
  character->SetValue("brawler");
  EXPECT_EQ(renderer->GetMaterial(), &Load<engine::Material>("materials/green"));
  EXPECT_EQ(Health(), 100);
  // Enabling reads the id as it is now, so the change missed in between is made up for.
  unit->GetSceneObject().SetActive(true);
  EXPECT_EQ(renderer->GetMaterial(), &Load<engine::Material>("materials/orange"));
  EXPECT_EQ(filter->GetMeshAsset(), &Load<engine::MeshAsset>("meshes/bulky"));
  EXPECT_EQ(Health(), 150);
}

}  // namespace
}  // namespace game::testing
