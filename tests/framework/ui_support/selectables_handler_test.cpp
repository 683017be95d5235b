/*
 * Checks a handler that tracks one current element in a group and deselects it when another is
 * chosen. The handler listens to each element's selected event, so a call to Select on an element
 * is what drives it. Flags set in the JSON raise no event, so the handler reads them itself when
 * it is enabled. A log shared by all elements shows the order of calls across the group, and the
 * fixture clears it for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui_support/selectables_handler.h"
#include "framework/ui_support/ui_support_fixture.h"

namespace game::testing {

/// Selects as the game's button does: its look first, then the event. Notes what it was asked to do.
class TestSelectable final : public engine::Component, public ISelectable {
  DESCRIBED(TestSelectable);

 public:
  SelectionEvent& OnSelected() override { return _onSelected; }
  SelectionEvent& OnDeselected() override { return _onDeselected; }
  bool IsSelected() const override { return _selected; }
  // The flag and the log entry come before the event, because the handler reacts inside Raise.
  // Selecting an already selected element raises the event again, so the handler has to cope with
  // repeats.
  void Select() override {
    _selected = true;
    calls.push_back(Name() + "+");
    _onSelected.Raise(this);
  }
  void Deselect() override {
    _selected = false;
    calls.push_back(Name() + "-");
    _onDeselected.Raise(this);
  }

  // Static, so that calls on different elements land in one list in their true order.
  static inline std::vector<std::string> calls;

 private:
  bool _selected = false;
  SelectionEvent _onSelected, _onDeselected;
};

}  // namespace game::testing

// Describing `_selected` as a field lets the JSON set it without going through Select.
DESCRIBE(game::testing::TestSelectable, engine::Component, INTERFACE(game::ISelectable), FIELD(_selected));

namespace {

using game::testing::TestSelectable;

class SelectablesHandlerTest : public UiSupportTest {
 protected:
  SelectablesHandlerTest() { TestSelectable::calls.clear(); }

  /// A group of A, B and C, the ones named in `selected` marked selected in the editor.
  engine::SceneObject& Group(bool a, bool b, bool c) {
    // The order of `_selectables` matters: when several elements are marked, the last one in the
    // list becomes current.
    return Make(fmt::format(R"({{ "name": "Group", "components": [
        {{ "$type": "SelectablesHandler", "_selectables": ["A", "B", "C"] }} ],
      "children": [
        {{ "name": "A", "components": [ {{ "$type": "TestSelectable", "_selected": {} }} ] }},
        {{ "name": "B", "components": [ {{ "$type": "TestSelectable", "_selected": {} }} ] }},
        {{ "name": "C", "components": [ {{ "$type": "TestSelectable", "_selected": {} }} ] }} ] }})",
                            a, b, c));
  }
  static TestSelectable& Element(const engine::SceneObject& group, const char* name) {
    return *group.Find(name)->GetComponent<TestSelectable>();
  }
  static game::SelectablesHandler& Handler(const engine::SceneObject& group) {
    return *group.GetComponent<game::SelectablesHandler>();
  }
};

TEST_F(SelectablesHandlerTest, SelectingAnotherElementDeselectsTheCurrentOne) {
  auto& group = Group(false, false, false);
  auto& a = Element(group, "A");
  auto& b = Element(group, "B");
  EXPECT_EQ(Handler(group).CurrentSelectable(), nullptr);
  a.Select();
  EXPECT_EQ(Handler(group).CurrentSelectable(), &a);
  b.Select();
  EXPECT_EQ(Handler(group).CurrentSelectable(), &b);
  EXPECT_FALSE(a.IsSelected());
  EXPECT_TRUE(b.IsSelected());
  // The new element is selected before the old one is deselected, so for a moment both are
  // selected.
  EXPECT_EQ(TestSelectable::calls, (std::vector<std::string>{"A+", "B+", "A-"}));
}

TEST_F(SelectablesHandlerTest, SelectingTheCurrentElementAgainKeepsItSelected) {
  auto& group = Group(false, true, false);
  auto& b = Element(group, "B");
  // B is current from the start, through its flag. The handler must see that the old and new
  // elements are the same, or it would deselect the one just chosen and log "B-".
  b.Select();
  b.Select();
  EXPECT_EQ(Handler(group).CurrentSelectable(), &b);
  EXPECT_TRUE(b.IsSelected());
  EXPECT_EQ(TestSelectable::calls, (std::vector<std::string>{"B+", "B+"}));
}

TEST_F(SelectablesHandlerTest, TheLastElementSelectedInTheEditorBecomesCurrentAndTheOthersStay) {
  auto& group = Group(true, false, true);
  auto& a = Element(group, "A");
  auto& c = Element(group, "C");
  EXPECT_EQ(Handler(group).CurrentSelectable(), &c);
  EXPECT_TRUE(a.IsSelected());
  // Taking over the marked elements calls neither Select nor Deselect on them.
  EXPECT_TRUE(TestSelectable::calls.empty());
  Element(group, "B").Select();
  EXPECT_FALSE(c.IsSelected());
  EXPECT_TRUE(a.IsSelected());  // never current, so never deselected
}

TEST_F(SelectablesHandlerTest, ADisabledHandlerStopsListeningAndKeepsItsCurrentElement) {
  auto& group = Group(false, false, false);
  auto& a = Element(group, "A");
  auto& b = Element(group, "B");
  a.Select();
  Handler(group).SetEnabled(false);
  // With nobody listening, A and B end up selected together.
  b.Select();
  EXPECT_EQ(Handler(group).CurrentSelectable(), &a);
  EXPECT_TRUE(a.IsSelected());
  // The handler was the only subscriber, so zero shows that it removed its own subscription.
  EXPECT_EQ(a.OnSelected().Count(), 0u);

  // Enabled again, it subscribes once more and takes the element that is selected now (the last one).
  Handler(group).SetEnabled(true);
  EXPECT_EQ(Handler(group).CurrentSelectable(), &b);
  // One, not two: disabling and enabling does not pile up subscriptions.
  EXPECT_EQ(a.OnSelected().Count(), 1u);
  Element(group, "C").Select();
  EXPECT_FALSE(b.IsSelected());
  // B replaced A as the current element when the handler was enabled, so choosing C deselects B
  // alone.
  EXPECT_TRUE(a.IsSelected());
}

TEST_F(SelectablesHandlerTest, AnEmptyGroupDoesNothing) {
  // With no `_selectables` in the JSON, turning the handler off and on must work with nothing to
  // subscribe to.
  auto& group = Make(R"({ "name": "Group", "components": [ { "$type": "SelectablesHandler" } ] })");
  Handler(group).SetEnabled(false);
  Handler(group).SetEnabled(true);
  EXPECT_EQ(Handler(group).CurrentSelectable(), nullptr);
}

}  // namespace
