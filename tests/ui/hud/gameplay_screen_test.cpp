/*
 * Drives the fight HUD and the floating damage numbers with real attacks and reads the results
 * from the shipped templates. The base fixture builds two fighters, shows the screen bound to them
 * and sends hits into a fighter's receiver; from there health, bars, flashes and numbers have to
 * follow by themselves. The derived fixture adds an object that listens to the enemy's receiver,
 * so the same hit helper feeds it. Animations advance as frames are stepped, so each check depends
 * on the time run since the hit before it.
 */
#include "ui/hud/gameplay_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/scene_object.h"
#include "framework/loading/loading_manager.h"
#include "match/support/booted_game.h"
#include "progression/levels/levels_manager.h"
#include "progression/opponents/opponents_manager.h"
#include "support/configure.h"
#include "ui/elements/ui_manager.h"
#include "ui/elements/ui_names.h"
#include "ui/hud/damage_numbers.h"
#include "ui/widgets/text_instance.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/combat/simple_damage_receiver.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/units/unit.h"

namespace game {
namespace {

// Bits, so one hit can carry both marks: Critical | Headshot is 3 and passes both tests in Hit.
enum Mark { None = 0, Critical = 1, Headshot = 2 };

/// The shipped HUD template over two bare fighters with 100 health and a damage receiver each.
class GameplayScreenTest : public testing::BootedGame {
 protected:
  // The fighters are made once the boot's loads are over. If that wait fails, SetUp returns early
  // and both pointers stay null.
  void SetUp() override {
    BootedGame::SetUp();
    ASSERT_NO_FATAL_FAILURE(WaitForLoads());
    player = &Fighter("Player");
    enemy = &Fighter("Enemy");
  }
  // The unit and its receiver refer to each other, so both components are added before either is
  // configured. The object stays inactive until the references are set and injected.
  Unit& Fighter(const std::string& name) {
    auto& o = world().CreateObject(name);
    o.SetActive(false);
    auto& unit = o.AddComponent<Unit>();
    auto& receiver = o.AddComponent<SimpleDamageReceiver>();
    // The string "receiver" inside the JSON is a key into the map passed along with it, which
    // supplies the component made above.
    testing::Configure(unit, R"({"_attributes": [
      { "Key": { "$type": "CharacteristicsTag" }, "Value": [{ "$type": "HealthAttribute", "_value": 100, "_maxValue": 100 }] },
      { "Key": { "$type": "ParametersTag" }, "Value": [{ "$type": "DamageReceiverAttribute", "_value": "receiver" }] } ]})",
                       {{"receiver", &receiver}});
    testing::Configure(receiver, R"({"_attributable": "unit"})", {{"unit", &unit}});
    Inject(o);
    o.SetActive(true);
    return unit;
  }
  // Steps at most 60 frames, a second of game time, until the screen is ready. Initialize then
  // ties it to the fighters, so both must exist by now.
  GameplayScreen& Show() {
    auto task = Get<UiManager>().ShowUiElement<GameplayScreen>(UiNames::ScreensLayer);
    for (int i = 0; i < 60 && !task.IsDone(); ++i) Frames();
    EXPECT_NE(task.Result(), nullptr);
    task.Result()->Initialize(player, enemy);
    return *task.Result();
  }
  // Sends an attack through the receiver instead of writing health, so whatever listens to the
  // receiver hears it too. The marks travel as extra attributes beside the damage.
  static void Hit(Unit& unit, int damage, int marks = None) {
    auto data = std::make_shared<AttackData>();
    auto amount = std::make_shared<DamageAttribute>();
    amount->SetMaxValue(damage);
    amount->SetValue(damage);
    data->AddAttribute<DynamicsTag, DamageAttribute>(nullptr, amount);
    if (marks & Critical) data->AddAttribute<VariablesTag, CriticalEffectAttribute>();
    if (marks & Headshot) data->AddAttribute<VariablesTag, HeadshotEffectAttribute>();
    unit.GetSceneObject().GetComponent<SimpleDamageReceiver>()->ReceiveDamage(data);
  }
  // Writes health directly, with no attack involved; this is how a test can raise it again.
  static void SetHealth(Unit& unit, int value) {
    unit.GetAttribute<CharacteristicsTag, HealthAttribute>()->SetValue(value);
  }
  template <typename T>
  static T* Part(GameplayScreen& screen, const char* path) {
    return screen.GetSceneObject().Find(path)->GetComponent<T>();
  }
  static float Alpha(GameplayScreen& screen, const char* path) { return Part<engine::Image>(screen, path)->Colour().w; }
  // Rounds to the nearest frame: 0.25 s is 15 frames, and the added half keeps a float product
  // just short of a whole number from losing one.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  Unit* player = nullptr;
  Unit* enemy = nullptr;
};

