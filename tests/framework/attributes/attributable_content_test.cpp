/*
 * Runs attributes through a real Engine with content from disk. One test loads an asset and checks
 * that its tags, values and lists arrive as written; the other creates an object from a template
 * and follows what its handler hears as attributes are added, changed and removed. The handler
 * binds to an attribute when it is enabled and lets go when it is disabled, so the order of the
 * enable, add and set calls decides what is recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/catalogue.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/attributes/attributables.h"
#include "framework/attributes/attribute_handler.h"
#include "framework/attributes/engine_attributes.h"
#include "framework/attributes/text_attributes.h"

namespace game {
namespace {

class ProbeAttributableAsset final : public AttributableScriptableData {
  DESCRIBED(ProbeAttributableAsset);
};
class ProbeAttributableBehaviour final : public AttributableBehaviour {
  DESCRIBED(ProbeAttributableBehaviour);
};

/// Records what reaches the hooks.
class ProbeIntHandler final : public IntAttributeHandler {
  DESCRIBED(ProbeIntHandler);

 public:
  std::vector<std::string> heard;

 protected:
  void HandleAttributeAdding(std::shared_ptr<ITag>, std::shared_ptr<IAttribute> a) override {
    heard.push_back("added " + a->Type().Name());
  }
  void HandleAttributeRemoving(std::shared_ptr<ITag>, std::shared_ptr<IAttribute> a) override {
    heard.push_back("removed " + a->Type().Name());
  }
  // Entries carry the new number, as in "value 6", so a single list shows both the order of the
  // hooks and what they received.
  void OnValueChangedHandler(int32_t value) override { heard.push_back("value " + std::to_string(value)); }
};

// The test framework builds a new fixture object for each test, so each one starts with its own
// engine and no state left by another. Content is found relative to this source file through
// __FILE__, and data goes to the test's temporary directory.
class AttributableContent : public ::testing::Test {
 protected:
  engine::Engine _engine{{.seed = 1,
                          .contentDir = (std::filesystem::path(__FILE__).parent_path() / "content").string(),
                          .dataDir = ::testing::TempDir()}};
};

TEST_F(AttributableContent, AssetReadsTagsAndListsAsWritten) {
  auto& record = _engine.catalogue().LoadNow<ProbeAttributableAsset>("configs/probe_record");
  IAttributable& a = record;
  ASSERT_EQ(a.Attributes().Size(), 2u);
  EXPECT_EQ((a.GetAttribute<StaticsTag, IdAttribute>()->Value()), "stars");
  EXPECT_EQ((a.GetAttribute<StaticsTag, NameAttribute>()->Value()), "Stars");
  const engine::Color c = a.GetAttribute<StaticsTag, ColorAttribute>()->Value();
  // The expected green and alpha are 128 / 255, about 0.502, and are compared as floats.
  EXPECT_EQ(c, (engine::Color{1, 128 / 255.0f, 0, 128 / 255.0f}));
  // Both integers survive in file order, although adding them through AddAttribute would have
  // merged the second into the first.
  const auto ints = a.GetAttributes<DynamicsTag, IntAttribute>();
  ASSERT_EQ(ints.size(), 2u);
  EXPECT_EQ(ints[0]->MaxValue(), 10);
  EXPECT_EQ(ints[1]->Value(), 4);
}

TEST_F(AttributableContent, HandlerFollowsItsAttributableOnlyWhileEnabled) {
  engine::SceneObject& parent = _engine.world().CreateObject("Parent");
  auto& holder =
      _engine.catalogue().Instantiate(_engine.catalogue().LoadNow<engine::Template>("templates/probe_holder"), &parent);
  auto* attributable = holder.GetComponent<ProbeAttributableBehaviour>();
  auto* handler = holder.GetComponent<ProbeIntHandler>();
  ASSERT_TRUE(attributable && handler);
  // The handler must already be enabled here, since the next step depends on it having looked for
  // its attribute before one exists.
  ASSERT_TRUE(handler->IsActiveAndEnabled());

  // Enabled before the attribute exists: the add is heard, the value is not followed.
  auto health = std::make_shared<IntAttribute>();
  // Passing an instance lets the test keep a pointer to the very object that is held, so it can
  // change the value directly.
  attributable->AddAttribute<DynamicsTag, IntAttribute>(nullptr, health);
  health->SetValue(5);
  EXPECT_EQ(handler->heard, (std::vector<std::string>{"added IntAttribute"}));

  // The next enable binds it; only value changes reach the handler.
  handler->heard.clear();
  handler->SetEnabled(false);
  handler->SetEnabled(true);
  health->SetValue(6);
  // The maximum changes but the value stays 6, so no entry is added.
  health->SetMaxValue(10);
  EXPECT_EQ(handler->heard, (std::vector<std::string>{"value 6"}));

  // A removed attribute stays bound until the handler is disabled.
  attributable->RemoveAttribute<DynamicsTag, IntAttribute>();
  health->SetValue(7);
  handler->SetEnabled(false);
  // Neither this value nor the following add may be heard, because disabling drops both the value
  // binding and the container's events.
  health->SetValue(8);
  attributable->AddAttribute<DynamicsTag, IntAttribute>();
  // The removal is heard before "value 7" because the handler was still bound when 7 was set; 8
  // and the last add are absent.
  EXPECT_EQ(handler->heard, (std::vector<std::string>{"value 6", "removed IntAttribute", "value 7"}));

  handler->Deactivate();
  EXPECT_FALSE(handler->IsActive());
}

}  // namespace
}  // namespace game

DESCRIBE(game::ProbeAttributableAsset, game::AttributableScriptableData);
DESCRIBE(game::ProbeAttributableBehaviour, game::AttributableBehaviour);
DESCRIBE(game::ProbeIntHandler, game::IntAttributeHandler);
