#pragma once
#include <glm/glm.hpp>

namespace game::Vector3ExtensionMethods {

inline glm::vec3 WithX(glm::vec3 vector3, float x) { return {x, vector3.y, vector3.z}; }
inline glm::vec3 WithY(glm::vec3 vector3, float y) { return {vector3.x, y, vector3.z}; }
inline glm::vec3 WithZ(glm::vec3 vector3, float z) { return {vector3.x, vector3.y, z}; }
inline glm::vec3 ExcludeX(glm::vec3 vector) { return WithX(vector, 0); }
inline glm::vec3 ExcludeY(glm::vec3 vector) { return WithY(vector, 0); }
inline glm::vec3 ExcludeZ(glm::vec3 vector) { return WithZ(vector, 0); }
/// A viewport point (0 to 1 on each axis) as an offset from the viewport's centre, on the view plane.
inline glm::vec3 ViewportCenter(glm::vec3 vector) { return {vector.x - 0.5f, vector.y - 0.5f, 0}; }

}  // namespace game::Vector3ExtensionMethods
