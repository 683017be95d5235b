#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "devtools/experimental/test_types.h"
#include "devtools/generators/attribute_generator.h"
#include "devtools/generators/handle_code_generator.h"
#include "devtools/generators/simple_attribute_generator.h"
#include "engine/scene/scene_object.h"
#include "experimental/FuelAttribute.h"
#include "experimental/FuelAttributeHandler.h"
#include "experimental/LevelAttributeHandler.h"
#include "experimental/ShieldAttribute.h"
#include "framework/attributes/attributables.h"
#include "support/engine_test.h"

namespace {

class ProbeHolder final : public game::AttributableBehaviour {
  DESCRIBED(ProbeHolder);
};

/// The generated handlers as a designer would extend them: they record every value they are given.
class FuelProbe final : public Experimental::FuelAttributeHandler {
  DESCRIBED(FuelProbe);

 public:
  std::vector<int32_t> heard;

 protected:
  void OnValueChangedHandler(int32_t value) override { heard.push_back(value); }
};

class LevelProbe final : public Experimental::LevelAttributeHandler {
  DESCRIBED(LevelProbe);

 public:
  std::vector<int32_t> heard;

 protected:
  void OnValueChangedHandler(int32_t value) override { heard.push_back(value); }
};

std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

using GeneratorsTest = EngineTest;

TEST_F(GeneratorsTest, GeneratedClassesCompileAndTheirHandlersHearValues) {
  folder.WriteContent("templates/holder", R"({
    "name": "Holder",
    "components": [
      {"$type": "ProbeHolder"},
      {"$type": "FuelProbe", "_attributable": ".", "_tag": {"$type": "DynamicsTag"}},
      {"$type": "LevelProbe", "_attributable": ".", "_tag": {"$type": "DynamicsTag"}}
    ]})");
  auto fuel = std::make_shared<Experimental::FuelAttribute>();
  auto level = std::make_shared<game::LevelAttribute>();
  engine::SceneObject& holder = engine.catalogue().Instantiate(
      engine.catalogue().LoadNow<engine::Template>("templates/holder"), &world().CreateObject("Parent"));
  holder.SetActive(false);
  auto* attributable = holder.GetComponent<ProbeHolder>();
  attributable->AddAttribute<game::DynamicsTag, game::IAttribute>(nullptr, fuel);
  attributable->AddAttribute<game::DynamicsTag, game::IAttribute>(nullptr, level);
  holder.SetActive(true);  // the handlers bind their attributes when enabled
  fuel->SetValue(7);
  level->SetValue(40);
  EXPECT_EQ(holder.GetComponent<FuelProbe>()->heard, (std::vector<int32_t>{7}));
  EXPECT_EQ(holder.GetComponent<LevelProbe>()->heard, (std::vector<int32_t>{40}));
  holder.SetActive(false);
  fuel->SetValue(8);
  EXPECT_EQ(holder.GetComponent<FuelProbe>()->heard, (std::vector<int32_t>{7}));

  // A generated attribute copies as its own class and equals only its own kind.
  auto copy = fuel->CopyInstance();
  EXPECT_EQ(&copy->Type(), &engine::TypeOf<Experimental::FuelAttribute>());
  EXPECT_EQ(dynamic_cast<game::IntAttribute&>(*copy).Value(), 8);
  EXPECT_FALSE(fuel->Equals(level.get()));
  Experimental::ShieldAttribute shield;
  EXPECT_EQ(shield.CopyInstance()->Type().FullName(), "Experimental.ShieldAttribute");
}

