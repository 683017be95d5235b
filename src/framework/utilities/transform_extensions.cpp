/*
 * Turns transforms toward a point or along a direction, and measures and blends rotations. The
 * LookAt functions flatten the way to the target onto the ground, whereas the LookInDirection ones
 * keep its vertical part. The plain variants go through TurnToward, where `rotationSpeed` is
 * degrees per call; the Smooth ones go through Lerp, where it is a fraction from 0 to 1. A
 * direction too short to define a heading leaves the rotation untouched.
 */
#include "framework/utilities/transform_extensions.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene_object.h"

namespace game::TransformExtensions {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// The ground direction to a target, or zero when the target is (nearly) straight above or below.
glm::vec3 FlatDirection(const engine::Transform& transform, glm::vec3 target) {
  glm::vec3 d = target - transform.Position();
  d.y = 0;
  const float length = glm::length(d);
  return length > 1e-5f ? d / length : glm::vec3(0);
}

// Compares the squared length, so the limit is a length of 1e-5, as in FlatDirection.
bool IsZero(glm::vec3 direction) { return glm::dot(direction, direction) < 1e-10f; }

void TurnToward(engine::Transform& transform, glm::quat look, float rotationSpeed) {
  const glm::quat current = transform.Rotation();
  const float angle = AngleBetween(current, look);
  // Avoids dividing by zero below and snaps exactly onto `look` once AngleBetween reports no
  // difference. Otherwise, 90 degrees at speed 9 turns a tenth of the way.
  if (angle == 0) {
    transform.SetRotation(look);
    return;
  }
  // Unclamped spherical interpolation, so a step of `rotationSpeed` degrees out of `angle`.
  transform.SetRotation(glm::slerp(current, look, std::min(1.0f, rotationSpeed / angle)));
}

}  // namespace

float AngleBetween(glm::quat a, glm::quat b) {
  // q and -q are the same rotation, hence the absolute value; the cap keeps rounding from pushing
  // acos out of its domain.
  const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
  // Differences under roughly 0.16 degrees count as none.
  return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * kDegreesPerRadian;
}

glm::quat Lerp(glm::quat a, glm::quat b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Flipping the sign keeps the rotation but makes the blend take the shorter way round.
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(a * (1.0f - t) + b * t);
}

void LookAtTarget(engine::Transform& transform, glm::vec3 target, float rotationSpeed) {
  const glm::vec3 direction = FlatDirection(transform, target);
  if (direction == glm::vec3(0)) return;
  TurnToward(transform, engine::LookRotation(direction), rotationSpeed);
}

void LookAtTargetSmooth(engine::Transform& transform, glm::vec3 target, float rotationSpeed) {
  const glm::vec3 direction = FlatDirection(transform, target);
  if (direction == glm::vec3(0)) return;
  transform.SetRotation(Lerp(transform.Rotation(), engine::LookRotation(direction), rotationSpeed));
}

void LookInDirection(engine::Transform& transform, glm::vec3 direction, float rotationSpeed) {
  LookInDirection(transform, direction, glm::vec3(0, 1, 0), rotationSpeed);
}

void LookInDirection(engine::Transform& transform, glm::vec3 direction, glm::vec3 up, float rotationSpeed) {
  if (IsZero(direction)) return;
  TurnToward(transform, engine::LookRotation(direction, up), rotationSpeed);
}

void LookInDirectionSmooth(engine::Transform& transform, glm::vec3 direction, float rotationSpeed) {
  LookInDirectionSmooth(transform, direction, glm::vec3(0, 1, 0), rotationSpeed);
}

void LookInDirectionSmooth(engine::Transform& transform, glm::vec3 direction, glm::vec3 up, float rotationSpeed) {
  if (IsZero(direction)) return;
  transform.SetRotation(Lerp(transform.Rotation(), engine::LookRotation(direction, up), rotationSpeed));
}

std::string GetHierarchyPath(const engine::Transform& transform) { return transform.GetSceneObject().Path(); }

}  // namespace game::TransformExtensions
