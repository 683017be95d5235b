/*
 * Builds progression conditions from JSON and drives them through their real sources: the token
 * registry, the inventories and the game events. A condition is read, injected and then
 * initialized; from then on it follows its source, reports changes, and on being satisfied reports
 * once and goes inactive unless it is repeatable. Composites hear about their children through the
 * same signals. The tests cover that order of calls, the counting rules, saving and restoring, and
 * whether subscriptions are gone once a condition is done or discarded.
 */
#include <gtest/gtest.h>

#include "framework/database/save_key.h"
#include "framework/events/game_events.h"
#include "progression/conditions/condition.h"
#include "progression/conditions/leaf_conditions.h"
#include "progression/progression_fixture.h"

namespace game::testing {
namespace {

// All conditions from Make add to the one counter, so tests set it back to zero before each new
// step.
class ConditionsTest : public ProgressionTest {
 protected:
  void SetUp() override { StartWith({}); }

  /// A condition from content, injected, with its satisfactions counted.
  std::shared_ptr<Condition> Make(const std::string& json) {
    // The listener is attached before the condition is returned, because many conditions are
    // satisfied during Initialize itself. Calling Initialize is left to the test.
    auto condition = Read<Condition>(json);
    container->Inject(*condition);
    Listen(condition->OnSatisfied, [this](Condition*) { ++satisfied; });
    return condition;
  }

  int satisfied = 0;
};

// An AndCondition without children is satisfied, since nothing in it fails; an OrCondition without
// children is not, since nothing in it holds.
TEST_F(ConditionsTest, CompositesCheckDuringTheirOwnInitialization) {
  auto emptyAnd = Make(R"({"$type": "AndCondition"})");
  emptyAnd->Initialize();
  EXPECT_EQ(satisfied, 1);
  EXPECT_TRUE(emptyAnd->WasSatisfied());
  // Not being repeatable, it goes inactive with its first satisfaction.
  EXPECT_FALSE(emptyAnd->IsActive());

  satisfied = 0;
  auto emptyOr = Make(R"({"$type": "OrCondition"})");
  emptyOr->Initialize();
  EXPECT_EQ(satisfied, 0);

  // The negation checks itself only once its child is initialized: the child holds (0 of target 0), so it does not.
  satisfied = 0;
  auto negation = Make(R"({"$type": "NotCondition",
    "_condition": {"$type": "ContainTokenCondition", "_tokenId": "key", "_satisfyingValue": 0}})");
  negation->Initialize();
  EXPECT_EQ(satisfied, 0);
  EXPECT_FALSE(negation->IsSatisfying());
  EXPECT_TRUE(negation->IsActive());
}

// A condition anchor enabled again calls Initialize again: every source must still count once.
TEST_F(ConditionsTest, ASecondInitializeSubscribesNothingMore) {
  // Each source fires once per pass; the token total grows by one a pass, which the held-token count follows.
  const std::vector<std::pair<std::string, int>> counters = {
      {R"({"$type": "WinsCountCondition", "_satisfyingValue": 9})", 1},
      {R"({"$type": "ObtainTokenCondition", "_tokenId": "key", "_satisfyingValue": 9})", 1},
      {R"({"$type": "QuestCompletedCondition", "_questTokenId": "key", "_satisfyingValue": 9})", 1},
      {R"({"$type": "ContainTokenCondition", "_tokenId": "key", "_satisfyingValue": 9})", 4},
      {R"({"$type": "GetItemsCountCondition", "_itemID": "gems", "_satisfyingValue": 9})", 1},
      {R"({"$type": "AndCondition", "_conditions": [{"$type": "WinsCountCondition", "_satisfyingValue": 9}]})", 0},
  };
  // Each condition is dropped at the end of its pass, but the tokens stay registered. In the
  // fourth pass four keys are therefore held, which is what ContainTokenCondition reads, while
  // ObtainTokenCondition counts only the one gained in its own pass.
  for (const auto& [json, current] : counters) {
    auto condition = Make(json);
    int changes = 0;
    Listen(condition->OnChanged, [&changes] { ++changes; });
    condition->Initialize();
    condition->Initialize();
    Frames(1);
    // Initialize may report changes of its own; those are dropped so that only the three sources
    // below are counted.
    changes = 0;
    events().Fire(GameWonEvent{});
    tokens().RegisterToken("key", 1);
    inventories().AddItem("gems", 1);
    // All three sources fire, yet each condition follows just one of them. A second subscription
    // would make this 2.
    EXPECT_EQ(changes, 1) << json;
    // Conditions that hold no value, such as the AndCondition, give null here and are judged by
    // their changes alone.
    if (auto value = std::dynamic_pointer_cast<ValueCondition>(condition))
      EXPECT_EQ(value->GetCurrentValue(), current) << json;
  }
}

TEST_F(ConditionsTest, NotConditionMustBeInjected) {
  // Read directly instead of through Make, which would have injected it.
  auto negation = Read<Condition>(R"({"$type": "NotCondition", "_condition": {"$type": "VoidCondition"}})");
  try {
    negation->Initialize();
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    // The error names the child, not the NotCondition on which Initialize was called.
    EXPECT_EQ(std::string(e.what()), "The condition was not constructed! Implementations.Conditions.VoidCondition");
  }
  // A copy is uninjected again.
  container->Inject(*negation);
  // Injection does not travel with a copy: whoever copies a condition must inject the copy before
  // initializing it.
  EXPECT_THROW(negation->CopyInstance()->Initialize(), std::logic_error);
}

TEST_F(ConditionsTest, AndReChecksOnlyWhenAChildSatisfies) {
  auto both = Make(R"({"$type": "AndCondition", "_conditions": [
    {"$type": "ObtainTokenCondition", "_tokenId": "key", "_satisfyingValue": 2},
    {"$type": "GetItemsCountCondition", "_itemID": "gems", "_satisfyingValue": 1}]})");
  int changes = 0;
  Listen(both->OnChanged, [&] { ++changes; });
  both->Initialize();
  tokens().RegisterToken("key", 1);
  // A child's progress is passed on as a change of the composite, even though nothing is
  // satisfied.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(satisfied, 0);
  // This satisfies the item child and makes the composite check again, but the token child stands
  // at 1 of 2.
  inventories().AddItem("gems", 1);
  EXPECT_EQ(satisfied, 0);  // the token child is not satisfied yet
  // The second key satisfies the last open child, and the check that follows finds both satisfied.
  tokens().RegisterToken("key", 1);
  EXPECT_EQ(satisfied, 1);
  // Done: it no longer listens to its children.
  auto* obtain = static_cast<ListCondition&>(*both).Conditions()[0].get();
  EXPECT_EQ(obtain->OnSatisfied.Count(), 0u);
  EXPECT_EQ(obtain->OnChanged.Count(), 0u);

  // Reset re-arms the children (the token child, still at its target, satisfies again at once) but the composite
  // stays inactive and reports nothing.
  int childSatisfied = 0;
  // The child has no listeners left at this point, so this one hears only what Reset sets off.
  Listen(obtain->OnSatisfied, [&](Condition*) { ++childSatisfied; });
  both->Reset(nullptr);
  EXPECT_EQ(childSatisfied, 1);
  EXPECT_FALSE(both->IsActive());
  EXPECT_EQ(satisfied, 1);
}

