/*
 * Chooses options for customization records, saves the choices and shows the chosen option's view
 * on scene objects. The helpers build the JSON for records and options, the fixture writes it as
 * content, and Start builds the manager over it. Tests then change a choice and either restart to
 * read the save back or run frames until the spawned objects show the new view. Choices are saved
 * after a delay, so a test must settle or restart before it relies on the file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "economy/customizations/customizations.h"
#include "economy/economy_fixture.h"
#include "engine/scene/scene_object.h"

namespace game::testing {
namespace {

// Builds one option's JSON. An empty view leaves out the ObjectificationAttribute, which makes an
// option that can be chosen but shows nothing. The strings are inserted without escaping, so they
// must not contain quotes.
std::string Option(const std::string& id, const std::string& view) {
  std::string json = R"({"$type": "CustomizationOptionData", "_attributes": [{"Key": {"$type": "StaticsTag"},
    "Value": [{"$type": "IdAttribute", "_value": ")" +
                     id + R"("})";
  if (!view.empty())
    json += R"(, {"$type": "ObjectificationAttribute", "_value": {"$type": "SceneObjectInstantiateContract",
      "_assetReference": ")" +
            view + R"("}})";
  return json + "]}]}";
}

// Wraps options that the caller has already joined with commas. At least one is needed, because a
// comma always follows the id.
std::string Record(const std::string& id, const std::string& options) {
  return R"({"$type": "CustomizationData", "_attributes": [{"Key": {"$type": "StaticsTag"}, "Value": [
    {"$type": "IdAttribute", "_value": ")" +
         id + R"("}, )" + options + "]}]}";
}

// The floor offers wood and stone (each with a view) and bare (no view); the wall has paint only.
class CustomizationsTest : public EconomyTest {
 protected:
  CustomizationsTest() {
    folder.WriteContent("templates/wood", R"({"name": "Wood"})");
    folder.WriteContent("templates/stone", R"({"name": "Stone"})");
    folder.WriteContent("customizations/floor",
                        Record("floor", Option("wood", "templates/wood") + ", " + Option("stone", "templates/stone") +
                                            ", " + Option("bare", "")));
    folder.WriteContent("customizations/wall", Record("wall", Option("paint", "")));
    // Only the floor has an initial choice, so the wall starts with none.
    folder.WriteContent("configs/customizations", R"({"$type": "CustomizationsConfig",
      "_customizationDatabaseKey": "Customizations", "_customizationsInitOptions": {"floor": "wood"},
      "_customizationsData": ["customizations/floor", "customizations/wall"]})");
    // Names the child that is to hold the view. The wall's template below has neither a container
    // nor an option with a view.
    folder.WriteContent("templates/floor_view", R"({"name": "Floor", "children": [{"name": "Container"}],
      "components": [{"$type": "CustomizationObject", "_customizationDataId": "floor",
                      "_customizationViewContainer": "Container"}]})");
    folder.WriteContent("templates/wall_view", R"({"name": "Wall",
      "components": [{"$type": "CustomizationObject", "_customizationDataId": "wall"}]})");
    // Views are instantiated through contracts, so the asset manager and service are installed
    // along with the customizations manager.
    moreInstallers = {
        R"({"$type": "AssetsManagerInstaller"})",
        R"({"$type": "AssetsServiceInstaller", "_assetsProviders": [{"$type": "CatalogInstantiateProvider"},
           {"$type": "CatalogLoadProvider"}, {"$type": "ObjectInstantiateProvider"}]})",
        R"({"$type": "CustomizationsManagerInstaller", "_customizationsConfig": "configs/customizations"})"};
  }
  CustomizationsManager& customizations() { return *container->Get<CustomizationsManager>(); }
  // Gives "none" when nothing is chosen and also when the stored id matches no option, so it
  // cannot tell the two apart.
  std::string Chosen(const std::string& record) {
    auto* option = customizations().GetCustomizationOptionData(record);
    return option ? option->Id().value_or("") : "none";
  }
  // The object must carry a CustomizationObject, since the component is used without a null check.
  static std::string ViewName(engine::SceneObject& object) {
    auto* view = object.GetComponent<CustomizationObject>()->ViewObject();
    return view ? view->Name() : "none";
  }
};

TEST_F(CustomizationsTest, FirstStartSavesTheInitialChoicesAndALaterStartKeepsTheSave) {
  Start();
  EXPECT_EQ(Chosen("floor"), "wood");
  EXPECT_EQ(Chosen("wall"), "none");
  // The initial choice is written too, but only after the database's delay.
  Settle();
  auto saved = engine::Json::parse(File("Customizations.database").value_or("null"));
  EXPECT_TRUE(saved.contains("$type"));
  EXPECT_EQ(saved["floor"], "wood");

  std::vector<std::string> changes;
  Listen(customizations().OnCustomizationOptionChanged,
         [&](std::string record, std::string option) { changes.push_back(record + "=" + option); });
  customizations().SetCustomizationOption("floor", "stone");
  customizations().SetCustomizationOption("wall", "missing");
  // The event fires for "missing" as well, so a listener can receive an id that no option has.
  EXPECT_EQ(changes, (std::vector<std::string>{"floor=stone", "wall=missing"}));
  EXPECT_EQ(Chosen("wall"), "none");  // stored, but no option has that id

  Restart();
  Start();
  // The saved "stone" wins over the configured "wood", which applies only when there is no usable
  // save.
  EXPECT_EQ(Chosen("floor"), "stone");
  EXPECT_EQ(customizations().GetCustomizationData("wall")->Id(), "wall");
  EXPECT_EQ(customizations().GetCustomizationData("unknown"), nullptr);
}

// An unreadable save is moved aside with one error and the initial choices apply, as on a first start; a change is
// saved and read back.
TEST_F(CustomizationsTest, AnUnreadableSaveIsSetAsideAndTheInitialChoicesApply) {
  // Writes JSON that is cut off in the middle of an array, before any manager exists to read it.
  engine::FileWriter::WriteNow((dataDir / "Customizations.database").string(), "[\"floor\", ");
  ErrorLog errors;
  Start();
  EXPECT_EQ(errors.lines.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(dataDir / "Customizations.database.damaged"));
  EXPECT_EQ(Chosen("floor"), "wood");
  customizations().SetCustomizationOption("floor", "stone");
  // Restart drains the delayed write first, so the new choice reaches the file before the manager
  // is dropped.
  Restart();
  Start();
  EXPECT_EQ(Chosen("floor"), "stone");
}

// Two floors and a wall share one manager: a change to the floor must reach both floors and leave
// the wall alone.
TEST_F(CustomizationsTest, ObjectsShowTheChosenViewOfTheirOwnRecord) {
  Start();
  engine::SceneObject& floorA = Spawn("templates/floor_view");
  engine::SceneObject& floorB = Spawn("templates/floor_view");
  engine::SceneObject& wall = Spawn("templates/wall_view");
  EXPECT_EQ(ViewName(floorA), "none");  // enabling shows nothing yet

  customizations().SetCustomizationOption("floor", "stone");
  // Views appear over the following frames, not within the call that changes the choice.
  Frames(10);
  EXPECT_EQ(ViewName(floorA), "Stone");
  EXPECT_EQ(ViewName(floorB), "Stone");
  EXPECT_EQ(ViewName(wall), "none");
  engine::SceneObject* stone = floorA.GetComponent<CustomizationObject>()->ViewObject();
  // The view hangs under the "Container" child, the floor's first, and not under the floor itself.
  EXPECT_EQ(stone->GetTransform().Parent(), floorA.GetTransform().Child(0));

  // An option without a view revokes the contract of the old one, and the asset service frees its instances.
  customizations().SetCustomizationOption("floor", "bare");
  Frames(10);
  EXPECT_EQ(ViewName(floorA), "none");
  EXPECT_EQ(ViewName(floorB), "none");

  // Choosing a view again after "bare" checks that an object which has dropped its view can still
  // show a new one.
  customizations().SetCustomizationOption("floor", "wood");
  Frames(10);
  EXPECT_EQ(ViewName(floorA), "Wood");
}

}  // namespace
}  // namespace game::testing
