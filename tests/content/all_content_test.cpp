#include <gtest/gtest.h>

#include "engine/content/catalogue.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace {

/// Every file under content/ reads without error: configurations and templates load, scenes build.
class AllContent : public EngineTest {
 protected:
  AllContent() : EngineTest(GameContent()) {}
};

TEST_F(AllContent, EveryFileLoads) {
  auto& catalogue = engine.catalogue();
  const auto ids = catalogue.List();
  ASSERT_FALSE(ids.empty());
  for (const std::string& id : ids) {
    if (id.rfind("scenes/", 0) == 0) continue;
    SCOPED_TRACE(id);
    EXPECT_NO_THROW(catalogue.LoadNow(id));
  }
  for (const std::string& id : ids) {
    if (id.rfind("scenes/", 0) != 0) continue;
    SCOPED_TRACE(id);
    // Built inactive: no hooks run, so no game starts.
    EXPECT_NO_THROW(catalogue.CheckScene(id));
  }
}

}  // namespace
