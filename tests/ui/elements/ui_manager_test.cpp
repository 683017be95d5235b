/*
 * Drives the UI manager through shows and hides and looks at where the element ends up. A show
 * returns a handle that may be done at once or after some frames, so tests use Show() or Finish()
 * when they need the element and inspect the handle when timing matters. A hidden element is
 * normally parked under the hidden parent and pooled by its template path, and a later show takes
 * it from there. ProbeScreen is a singleton, while several ProbeWidgets can be shown side by side.
 * Containers are found by layer number or passed by pointer.
 */
#include <gtest/gtest.h>

#include "../ui_fixture.h"
#include "ui/behaviours/delay_behaviour.h"

namespace ui_test {
namespace {

using game::UiElementType;

TEST_F(UiTest, ShowPlacesAndHideParksIntoThePoolWithinTheCall) {
  game::UiContainer& screens = MakeContainer(5);
  ProbeScreen* screen = Show<ProbeScreen>(5);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetSceneObject().Parent(), &screens.GetSceneObject());
  EXPECT_TRUE(screen->GetSceneObject().IsActiveInHierarchy());
  EXPECT_EQ(screen->Container(), &screens);
  EXPECT_TRUE(ui.ContainsUiElement<ProbeScreen>());

  // An empty hide sequence: disable, pooling and deactivation all happen inside the one call, under the inactive
  // hidden parent.
  ui.HideUiElement(*screen);
  EXPECT_EQ(screen->GetSceneObject().Parent(), hidden);
  EXPECT_FALSE(screen->GetSceneObject().IsActiveInHierarchy());
  EXPECT_EQ(screen->Container(), nullptr);
  EXPECT_TRUE(screens.Elements().empty());
  EXPECT_EQ(Pooled("templates/probe"), 1u);

  // Shown again: the pooled instance, with its show sequence run again from a fresh start.
  auto counter = std::make_shared<CountingBehaviour>();
  // Added after the first show, so the counts of 1 below belong to the second show alone.
  screen->ShowBehaviours().push_back(counter);
  EXPECT_EQ(Show<ProbeScreen>(5), screen);
  EXPECT_EQ(counter->initializations, 1);
  EXPECT_EQ(counter->runs, 1);
  EXPECT_EQ(Pooled("templates/probe"), 0u);
}

TEST_F(UiTest, ShownSingletonIsReusedAndMovedWithoutRunningItsShowAgain) {
  MakeContainer(5);
  game::UiContainer& loading = MakeContainer(10);
  ProbeScreen* screen = Show<ProbeScreen>(5);
  ASSERT_NE(screen, nullptr);
  auto counter = std::make_shared<CountingBehaviour>();
  screen->ShowBehaviours().push_back(counter);

  // The counter joined after the first show; by staying at 0 it proves that moving to layer 10
  // runs no show sequence.
  auto again = ui.ShowUiElement<ProbeScreen>(10);
  ASSERT_TRUE(again.IsDone());  // no fetch: at once
  EXPECT_EQ(again.Result(), screen);
  EXPECT_EQ(screen->Container(), &loading);
  EXPECT_EQ(counter->runs, 0);
  EXPECT_EQ(ui.GetUiContainer(5).Elements().size(), 0u);
}

// The outcome of the second call depends on whether the first has finished: null while it is
// fetching, the shown screen once it is done.
TEST_F(UiTest, SecondShowOfASingletonWhileTheFirstFetchesYieldsNull) {
  MakeContainer(5);
  auto first = ui.ShowUiElement<ProbeScreen>(5);
  auto second = ui.ShowUiElement<ProbeScreen>(5);
  ASSERT_TRUE(second.IsDone());
  EXPECT_EQ(second.Result(), nullptr);
  ProbeScreen* screen = Finish(first);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(ui.IsShowing(UiElementType::Of<ProbeScreen>()));

  // Pooled, the fetch completes at once: the first show is over before the second begins.
  ui.HideUiElement(*screen);
  auto pooled = ui.ShowUiElement<ProbeScreen>(5);
  auto reused = ui.ShowUiElement<ProbeScreen>(5);
  ASSERT_TRUE(pooled.IsDone() && reused.IsDone());
  EXPECT_EQ(pooled.Result(), screen);
  EXPECT_EQ(reused.Result(), screen);
}

TEST_F(UiTest, FailedFetchEndsTheShowWithAnErrorAndClearsTheSingletonMark) {
  MakeContainer(5);
  game::testing::ErrorLog log;
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto show = ui.ShowUiElement<BrokenScreen>(5);
    for (int i = 0; i < 10 && !show.IsDone(); ++i) Frames();
    ASSERT_TRUE(show.IsDone());
    // Each attempt fetches and fails, rather than the second yielding null for the rest of the run.
    EXPECT_TRUE(show.IsFaulted()) << "attempt " << attempt;
    show.Observe();
    EXPECT_FALSE(ui.IsShowing(UiElementType::Of<BrokenScreen>()));
  }
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_FALSE(ui.ContainsUiElement<BrokenScreen>());
}

