/*
 * Pins the save format of an attributable against a golden JSON file and checks how damaged files
 * are rejected. Sample builds the content, Save turns it into JSON and Load reads JSON back, both
 * in save mode. Writing is compared byte for byte, while reading is checked by saving the result
 * again and by looking up single attributes. The failure cases each break a copy of the golden
 * JSON through Pair and First, then expect a read error with a given text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/attributes/attributables.h"
#include "framework/attributes/marker_attributes.h"
#include "framework/attributes/number_attributes.h"
#include "framework/attributes/text_attributes.h"

namespace game {
namespace {

/// A class that save files may not name.
class ProbeUnsavedAttribute final : public Kind<ProbeUnsavedAttribute, BoolAttribute> {};

const std::filesystem::path kGolden = std::filesystem::path(__FILE__).parent_path() / "saved_attributable.json";

// Must stay in step with the golden file: its tags, the order of its attributes and its values all
// show in the output. It covers a text, an absent text, a bounded integer and a marker.
std::shared_ptr<Attributable> Sample() {
  auto a = std::make_shared<AttributableContainer>();
  a->AddAttribute<StaticsTag, IdAttribute>(nullptr, std::make_shared<IdAttribute>("stars"));
  a->AddAttribute<StaticsTag, StringAttribute>();  // absent text
  auto amount = std::make_shared<IntAttribute>();
  amount->SetValue(3);
  amount->SetMaxValue(10);
  a->AddAttribute<DynamicsTag, IntAttribute>(nullptr, amount);
  a->AddAttribute<DynamicsTag, SelectedStatusAttribute>();
  return a;
}

// Writes through a pointer to the base type, so the JSON has to name the concrete class for Load
// to recreate it.
engine::Json Save(const std::shared_ptr<Attributable>& a) {
  engine::WriteContext ctx(engine::WriteContext::Mode::Save);
  return engine::WriteValue(a, ctx);
}

// Malformed input surfaces as engine::ReadError from ReadValue; nothing is caught here.
std::shared_ptr<Attributable> Load(const engine::Json& j) {
  engine::ReadContext ctx(engine::ReadContext::Mode::Save, "probe.database");
  std::shared_ptr<Attributable> a;
  engine::ReadValue(j, a, ctx);
  return a;
}

// Returns a reference into the given JSON, so assigning to it or erasing from it edits the save in
// place.
engine::Json& Pair(engine::Json& save, size_t i) { return save["_attributes"]["$values"][i]; }
/// The first attribute of the first pair.
engine::Json& First(engine::Json& save) { return Pair(save, 0)["Value"]["$values"][0]; }

std::string ReadText(const std::filesystem::path& path) {
  // Binary mode stops the platform from translating line endings, which would hide or cause
  // differences in a byte comparison.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(AttributableSave, MatchesTheGoldenFileByteForByte) {
  // dump adds no newline at the end, but the golden file ends with one.
  const std::string written = Save(Sample()).dump(2) + "\n";
  EXPECT_EQ(written, ReadText(kGolden));
}

TEST(AttributableSave, ReadingBackGivesEqualContent) {
  const engine::Json golden = engine::Json::parse(ReadText(kGolden));
  auto read = Load(golden);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Type().Name(), "AttributableContainer");
  EXPECT_EQ(Save(read), golden);
  EXPECT_EQ((read->GetAttribute<StaticsTag, IdAttribute>()->Value()), "stars");
  // Passing an example limits the result to StringAttribute itself, so an attribute of a derived
  // class under the same tag would not be counted.
  auto text = read->GetAttributes<StaticsTag, StringAttribute>(nullptr, std::make_shared<StringAttribute>());
  ASSERT_EQ(text.size(), 1u);
  // Absent text must come back as no value, not as an empty string.
  EXPECT_EQ(text[0]->Value(), std::nullopt);
  EXPECT_EQ((read->GetAttribute<DynamicsTag, IntAttribute>()->MaxValue()), 10);
  EXPECT_TRUE((read->ContainAttribute<DynamicsTag, SelectedStatusAttribute>()));
}

TEST(AttributableSave, PairMembersMatchWithoutCaseAndOthersAreSkipped) {
  engine::Json j = engine::Json::parse(ReadText(kGolden));
  engine::Json& pair = j["_attributes"]["$values"][0];
  // The entry is copied to the lower-case name before the original is erased, so only "key"
  // remains for the reader to match.
  pair["key"] = pair["Key"];
  pair.erase("Key");
  pair["Note"] = "ignored";
  auto read = Load(j);
  EXPECT_EQ(read->Attributes().Size(), 2u);
  EXPECT_EQ(read->Attributes().begin()->first->Type().Name(), "StaticsTag");
}

TEST(AttributableSave, MalformedFilesFail) {
  using J = engine::Json;
  using Edit = void (*)(J&);
  struct Case {
    const char* name;
    Edit edit;
    const char* message;  // part of the error
  };
  // Each edit breaks one rule. In the first, the second pair's key is overwritten with the first
  // pair's, so the same tag occurs twice and the map refuses the second pair.
  const Case cases[] = {
      {"the same tag twice", [](J& j) { Pair(j, 1)["Key"] = Pair(j, 0)["Key"]; }, "already in the map"},
      {"a pair without a key", [](J& j) { Pair(j, 0).erase("Key"); }, "without a key"},
      {"a null key", [](J& j) { Pair(j, 0)["Key"] = nullptr; }, "without a key"},
      {"an unknown class", [](J& j) { First(j)["$type"] = "Nowhere.Thing, Game"; }, "unknown class"},
      {"a short class name", [](J& j) { First(j)["$type"] = "IdAttribute, Game"; }, "unknown class"},
      {"a class that is not savable", [](J& j) { First(j) = {{"$type", "ProbeUnsavedAttribute, Game"}}; },
       "cannot be read from a save file"},
      {"a tag in an attribute list", [](J& j) { First(j) = Pair(j, 0)["Key"]; }, "is not a IAttribute"},
      {"an attribute as a key", [](J& j) { Pair(j, 0)["Key"] = First(j); }, "is not a ITag"},
      {"a null in an attribute list", [](J& j) { First(j) = nullptr; }, "null"},
      {"a pair that is not an object", [](J& j) { Pair(j, 0) = 3; }, "expected a pair"},
  };
  const engine::Json golden = engine::Json::parse(ReadText(kGolden));
  // The untouched file must load first; otherwise every case could fail for a reason unrelated to
  // its edit.
  ASSERT_NO_THROW(Load(golden));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new copy for each case keeps one edit from leaking into the next.
    engine::Json j = golden;
    c.edit(j);
    try {
      Load(j);
      ADD_FAILURE() << "read without an error";
    } catch (const engine::ReadError& e) {
      // Only part of the text has to match, and the full message is printed on a mismatch. An
      // exception of another type is not caught here and fails the test.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace game

// Has no SAVABLE entry, which is what the "not savable" case relies on.
DESCRIBE(game::ProbeUnsavedAttribute, game::BoolAttribute);