// Equal operands are the case that separates the strict comparisons from those that include
// equality.
TEST_F(ConditionsTest, ComparisonsOfFiveWithFive) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"BiggerCondition", false},   {"BiggerOrEqualCondition", true}, {"EqualCondition", true},
      {"NotEqualCondition", false}, {"SmallerCondition", false},      {"SmallerOrEqualCondition", true}};
  for (const auto& [name, expected] : cases) {
    auto condition =
        Make(R"({"$type": ")" + name + R"(", "_satisfyingValue": 5, "_currentValue": 5, "_isRepeatable": true})");
    // The value already meets several of these comparisons, but no condition holds before it is
    // initialized.
    EXPECT_FALSE(condition->IsSatisfying()) << name << " before Initialize";
    condition->Initialize();
    EXPECT_EQ(condition->IsSatisfying(), expected) << name;
  }
  auto value = Read<ValueCondition>(R"({"$type": "EqualCondition", "_satisfyingValue": 10, "_currentValue": 2})");
  // Progress reads as current value, slash, target, and is available without injecting or
  // initializing.
  EXPECT_EQ(value->ToString(), "2/10");
}

TEST_F(ConditionsTest, ValuesReachOnlyAnActiveCondition) {
  auto held = std::dynamic_pointer_cast<ValueCondition>(
      Make(R"({"$type": "ContainTokenCondition", "_tokenId": "key", "_satisfyingValue": 3})"));
  std::vector<int32_t> values;
  Listen(held->OnValueChanged, [&](int32_t v) { values.push_back(v); });
  // The listener is in place before this call, so the starting 0 is the first value recorded.
  held->Initialize();  // reads the held 0
  tokens().RegisterToken("key", 2);
  tokens().UnregisterToken("key", 1);  // follows the registry's total down
  tokens().RegisterToken("key", 2);
  // 0 at the start, 2 after two keys, 1 after losing one, and 3 after two more, which meets the
  // target of 3.
  EXPECT_EQ(values, (std::vector<int32_t>{0, 2, 1, 3}));
  EXPECT_EQ(satisfied, 1);
  // Setting it active again does not restore the subscription: the five keys below raise the
  // registry's total to 8, but the condition stays at 3.
  held->SetActive(true);  // silenced by its first satisfaction, it no longer listens either
  tokens().RegisterToken("key", 5);
  EXPECT_EQ(held->GetCurrentValue(), 3);

  auto inactive = std::dynamic_pointer_cast<ValueCondition>(
      Make(R"({"$type": "ObtainTokenCondition", "_tokenId": "key", "_satisfyingValue": 3})"));
  inactive->Initialize();
  // Deactivated after Initialize, so it is the inactive state, not a missing initialization, that
  // keeps the key from being counted.
  inactive->SetActive(false);
  tokens().RegisterToken("key", 1);
  EXPECT_EQ(inactive->GetCurrentValue(), 0);
}

