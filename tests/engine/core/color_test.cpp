/*
 * Checks which JSON forms a Color can be read from, which are refused with a ReadError, and that a
 * written colour reads back unchanged.
 */
#include "engine/core/color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Color Read(const Json& j) {
  ReadContext ctx(ReadContext::Mode::Content, "colour");
  Color c;
  ReadValue(j, c, ctx);
  return c;
}

TEST(ColorCodec, ReadsHexTextsAndArrays) {
  struct Case {
    Json json;
    Color expected;
  };
  // Each pair of hex digits is divided by 255, so 80 becomes 128 / 255. Without a fourth pair,
  // alpha is 1.
  const Case cases[] = {
      {"#FF8000", {1, 128 / 255.0f, 0, 1}},
      {"#ff800040", {1, 128 / 255.0f, 0, 64 / 255.0f}},
      {Json::array({0.1f, 0.2f, 0.3f, 0.4f}), {0.1f, 0.2f, 0.3f, 0.4f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json.dump());
    EXPECT_EQ(Read(c.json), c.expected);
  }
}

TEST(ColorCodec, RejectsMalformedColours) {
  // FF8000X has the seven characters of a valid text but no leading hash, so checking the length
  // alone would let it through.
  for (const Json& j : {Json("#FFF"), Json("FF8000X"), Json("#GG0000"), Json::array({1, 2, 3}), Json(3)}) {
    SCOPED_TRACE(j.dump());
    EXPECT_THROW(Read(j), ReadError);
  }
}

TEST(ColorCodec, WritesAnArrayThatReadsBack) {
  WriteContext ctx(WriteContext::Mode::Save);
  // These values are exact in binary, so plain equality is enough.
  const Color c{0.25f, 0.5f, 0.75f, 1};
  const Json j = WriteValue(c, ctx);
  EXPECT_EQ(j, Json::array({0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_EQ(Read(j), c);
}

}  // namespace
}  // namespace engine
