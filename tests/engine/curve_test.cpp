/*
 * Checks that a Curve evaluates its keys correctly and survives a round trip through JSON. Curves
 * are built from presets, from explicit keys or from content, and compared by value at chosen
 * times or as a whole. Malformed content has to end in a ReadError.
 */
#include "engine/core/curve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Curve, EvaluatesHermiteSegmentsAndClampsOutside) {
  const Curve ease = Curve::EaseInOut(1, 10, 3, 20);
  const Curve line = Curve::Linear(1, 10, 3, 20);
  const Curve empty;
  // At time 1.5 a quarter of the way from 1 to 3 is done. Easing gives 3 * 0.25^2 - 2 * 0.25^3 =
  // 0.15625, so the value is 10 + 10 * 0.15625 = 11.5625; the line gives 12.5. A curve without
  // keys evaluates to 0.
  const struct {
    const Curve* curve;
    float time, value;
  } cases[] = {
      {&ease, -5, 10}, {&ease, 1, 10},       {&ease, 1.5f, 11.5625f}, {&ease, 2, 15}, {&ease, 3, 20}, {&ease, 9, 20},
      {&line, 0, 10},  {&line, 1.5f, 12.5f}, {&line, 2.6f, 18},       {&line, 4, 20}, {&empty, 1, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-4) << c.time;
}

TEST(Curve, KeysAreSortedAndTangentsAreSlopes) {
  // Out of order, with a peak in the middle whose tangents are flat.
  const Curve curve({{2, 0, 0, 0}, {0, 0, 1, 1}, {1, 1, 0, 0}});
  ASSERT_EQ(curve.Keys().size(), 3u);
  EXPECT_EQ(curve.Keys()[0].time, 0);
  EXPECT_EQ(curve.Keys()[2].time, 2);
  EXPECT_NEAR(curve.Evaluate(1), 1, 1e-6);
  // Leaving the first key at slope 1: the value a small step later is about the step.
  EXPECT_NEAR(curve.Evaluate(0.001f), 0.001f, 1e-5);
  // Halfway from (1, 1) to (2, 0) with flat tangents, the curve is at the mean.
  EXPECT_NEAR(curve.Evaluate(1.5f), 0.5f, 1e-6);
}

Curve Read(const Json& j) {
  ReadContext ctx(ReadContext::Mode::Content, "test.json");
  Curve c;
  Codec<Curve>::Read(j, c, ctx);
  return c;
}

TEST(Curve, ReadsAndWritesContent) {
  EXPECT_EQ(Read("easeInOut"), Curve::EaseInOut(0, 0, 1, 1));
  EXPECT_EQ(Read("linear"), Curve::Linear(0, 0, 1, 1));
  const Curve read = Read(Json::parse(R"({"keys": [[0, 1], [2, 3, 0.5, -1]]})"));
  // A key of two numbers gets zero tangents; one of three is refused, as the test of malformed
  // content shows.
  EXPECT_EQ(read, Curve({{0, 1, 0, 0}, {2, 3, 0.5f, -1}}));

  WriteContext wctx(WriteContext::Mode::Content);
  const Json written = Codec<Curve>::Write(read, wctx);
  EXPECT_EQ(written, Json::parse(R"({"keys": [[0, 1, 0, 0], [2, 3, 0.5, -1]]})"));
  EXPECT_EQ(Read(written), read);
}

TEST(Curve, RejectsMalformedContent) {
  const char* bad[] = {
      R"("bouncy")",
      R"({"keys": [[0]]})",
      R"({"keys": [[0, 1, 2]]})",
      R"({"keys": [[0, "a"]]})",
      R"({"keys": 3})",
      R"({"points": []})",
      R"([[0, 1]])",
  };
  for (const char* text : bad) EXPECT_THROW(Read(Json::parse(text)), ReadError) << text;
}

}  // namespace
}  // namespace engine