TEST_F(GameplayScreenTest, ShowsTheNamesTheLevelAndFullBars) {
  Get<LevelsManager>().SelectLevel(5);
  GameplayScreen& screen = Show();
  EXPECT_EQ(Part<engine::Label>(screen, "Player/Name")->Text(), "Player");
  EXPECT_EQ(Part<engine::Label>(screen, "Enemy/Name")->Text(), "Target");  // no opponent profile yet
  EXPECT_EQ(Part<engine::Label>(screen, "Level/Text")->Text(), "Level 5");
  EXPECT_FLOAT_EQ(Part<engine::Image>(screen, "Enemy/Bar/Fill")->FillAmount(), 1);

  Get<OpponentsManager>().CreateOpponent(0, "Rusty");
  Get<OpponentsManager>().SetPlayerName("<b>Ann</b>");
  // A second Initialize on the shown screen picks up the names set since the first.
  screen.Initialize(player, enemy);
  EXPECT_EQ(Part<engine::Label>(screen, "Enemy/Name")->Text(), "Rusty");
  EXPECT_EQ(Part<engine::Label>(screen, "Player/Name")->Text(), "<b>Ann</b>");
}

TEST_F(GameplayScreenTest, BarFillsToTheHealthShareAndJumpsFullEvenWhileAFillRuns) {
  GameplayScreen& screen = Show();
  auto* bar = Part<engine::Image>(screen, "Enemy/Bar/Fill");
  // 60 off 100 leaves a share of 0.4. The bar must be on its way there after 0.1 s and have
  // arrived by 0.25 s.
  Hit(*enemy, 60);
  Seconds(0.1f);
  EXPECT_GT(bar->FillAmount(), 0.4f);
  EXPECT_LT(bar->FillAmount(), 1);
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.4f);

  Hit(*enemy, 20);  // a fill to 0.2 is running when health comes back in full
  Seconds(0.05f);
  SetHealth(*enemy, 100);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
  // Longer than a whole fill takes, so a fill still running would have moved the bar by now.
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1);  // the stopped fill does not drag it back
  EXPECT_FLOAT_EQ(Part<engine::Image>(screen, "Player/Bar/Fill")->FillAmount(), 1);
}

TEST_F(GameplayScreenTest, OneFlashAtATimeAndTheCriticalImageWinsOverTheHeadshot) {
  GameplayScreen& screen = Show();
  Hit(*enemy, 5, Critical | Headshot);
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(Alpha(screen, "Critical"), 1);
  EXPECT_FLOAT_EQ(Alpha(screen, "Headshot"), 0);
  Seconds(0.25f);
  Hit(*enemy, 5, Headshot);  // during the flash: dropped
  Seconds(0.7f);
  EXPECT_TRUE(screen.IsPopUpActive());
  // The two checks stand 1.2 s and 1.4 s after the first hit. Had the headshot at 0.5 s been
  // queued or restarted the flash, the pop-up would still be active at the second.
  Seconds(0.2f);
  EXPECT_FALSE(screen.IsPopUpActive());  // 1.3 s after the first hit
  EXPECT_FLOAT_EQ(Alpha(screen, "Critical"), 0);
  EXPECT_FLOAT_EQ(Alpha(screen, "Headshot"), 0);
  Hit(*player, 5, Critical);  // the player's hits flash nothing
  Seconds(0.25f);
  EXPECT_FALSE(screen.IsPopUpActive());
}

