/*
 * Pins down how typed attributes react to being written: which of their two events they raise, in
 * what order, and whether a write that changes nothing is announced. The event tests finish their
 * setup first, then attach a Listener, act on the attribute and compare the recorded words, so
 * setup writes leave no trace. Values that only content can supply go in through
 * engine::ReadFields, and references also need RunFixups before they point at anything. Tests of
 * scene references use the EngineAttributes fixture, because they need a world holding real
 * objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/world.h"
#include "framework/attributes/engine_attributes.h"
#include "framework/attributes/marker_attributes.h"
#include "framework/attributes/number_attributes.h"
#include "framework/attributes/text_attributes.h"

namespace game {
namespace {

/// Counts OnChanged and OnValueChanged of one attribute, in order.
template <typename A, typename V>
struct Listener {
  virtual ~Listener() = default;
  std::vector<std::string> heard;
  // Both events are given this object's address, so a listener has to stay in place for as long as
  // the attribute can still change. The tests do this by keeping the two in one scope.
  explicit Listener(A& a) {
    a.OnChanged.Subscribe(this, &Listener::Changed);
    a.OnValueChanged.Subscribe(this, &Listener::ValueChanged);
  }
  void Changed(IAttribute&) { heard.push_back("changed"); }
  void ValueChanged(V) { heard.push_back("value"); }
};

// Comparisons against this are order-sensitive: OnChanged has to come before OnValueChanged.
const std::vector<std::string> kBoth{"changed", "value"};
const std::vector<std::string> kNone{};

// Each row gets a fresh attribute that already holds 5, so rows cannot affect one another and an
// untouched value reads as 5.
TEST(IntAttribute, SettersCompareAsTheirRowsSay) {
  struct Case {
    const char* name;
    std::function<void(IntAttribute&)> act;
    int32_t value;
    std::vector<std::string> heard;
  };
  // The bound rows show that setting a bound raises OnChanged alone and does not clamp: the value
  // stays 5 under a maximum of 0. Decreasing by 10 gives 5 - 10 = -5. In the last row 5 +
  // 2147483647 = 2147483652, which less 2^32 is -2147483644, that is the 32-bit minimum plus 4.
  const std::vector<Case> cases{
      {"same value", [](IntAttribute& a) { a.SetValue(5); }, 5, kNone},
      {"new value", [](IntAttribute& a) { a.SetValue(3); }, 3, kBoth},
      {"increase by zero", [](IntAttribute& a) { a.IncreaseValue(0); }, 5, kNone},
      {"decrease below the minimum", [](IntAttribute& a) { a.DecreaseValue(10); }, -5, kBoth},
      {"negative increase", [](IntAttribute& a) { a.IncreaseValue(-2); }, 3, kBoth},
      {"maximum already held", [](IntAttribute& a) { a.SetMaxValue(0); }, 5, {"changed"}},
      {"minimum", [](IntAttribute& a) { a.SetMinValue(1); }, 5, {"changed"}},
      {"wraps at 32 bits", [](IntAttribute& a) { a.IncreaseValue(std::numeric_limits<int32_t>::max()); },
       std::numeric_limits<int32_t>::min() + 4, kBoth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IntAttribute a;
    a.SetValue(5);
    Listener<IntAttribute, int32_t> l(a);
    c.act(a);
    EXPECT_EQ(a.Value(), c.value);
    EXPECT_EQ(l.heard, c.heard);
  }
}

// Unlike SetValue, SetInstance makes no comparison: taking the numbers of an equally fresh
// attribute still raises both events.
TEST(IntAttribute, SetInstanceCopiesAllNumbersAndAlwaysRaises) {
  IntAttribute a, same;
  Listener<IntAttribute, int32_t> l(a);
  a.SetInstance(&same);
  EXPECT_EQ(l.heard, kBoth);

  LevelAttribute level(7);
  level.SetMinValue(1);
  level.SetMaxValue(9);
  a.SetInstance(&level);  // an IntAttribute takes a LevelAttribute's numbers
  EXPECT_EQ(a.Value(), 7);
  EXPECT_EQ(a.MinValue(), 1);
  EXPECT_EQ(a.MaxValue(), 9);

  FloatAttribute other;
  // Cleared because the level's numbers were announced too. From here on, a source of an unrelated
  // class and a null source must both be ignored without an event.
  l.heard.clear();
  a.SetInstance(&other);
  a.SetInstance(nullptr);
  EXPECT_EQ(l.heard, kNone);
}

// Differs from IntAttribute, where setting a bound raises OnChanged. NaN compares unequal even to
// itself, so a check for a changed value lets it through each time, and writing it twice gives two
// pairs of events.
TEST(FloatAttribute, BoundsAreSilentAndNaNIsAlwaysStored) {
  FloatAttribute a;
  Listener<FloatAttribute, float> l(a);
  a.SetMaxValue(10);
  a.SetMinValue(-1);
  EXPECT_EQ(l.heard, kNone);
  a.SetValue(0);
  EXPECT_EQ(l.heard, kNone);
  a.SetValue(std::nanf(""));
  a.SetValue(std::nanf(""));
  EXPECT_EQ(l.heard, (std::vector<std::string>{"changed", "value", "changed", "value"}));
  // A plain number has to replace the NaN first, since NaN minus 3 would still be NaN. Then 2.5 -
  // 3 = -0.5.
  a.SetValue(2.5f);
  a.DecreaseValue(3);
  EXPECT_FLOAT_EQ(a.Value(), -0.5f);

  FloatAttribute copy;
  a.SetMaxValue(10);
  copy.SetInstance(&a);
  EXPECT_FLOAT_EQ(copy.MaxValue(), 10);
}

// The two ways of writing differ: SetValue announces true over true, while SetInstance compares
// first and stays silent for an equal source.
TEST(BoolAttribute, SetValueAlwaysRaisesSetInstanceOnlyOnADifference) {
  BoolAttribute a, t;
  a.SetValue(true);
  t.SetValue(true);
  Listener<BoolAttribute, bool> l(a);
  a.SetValue(true);
  EXPECT_EQ(l.heard, kBoth);
  l.heard.clear();
  a.SetInstance(&t);
  EXPECT_EQ(l.heard, kNone);
  BoolAttribute f;
  a.SetInstance(&f);
  EXPECT_FALSE(a.Value());
  EXPECT_EQ(l.heard, kBoth);
}

// Two texts count as the same only if both are present, non-empty and equal with case. Empty over
// empty and absent over absent are therefore announced as changes although the value reads the
// same afterwards.
TEST(StringAttribute, AbsentAndEmptyTextsAreNeverEqual) {
  struct Case {
    const char* name;
    std::optional<std::string> held;
    std::optional<std::string> set;
    std::vector<std::string> heard;
  };
  const std::vector<Case> cases{
      {"same non-empty text", "a", "a", kNone},
      {"case differs", "a", "A", kBoth},
      {"empty over empty", "", "", kBoth},
      {"absent over absent", std::nullopt, std::nullopt, kBoth},
      {"absent over text", "a", std::nullopt, kBoth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StringAttribute a;
    // Done before the listener exists, because this write may raise events of its own.
    a.SetValue(c.held);
    Listener<StringAttribute, std::optional<std::string>> l(a);
    a.SetValue(c.set);
    EXPECT_EQ(a.Value(), c.set);
    EXPECT_EQ(l.heard, c.heard);
  }
  // A string or name starts absent, whereas an id starts as an empty text that is present.
  EXPECT_EQ(StringAttribute().Value(), std::nullopt);
  EXPECT_EQ(NameAttribute().Value(), std::nullopt);
  EXPECT_EQ(IdAttribute().Value(), std::string());
  EXPECT_EQ(IdAttribute("sword").Value(), "sword");
}

// SetInstance accepts another kind of text even where Equals says no: the id takes the name's
// text, though an IdAttribute does not equal a NameAttribute. A number is ignored and the old text
// stays.
TEST(StringAttribute, IdTakesANameTextThroughSetInstance) {
  NameAttribute name;
  name.SetValue("Bob");
  IdAttribute id("x");
  id.SetInstance(&name);
  EXPECT_EQ(id.Value(), "Bob");
  id.SetInstance(std::make_shared<IntAttribute>().get());
  EXPECT_EQ(id.Value(), "Bob");
}

// A copy can be of a more general class than its source: a name copies as a StringAttribute and a
// level as an IntAttribute, with the value kept. Code that looks a copy up by its source's class
// would miss it.
TEST(TypedAttributes, CopiesAreOfTheClassThatDefinesTheCopy) {
  NameAttribute name;
  name.SetValue("Ann");
  LevelAttribute level(4);
  IdAttribute id("gun");
  SelectedStatusAttribute selected;
  struct Case {
    const IAttribute& source;
    const char* copyClass;
  };
  for (const Case& c : std::vector<Case>{{name, "StringAttribute"},
                                         {level, "IntAttribute"},
                                         {id, "IdAttribute"},
                                         {selected, "SelectedStatusAttribute"}}) {
    SCOPED_TRACE(c.copyClass);
    auto copy = c.source.CopyInstance();
    EXPECT_EQ(copy->Type().Name(), c.copyClass);
    EXPECT_NE(copy.get(), &c.source);
  }
  EXPECT_EQ(std::dynamic_pointer_cast<StringAttribute>(name.CopyInstance())->Value(), "Ann");
  EXPECT_EQ(std::dynamic_pointer_cast<IntAttribute>(level.CopyInstance())->Value(), 4);
  EXPECT_EQ(std::dynamic_pointer_cast<IdAttribute>(id.CopyInstance())->Value(), "gun");
}

// Equals asks whether the other object belongs to this attribute's class, so swapping the sides
// can change the answer. As a result a LevelAttribute does not equal its own copy, which is an
// IntAttribute, while the copy equals the level.
TEST(TypedAttributes, EqualityIsOneSidedClassMembership) {
  IntAttribute i;
  LevelAttribute l;
  StringAttribute s;
  IdAttribute id;
  NameAttribute n;
  EXPECT_TRUE(i.Equals(&l));
  EXPECT_FALSE(l.Equals(&i));
  EXPECT_TRUE(s.Equals(&id));
  EXPECT_FALSE(id.Equals(&n));
  EXPECT_FALSE(n.Equals(&s));
  EXPECT_FALSE(i.Equals(nullptr));
  EXPECT_EQ(i.Hash(), IntAttribute().Hash());
  EXPECT_EQ(l.Hash(), TextHash("LevelAttribute"));
  EXPECT_EQ(SelectedStatusAttribute().Name(), "Selected");
}

TEST(ColorAttribute, IgnoresColoursNearerThanTheThreshold) {
  ColorAttribute a, near, far;
  // Only SetInstance changes a colour, so the colours come from content.
  auto set = [](ColorAttribute& target, engine::Color c) {
    engine::ReadContext ctx(engine::ReadContext::Mode::Content, "colour");
    engine::ReadFields(target, target.Type(), engine::Json{{"_value", {c.r, c.g, c.b, c.a}}}, ctx);
  };
  set(a, {0.5f, 0.5f, 0.5f, 1});
  set(near, {0.5000001f, 0.5f, 0.5f, 1});
  set(far, {0.6f, 0.5f, 0.5f, 1});
  Listener<ColorAttribute, engine::Color> l(a);
  a.SetInstance(&near);
  EXPECT_EQ(l.heard, kNone);
  // 0.5000001f and 0.5f are distinct floats, so this exact comparison shows that the near colour
  // was dropped, not stored without an event.
  EXPECT_EQ(a.Value().r, 0.5f);
  a.SetInstance(&far);
  EXPECT_EQ(l.heard, kBoth);
  EXPECT_EQ(a.Value().r, 0.6f);
}

// UpdateInstance adds the source to the held value, (1, 2, 3) + (1, 1, 1) = (2, 3, 4), whereas
// SetInstance replaces it.
TEST(Vector3Attribute, UpdateInstanceAdds) {
  Vector3Attribute a, one;
  a.SetValue({1, 2, 3});
  one.SetValue({1, 1, 1});
  Listener<Vector3Attribute, glm::vec3> l(a);
  a.UpdateInstance(&one);
  EXPECT_EQ(a.Value(), glm::vec3(2, 3, 4));
  EXPECT_EQ(l.heard, kBoth);
  a.SetInstance(&one);
  EXPECT_EQ(a.Value(), glm::vec3(1, 1, 1));
}

/// Resolves every reference in a read to one object.
struct OneTarget : engine::ReferenceResolver {
  engine::Object* target;
  explicit OneTarget(engine::Object* t) : target(t) {}
  // The requested text and the filter are both ignored, so the caller must supply a target of the
  // class the attribute expects.
  engine::Object* FindReference(const std::string&, const std::function<bool(engine::Object*)>&,
                                engine::Object*) override {
    return target;
  }
};

/// An attribute whose "_value" reference is read from content, the only way these attributes get one.
template <typename A>
std::shared_ptr<A> Referring(engine::Object& target) {
  OneTarget resolver(&target);
  engine::ReadContext ctx(engine::ReadContext::Mode::Content, "refs");
  ctx.references = &resolver;
  auto made = std::make_shared<A>();
  engine::ReadFields(*made, made->Type(), engine::Json{{"_value", "target"}}, ctx);
  // Completes the reference, so it has to run while resolver is alive and before the attribute is
  // handed out.
  ctx.RunFixups();
  return made;
}

class EngineAttributes : public ::testing::Test {
 protected:
  engine::Engine _engine{{.seed = 1, .contentDir = ".", .dataDir = ::testing::TempDir()}};
};

TEST_F(EngineAttributes, SceneObjectComparesAsEngineObjects) {
  engine::SceneObject& first = _engine.world().CreateObject("first");
  engine::SceneObject& doomed = _engine.world().CreateObject("doomed");
  auto toFirst = Referring<SceneObjectAttribute>(first);
  SceneObjectAttribute empty, held;
  held.SetInstance(Referring<SceneObjectAttribute>(doomed).get());
  ASSERT_EQ(held.Value().Get(), &doomed);

  _engine.world().Destroy(doomed);
  // A frame passes so that held points at an object that is really gone when it is compared with
  // the empty attribute.
  _engine.Frame(1.0 / 60);
  Listener<SceneObjectAttribute, engine::Ref<engine::SceneObject>> l(held);
  held.SetInstance(&empty);  // destroyed and absent are the same
  EXPECT_EQ(l.heard, kNone);
  held.SetInstance(toFirst.get());
  EXPECT_EQ(l.heard, kBoth);
  auto copy = std::dynamic_pointer_cast<SceneObjectAttribute>(held.CopyInstance());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Value().Get(), &first);
}

// A transform attribute keeps what content gave it: its copy holds nothing, and SetInstance leaves
// it alone. SceneObjectAttribute does the opposite in both respects.
TEST_F(EngineAttributes, TransformAttributeCopiesEmptyAndNeverChanges) {
  engine::SceneObject& o = _engine.world().CreateObject("o");
  auto a = Referring<TransformAttribute>(o.GetTransform());
  ASSERT_EQ(a->Value().Get(), &o.GetTransform());
  auto copy = std::dynamic_pointer_cast<TransformAttribute>(a->CopyInstance());
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->Value());
  // The source is empty, so if SetInstance took its value the transform would be lost here.
  a->SetInstance(copy.get());
  EXPECT_EQ(a->Value().Get(), &o.GetTransform());
}

}  // namespace
}  // namespace game