TEST_F(ConditionsTest, TreeIsSavedAndRestoredByClass) {
  auto tree = Make(R"({"$type": "OrCondition", "_conditions": [
    {"$type": "AndCondition", "_conditions": [
      {"$type": "ObtainTokenCondition", "_tokenId": "key", "_satisfyingValue": 3},
      {"$type": "WinsCountCondition", "_satisfyingValue": 2}]},
    {"$type": "NotCondition", "_isRepeatable": false, "_condition": {"$type": "VoidCondition"}}]})");
  // The void child is satisfied at once, so its negation does not hold, and the OrCondition must
  // wait for the AndCondition.
  tree->Initialize();
  // Leaves the token counter at 2 of 3 and the win counter at 1 of 2, so both are saved halfway.
  tokens().RegisterToken("key", 2);
  events().Fire(GameWonEvent{});
  const std::string text = SaveKey::ToJson(tree);
  // The saved text names each class in this qualified form, by which reading it back picks the
  // type.
  EXPECT_NE(text.find("\"Implementations.Conditions.ObtainTokenCondition, Game\""), std::string::npos) << text;

  // The original would go on listening to the same sources and adding to the same counter, so it
  // must be gone before the restored tree is driven.
  tree.reset();
  satisfied = 0;
  auto restored = Read<Condition>(text, true);
  container->Inject(*restored);
  Listen(restored->OnSatisfied, [this](Condition*) { ++satisfied; });
  auto& andCondition = dynamic_cast<AndCondition&>(*dynamic_cast<OrCondition&>(*restored).Conditions()[0]);
  auto& obtain = dynamic_cast<ObtainTokenCondition&>(*andCondition.Conditions()[0]);
  auto& wins = dynamic_cast<WinsCountCondition&>(*andCondition.Conditions()[1]);
  // The counts come from the text alone, as Initialize has not yet been called on the restored
  // tree.
  EXPECT_EQ(obtain.GetCurrentValue(), 2);
  EXPECT_EQ(wins.GetCurrentValue(), 1);
  EXPECT_TRUE(obtain.IsActive());
  restored->Initialize();
  Frames(1);
  // The token counter reaches 3 of 3, but the win counter is still at 1 of 2.
  tokens().RegisterToken("key", 1);
  EXPECT_EQ(satisfied, 0);
  // The second win completes the AndCondition, and through it the OrCondition, which reports a
  // single time.
  events().Fire(GameWonEvent{});
  EXPECT_EQ(satisfied, 1);
  // Satisfied counters stop listening to their sources.
  EXPECT_EQ(events().Count<GameWonEvent>(), 0u);

  // Saved as satisfied, a condition comes back done and reports nothing again.
  satisfied = 0;
  // Saved after the tree was satisfied, so this text carries the finished state.
  auto again = Read<Condition>(SaveKey::ToJson(restored), true);
  container->Inject(*again);
  Listen(again->OnSatisfied, [this](Condition*) { ++satisfied; });
  again->Initialize();
  EXPECT_TRUE(again->WasSatisfied());
  EXPECT_FALSE(again->IsActive());
  EXPECT_EQ(satisfied, 0);
}

