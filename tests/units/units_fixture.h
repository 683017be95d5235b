#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/catalogue.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/asset_service_test.h"

namespace game::testing {

/// An engine on the units test content, with the asset service, a scene and helpers to make fighters.
class UnitsTest : public AssetServiceTest {
 protected:
  UnitsTest() : AssetServiceTest((std::filesystem::path(__FILE__).parent_path() / "content").string()) {}
};

}  // namespace game::testing
