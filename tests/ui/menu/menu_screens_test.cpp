/*
 * Plays through the main menu and the opponent search on a booted game: screens are shown by the
 * UI manager, buttons are tapped by path, and results are read from the widgets and from the
 * managers behind them. Wins, weapons, names and stars are set on those managers before the screen
 * that displays them is shown. Play leads from the menu to the search, which picks an opponent,
 * counts down and loads the level. The weapon-mode and tutorial buttons start a load straight from
 * the menu.
 */
#include <gtest/gtest.h>

#include <set>

#include "economy/inventories/inventories_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/device/gallery/gallery_picker.h"
#include "framework/data/data_manager.h"
#include "framework/loading/loading_manager.h"
#include "match/support/booted_game.h"
#include "match/weapons/weapon_data.h"
#include "progression/levels/level_data.h"
#include "progression/levels/levels_manager.h"
#include "progression/levels/weapons_manager.h"
#include "progression/opponents/opponents_manager.h"
#include "ui/avatar/avatar_manager.h"
#include "ui/elements/button.h"
#include "ui/elements/ui_manager.h"
#include "ui/elements/ui_names.h"
#include "ui/menu/find_match_screen.h"
#include "ui/menu/main_menu_screen.h"

namespace game::testing {
namespace {

using enum WeaponId;

/// The menu screens of the shipped content over the booted game (a first run: level 1, the pistol alone).
class MenuScreensTest : public BootedGame {
 protected:
  /// A scene without screens, so each test shows the menu itself.
  std::string LaunchScene() const override { return "scenes/render_sample"; }
  /// Once the boot's own loads are over.
  void SetUp() override {
    BootedGame::SetUp();
    // Tests take IsLoading as the effect of a tap, so no load from the boot may still be running.
    ASSERT_NO_FATAL_FAILURE(WaitForLoads());
  }
  // Gives the screen up to 60 frames to appear and returns null if it does not, so callers assert
  // on the result before using it.
  template <typename T>
  T* Show() {
    auto task = Get<UiManager>().ShowUiElement<T>(UiNames::ScreensLayer);
    for (int i = 0; i < 60 && !task.IsDone(); ++i) Frames();
    return task.IsDone() ? task.Result() : nullptr;
  }
  // The two frames let the hide take effect before a test shows the same screen again.
  void Hide(UiElement& screen) {
    Get<UiManager>().HideUiElement(screen);
    Frames(2);
  }
  /// Frames of 1/60 s until `seconds` of game time have passed.
  void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // Wins are counted by the level reached: level 1 means none yet, so three wins are level 4.
  void SetWins(int wins) { Get<LevelsManager>().SelectLevel(wins + 1); }