// Two different outcomes: with no container registered the show faults, while a disabled container
// passed by pointer gives null without a fault.
TEST_F(UiTest, ShowWithoutAUsableContainer) {
  auto none = ui.ShowUiElement<ProbeScreen>(5);
  ASSERT_TRUE(none.IsDone());
  EXPECT_TRUE(none.IsFaulted());  // nothing registered
  none.Observe();

  game::UiContainer& disabled = MakeContainer(5);
  disabled.GetSceneObject().SetActive(false);
  auto unregistered = ui.ShowUiElement<ProbeScreen>(&disabled);
  ASSERT_TRUE(unregistered.IsDone());
  EXPECT_EQ(unregistered.Result(), nullptr);
}

TEST_F(UiTest, SingletonShownWhileHidingInterruptsTheHideAndWaitsForTheParking) {
  MakeContainer(5);
  ProbeScreen* screen = Show<ProbeScreen>(5);
  ASSERT_NE(screen, nullptr);
  // 10 s keeps the hide running, so that the interruption and not the delay ends it.
  screen->HideBehaviours().push_back(std::make_shared<game::DelayBehaviour>(10.0f));
  ui.HideUiElement(*screen);
  EXPECT_TRUE(screen->IsExecutedBehaviours());

  auto again = ui.ShowUiElement<ProbeScreen>(5);
  // Not done at once: the interrupted hide must first park the screen before the pool can hand it
  // out.
  EXPECT_FALSE(again.IsDone());
  EXPECT_EQ(Finish(again, 10), screen);  // the interrupted hide parked it; the pool handed it out again
  EXPECT_FALSE(screen->IsExecutedBehaviours());
  EXPECT_EQ(screen->Container(), &ui.GetUiContainer(5));
  EXPECT_TRUE(screen->GetSceneObject().IsActiveInHierarchy());
}

// The shows overlap while the template is fetched, which would give null for a singleton; here
// they yield three widgets, two in a and one in b.
TEST_F(UiTest, NonSingletonShowsYieldOneElementEach) {
  game::UiContainer& a = MakeContainer(5);
  game::UiContainer& b = MakeContainer(6);
  auto first = ui.ShowUiElement<ProbeWidget>(&a);
  auto second = ui.ShowUiElement<ProbeWidget>(&a);
  auto third = ui.ShowUiElement<ProbeWidget>(&b);
  ProbeWidget* w1 = Finish(first);
  ProbeWidget* w2 = Finish(second);
  ProbeWidget* w3 = Finish(third);
  ASSERT_TRUE(w1 && w2 && w3);
  EXPECT_NE(w1, w2);
  EXPECT_NE(w2, w3);
  EXPECT_EQ(a.Elements().size(), 2u);
  EXPECT_EQ(b.Elements().size(), 1u);
}

TEST_F(UiTest, ContainersByLayerAndWhileDisabled) {
  game::UiContainer& five = MakeContainer(5);
  game::UiContainer& ten = MakeContainer(10);
  // Layer 7 has no container and falls to 5, not 10. Once 10 is disabled, a request for 10 goes to
  // 5 too.
  EXPECT_EQ(&ui.GetUiContainer(7), &five);
  EXPECT_EQ(&ui.GetUiContainer(10), &ten);
  ASSERT_NE(Show<ProbeScreen>(10), nullptr);

  ten.GetSceneObject().SetActive(false);
  EXPECT_EQ(&ui.GetUiContainer(10), &five);
  EXPECT_EQ(ten.Elements().size(), 1u);  // kept while disabled
  EXPECT_FALSE(ui.ContainsUiElement<ProbeScreen>());
}

