/*
 * Checks that the victories label shows the current level less one and is rewritten when its
 * object is enabled, not when the level changes.
 */
#include <gtest/gtest.h>

#include "engine/canvas/label.h"
#include "match/support/booted_game.h"
#include "progression/levels/levels_manager.h"
#include "ui/currency/currency_displays.h"

namespace game::testing {
namespace {

using VictoriesDisplayTest = BootedGame;

TEST_F(VictoriesDisplayTest, ShowsTheWinsAsTheLevelLessOneOnInjectionAndEnable) {
  engine::SceneObject& object = world().CreateObject("Wins");
  object.SetActive(false);
  auto& label = object.AddComponent<engine::Label>();
  auto& wins = object.AddComponent<VictoriesDisplay>();
  Configure(wins, R"({ "_amountText": "Text" })", {{"Text", &label}});
  Inject(object);
  object.SetActive(true);
  EXPECT_EQ(Get<LevelsManager>().CurrentLevel(), 1);
  EXPECT_EQ(label.Text(), "0");

  // Six increases take the level from 1 to 7; the label keeps 0 until the object is enabled again
  // below and then shows 7 - 1 = 6.
  for (int i = 0; i < 6; ++i) Get<LevelsManager>().IncreaseLevel();
  EXPECT_EQ(label.Text(), "0");  // refreshed on enable only
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(label.Text(), "6");
}

}  // namespace
}  // namespace game::testing
