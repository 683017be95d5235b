/*
 * Checks rules shared by the characteristic attributes by running the same steps over a list of
 * makers, one per listed class. Fill writes the same three numbers into an int or a float
 * attribute and Numbers reads them back as floats, so one expectation serves both kinds. The first
 * two tests walk the list for copying, hashing, equality and lookup; the last two use health
 * alone, for a repeated add and for a value that drops below zero.
 */
#include "units/characteristics/characteristics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/attributes/attributables.h"
#include "units/gameplay/gameplay_tags.h"

namespace game {
namespace {

using Maker = std::function<std::shared_ptr<IAttribute>()>;

template <typename T>
Maker Make() {
  // A new object on every call, so numbers filled in by one test or loop pass never reach another.
  return [] { return std::make_shared<T>(); };
}

// A characteristic takes part in the list-driven tests only once it has an entry here.
const std::vector<Maker>& AllCharacteristics() {
  static const std::vector<Maker> all = {Make<AttackDistanceAttribute>(),
                                         Make<AttackRateAttribute>(),
                                         Make<BulletsPerShotAttribute>(),
                                         Make<BurstAmountAttribute>(),
                                         Make<BurstDelayAttribute>(),
                                         Make<CritChanceAttribute>(),
                                         Make<CritMultiplierAttribute>(),
                                         Make<DamageAttribute>(),
                                         Make<ForceAttribute>(),
                                         Make<HealthAttribute>(),
                                         Make<MagazineCapacityAttribute>(),
                                         Make<MovementSpeedAttribute>(),
                                         Make<ReloadTimeAttribute>(),
                                         Make<RotationSpeedAttribute>(),
                                         Make<SpreadRadiusAttribute>(),
                                         Make<TickRateAttribute>(),
                                         Make<VerticalSpreadRadiusAttribute>()};
  return all;
}

/// Sets value 7, minimum -2 and maximum 9 on either number kind.
void Fill(IAttribute& a) {
  if (auto* i = dynamic_cast<IntAttribute*>(&a)) {
    i->SetMinValue(-2);
    i->SetMaxValue(9);
    i->SetValue(7);
  } else {
    // The reference cast throws std::bad_cast for an attribute that is neither kind, so such a
    // class fails its test instead of being skipped.
    auto& f = dynamic_cast<FloatAttribute&>(a);
    f.SetMinValue(-2);
    f.SetMaxValue(9);
    f.SetValue(7);
  }
}

std::vector<float> Numbers(IAttribute& a) {
  if (auto* i = dynamic_cast<IntAttribute*>(&a)) return {float(i->Value()), float(i->MinValue()), float(i->MaxValue())};
  auto& f = dynamic_cast<FloatAttribute&>(a);
  return {f.Value(), f.MinValue(), f.MaxValue()};
}

TEST(Characteristics, CopyIsTheSameClassWithTheSameNumbersAndIsFoundByClass) {
  for (const Maker& make : AllCharacteristics()) {
    auto source = make();
    Fill(*source);
    auto copy = source->CopyInstance();
    SCOPED_TRACE(source->Type().Name());
    EXPECT_EQ(&copy->Type(), &source->Type());
    EXPECT_EQ(Numbers(*copy), (std::vector<float>{7, -2, 9}));
    EXPECT_EQ(copy->Hash(), TextHash(source->Type().Name()));

    AttributableContainer holder;
    // Added as a plain IAttribute, so the static type says nothing about the class. The lookup
    // passes the source, a different object, and must still come back with the copy.
    holder.AddAttribute<CharacteristicsTag, IAttribute>(nullptr, copy);
    EXPECT_EQ((holder.GetAttribute<CharacteristicsTag, IAttribute>(nullptr, source)), copy);
  }
}

TEST(Characteristics, EqualWithinAClassWhateverTheValuesNeverAcross) {
  const auto& all = AllCharacteristics();
  for (size_t i = 0; i < all.size(); ++i) {
    auto a = all[i]();
    auto b = all[i]();
    // Now a has its default numbers and b has 7, -2 and 9; neither equality nor the hash may
    // depend on them.
    Fill(*b);
    EXPECT_TRUE(a->Equals(b.get())) << a->Type().Name();
    EXPECT_EQ(a->Hash(), b->Hash());
    // Covers both orders of every pair, since i and j each run over the whole list.
    for (size_t j = 0; j < all.size(); ++j)
      if (j != i) EXPECT_FALSE(a->Equals(all[j]().get())) << a->Type().Name();
  }
}

TEST(Characteristics, SecondHealthReplacesTheNumbersWithoutAnAddedEvent) {
  AttributableContainer unit;
  auto held = std::make_shared<HealthAttribute>();
  unit.AddAttribute<CharacteristicsTag, HealthAttribute>(nullptr, held);
  int added = 0;
  // Subscribed after the first add, so the counter can hear the second one alone.
  unit.OnAttributeAdded().Subscribe(
      engine::Delegate<void(std::shared_ptr<ITag>, std::shared_ptr<IAttribute>)>::FromFunction(
          [&](std::shared_ptr<ITag>, std::shared_ptr<IAttribute>) { ++added; }));
  auto incoming = std::make_shared<HealthAttribute>();
  Fill(*incoming);
  unit.AddAttribute<CharacteristicsTag, HealthAttribute>(nullptr, incoming);
  EXPECT_EQ(added, 0);
  EXPECT_EQ((unit.GetAttributes<CharacteristicsTag, HealthAttribute>().size()), 1u);
  // Read from the object added first: the second add writes its numbers into that one.
  EXPECT_EQ(Numbers(*held), (std::vector<float>{7, -2, 9}));
}

TEST(Characteristics, NothingClampsHealth) {
  HealthAttribute health;
  health.SetMaxValue(10);
  health.SetValue(10);
  health.DecreaseValue(25);
  // 10 - 25 = -15: the decrease goes past zero.
  EXPECT_EQ(health.Value(), -15);
}

}  // namespace
}  // namespace game