TEST_F(GameplayScreenTest, HiddenScreenFollowsTheFightersNoLonger) {
  GameplayScreen& screen = Show();
  auto* bar = Part<engine::Image>(screen, "Player/Bar/Fill");
  Get<UiManager>().HideUiElement(screen);
  Seconds(0.5f);
  Hit(*player, 50, Critical);
  // Enough time for a fill to reach 0.5, had the hidden screen still been listening.
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
}

/// Damage numbers from the shipped template, over a receiver, with a short lifetime.
class DamageNumbersTest : public GameplayScreenTest {
 protected:
  // Wires the numbers to the enemy's receiver alone, so hits on the player give none here.
  void SetUp() override {
    GameplayScreenTest::SetUp();
    auto& o = world().CreateObject("Numbers");
    o.SetActive(false);
    o.GetTransform().SetPosition({1, 2, 3});
    auto& texts = o.AddComponent<PopUpTextController>();
    // With the random offsets at zero a text starts exactly at the holder's position, y = 2, and
    // rises by 0.5. The height checks rely on this.
    testing::Configure(texts, R"({"_contract": {"_assetReference": "templates/ui/damage_number"}, "_spawnPoint": "self",
      "_moveY": 0.5, "_spawnRandomOffsetX": 0, "_spawnRandomOffsetY": 0, "_spawnRandomOffsetZ": 0, "_objectLifetime": 1})",
                       {{"self", &o.GetTransform()}});
    numbers = &o.AddComponent<VisualizeDamageController>();
    testing::Configure(*numbers, R"({"_simpleDamageReceiver": "receiver", "_popUpTextController": "texts"})",
                       {{"receiver", enemy->GetSceneObject().GetComponent<SimpleDamageReceiver>()}, {"texts", &texts}});
    Inject(o);
    o.SetActive(true);
    holder = &o;
  }
  // Collects the numbers now on show across all scenes. The order is that of the scene tree, so
  // tests must not take it for the order of the hits.
  std::vector<TextInstance*> Texts() {
    std::vector<TextInstance*> all, live;
    for (const auto& s : world().Scenes())
      for (const auto& root : s->Roots()) root->GetComponentsInChildren<TextInstance>(all, true);
    // The search includes inactive objects, so texts resting in the pool turn up as well and are
    // dropped here.
    for (TextInstance* t : all)
      if (!t->AssetGUID().empty() && t->GetSceneObject().IsActiveInHierarchy()) live.push_back(t);
    return live;
  }
  static std::string Shown(TextInstance* t) { return t->Text()->Text(); }

  // Kept so that a test can switch the controllers off or move the spawn point.
  engine::SceneObject* holder = nullptr;
  VisualizeDamageController* numbers = nullptr;
};

