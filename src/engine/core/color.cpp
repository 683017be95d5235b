/*
 * Reads a colour from a hexadecimal text or an array of four numbers, and writes the array form
 * through the float codec.
 */
#include "engine/core/color.h"

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

void Codec<Color>::Read(const Json& j, Color& c, ReadContext& ctx) {
  if (j.is_string()) {
    const std::string text = j.get<std::string>();
    if (text.size() != 7 && text.size() != 9) ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    if (text[0] != '#') ctx.Fail("a colour text begins with '#'");
    float channels[4] = {0, 0, 0, 1};
    // The text length sets the number of passes: "#FF8000" has 7 characters, so the last pass is i
    // = 2 and alpha keeps its default of 1, while 9 characters give a fourth pass for alpha. The
    // green pair 80 gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
      const int high = HexDigit(text[1 + i * 2]);
      const int low = HexDigit(text[2 + i * 2]);
      if (high < 0 || low < 0) ctx.Fail(fmt::format("\"{}\" is not a hexadecimal colour", text));
      channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    c = {channels[0], channels[1], channels[2], channels[3]};
    return;
  }
  if (!j.is_array() || j.size() != 4) ctx.Fail("expected a colour: \"#RRGGBB[AA]\" or [r, g, b, a]");
  float* channels[4] = {&c.r, &c.g, &c.b, &c.a};
  for (size_t i = 0; i < 4; ++i) {
    ReadContext::Step step(ctx, std::to_string(i));
    Codec<float>::Read(j[i], *channels[i], ctx);
  }
}

Json Codec<Color>::Write(const Color& c, WriteContext& ctx) {
  return Json::array({Codec<float>::Write(c.r, ctx), Codec<float>::Write(c.g, ctx), Codec<float>::Write(c.b, ctx),
                      Codec<float>::Write(c.a, ctx)});
}

}  // namespace engine