  // Finds inactive parts as well, which lets tests check that a panel is closed.
  static engine::SceneObject& Part(UiElement& screen, const char* path) {
    engine::SceneObject* found = screen.GetSceneObject().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  static std::string Text(UiElement& screen, const char* path) {
    return Part(screen, path).GetComponent<engine::Label>()->Text();
  }
  static engine::Image& Picture(UiElement& screen, const char* path) {
    return *Part(screen, path).GetComponent<engine::Image>();
  }
  /// A tap as the button sees it: a press ends on it. A button switched off hears nothing.
  static void Click(UiElement& screen, const char* path) {
    auto* button = Part(screen, path).GetComponent<Button>();
    // The event is raised on the button itself, so neither its position nor anything drawn over it
    // matters.
    button->OnPointerUp.Raise();
  }
  // The expected picture comes from the weapon's own data, so the tests hold when the content's
  // sprites change.
  std::string Sprite(WeaponId weapon) { return Get<WeaponsManager>().GetWeaponData(weapon)->Sprite(); }
};

TEST_F(MenuScreensTest, TheBarShowsTheWinsLeftToTheNextWeapon) {
  // The minigun is due at 3 wins and the shotgun at 7, and the bar measures the stretch between
  // two thresholds. Two wins fill 2 / 3; five fill (5 - 3) / (7 - 3) = 0.5 and leave 7 - 5 = 2 to
  // go.
  struct Case {
    int wins;
    bool minigunUnlocked;
    float fill;
    std::string text;
    WeaponId next;
  };
  for (const Case& c :
       {Case{0, false, 0, "3 Wins to unlock", Minigun}, Case{2, false, 2.0f / 3, "1 Wins to unlock", Minigun},
        Case{3, true, 0, "4 Wins to unlock", Shotgun}, Case{5, true, 0.5f, "2 Wins to unlock", Shotgun}}) {
    SCOPED_TRACE(c.wins);
    // The cases share one game, so the minigun is unlocked once, by the first case that needs it.
    // Those that expect it locked must come earlier in the list.
    if (c.minigunUnlocked && Get<WeaponsManager>().UnlockedWeapons().size() == 1)
      Get<WeaponsManager>().UnlockWeapon(Minigun);
    SetWins(c.wins);
    MainMenuScreen* menu = Show<MainMenuScreen>();
    ASSERT_NE(menu, nullptr);
    Frames(2);
    EXPECT_FLOAT_EQ(Picture(*menu, "UnlockBar/Fill").FillAmount(), c.fill);
    EXPECT_EQ(Text(*menu, "UnlockBar/UnlockText"), c.text);
    EXPECT_EQ(Picture(*menu, "UnlockBar/Weapon").Sprite(), Sprite(c.next));
    EXPECT_FALSE(Part(*menu, "UnlockBar/Glow").IsActiveSelf());
    EXPECT_FALSE(Part(*menu, "UnlockPanel").IsActiveSelf());
    EXPECT_FALSE(Part(*menu, "SelectMode").IsActiveSelf()) << "the weapon-mode panel starts closed";
    Hide(*menu);
  }
}

TEST_F(MenuScreensTest, AWeaponWaitingAtTheWinCountIsUnlockedOnceByOneTapAfterAReShow) {
  // Three wins reach the minigun's threshold while only the pistol is unlocked, so a weapon is
  // waiting.
  SetWins(3);
  MainMenuScreen* menu = Show<MainMenuScreen>();
  ASSERT_NE(menu, nullptr);
  Frames(2);
  EXPECT_TRUE(Part(*menu, "UnlockPanel").IsActiveSelf());
  EXPECT_EQ(Text(*menu, "UnlockBar/UnlockText"), "Unlocked!");
  EXPECT_FLOAT_EQ(Picture(*menu, "UnlockBar/Fill").FillAmount(), 1);
  EXPECT_TRUE(Part(*menu, "UnlockBar/Glow").IsActiveSelf());
  EXPECT_EQ(Picture(*menu, "UnlockPanel/Weapon").Sprite(), Sprite(Minigun));
  EXPECT_EQ(Text(*menu, "UnlockPanel/UnlockName"), "Minigun");

  // Hidden while the panel is open, the screen opens it again on its next show.
  Run(5);
  Hide(*menu);
  // The panel's opening starts over with this show; the time run before the hide does not count
  // towards it.
  menu = Show<MainMenuScreen>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(Part(*menu, "UnlockPanel").IsActiveSelf());

  // The close button is off until the weapon and its name have grown: 2.8 s with the defaults.
  Run(2.5);
  // 2.5 s is short of the 2.8 s, so the tap changes nothing and the weapon stays locked.
  Click(*menu, "UnlockPanel");
  EXPECT_TRUE(Part(*menu, "UnlockPanel").IsActiveSelf());
  EXPECT_EQ(Get<WeaponsManager>().UnlockedWeapons(), std::vector<WeaponId>{Pistol});
  Run(2);
  EXPECT_FLOAT_EQ(Part(*menu, "UnlockPanel/TapToContinue").GetTransform().LocalScale().x, 1);

  Click(*menu, "UnlockPanel");
  EXPECT_FALSE(Part(*menu, "UnlockPanel").IsActiveSelf());
  EXPECT_EQ(Get<WeaponsManager>().UnlockedWeapons(), (std::vector<WeaponId>{Pistol, Minigun}));
  // The bar moves on to the shotgun at once: 7 - 3 = 4 wins to go.
  EXPECT_EQ(Text(*menu, "UnlockBar/UnlockText"), "4 Wins to unlock");
  EXPECT_EQ(Picture(*menu, "UnlockBar/Weapon").Sprite(), Sprite(Shotgun));
  // Pending saves have to be written out before the file is read.
  engine.files().Flush();
  // Searching from the front and from the back meets at the same position when the name occurs
  // once; a second entry would set the two apart.
  EXPECT_EQ(File("UnlockedWeapons.database").value_or("").find("Minigun"),
            File("UnlockedWeapons.database").value_or("").rfind("Minigun"))
      << "saved once";
}

TEST_F(MenuScreensTest, PastTheLastThresholdTheWholeUnlockCardIsHidden) {
  Get<WeaponsManager>().UnlockWeapon(Minigun);
  Get<WeaponsManager>().UnlockWeapon(Shotgun);
  // Nine wins are past the last threshold of 7 and both weapons are taken, so there is nothing
  // left to count towards.
  SetWins(9);
  MainMenuScreen* menu = Show<MainMenuScreen>();
  ASSERT_NE(menu, nullptr);
  Frames(2);
  EXPECT_FALSE(Part(*menu, "UnlockBar").IsActiveSelf()) << "the card, not only its bar";
  EXPECT_FALSE(Part(*menu, "UnlockPanel").IsActiveSelf());
}

TEST_F(MenuScreensTest, TheTapThatUnlocksTheLastWeaponHidesTheUnlockCard) {
  // With the minigun already taken, the shotgun is the one weapon waiting at 7 wins.
  Get<WeaponsManager>().UnlockWeapon(Minigun);
  SetWins(7);
  MainMenuScreen* menu = Show<MainMenuScreen>();
  ASSERT_NE(menu, nullptr);
  Frames(2);
  ASSERT_TRUE(Part(*menu, "UnlockPanel").IsActiveSelf());
  EXPECT_TRUE(Part(*menu, "UnlockBar").IsActiveSelf()) << "it shows the shotgun's unlock under the panel";
  // Past the 2.8 s during which the panel takes no tap.
  Run(5);
  Click(*menu, "UnlockPanel");
  EXPECT_EQ(Get<WeaponsManager>().UnlockedWeapons(), (std::vector<WeaponId>{Pistol, Minigun, Shotgun}));
  EXPECT_FALSE(Part(*menu, "UnlockBar").IsActiveSelf());
}

TEST_F(MenuScreensTest, PlayShowsFindMatchBeforeTheMenuGoes) {
  MainMenuScreen* menu = Show<MainMenuScreen>();
  ASSERT_NE(menu, nullptr);
  Click(*menu, "PlayButton");
  // Turns false at the first frame without either screen and stays so, which catches a gap even if
  // a later frame is fine again.
  bool bothOrOne = true;
  for (int i = 0; i < 30; ++i) {
    Frames();
    const bool any =
        Get<UiManager>().ContainsUiElement<MainMenuScreen>() || Get<UiManager>().ContainsUiElement<FindMatchScreen>();
    bothOrOne = bothOrOne && any;
  }
  EXPECT_TRUE(bothOrOne) << "a frame without a screen on the layer";
  EXPECT_TRUE(Get<UiManager>().ContainsUiElement<FindMatchScreen>());
  EXPECT_FALSE(Get<UiManager>().ContainsUiElement<MainMenuScreen>());
}

TEST_F(MenuScreensTest, WeaponModeButtonsStartTheCurrentLevelWithTheirWeapon) {
  MainMenuScreen* menu = Show<MainMenuScreen>();
  ASSERT_NE(menu, nullptr);
  Part(*menu, "SelectMode").SetActive(true);
  Frames();
  // A first run has only the pistol unlocked, so the mode also starts with a weapon the player
  // does not own yet.
  Click(*menu, "SelectMode/Panel/Shotgun");
  EXPECT_EQ(Get<WeaponsManager>().SelectedWeaponData()->WeaponId(), Shotgun);
  EXPECT_FALSE(Part(*menu, "SelectMode").IsActiveSelf());
  EXPECT_TRUE(Get<LoadingManager>().IsLoading());
  ASSERT_NO_FATAL_FAILURE(WaitForLoads());
  // The level loaded is the current one; the mode changes the weapon, not the level.
  EXPECT_EQ(Get<LoadingManager>().CurrentLoadingData(), Get<LevelsManager>().GetCurrentLevelData()->LoadingData());
  EXPECT_FALSE(Get<UiManager>().ContainsUiElement<MainMenuScreen>()) << "hidden once the level has loaded";
}

TEST_F(MenuScreensTest, TheTutorialReplayMakesTheTargetAndLoadsTheTutorialWithThePistol) {
  Get<WeaponsManager>().UnlockWeapon(Minigun);
  // Another weapon is selected first, so that ending up with the pistol is a real change.
  Get<WeaponsManager>().SelectWeapon(Minigun);
  MainMenuScreen* menu = Show<MainMenuScreen>();
  ASSERT_NE(menu, nullptr);
  Click(*menu, "Row/TutorialButton");
  EXPECT_EQ(Get<WeaponsManager>().SelectedWeaponData()->WeaponId(), Pistol);
  EXPECT_EQ(Get<OpponentsManager>().OpponentData().Name, "Target");
  EXPECT_TRUE(Get<LoadingManager>().IsLoading());
}

TEST_F(MenuScreensTest, TwoTapsOnTheAvatarWithinThePauseOpenThePictureChoiceOnce) {
  MainMenuScreen* menu = Show<MainMenuScreen>();
  ASSERT_NE(menu, nullptr);
  auto* picker = Get<DataManager>().GetData<engine::GalleryPicker>(AvatarManager::ImagePickerKey);
  ASSERT_NE(picker, nullptr);
  Click(*menu, "Profile/AvatarButton");
  EXPECT_TRUE(picker->IsOpen());
  // Closed by hand, so that an open picker later on can only come from a new tap.
  picker->SetEnabled(false);  // closes it
  picker->SetEnabled(true);
  ASSERT_FALSE(picker->IsOpen());
  Run(0.5);
  Click(*menu, "Profile/AvatarButton");
  EXPECT_FALSE(picker->IsOpen()) << "the button is paused for a second of real time";
  // The taps fall at 0, 0.5 and 1.1 s: the second lies inside the pause, the third after it.
  Run(0.6);
  Click(*menu, "Profile/AvatarButton");
  EXPECT_TRUE(picker->IsOpen());
}

TEST_F(MenuScreensTest, APlayersNameIsShownAsTypedNeverAsTags) {
  const std::string name = "<b>Zed</b>";
  Get<OpponentsManager>().SetPlayerName(name);
  MainMenuScreen* menu = Show<MainMenuScreen>();
  ASSERT_NE(menu, nullptr);
  Frames(2);
  const auto& nickname = *Part(*menu, "Profile/Nickname/NicknameText").GetComponent<engine::Label>();
  EXPECT_EQ(nickname.Text(), name);
  // The name has 10 characters, 7 of them in the tags. Read as markup it would count 3.
  EXPECT_EQ(nickname.CharacterCount(), static_cast<int>(name.size())) << "every character is drawn, tags too";
  // Carries on to the search screen, which shows the same name in a label of its own.
  Click(*menu, "PlayButton");
  Frames(3);
  FindMatchScreen* screen = Get<UiManager>().GetUiElement<FindMatchScreen>();
  ASSERT_NE(screen, nullptr);
  const auto& shown = *Part(*screen, "Versus/PlayerSide/PlayerName").GetComponent<engine::Label>();
  EXPECT_EQ(shown.Text(), name);
  EXPECT_EQ(shown.CharacterCount(), static_cast<int>(name.size()));
}

TEST_F(MenuScreensTest, FindMatchSpinsToAnOpponentNearThePlayersStarsThenCountsDownAndLoads) {
  Get<InventoriesManager>().AddItem("stars", 1500);
  FindMatchScreen* screen = Show<FindMatchScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Text(*screen, "Versus/OpponentSide/OpponentName"), "Searching...");
  EXPECT_EQ(Text(*screen, "Versus/OpponentSide/Score/Amount"), "-");
  EXPECT_EQ(Text(*screen, "Versus/PlayerSide/PlayerName"), Get<OpponentsManager>().PlayerName());
  EXPECT_EQ(Picture(*screen, "Versus/PlayerSide/Avatar").Sprite(), "sprites/avatars/default");
  EXPECT_FALSE(Part(*screen, "Timer").IsActiveSelf());
  EXPECT_EQ(Picture(*screen, "Weapon/Image").Sprite(), Sprite(Pistol)) << "a first run has only the pistol";
  EXPECT_EQ(Get<WeaponsManager>().SelectedWeaponData()->WeaponId(), Pistol);
  // The spin may already have moved during the frames Show waited, hence the wide tolerance around
  // the start.
  EXPECT_NEAR(Part(*screen, "Versus/OpponentSide/Window/Reel").GetTransform().LocalPosition().y, -688, 30);

