#include "presentation/lighting/sun_color.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(SunColorTest, BrightnessAndColourFollowTheSunsElevation) {
  const glm::vec4 day{1, 1, 1, 1}, evening{1, 0.5f, 0.2f, 0.8f};
  struct Case {
    float elevation, intensity, ambient;
    glm::vec4 color;
  };
  const Case cases[] = {
      {1, 5, 1, day},                                                // straight down
      {0, 0.59049f * 4.9f + 0.1f, 2.5f - 1.5f * 0.59049f, evening},  // at the horizon
      {0.1f, 5, 1, evening},                                         // full strength, yet still evening-coloured
      {-1, 0.1f, 2.5f, day},  // straight up: the light is off and the colour back to day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elevation);
    const SunLook look = SunLookAt(c.elevation, 5, day, evening);
    EXPECT_NEAR(look.intensity, c.intensity, 1e-3f);
    EXPECT_NEAR(look.ambientIntensity, c.ambient, 1e-3f);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(look.color[i], c.color[i], 1e-3f);
  }
  // Halfway up the colour is between the two.
  const SunLook mid = SunLookAt(0.5f, 5, day, evening);
  EXPECT_GT(mid.color.y, evening.y);
  EXPECT_LT(mid.color.y, day.y);
}

}  // namespace
}  // namespace game
