#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/transform.h"

// Facing operations on transforms. The turning forms take a step in degrees; the smooth forms an interpolation
// fraction (usually a turn rate times the frame time). A zero direction leaves the rotation as it is.
namespace game::TransformExtensions {

/// Turns about world up toward `target` (its height ignored) by at most `rotationSpeed` degrees.
void LookAtTarget(engine::Transform& transform, glm::vec3 target, float rotationSpeed);
/// Moves the rotation toward facing `target` (its height ignored) by the fraction `rotationSpeed`.
void LookAtTargetSmooth(engine::Transform& transform, glm::vec3 target, float rotationSpeed);
/// Turns toward `direction` by at most `rotationSpeed` degrees.
void LookInDirection(engine::Transform& transform, glm::vec3 direction, float rotationSpeed);
void LookInDirection(engine::Transform& transform, glm::vec3 direction, glm::vec3 up, float rotationSpeed);
/// Moves the rotation toward facing `direction` by the fraction `rotationSpeed`.
void LookInDirectionSmooth(engine::Transform& transform, glm::vec3 direction, float rotationSpeed);
void LookInDirectionSmooth(engine::Transform& transform, glm::vec3 direction, glm::vec3 up, float rotationSpeed);
/// The names of the object and its ancestors from the root down, joined by "/".
std::string GetHierarchyPath(const engine::Transform& transform);

/// The angle in degrees between two rotations; 0 when they are nearly the same.
float AngleBetween(glm::quat a, glm::quat b);
/// Linear interpolation of rotations along the shorter way, `t` clamped to 0..1, normalised.
glm::quat Lerp(glm::quat a, glm::quat b, float t);

}  // namespace game::TransformExtensions