TEST_F(DamageNumbersTest, MarkedHitsAreRedAndLargerAndEveryTextGoesBackToItsPool) {
  Hit(*enemy, 12, Headshot);
  Seconds(0.1f);
  Hit(*enemy, 7);
  Seconds(0.1f);
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  // Values are copied out because the instances themselves go back to the pool and are used again.
  struct Seen {
    std::string text;
    glm::vec4 colour;
    float scale;
  };
  std::vector<Seen> seen;
  for (TextInstance* t : texts)
    seen.push_back({t->Text()->Text(), t->Text()->Colour(), t->Text()->GetTransform().LocalScale().x});
  // Strings compare character by character, so "12" sorts before "7" and the headshot is seen[0].
  std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.text < b.text; });
  EXPECT_EQ(seen[0].text, "12");
  EXPECT_EQ(seen[0].colour, glm::vec4(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(seen[0].scale, 1.3f);
  EXPECT_EQ(seen[1].text, "7");
  EXPECT_EQ(seen[1].colour, glm::vec4(1));
  EXPECT_FLOAT_EQ(seen[1].scale, 1);
  EXPECT_GT(texts[0]->GetTransform().Position().y, 2);  // rising from the spawn point
  // Now 1.3 s and 1.2 s after the two hits, both past the lifetime of 1 s.
  Seconds(1.1f);
  EXPECT_TRUE(Texts().empty());
  Hit(*enemy, 3);
  Seconds(0.1f);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_TRUE(texts[0] == Texts()[0] || texts[1] == Texts()[0]);  // reused from the pool
}

TEST_F(DamageNumbersTest, HitsWithinTheSumWindowCountUpOnOneNumberThatStaysUntilTheyStop) {
  testing::Configure(*numbers, R"({"_sumWindow": 0.2})");
  // A burst: six rounds 0.1 s apart, one of them a headshot, then a pause longer than the window.
  for (int round = 0; round < 6; ++round) {
    // Each round lands 0.1 s after the last, inside the window of 0.2 s, though the burst spans
    // 0.5 s: the window runs from the latest hit, not the first. Six rounds of 10 give 60.
    Hit(*enemy, 10, round == 2 ? Headshot : None);
    Seconds(0.1f);
  }
  ASSERT_EQ(Texts().size(), 1u);
  TextInstance* sum = Texts()[0];
  EXPECT_EQ(Shown(sum), "60");
  EXPECT_EQ(sum->Text()->Colour(), glm::vec4(1, 0, 0, 1));  // red for good once one hit was
  EXPECT_FLOAT_EQ(sum->Text()->GetTransform().LocalScale().x, 1.3f);
  Seconds(0.2f);
  Hit(*enemy, 7);  // 0.3 s after the last round: a number of its own
  Seconds(0.05f);
  ASSERT_EQ(Texts().size(), 2u);
  EXPECT_EQ(Shown(sum), "60");
  // More than a lifetime after the burst's first round, 0.65 s after its last: the sum still shows, fading.
  Seconds(0.3f);
  EXPECT_EQ(Texts().size(), 2u);
  EXPECT_GT(sum->AlphaGroup()->Alpha(), 0.5f);
  EXPECT_LT(sum->AlphaGroup()->Alpha(), 1);
  Seconds(0.5f);  // a lifetime after the last round
  // The sum is 1.15 s past its last round and gone, while the 7 is 0.85 s old and still within its
  // lifetime.
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Shown(Texts()[0]), "7");
}

TEST_F(DamageNumbersTest, DisablingTheControllerTakesItsNumbersOffAtOnce) {
  Hit(*enemy, 12);
  // No sum window is configured in this test, so two hits in the same frame make two numbers.
  Hit(*enemy, 8);
  Seconds(0.2f);
  ASSERT_EQ(Texts().size(), 2u);
  holder->SetActive(false);  // the result shows
  EXPECT_TRUE(Texts().empty());
  Hit(*enemy, 5);  // nobody listens any more
  Frames();
  EXPECT_TRUE(Texts().empty());

  // Back on at once, 3 m higher: a number reused from the pool rises from there, since the rise of its last use,
  // still under way, was stopped with it.
  holder->SetActive(true);
  holder->GetTransform().SetPosition({1, 5, 3});
  Hit(*enemy, 3);
  Seconds(0.1f);
  ASSERT_EQ(Texts().size(), 1u);
  const float y = Texts()[0]->GetTransform().Position().y;
  EXPECT_GT(y, 5);
  // Half of the full rise of 0.5, more than a tenth of the lifetime should cover.
  EXPECT_LT(y, 5.25f);
}

}  // namespace
}  // namespace game