// Destroying a condition must end its subscriptions, or a source would go on calling into an
// object that no longer exists.
TEST_F(ConditionsTest, DiscardedConditionsLeaveTheirSources) {
  // These two signals are compared with a starting count, so that listeners from elsewhere do not
  // matter.
  const size_t registered = tokens().OnTokenRegistered.Count();
  const size_t added = inventories().OnItemAdded().Count();
  {
    auto tree = Make(R"({"$type": "AndCondition", "_conditions": [
      {"$type": "ContainTokenCondition", "_tokenId": "key", "_satisfyingValue": 9},
      {"$type": "ObtainTokenCondition", "_tokenId": "key", "_satisfyingValue": 9},
      {"$type": "QuestCompletedCondition", "_questTokenId": "key"},
      {"$type": "GetItemsCountCondition", "_itemID": "gems", "_satisfyingValue": 9},
      {"$type": "ContainItemCondition", "_itemId": "gems", "_itemAmount": 9},
      {"$type": "WinsCountCondition", "_satisfyingValue": 9}]})");
    tree->Initialize();
    Frames(1);
    // The three are the held-token, obtained-token and quest conditions. The two on added items
    // below are the gains counter and the held-item condition.
    EXPECT_EQ(tokens().OnTokenRegistered.Count(), registered + 3);
    EXPECT_EQ(inventories().OnItemAdded().Count(), added + 2);
    EXPECT_EQ(events().Count<GameWonEvent>(), 1u);
  }
  // The tree went out of scope at the brace above and took its children with it, so every count is
  // back where it began.
  EXPECT_EQ(tokens().OnTokenRegistered.Count(), registered);
  EXPECT_EQ(tokens().OnTokenUnregistered.Count(), 0u);
  EXPECT_EQ(inventories().OnItemAdded().Count(), added);
  EXPECT_EQ(inventories().OnItemRemoved().Count(), 0u);
  EXPECT_EQ(events().Count<GameWonEvent>(), 0u);
}

TEST_F(ConditionsTest, CountersCountGainsFromNowOn) {
  tokens().RegisterToken("key", 4);
  auto obtain = std::dynamic_pointer_cast<ValueCondition>(
      Make(R"({"$type": "ObtainTokenCondition", "_tokenId": "key", "_satisfyingValue": 2, "_currentValue": 1})"));
  obtain->Initialize();
  // The 1 is the starting value from the content; had the four held keys counted, the target of 2
  // would already be passed.
  EXPECT_EQ(obtain->GetCurrentValue(), 1);  // tokens held before do not count
  // One new key takes the count from 1 to its target of 2.
  tokens().RegisterToken("key", 1);
  EXPECT_EQ(satisfied, 1);

  // Initialized before it is injected, a gains counter subscribes once injected; it counts every inventory.
  satisfied = 0;
  // Read without injecting, so that Initialize can be called first; the listener that Make would
  // attach is added by hand.
  auto gains = Read<ValueCondition>(R"({"$type": "GetItemsCountCondition", "_itemID": "gems", "_satisfyingValue": 5})");
  Listen(gains->OnSatisfied, [this](Condition*) { ++satisfied; });
  gains->Initialize();
  inventories().AddItem("gems", 3);  // not yet listening: lost
  container->Inject(*gains);
  Frames(1);
  // Of these three calls only the gems put into the chest count: stars are another item, and
  // removing gems takes nothing off a count of gains. The value is therefore 3.
  inventories().AddItem("Chest", "gems", 3);
  inventories().AddItem("stars", 3);
  inventories().RemoveItem("gems", 2);
  EXPECT_EQ(gains->GetCurrentValue(), 3);
  // Brings the gains to 3 + 2 = 5, the target.
  inventories().AddItem("gems", 2);
  EXPECT_EQ(satisfied, 1);

  // The quest link counts only its own token.
  satisfied = 0;
  // The quest condition refers to this token by its id, so the token needs content of its own.
  folder.WriteContent("tokens/other", R"({"$type": "Token", "_id": "other"})");
  auto quest = Make(R"({"$type": "QuestCompletedCondition", "_questTokenId": "other"})");
  quest->Initialize();
  tokens().RegisterToken("key", 1);
  EXPECT_EQ(satisfied, 0);
}

TEST_F(ConditionsTest, HeldItemsAndVoid) {
  // No stars are added here, so the fixture's inventory must already hold at least 100 for this to
  // be satisfied during Initialize.
  auto held = Make(R"({"$type": "ContainItemCondition", "_itemId": "stars", "_itemAmount": 100})");
  held->Initialize();
  EXPECT_EQ(satisfied, 1);
  inventories().RemoveItem("stars", 50);
  EXPECT_TRUE(held->IsSatisfying());  // satisfied once, it holds for good

  satisfied = 0;
  auto repeatable = Make(R"({"$type": "VoidCondition", "_isRepeatable": true})");
  repeatable->Initialize();
  // A repeatable condition stays active after its first satisfaction and reports twice within one
  // Initialize. The plain one below goes inactive with the first report, hence 1.
  EXPECT_EQ(satisfied, 2);
  satisfied = 0;
  auto once = Make(R"({"$type": "VoidCondition"})");
  once->Initialize();
  EXPECT_EQ(satisfied, 1);
}

}  // namespace
}  // namespace game::testing