TEST_F(GeneratorsTest, ArgumentsAreCheckedInOrderBeforeAnythingIsWritten) {
  const std::string out = (folder.root / "out").string();
  const engine::TypeInfo* base = &engine::TypeOf<game::IntAttribute>();
  struct Case {
    const engine::TypeInfo* type;
    std::string directory, name, message;
  };
  for (const Case& c : std::vector<Case>{{nullptr, "", "", "baseClassType"},
                                         {base, "", "", "Output directory cannot be null or empty."},
                                         {base, out, "", "New class name cannot be null or empty."}}) {
    try {
      game::AttributeGenerator().Generate(c.type, c.directory, c.name, "");
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(game::HandleCodeGenerator().GenerateAttributeHandler(nullptr, out, ""), std::invalid_argument);
  EXPECT_FALSE(std::filesystem::exists(out));

  // The handler writer needs the directory; the attribute writer makes it, and replaces an older file.
  EXPECT_THROW(game::HandleCodeGenerator().GenerateAttributeHandler(base, out, ""), std::runtime_error);
  std::filesystem::create_directories(out);
  std::ofstream(std::filesystem::path(out) / "Fuel.h") << "old";
  game::AttributeGenerator().Generate(base, out + "/deeper", "Fuel", "");
  game::AttributeGenerator().Generate(base, out, "Fuel", "");
  EXPECT_NE(Read(std::filesystem::path(out) / "Fuel.h").find("class Fuel final"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(out) / "deeper" / "Fuel.h"));
}

TEST_F(GeneratorsTest, TextFollowsTheBaseAndTheNamespace) {
  const std::string plain =
      game::AttributeGenerator().GenerateClassCode(engine::TypeOf<game::IntAttribute>(), "Fuel", "");
  EXPECT_EQ(plain.find("namespace"), std::string::npos);
  EXPECT_NE(plain.find("#include \"framework/attributes/number_attributes.h\""), std::string::npos) << plain;
  EXPECT_NE(plain.find("\nclass Fuel final : public game::Kind<Fuel, game::IntAttribute> {"), std::string::npos);

  // An attribute without a value is followed through its change event; its field is its name in lower case.
  const std::string handler =
      game::HandleCodeGenerator().GenerateAttributeHandlerCode(engine::TypeOf<Experimental::ProxyAttribute>(), "X");
  EXPECT_NE(handler.find("std::shared_ptr<Experimental::ProxyAttribute> _proxyattribute;"), std::string::npos)
      << handler;
  EXPECT_NE(handler.find("_proxyattribute->OnChanged.Subscribe"), std::string::npos);
  EXPECT_NE(handler.find("OnValueChangedHandler([[maybe_unused]] game::IAttribute& value)"), std::string::npos);
  EXPECT_NE(handler.find("namespace X {"), std::string::npos);
  EXPECT_EQ(game::HandleCodeGenerator::GetValueTypeName(engine::TypeOf<game::LevelAttribute>()), "int32_t");
}

TEST_F(GeneratorsTest, ExperimentalTypesStoreNestedCollections) {
  folder.WriteContent("configs/test", R"({"$type": "Test",
    "_attributesDictLists": [{"Key": {"$type": "StaticsTag"}, "Value": [[{"$type": "ProxyAttribute"}], []]}],
    "aBCAttribute": {"$type": "ABCAttribute", "_value": "cap", "test_value": "x",
                     "_testList": [{"$type": "IntAttribute", "_value": 3}]}})");
  auto& test = engine.catalogue().LoadNow<Experimental::Test>("configs/test");
  EXPECT_TRUE(test._intList.empty() && test._attr.empty());
  ASSERT_EQ(test._attributesDictLists.Size(), 1u);
  EXPECT_EQ(test._attributesDictLists.begin()->second.size(), 2u);
  ASSERT_TRUE(test.aBCAttribute);
  auto copy = test.aBCAttribute->CopyInstance();
  EXPECT_EQ(&copy->Type(), &engine::TypeOf<Experimental::ABCAttribute>());
  EXPECT_EQ(dynamic_cast<game::EquipmentAttribute&>(*copy).Value(), "cap");  // the copy keeps the equipped id only
  EXPECT_TRUE(dynamic_cast<Experimental::ABCAttribute&>(*copy)._testList.empty());
  EXPECT_TRUE(copy->Equals(test.aBCAttribute.get()));
}

}  // namespace

DESCRIBE(ProbeHolder, game::AttributableBehaviour);
DESCRIBE(FuelProbe, Experimental::FuelAttributeHandler);
DESCRIBE(LevelProbe, Experimental::LevelAttributeHandler);
