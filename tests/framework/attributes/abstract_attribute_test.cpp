/*
 * Checks the attribute base classes through small probe classes: equality and hashing by class,
 * the storing and announcing of values, and what SetInstance and CopyInstance carry over. Most
 * value tests attach a Recorder to the attribute before the call under test, so the strings in its
 * list show which events were raised and in what order. The last test writes an attribute that
 * wraps a container to JSON in save mode and looks at the type names and value fields. The probes
 * are registered by the DESCRIBE lines at the end, which name each probe's base class.
 */
#include "framework/attributes/abstract_attribute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/attributable_attribute.h"
#include "framework/attributes/attributables.h"
#include "framework/attributes/tag.h"

namespace game {
namespace {

class ProbeFlagAttribute final : public AbstractAttribute<ProbeFlagAttribute> {};
class ProbeOtherFlagAttribute final : public AbstractAttribute<ProbeOtherFlagAttribute> {};

/// A value attribute holding a shared reference, and a subclass that skips equal values.
class ProbeValueAttribute : public AbstractValueAttribute<ProbeValueAttribute, std::shared_ptr<std::string>> {};
class ProbeSkippingAttribute final : public ProbeValueAttribute {
 public:
  void SetValue(std::shared_ptr<std::string> value) override {
    // Compares pointers, not text: two separate strings that both hold "t" still count as
    // different values and raise the events.
    if (value == Value()) return;
    ProbeValueAttribute::SetValue(std::move(value));
  }
};

/// Records the order of the events it hears. Subscribers are polymorphic, so the event can watch engine objects.
struct Recorder {
  virtual ~Recorder() = default;
  std::vector<std::string> heard;
  void Changed(IAttribute&) { heard.push_back("changed"); }
  // A null value is recorded as "value none", so clearing an attribute is still visible in the
  // list.
  void ValueChanged(std::shared_ptr<std::string> v) { heard.push_back("value " + (v ? *v : std::string("none"))); }
  // The two handlers sit on separate events, so the order in `heard` comes from the order in which
  // the attribute raises them, not from the order of these subscriptions.
  void Listen(ProbeValueAttribute& a) {
    a.OnChanged.Subscribe(this, &Recorder::Changed);
    a.OnValueChanged.Subscribe(this, &Recorder::ValueChanged);
  }
};

TEST(Tags, EqualByClassOnly) {
  StaticsTag a, b;
  DynamicsTag d;
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_FALSE(a.Equals(&d));
  EXPECT_FALSE(a.Equals(nullptr));
  EXPECT_EQ(a.Hash(), b.Hash());
  EXPECT_EQ(a.Hash(), TextHash("StaticsTag"));
  EXPECT_EQ(d.Hash(), TextHash("DynamicsTag"));
}

TEST(AbstractAttribute, FlagsEqualByClassAndShareOneHash) {
  ProbeFlagAttribute a, b;
  ProbeOtherFlagAttribute other;
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_FALSE(a.Equals(&other));
  EXPECT_FALSE(a.Equals(nullptr));
  // Unequal flags share a hash, so a hash match alone does not make two attributes equal; Equals
  // has to decide.
  EXPECT_EQ(a.Hash(), other.Hash());
  EXPECT_EQ(a.Hash(), TextHash("TAttribute"));
}

TEST(AbstractAttribute, FlagSetInstanceChangesNothingAndCopyIsSameClass) {
  ProbeFlagAttribute a, b;
  int changes = 0;
  a.OnChanged.Subscribe(engine::Delegate<void(IAttribute&)>::FromFunction([&](IAttribute&) { ++changes; }));
  a.SetInstance(&b);
  EXPECT_EQ(changes, 0);
  auto copy = a.CopyInstance();
  EXPECT_NE(copy.get(), &a);
  EXPECT_TRUE(SameClass(*copy, a));
  // `a` has one subscriber at this point, so a count of zero shows that copying leaves
  // subscriptions behind.
  EXPECT_EQ(copy->OnChanged.Count(), 0u);
}

TEST(AbstractValueAttribute, SetValueAlwaysStoresAndRaisesChangedFirst) {
  ProbeValueAttribute a;
  Recorder r;
  r.Listen(a);
  auto text = std::make_shared<std::string>("x");
  a.SetValue(text);
  // The same pointer a second time is stored and announced again, which gives four entries instead
  // of two.
  a.SetValue(text);
  EXPECT_EQ(a.Value(), text);
  EXPECT_EQ(r.heard, (std::vector<std::string>{"changed", "value x", "changed", "value x"}));
}

TEST(AbstractValueAttribute, SetInstanceTakesOnlyTheFamilyAndFollowsTheOverride) {
  auto text = std::make_shared<std::string>("t");
  ProbeValueAttribute source;
  source.SetValue(text);

  ProbeValueAttribute plain;
  Recorder r;
  r.Listen(plain);
  plain.SetInstance(nullptr);
  // The temporary shared pointer lives until the end of the full statement, so the raw pointer
  // stays valid during the call. A flag is not of the value's family and is ignored without an
  // event.
  plain.SetInstance(std::make_shared<ProbeFlagAttribute>().get());
  EXPECT_TRUE(r.heard.empty());
  EXPECT_EQ(plain.Value(), nullptr);

  ProbeSkippingAttribute skipping;
  Recorder s;
  s.Listen(skipping);
  // SetInstance goes through the virtual SetValue. The first call changes null to `text` and
  // raises both events.
  skipping.SetInstance(&source);
  skipping.SetInstance(&source);  // the override skips the equal value
  EXPECT_EQ(skipping.Value(), text);
  EXPECT_EQ(s.heard, (std::vector<std::string>{"changed", "value t"}));
}

TEST(AbstractValueAttribute, CopySharesTheReferenceButNotTheSubscribers) {
  auto text = std::make_shared<std::string>("shared");
  ProbeValueAttribute source;
  source.SetValue(text);
  Recorder r;
  r.Listen(source);

  auto copy = std::dynamic_pointer_cast<ProbeValueAttribute>(source.CopyInstance());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Value().get(), text.get());
  // Only the copy's pointer is replaced. The source keeps `text` and its Recorder stays silent, so
  // the two objects share the string but no state of their own.
  copy->SetValue(std::make_shared<std::string>("other"));
  EXPECT_EQ(source.Value(), text);
  EXPECT_TRUE(r.heard.empty());
}

TEST(AbstractValueAttribute, SubclassWithoutItsOwnEqualityComparesAsItsBase) {
  ProbeValueAttribute base;
  ProbeSkippingAttribute sub;
  EXPECT_TRUE(base.Equals(&sub));
  // The subclass inherits the base's equality: both name the base class.
  EXPECT_TRUE(sub.Equals(&base));
  EXPECT_EQ(base.Hash(), sub.Hash());
}

TEST(AbstractValueAttribute, SubscriptionDuringRaiseCountsFromTheNextRaise) {
  ProbeValueAttribute a;
  struct Late {
    virtual ~Late() = default;
    ProbeValueAttribute* target = nullptr;
    int calls = 0;
    // Runs inside a raise of OnChanged and adds a handler to that same event, which must not be
    // called until the next raise.
    void Join(IAttribute&) { target->OnChanged.Subscribe(this, &Late::Count); }
    void Count(IAttribute&) { ++calls; }
  } late;
  late.target = &a;
  a.OnChanged.Subscribe(&late, &Late::Join);
  // The value is already null, but the base class announces every set, so this is enough to
  // trigger a raise.
  a.SetValue(nullptr);
  EXPECT_EQ(late.calls, 0);
  // Join is taken off first so that the second raise runs only Count and does not subscribe again.
  a.OnChanged.Unsubscribe(&late, &Late::Join);
  a.SetValue(nullptr);
  EXPECT_EQ(late.calls, 1);
}

TEST(AttributableAttribute, SavesItsValueAndReadAccessor) {
  auto inner = std::make_shared<AttributableContainer>();
  inner->AddAttribute<StaticsTag, ProbeFlagAttribute>();
  AttributableAttribute a;
  a.SetValue(inner);
  engine::WriteContext ctx(engine::WriteContext::Mode::Save);
  engine::Json j = engine::WriteFields(a, a.Type(), ctx, true);
  EXPECT_EQ(j["$type"], "Implementations.Fundamentals.AttributableAttribute, Game");
  // One value appears under two names, the field and its read accessor, and both must hold the
  // same JSON.
  EXPECT_EQ(j["_value"], j["Value"]);
  EXPECT_EQ(j["_value"]["$type"], "Implementations.Fundamentals.AttributableContainer, Game");
  EXPECT_EQ(a.CopyInstance()->Type().Name(), "AttributableAttribute");
  // The copy points to the same inner container; its attributes are not cloned.
  EXPECT_EQ(std::dynamic_pointer_cast<AttributableAttribute>(a.CopyInstance())->Value(), inner);
}

}  // namespace
}  // namespace game

DESCRIBE(game::ProbeFlagAttribute, game::IAttribute, SAVABLE("Tests"));
DESCRIBE(game::ProbeOtherFlagAttribute, game::IAttribute, SAVABLE("Tests"));
DESCRIBE(game::ProbeValueAttribute, game::IAttribute);
DESCRIBE(game::ProbeSkippingAttribute, game::ProbeValueAttribute);