TEST_F(UiTest, HidingByTypeIsExactAndSkipsNoElement) {
  game::UiContainer& layer = MakeContainer(5);
  // Three of one type side by side: hiding takes elements out of the container, and a loop that
  // stepped over one would pool fewer than 3.
  for (int i = 0; i < 3; ++i) ASSERT_NE(Finish(ui.ShowUiElement<ProbeWidget>(&layer)), nullptr);
  ASSERT_NE(Show<ProbeScreen>(5), nullptr);
  ASSERT_NE(Show<ProbeSubScreen>(5), nullptr);

  ui.HideAllUiElement(UiElementType::Of<ProbeScreen>());
  EXPECT_FALSE(ui.ContainsUiElement<ProbeScreen>());
  EXPECT_TRUE(ui.ContainsUiElement<ProbeSubScreen>());  // a subclass is another type

  ui.HideAllUiElements<ProbeWidget>();
  EXPECT_FALSE(ui.ContainsUiElement<ProbeWidget>());
  EXPECT_EQ(Pooled("templates/widget"), 3u);
  EXPECT_EQ(layer.Elements().size(), 1u);

  ui.HideAllUiElements();
  EXPECT_TRUE(layer.Elements().empty());
}

TEST_F(UiTest, ShowSequenceGoesOnWhileHiddenAndALateSecondHideLeavesANewShowAlone) {
  MakeContainer(5);
  ProbeScreen* screen = Show<ProbeScreen>(5);
  ASSERT_NE(screen, nullptr);
  auto counter = std::make_shared<CountingBehaviour>();
  // The 0.5 s delay is longer than the 0.3 s hide, so the counter can still be due when the screen
  // is parked.
  screen->ShowBehaviours() = {std::make_shared<game::DelayBehaviour>(0.5f), counter};
  screen->HideBehaviours() = {std::make_shared<game::DelayBehaviour>(0.3f)};
  ui.HideUiElement(*screen);
  ASSERT_EQ(Show<ProbeScreen>(5), screen);  // interrupts the hide; the show sequence starts

  ui.HideUiElement(*screen);
  ui.HideUiElement(*screen);  // hidden twice
  // Long enough for both delays. The second hide must not park the screen twice, which the pool
  // count of 1 confirms.
  Frames(40);
  EXPECT_EQ(screen->Container(), nullptr);
  EXPECT_EQ(Pooled("templates/probe"), 1u);
  EXPECT_EQ(counter->runs, 1);  // the show sequence finished although the screen was hidden

  // A hide still running when the element is shown again does not park the new show.
  ASSERT_EQ(Show<ProbeScreen>(5), screen);
  screen->HideBehaviours() = {std::make_shared<game::DelayBehaviour>(0.3f)};
  ui.HideUiElement(*screen);
  // Ends the hide early, and two frames let it park the screen. The 30 frames after the new show
  // cover the 0.3 s of the old delay, in which nothing may park it again.
  screen->InterruptHideBehaviours();
  Frames(2);
  ASSERT_EQ(Show<ProbeScreen>(5), screen);
  Frames(30);
  EXPECT_EQ(screen->Container(), &ui.GetUiContainer(5));
}

TEST_F(UiTest, ElementWithoutAutoReleaseIsPooledOnceWhenReleased) {
  MakeContainer(5);
  ProbeWidget* widget = Finish(ui.ShowUiElement<ProbeWidget>(5));
  ASSERT_NE(widget, nullptr);
  // Without auto release a hide deactivates the element but leaves it out of the pool; Release()
  // puts it there, and a second call adds nothing.
  widget->SetAutoRelease(false);
  ui.HideUiElement(*widget);
  EXPECT_FALSE(widget->GetSceneObject().IsActiveInHierarchy());
  EXPECT_EQ(Pooled("templates/widget"), 0u);
  widget->Release();
  widget->Release();
  EXPECT_EQ(Pooled("templates/widget"), 1u);
}

}  // namespace
}  // namespace ui_test
