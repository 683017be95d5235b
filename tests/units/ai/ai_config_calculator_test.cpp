/*
 * Checks how AI settings are derived from a base span, a modifier and a random factor. The first
 * two tests fix the factor by giving it equal ends, so the results are exact. The later ones build
 * whole value sets from the default configs: one checks the bounds over many random builds, the
 * other replays a seeded generator to pin the order and number of draws.
 */
#include "units/ai/ai_config_calculator.h"

#include <gtest/gtest.h>

#include "support/engine_test.h"
#include "units/ai/ai_calculated_values.h"
#include "units/ai/ai_modifiers_config.h"
#include "units/ai/base_ai_config.h"

namespace game::testing {
namespace {

using Calc = AIConfigCalculator;

/// The random factor comes from the running engine's generator.
class AIConfigCalculatorTest : public EngineTest {};

TEST_F(AIConfigCalculatorTest, ScalarFormPlacesAndClampsIntoTheSpan) {
  struct Case {
    float min, max, modifier;
    glm::vec2 randomization;
    float expected;
  } cases[] = {
      {0.1f, 0.9f, 1.0f, {1, 1}, 0.9f},
      {0.1f, 0.9f, 0.0f, {1, 1}, 0.1f},
      {0.1f, 0.9f, 1.7f, {1, 1}, 0.9f},
      {0.1f, 0.9f, -0.2f, {1, 1}, 0.1f},
      {0.1f, 0.9f, 1.0f, {1.5f, 1.5f}, 0.9f},
      {0.1f, 0.9f, 0.0f, {0.5f, 0.5f}, 0.1f},
      {0.2f, 0.6f, 0.5f, {1, 1}, 0.4f},
      // High-to-low: the lower bound is tested first, so anything below x gives x, anything else y.
      {0.9f, 0.1f, 0.5f, {1, 1}, 0.9f},
      {0.9f, 0.1f, 0.0f, {1, 1}, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max << " at " << c.modifier);
    EXPECT_FLOAT_EQ(Calc::CalculateValue(c.min, c.max, c.modifier, c.randomization), c.expected);
  }
}

TEST_F(AIConfigCalculatorTest, RangeFormMovesBothEndsWithTheSameModifier) {
  const glm::vec2 lo{0.2f, 1.3f}, hi{0.3f, 1.6f};
  // Halfway, the ends are 0.25 and 1.45, and the same modifier then picks the middle between them,
  // 0.85.
  EXPECT_FLOAT_EQ(Calc::CalculateValue(lo, hi, 0.5f, {1, 1}), 0.85f);
  EXPECT_FLOAT_EQ(Calc::CalculateValue(lo, hi, 0.0f, {1, 1}), 0.2f);
  EXPECT_FLOAT_EQ(Calc::CalculateValue(lo, hi, 1.0f, {1, 1}), 1.6f);
  // The modifier is held to 0..1 for the ends as well: an unchecked 3 would move the span to
  // 0.5..2.2, and -1 in the next line to 0.1..1.0.
  EXPECT_FLOAT_EQ(Calc::CalculateValue(lo, hi, 3.0f, {1.5f, 1.5f}), 1.6f);
  EXPECT_FLOAT_EQ(Calc::CalculateValue(lo, hi, -1.0f, {0.5f, 0.5f}), 0.2f);
  // At 0.5 the span is 0.25..1.45; a factor of 2 clamps to its top.
  EXPECT_FLOAT_EQ(Calc::CalculateValue(lo, hi, 0.5f, {2, 2}), 1.45f);
}

// Each span is one central value times 0.9 to 1.1; the hit chance, for example, is 0.5 and so lies
// in 0.45..0.55.
TEST_F(AIConfigCalculatorTest, DefaultAssetsGiveTheDocumentedSpans) {
  const BaseAIConfig base;
  const AIModifiersConfig modifiers;
  for (int run = 0; run < 200; ++run) {
    const AICalculatedValues v(base, modifiers);
    const std::tuple<const char*, float, float, float> spans[] = {
        {"HitChance", v.HitChance(), 0.45f, 0.55f},
        {"MinAimTime", v.MinAimTime(), 0.765f, 0.935f},
        {"MaxAimTime", v.MaxAimTime(), 0.765f, 0.935f},
        {"MinShootDelay", v.MinShootDelay(), 0.07875f, 0.09625f},
        {"MaxShootDelay", v.MaxShootDelay(), 0.07875f, 0.09625f},
        {"ShootCooldown", v.ShootCooldown(), 0.81f, 0.99f},
        {"OvershootChance", v.OvershootChance(), 0.45f, 0.55f},
        {"MinOvershoot", v.MinOvershoot(), 33.75f, 41.25f},
        {"MaxOvershoot", v.MaxOvershoot(), 33.75f, 41.25f},
        {"CorrectionForce", v.CorrectionForce(), 4.5f, 5.5f},
        {"CorrectionDamping", v.CorrectionDamping(), 0.45f, 0.55f},
        {"IdleMovementSpeed", v.IdleMovementSpeed(), 7.2f, 8.8f},
        {"IdleMovementRange", v.IdleMovementRange(), 22.5f, 27.5f},
        {"IdleTargetChangeInterval", v.IdleTargetChangeInterval(), 0.18f, 0.22f},
        {"MinMissDistance", v.MinMissDistance(), 8.49375f, 10.38125f},
        {"MaxMissDistance", v.MaxMissDistance(), 8.49375f, 10.38125f},
    };
    for (const auto& [name, value, lo, hi] : spans) {
      SCOPED_TRACE(name);
      // The small slack absorbs float rounding at the ends of a span.
      EXPECT_GE(value, lo - 1e-4f);
      EXPECT_LE(value, hi + 1e-4f);
    }
  }
}

TEST_F(AIConfigCalculatorTest, DrawsOneFactorPerValueInOrder) {
  const BaseAIConfig base;
  const AIModifiersConfig modifiers;
  engine::Random::Shared().Seed(3);
  const AICalculatedValues v(base, modifiers);
  // A twin generator with the same seed repeats the draws. One for the first value, fourteen
  // skipped and one for the last make sixteen, so adding, dropping or reordering a drawn value
  // breaks this test.
  engine::RandomGenerator same(3);
  const float first = 0.5f * same.Range(0.9f, 1.1f);
  for (int i = 1; i < 15; ++i) same.Range(0.9f, 1.1f);
  const float last = 9.4375f * same.Range(0.9f, 1.1f);
  EXPECT_FLOAT_EQ(v.HitChance(), first);
  EXPECT_FLOAT_EQ(v.MaxMissDistance(), last);
  // Nothing else was drawn: the shared generator has moved on by sixteen draws exactly.
  EXPECT_EQ(engine::Random::Shared().NextUInt(), same.NextUInt());
}

}  // namespace
}  // namespace game::testing
