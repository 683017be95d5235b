/*
 * Follows cheat commands from their text to their effect. The first test passes strings to Check
 * alone and compares the reasons for refusal; the second launches the game with cheats, then looks
 * at the inventory, the equipment and the error log. Launch has to run before inventories(), which
 * dereferences the injector and its answer unchecked.
 */
#include "devtools/cheats/cheat_commands.h"

#include <gtest/gtest.h>

#include <memory>

#include "devtools/launch/launch_game.h"
#include "economy/equipment/equipment_attributes.h"
#include "economy/equipment/equipments_manager.h"
#include "economy/inventories/inventories_manager.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace {

using game::CheatCommands;

TEST(CheatCommandsTest, UnknownCommandsAndBadArgumentsAreRefusedWithTheReason) {
  struct Case {
    const char* command;
    const char* reason;
  };
  // Spaces around a command are accepted. The amount 99999999999 is all digits but above
  // 2147483647, the largest 32-bit integer, and gets the same message as a word.
  for (const Case& c :
       {Case{"InventoryCheat.AddItem Player stars 5", ""}, Case{"  CasesDropTester.GetDropCandidates  ", ""},
        Case{"", "an empty cheat"}, Case{"InventoryCheat.Give Player stars 5", "unknown cheat InventoryCheat.Give"},
        Case{"InventoryCheat.AddItem Player stars", "usage: InventoryCheat.AddItem INVENTORY ITEM AMOUNT"},
        Case{"InventoryCheat.AddItem Player stars five", "AMOUNT must be a whole number, not five"},
        Case{"InventoryCheat.AddItem Player stars 99999999999", "AMOUNT must be a whole number"}}) {
    const std::string reason = CheatCommands::Check(c.command);
    // Accepted commands need their own comparison: searching for an empty reason succeeds in any
    // text, so the other branch would pass whatever Check returned.
    if (*c.reason == '\0') {
      EXPECT_EQ(reason, "") << c.command;
    } else {
      EXPECT_NE(reason.find(c.reason), std::string::npos) << c.command << " gave " << reason;
    }
  }
}

/// The real game started with cheats, twice over one data folder.
class CheatLaunchTest : public game::testing::EngineTest {
 protected:
  CheatLaunchTest() : EngineTest(GameContent()) {}

  void Launch(std::vector<std::string> cheats) {
    game::LaunchGame(engine, {.dataDir = dataDir.string(), .scene = "", .seed = 1, .cheats = std::move(cheats)});
    engine.catalogue().SetGeneratedDir(DUEL_BUILD_DIR);
    // Start-up takes a varying number of frames, so this polls for the inventories manager, at
    // most 600 times. The injector may not exist yet, hence the test before Get. Reaching the
    // limit fails nothing here; the loop just ends.
    for (int i = 0; i < 600 && !(world().injector && world().injector->Get<game::InventoriesManager>()); ++i) Frames();
    Step(30);
  }
  game::InventoriesManager& inventories() { return *world().injector->Get<game::InventoriesManager>(); }
};

// That they outlive a restart is checked by the cheat_restart test, which runs the tool twice.
TEST_F(CheatLaunchTest, CheatsChangeTheRealInventoryAndEquipmentOnce) {
  // Made before the launch, so that errors logged during start-up are collected as well.
  game::testing::ErrorLog errors;
  // The order counts: the minigun is added before it is equipped, and the stars are added before
  // 1000 of them are asked back.
  Launch({"InventoryCheat.AddItem Player stars 250", "InventoryCheat.AddItem Player weapon_minigun 1",
          "EquipmentsCheat.EquipItem MainWeaponAttribute weapon_minigun", "InventoryCheat.AddItem Nowhere stars 5",
          "InventoryCheat.RemoveItem Player stars 1000"});
  // The exact amount also shows that the cheat ran once; a second run would have left 500.
  EXPECT_EQ(inventories().GetItemAmount("stars"), 250);  // removing more than is held removes nothing
  // The unknown inventory is named, and nothing else went wrong.
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("no inventory named Nowhere; nothing changed"), std::string::npos);

  EXPECT_EQ(world().injector->Get<game::EquipmentsManager>()->GetEquippedItemId<game::MainWeaponAttribute>(),
            "weapon_minigun");
}

}  // namespace
