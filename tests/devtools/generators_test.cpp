/*
 * Checks the code generators from both ends. Generated classes are compiled into this program and
 * used on a real scene object, and the generators themselves are run with good and bad arguments
 * while their text and files are inspected. Output stays below the fixture's own folder, so a test
 * can look there to prove that a refused call wrote nothing. The probe classes are created from
 * JSON content and therefore have to be described to the engine, as happens at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

// Adds nothing of its own; it is a concrete class that a template can name to get an object that
// holds attributes.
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

// The same probe for a handler of game::LevelAttribute, which lives in the game's namespace and
// not in Experimental.
class LevelProbe final : public Experimental::LevelAttributeHandler {
  DESCRIBED(LevelProbe);

 public:
  std::vector<int32_t> heard;

 protected:
  void OnValueChangedHandler(int32_t value) override { heard.push_back(value); }
};

// Gives the whole file as text. A file that cannot be opened reads as empty, so a search for
// expected text then fails the test.
std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

using GeneratorsTest = EngineTest;

TEST_F(GeneratorsTest, GeneratedClassesCompileAndTheirHandlersHearValues) {
  // Both probes name DynamicsTag, the tag the two attributes are added under further down; under
  // another tag they would find nothing to bind.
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
  // Switched off before the attributes are added, so that the enabling afterwards is the one that
  // finds them.
  holder.SetActive(false);
  auto* attributable = holder.GetComponent<ProbeHolder>();
  attributable->AddAttribute<game::DynamicsTag, game::IAttribute>(nullptr, fuel);
  attributable->AddAttribute<game::DynamicsTag, game::IAttribute>(nullptr, level);
  holder.SetActive(true);  // the handlers bind their attributes when enabled
  fuel->SetValue(7);
  level->SetValue(40);
  // Exactly one entry: binding by itself reports no starting value, and the level's 40 does not
  // reach this probe.
  EXPECT_EQ(holder.GetComponent<FuelProbe>()->heard, (std::vector<int32_t>{7}));
  EXPECT_EQ(holder.GetComponent<LevelProbe>()->heard, (std::vector<int32_t>{40}));
  holder.SetActive(false);
  // A disabled handler no longer listens, so 8 is stored in the attribute but not recorded.
  fuel->SetValue(8);
  EXPECT_EQ(holder.GetComponent<FuelProbe>()->heard, (std::vector<int32_t>{7}));

  // A generated attribute copies as its own class and equals only its own kind.
  auto copy = fuel->CopyInstance();
  // Compares addresses, not names, so only the TypeInfo of that very class passes.
  EXPECT_EQ(&copy->Type(), &engine::TypeOf<Experimental::FuelAttribute>());
  // The copy carries the 8 that was set while no handler was listening.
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
  // The first two cases leave later arguments bad as well, so the message tells which check comes
  // first: with type, directory and name all missing, the complaint must be about the type.
  for (const Case& c : std::vector<Case>{{nullptr, "", "", "baseClassType"},
                                         {base, "", "", "Output directory cannot be null or empty."},
                                         {base, out, "", "New class name cannot be null or empty."}}) {
    try {
      game::AttributeGenerator().Generate(c.type, c.directory, c.name, "");
      // Reached only when nothing was thrown. It records a failure and lets the remaining cases
      // run; an exception of another type is not caught below and fails the test.
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(game::HandleCodeGenerator().GenerateAttributeHandler(nullptr, out, ""), std::invalid_argument);
  // The directory itself must be absent too: the refused calls may not even have created it.
  EXPECT_FALSE(std::filesystem::exists(out));

  // The handler writer needs the directory; the attribute writer makes it, and replaces an older file.
  EXPECT_THROW(game::HandleCodeGenerator().GenerateAttributeHandler(base, out, ""), std::runtime_error);
  std::filesystem::create_directories(out);
  // The stream closes with this statement, so the older file is on disk before the generator
  // writes to the same name.
  std::ofstream(std::filesystem::path(out) / "Fuel.h") << "old";
  game::AttributeGenerator().Generate(base, out + "/deeper", "Fuel", "");
  game::AttributeGenerator().Generate(base, out, "Fuel", "");
  EXPECT_NE(Read(std::filesystem::path(out) / "Fuel.h").find("class Fuel final"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(out) / "deeper" / "Fuel.h"));
}

// Names become file names and source text: a class name that is no C++ identifier, or a namespace that is not
// identifiers joined by "::", is refused with its own message before anything is written, by every generator.
TEST_F(GeneratorsTest, NamesThatAreNotCppNamesAreRefusedBeforeAnythingIsWritten) {
  // Two levels deep for a reason: "../../x" from here is x directly in folder.root, still within
  // the tree that is searched for stray files.
  const std::filesystem::path out = folder.root / "out" / "inner";
  const engine::TypeInfo* base = &engine::TypeOf<game::IntAttribute>();
  using Generate = std::function<void(const std::string& name, const std::string& ns)>;
  // Gives the three generators one signature, so that the same bad names go through each. The
  // simple one takes no namespace and ignores that argument.
  const std::vector<std::pair<std::string, Generate>> generators = {
      {"attribute", [&](auto& name, auto& ns) { game::AttributeGenerator().Generate(base, out.string(), name, ns); }},
      {"handler",
       [&](auto& name, auto& ns) {
         // This generator takes no class name but derives it from the type, so a throwaway
         // TypeInfo carries the name under test.
         const engine::TypeInfo named(name, base, typeid(void));
         game::HandleCodeGenerator().GenerateAttributeHandler(&named, out.string(), ns);
       }},
      {"simple",
       [&](auto& name, auto&) {
         game::SimpleAttributeGenerator::Generate(out.string(), name, "IntAttribute", true, "int32_t");
       }},
  };
  std::filesystem::create_directories(out);  // the handler writer needs it; the others would make it
  // Each name breaks the rule in its own way: path parts, a space, a leading digit, a dot, a dash,
  // a keyword, bytes outside ASCII and a trailing line break.
  const std::vector<std::string> badNames = {"../x", "../../x", "x/y",   (folder.root / "x").string(), "a b", "1x",
                                             "x.y",  "x-y",     "class", "\xc3\xa9t\xc3\xa9",          "x\n"};
  // The separator must stand between two identifiers, so a leading, trailing or three-colon one
  // fails, and so does a keyword as one part, as in "A::int".
  const std::vector<std::string> badNamespaces = {"../x", "A::", "::A", "A:::B", "A.B", "a/b", "A::int", "A B"};
  for (const auto& [kind, generate] : generators) {
    SCOPED_TRACE(kind);
    std::vector<std::pair<std::string, std::string>> cases;
    // A handler is named after its attribute: "classHandler" is a fine name.
    const std::string suffix = kind == "handler" ? "Handler" : "";
    for (const std::string& name : badNames)
      if (suffix.empty() || name != "class") cases.push_back({name, ""});
    if (kind != "simple")  // its namespace is its own
      for (const std::string& ns : badNamespaces) cases.push_back({"Fuel", ns});
    for (const auto& [name, ns] : cases) {
      try {
        generate(name, ns);
        ADD_FAILURE() << "written: " << name << " in " << ns;
      } catch (const std::invalid_argument& e) {
        // An empty namespace marks a case about the name; the bad namespaces are all non-empty and
        // are paired with the valid name Fuel.
        const std::string expected = ns.empty() ? "is not a C++ identifier" : "is not C++ identifiers joined by ::";
        EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        // The message must quote the text at fault. For handlers that is the finished class name,
        // so "a b" is reported as "a bHandler".
        EXPECT_NE(std::string(e.what()).find('"' + (ns.empty() ? name + suffix : ns) + '"'), std::string::npos)
            << e.what();
      }
    }
    // Every name above that escapes its folder lands within the test's own.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.root))
      EXPECT_FALSE(entry.is_regular_file()) << entry.path();
  }

  // Identifiers with underscores and digits, and qualified namespaces, are written.
  game::AttributeGenerator().Generate(base, out.string(), "_Fuel2", "Game::Items_2");
  EXPECT_NE(Read(out / "_Fuel2.h").find("namespace Game::Items_2 {"), std::string::npos);
  game::HandleCodeGenerator().GenerateAttributeHandler(base, out.string(), "Game::Items");
  // The file takes its name from the given type, IntAttribute, with Handler added.
  EXPECT_TRUE(std::filesystem::exists(out / "IntAttributeHandler.h"));
}

TEST_F(GeneratorsTest, TextFollowsTheBaseAndTheNamespace) {
  const std::string plain =
      game::AttributeGenerator().GenerateClassCode(engine::TypeOf<game::IntAttribute>(), "Fuel", "");
  // Without a namespace the word may not appear anywhere in the text, not even as an empty block.
  EXPECT_EQ(plain.find("namespace"), std::string::npos);
  EXPECT_NE(plain.find("#include \"framework/attributes/number_attributes.h\""), std::string::npos) << plain;
  // The leading line break pins the class to the start of a line, so it is not indented.
  EXPECT_NE(plain.find("\nclass Fuel final : public game::Kind<Fuel, game::IntAttribute> {"), std::string::npos);

  // An attribute without a value is followed through its change event; its field is its name in lower case.
  const std::string handler =
      game::HandleCodeGenerator().GenerateAttributeHandlerCode(engine::TypeOf<Experimental::ProxyAttribute>(), "X");
  EXPECT_NE(handler.find("std::shared_ptr<Experimental::ProxyAttribute> _proxyattribute;"), std::string::npos)
      << handler;
  EXPECT_NE(handler.find("_proxyattribute->OnChanged.Subscribe"), std::string::npos);
  // With no value to pass on, the hook receives the attribute itself; [[maybe_unused]] lets a body
  // ignore it without a warning.
  EXPECT_NE(handler.find("OnValueChangedHandler([[maybe_unused]] game::IAttribute& value)"), std::string::npos);
  EXPECT_NE(handler.find("namespace X {"), std::string::npos);
  // The counterpart that does have a value: LevelProbe overrides its hook with this same type.
  EXPECT_EQ(game::HandleCodeGenerator::GetValueTypeName(engine::TypeOf<game::LevelAttribute>()), "int32_t");
}

TEST_F(GeneratorsTest, ExperimentalTypesStoreNestedCollections) {
  // The dictionary has one key whose value is a list of two lists, one holding an attribute and
  // one empty. The fields _intList and _attr are left out.
  folder.WriteContent("configs/test", R"({"$type": "Test",
    "_attributesDictLists": [{"Key": {"$type": "StaticsTag"}, "Value": [[{"$type": "ProxyAttribute"}], []]}],
    "aBCAttribute": {"$type": "ABCAttribute", "_value": "cap", "test_value": "x",
                     "_testList": [{"$type": "IntAttribute", "_value": 3}]}})");
  auto& test = engine.catalogue().LoadNow<Experimental::Test>("configs/test");
  // Fields missing from the content stay empty and do not make the load fail.
  EXPECT_TRUE(test._intList.empty() && test._attr.empty());
  ASSERT_EQ(test._attributesDictLists.Size(), 1u);
  // Both inner lists count, so the empty one was kept and not dropped.
  EXPECT_EQ(test._attributesDictLists.begin()->second.size(), 2u);
  ASSERT_TRUE(test.aBCAttribute);
  auto copy = test.aBCAttribute->CopyInstance();
  EXPECT_EQ(&copy->Type(), &engine::TypeOf<Experimental::ABCAttribute>());
  EXPECT_EQ(dynamic_cast<game::EquipmentAttribute&>(*copy).Value(), "cap");  // the copy keeps the equipped id only
  EXPECT_TRUE(dynamic_cast<Experimental::ABCAttribute&>(*copy)._testList.empty());
  // Equality does not depend on _testList: the copy has lost its one entry and still equals the
  // original.
  EXPECT_TRUE(copy->Equals(test.aBCAttribute.get()));
}

}  // namespace

// These descriptions let the "$type" entries of the holder template find the probes by name.
DESCRIBE(ProbeHolder, game::AttributableBehaviour);
DESCRIBE(FuelProbe, Experimental::FuelAttributeHandler);
DESCRIBE(LevelProbe, Experimental::LevelAttributeHandler);
