/*
 * Converts rotations to and from JSON arrays, telling the two accepted forms apart by length
 * alone: three numbers are angles, four a quaternion.
 */
#include "engine/core/codec.h"

#include <glm/gtx/euler_angles.hpp>

namespace engine {

void Codec<glm::quat>::Read(const Json& j, glm::quat& q, ReadContext& ctx) {
  if (!j.is_array() || (j.size() != 3 && j.size() != 4))
    ctx.Fail("expected a rotation: [x, y, z] in degrees or a quaternion [x, y, z, w]");
  float v[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < j.size(); ++i) Codec<float>::Read(j[i], v[i], ctx);
  if (j.size() == 4) {
    // The glm constructor takes w first while the array holds it last, so v[3] leads.
    q = glm::normalize(glm::quat(v[3], v[0], v[1], v[2]));
    return;
  }
  // Yaw about Y, then pitch about X, then roll about Z.
  q = glm::quat_cast(glm::eulerAngleYXZ(glm::radians(v[1]), glm::radians(v[0]), glm::radians(v[2])));
}

Json Codec<glm::quat>::Write(const glm::quat& q, WriteContext&) { return Json::array({q.x, q.y, q.z, q.w}); }

}  // namespace engine