  // Just past the end of the spin, with the reel at rest at the far end of its travel, from -688
  // to 688.
  Run(3.05);
  const OpponentData opponent = Get<OpponentsManager>().OpponentData();
  EXPECT_FLOAT_EQ(Part(*screen, "Versus/OpponentSide/Window/Reel").GetTransform().LocalPosition().y, 688);
  EXPECT_EQ(Text(*screen, "Versus/OpponentSide/OpponentName"), opponent.Name);
  // The name types itself in: only its first letters show just after the reel stops.
  const engine::Label& name = *Part(*screen, "Versus/OpponentSide/OpponentName").GetComponent<engine::Label>();
  ASSERT_GE(name.CharacterCount(), 3);
  EXPECT_GE(name.MaxVisibleCharacters(), 0);  // -1 would show every letter
  EXPECT_LT(name.MaxVisibleCharacters(), name.CharacterCount());
  EXPECT_EQ(Picture(*screen, "Versus/OpponentSide/Window/Reel/Opponent").Sprite(), opponent.Icon);
  EXPECT_GE(opponent.StarCount, 1495);
  EXPECT_LE(opponent.StarCount, 1505);
  // The opponent's stars lie within 5 of the player's 1500. The short form cuts digits off instead
  // of rounding: 1495 to 1499 read 1.49k, 1500 to 1505 read 1.50k.
  const std::set<std::string> shortened = {"1.49k", "1.50k"};
  EXPECT_TRUE(shortened.count(Text(*screen, "Versus/OpponentSide/Score/Amount")));

  std::vector<std::string> countdown;
  for (int i = 0; i < 3; ++i) {
    // Read shortly after each change, about 0.05 s into the second, then a full second is run. No
    // load may start while the count is still going.
    countdown.push_back(Text(*screen, "Countdown"));
    EXPECT_FALSE(Get<LoadingManager>().IsLoading());
    Run(1);
  }
  EXPECT_EQ(countdown,
            (std::vector<std::string>{"Match starts in 3...", "Match starts in 2...", "Match starts in 1..."}));
  EXPECT_FLOAT_EQ(Picture(*screen, "Timer/Fill").FillAmount(), 1);
  // By now the name has finished typing itself in.
  EXPECT_GE(name.MaxVisibleCharacters(), name.CharacterCount());
  // The load begins once the count has run out; two frames are allowed for it.
  Frames(2);
  EXPECT_TRUE(Get<LoadingManager>().IsLoading());
  EXPECT_EQ(Get<LoadingManager>().CurrentLoadingData(), Get<LevelsManager>().GetCurrentLevelData()->LoadingData());
}

}  // namespace
}  // namespace game::testing
