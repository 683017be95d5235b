/*
 * Tests how an attributable keeps lists of attributes under tags: adding, looking up, removing,
 * sequences, and the extension helpers built on these. Tags compare by class, so a newly made
 * StaticsTag finds the list stored under another instance. Adding a class that is already held
 * passes the new values to the held object instead of storing a second one. Many tests compare
 * pointers, because which instance is kept or reported is part of the contract. Events records the
 * added and removed events, and its count shows whether a call changed the container or did
 * nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/attributable_extensions.h"
#include "framework/attributes/attributables.h"
#include "framework/attributes/marker_attributes.h"
#include "framework/attributes/number_attributes.h"
#include "framework/attributes/text_attributes.h"

namespace game {
namespace {

// Derives from IntAttribute but is a class of its own, so it shows where a lookup accepts
// subclasses and where it needs an exact class.
class ProbeDamageAttribute final : public Kind<ProbeDamageAttribute, IntAttribute> {};
/// Compares by identity, like the contract and item-kind attributes.
class ProbeKindAttribute final : public ItemTypeAttribute {
  DESCRIBED(ProbeKindAttribute);

 public:
  // Names its own class so that a copy is again a ProbeKindAttribute. The copy is a separate
  // object and therefore not equal to this one.
  std::shared_ptr<IAttribute> CopyInstance() const override { return std::make_shared<ProbeKindAttribute>(); }
};

class Probe : public AttributableContainer {
 public:
  using IAttributable::GetTag;
};

/// Records the added and removed events of one attributable.
struct Events {
  virtual ~Events() = default;
  struct Heard {
    std::string kind;
    std::shared_ptr<ITag> tag;
    std::shared_ptr<IAttribute> attribute;
  };
  std::vector<Heard> heard;
  // Only changes made after construction are recorded, so tests that want to ignore their setup
  // create this object once the container is filled.
  explicit Events(IAttributable& a) {
    a.OnAttributeAdded().Subscribe(this, &Events::Added);
    a.OnAttributeRemoved().Subscribe(this, &Events::Removed);
  }
  // Holding the shared pointers keeps the tag and attribute alive after the event, so later
  // identity checks compare live objects.
  void Added(std::shared_ptr<ITag> t, std::shared_ptr<IAttribute> a) { heard.push_back({"added", t, a}); }
  void Removed(std::shared_ptr<ITag> t, std::shared_ptr<IAttribute> a) { heard.push_back({"removed", t, a}); }
};

std::shared_ptr<IntAttribute> Int(int32_t v) {
  auto a = std::make_shared<IntAttribute>();
  a->SetValue(v);
  return a;
}

// The tag must already be a key, since the result of Find is dereferenced without a check. Any
// instance of the right tag class will do.
const AttributeList& ListOf(IAttributable& a, const ITag& tag) { return *a.Attributes().Find(tag); }

TEST(Attributable, GetTagIsFreshUntilTheTagIsAKeyThenAlwaysTheKey) {
  Probe p;
  // With no such key in the map, each call makes a new tag.
  EXPECT_NE(p.GetTag<StaticsTag>(), p.GetTag<StaticsTag>());
  p.AddAttribute<StaticsTag, IntAttribute>();
  const auto& key = p.Attributes().begin()->first;
  EXPECT_EQ(p.GetTag<StaticsTag>(), key);
  EXPECT_EQ(p.GetTag<StaticsTag>(), key);
  EXPECT_NE(p.GetTag<DynamicsTag>(), p.GetTag<DynamicsTag>());
}

TEST(Attributable, SecondAddOfAClassHandsItsValuesToTheHeldOne) {
  AttributableContainer a;
  Events e(a);
  auto first = Int(1);
  auto tag = std::make_shared<StaticsTag>();
  a.AddAttribute<StaticsTag, IntAttribute>(tag, first);
  // The held object takes over the 9 and keeps its identity. The new instance is not stored, and
  // no second added event is raised.
  a.AddAttribute<StaticsTag, IntAttribute>(nullptr, Int(9));
  ASSERT_EQ(ListOf(a, StaticsTag()).size(), 1u);
  EXPECT_EQ(ListOf(a, StaticsTag())[0], first);
  EXPECT_EQ(first->Value(), 9);
  ASSERT_EQ(e.heard.size(), 1u);
  EXPECT_EQ(e.heard[0].tag, tag);
  EXPECT_EQ(e.heard[0].attribute, first);

  // A subclass of a held class is another class: it is appended.
  a.AddAttribute<StaticsTag, IntAttribute>(nullptr, std::make_shared<ProbeDamageAttribute>());
  EXPECT_EQ(ListOf(a, StaticsTag()).size(), 2u);
  EXPECT_EQ(e.heard.size(), 2u);

  // A flag added twice stays one object.
  auto flag = std::make_shared<SelectedStatusAttribute>();
  a.AddAttribute<DynamicsTag, SelectedStatusAttribute>(nullptr, flag);
  a.AddAttribute<DynamicsTag, SelectedStatusAttribute>();
  // The lists are compared by pointer, so this also proves that the held flag was not swapped for
  // the new one.
  EXPECT_EQ(ListOf(a, DynamicsTag()), (AttributeList{flag}));
}

TEST(Attributable, LookupByTypeMatchesSubclassesLookupByExampleTheExactClass) {
  AttributableContainer a;
  auto damage = std::make_shared<ProbeDamageAttribute>();
  auto plain = Int(2);
  auto tag = std::make_shared<StaticsTag>();
  a.AddAttribute<StaticsTag, IntAttribute>(tag, damage);
  a.AddAttribute<StaticsTag, IntAttribute>(tag, plain);

  // `damage` was added first and is an IntAttribute by inheritance, so it is the first match.
  EXPECT_EQ((a.GetAttribute<StaticsTag, IntAttribute>()), damage);
  // With a plain IntAttribute as the example, the subclass in front is passed over.
  EXPECT_EQ((a.GetAttribute<StaticsTag, IntAttribute>(nullptr, std::make_shared<IntAttribute>())), plain);
  EXPECT_EQ((a.GetAttributes<StaticsTag, IntAttribute>()), (std::vector<std::shared_ptr<IntAttribute>>{damage, plain}));
  // The example belongs to the subclass, yet the result holds only the plain IntAttribute and not
  // the object passed in.
  EXPECT_EQ((a.GetAttributes<StaticsTag, IntAttribute>(nullptr, damage)),
            (std::vector<std::shared_ptr<IntAttribute>>{plain}));
  // A tag that is not in the map gives null or an empty result, not an error.
  EXPECT_EQ((a.GetAttribute<DynamicsTag, IntAttribute>()), nullptr);
  EXPECT_TRUE((a.GetAttributes<DynamicsTag, IntAttribute>()).empty());
  EXPECT_TRUE((a.ContainAttribute<StaticsTag, ProbeDamageAttribute>()));
  EXPECT_FALSE((a.ContainAttribute<StaticsTag, LevelAttribute>()));
}

TEST(Attributable, RemoveTakesOnlyAnElementOfTheArgumentsClass) {
  AttributableContainer a;
  auto plain = Int(1);
  auto level = std::make_shared<LevelAttribute>(3);
  a.AddAttribute<StaticsTag, IntAttribute>(nullptr, plain);
  a.AddAttribute<StaticsTag, IntAttribute>(nullptr, level);
  Events e(a);

  // The IntAttribute before it calls itself equal to a level; it must stay.
  auto request = std::make_shared<LevelAttribute>();
  // The request has a different value from the stored level 3; the class alone selects what is
  // removed.
  a.RemoveAttribute<StaticsTag, IntAttribute>(nullptr, request);
  EXPECT_EQ(ListOf(a, StaticsTag()), (AttributeList{plain}));
  ASSERT_EQ(e.heard.size(), 1u);
  EXPECT_EQ(e.heard[0].kind, "removed");
  EXPECT_EQ(e.heard[0].attribute, request);  // the caller's instance

  // A class that is not there: nothing happens.
  a.RemoveAttribute<StaticsTag, IntAttribute>(nullptr, std::make_shared<ProbeDamageAttribute>());
  a.RemoveAttribute<DynamicsTag, IntAttribute>();
  EXPECT_EQ(e.heard.size(), 1u);

  // The last one leaves the tag with an empty list.
  a.RemoveAttribute<StaticsTag, IntAttribute>();
  // Emptying a list does not drop its key, so code that walks the map must expect tags without
  // attributes.
  EXPECT_TRUE(a.Attributes().Contains(StaticsTag()));
  EXPECT_TRUE(ListOf(a, StaticsTag()).empty());
  EXPECT_EQ((a.GetAttribute<StaticsTag, IntAttribute>()), nullptr);
  ASSERT_EQ(e.heard.size(), 2u);
  // No instance was passed to this removal, so the event carries the stored object.
  EXPECT_EQ(e.heard[1].attribute, plain);
}

TEST(Attributable, RemoveOfAnIdentityClassReportsTheStoredInstance) {
  AttributableContainer a;
  auto stored = std::make_shared<ProbeKindAttribute>();
  // IAttribute works as the type argument because an instance is supplied; a default could not be
  // created from it.
  a.AddAttribute<StaticsTag, IAttribute>(std::make_shared<StaticsTag>(), stored);
  // Adding another instance finds the held one by class.
  a.AddAttribute<StaticsTag, IAttribute>(std::make_shared<StaticsTag>(), std::make_shared<ProbeKindAttribute>());
  EXPECT_EQ(ListOf(a, StaticsTag()).size(), 1u);
  Events e(a);
  a.RemoveAttribute<StaticsTag, IAttribute>(nullptr, std::make_shared<ProbeKindAttribute>());
  EXPECT_TRUE(ListOf(a, StaticsTag()).empty());
  ASSERT_EQ(e.heard.size(), 1u);
  // Unlike the level removal, where the caller's instance is reported, an attribute that compares
  // by identity is reported as the stored object.
  EXPECT_EQ(e.heard[0].attribute, stored);
}

TEST(Attributable, ListsFromFilesMayHoldSeveralOfOneClass) {
  AttributableContainer a;
  auto first = Int(1), second = Int(2);
  // Writes straight into the map and so bypasses the merge in AddAttribute, which would have left
  // one IntAttribute with the value 2.
  a.Attributes().Emplace(std::make_shared<StaticsTag>(), {first, second});
  // The argument holds 0 and the stored values are 1 and 2, so the class decides the match. Only
  // the first match goes; the second stays.
  a.RemoveAttribute<StaticsTag, IntAttribute>(nullptr, std::make_shared<IntAttribute>());
  EXPECT_EQ(ListOf(a, StaticsTag()), (AttributeList{second}));
}

TEST(Attributable, SequenceOperations) {
  AttributableContainer a;
  Events e(a);
  // The two elements have different classes, so neither is merged into the other and the list
  // keeps both in this order.
  const std::vector<std::shared_ptr<IAttribute>> both{Int(1), std::make_shared<IdAttribute>("x")};
  a.AddAttributes<DynamicsTag, IAttribute>(both);
  EXPECT_EQ(a.Attributes().Size(), 1u);
  EXPECT_EQ(ListOf(a, DynamicsTag()), both);
  EXPECT_EQ(e.heard.size(), 2u);

  EXPECT_TRUE((a.ContainAttributes<DynamicsTag, IAttribute>(both)));
  // An empty sequence counts as contained.
  EXPECT_TRUE((a.ContainAttributes<DynamicsTag, IAttribute>(std::vector<std::shared_ptr<IAttribute>>{})));
  // No NameAttribute is held, and one missing element is enough to make the answer false.
  const std::vector<std::shared_ptr<IAttribute>> withMissing{Int(0), std::make_shared<NameAttribute>()};
  EXPECT_FALSE((a.ContainAttributes<DynamicsTag, IAttribute>(withMissing)));

  a.RemoveAttributes<DynamicsTag, IAttribute>(both);
  EXPECT_TRUE(ListOf(a, DynamicsTag()).empty());
  // Two added events and two removed events: sequences raise one per element, not one for the
  // whole call.
  EXPECT_EQ(e.heard.size(), 4u);
}

TEST(Attributable, DefaultsNeedConcreteClasses) {
  AttributableContainer a;
  // The tag is abstract and none was passed, so no default can be made, even though the attribute
  // is given. The next line is the reverse case.
  EXPECT_THROW((a.AddAttribute<ITag, IntAttribute>(nullptr, Int(1))), std::logic_error);
  EXPECT_THROW((a.AddAttribute<StaticsTag, IAttribute>(nullptr, nullptr)), std::logic_error);
  // The failed calls must leave no key or empty list behind.
  EXPECT_TRUE(a.Attributes().Empty());
}

TEST(Attributable, SubscribersMayChangeTheAttributableDuringARaise) {
  AttributableContainer a;
  struct Chain {
    virtual ~Chain() = default;
    AttributableContainer* target = nullptr;
    void Added(std::shared_ptr<ITag>, std::shared_ptr<IAttribute> attribute) {
      // Runs while the outer add is still raising its event and changes the same list again. The
      // cast limits the reaction to integer attributes.
      if (std::dynamic_pointer_cast<IntAttribute>(attribute)) target->AddAttribute<StaticsTag, BoolAttribute>();
    }
  } chain;
  chain.target = &a;
  a.OnAttributeAdded().Subscribe(&chain, &Chain::Added);
  a.AddAttribute<StaticsTag, IntAttribute>();
  EXPECT_TRUE((a.ContainAttribute<StaticsTag, BoolAttribute>()));
}

TEST(AttributableExtensions, GetOrAddInsertAndTake) {
  AttributableContainer a;
  Events e(a);
  std::shared_ptr<IntAttribute> out;
  // A failed try returns false and must not add anything; the event count below confirms it.
  EXPECT_FALSE((ExtensionMethods::TryGetAttribute<StaticsTag, IntAttribute>(a, out)));

  auto added = ExtensionMethods::GetOrAddAttribute<StaticsTag, IntAttribute>(a);
  added->SetValue(5);
  // The held attribute comes back untouched, so its value is still 5. InsertAttribute differs
  // here, because it resets the value to 0.
  EXPECT_EQ((ExtensionMethods::GetOrAddAttribute<StaticsTag, IntAttribute>(a)), added);
  EXPECT_EQ(added->Value(), 5);
  EXPECT_TRUE((ExtensionMethods::TryGetAttribute<StaticsTag, IntAttribute>(a, out)));
  EXPECT_EQ(out, added);
  EXPECT_EQ(e.heard.size(), 1u);

  // Insert resets the held attribute to a fresh one's values without an added event.
  EXPECT_EQ((ExtensionMethods::InsertAttribute<StaticsTag, IntAttribute>(a)), added);
  EXPECT_EQ(added->Value(), 0);
  EXPECT_EQ(e.heard.size(), 1u);

  EXPECT_EQ((ExtensionMethods::TakeAttribute<StaticsTag, IntAttribute>(a)), added);
  // The first take removed the attribute, so the second finds nothing, returns null and raises no
  // event.
  EXPECT_EQ((ExtensionMethods::TakeAttribute<StaticsTag, IntAttribute>(a)), nullptr);
  ASSERT_EQ(e.heard.size(), 2u);
  EXPECT_EQ(e.heard[1].attribute, added);
}

TEST(AttributableExtensions, RemoveAttributesAllocRemovesEachWithItsOwnEvent) {
  AttributableContainer a;
  // On an empty container this does nothing and does not create the tag's key.
  ExtensionMethods::RemoveAttributesAlloc<StaticsTag>(a);
  EXPECT_TRUE(a.Attributes().Empty());

  a.AddAttribute<StaticsTag, IntAttribute>();
  a.AddAttribute<StaticsTag, BoolAttribute>();
  // Copies the shared pointer so that the key can be compared by identity after the removal.
  const auto key = a.Attributes().begin()->first;
  Events e(a);
  ExtensionMethods::RemoveAttributesAlloc<StaticsTag>(a);
  EXPECT_TRUE(ListOf(a, StaticsTag()).empty());
  ASSERT_EQ(e.heard.size(), 2u);
  // Both events carry one tag instance, made once for the whole call.
  EXPECT_EQ(e.heard[0].tag, e.heard[1].tag);
  EXPECT_NE(e.heard[0].tag, key);  // a new tag instance, not the map's key
}

TEST(AttributableExtensions, FirstOrDefaultById) {
  AttributableContainer sword, shield, unnamed;
  sword.AddAttribute<StaticsTag, IdAttribute>(nullptr, std::make_shared<IdAttribute>("sword"));
  shield.AddAttribute<StaticsTag, IdAttribute>(nullptr, std::make_shared<IdAttribute>("shield"));
  // The container without an id comes first, so the search has to pass over it instead of failing
  // on a missing attribute.
  const std::vector<AttributableContainer*> all{&unnamed, &sword, &shield};
  EXPECT_EQ(ExtensionMethods::FirstOrDefaultById(all, "shield"), &shield);
  // Ids are matched with case, and no match gives null.
  EXPECT_EQ(ExtensionMethods::FirstOrDefaultById(all, "Shield"), nullptr);
}

}  // namespace
}  // namespace game

DESCRIBE(game::ProbeDamageAttribute, game::IntAttribute, SAVABLE("Tests"));
DESCRIBE(game::ProbeKindAttribute, game::ItemTypeAttribute);
