#pragma once
#include <glm/glm.hpp>

// Aiming under gravity: real roots of polynomials up to the fourth degree, the range of a launch and firing
// solutions. Gravity is a positive magnitude along -y. Polynomial coefficients run from the highest power down;
// every output a solver does not fill with a root is NaN.
namespace game::BallisticTrajectory {

/// True when `d` lies strictly between -1e-9 and 1e-9.
bool IsZero(double d);
/// The real cube root, negative for negative values.
double GetCubicRoot(double value);

/// Real roots of c0 x^2 + c1 x + c2, the greater first.
int SolveQuadric(double c0, double c1, double c2, double& s0, double& s1);
/// Real roots of c0 x^3 + c1 x^2 + c2 x + c3.
int SolveCubic(double c0, double c1, double c2, double c3, double& s0, double& s1, double& s2);
/// Real roots of c0 x^4 + c1 x^3 + c2 x^2 + c3 x + c4.
int SolveQuartic(double c0, double c1, double c2, double c3, double c4, double& s0, double& s1, double& s2, double& s3);

/// Horizontal range in metres of a 45 degree launch from `initial_height` metres above the ground.
float BallisticRange(float speed, float gravity, float initial_height);

/// Launch velocities of speed `proj_speed` that hit the static point `target`: the low arc in `s0`, the high in `s1`.
/// Returns how many exist; the outputs stay zero vectors when none does.
int SolveBallisticArc(glm::vec3 proj_pos, float proj_speed, glm::vec3 target, float gravity, glm::vec3& s0,
                      glm::vec3& s1);
/// Launch velocities that hit a target moving at a constant velocity, the earliest impact first.
int SolveBallisticArc(glm::vec3 proj_pos, float proj_speed, glm::vec3 target_pos, glm::vec3 target_velocity,
                      float gravity, glm::vec3& s0, glm::vec3& s1);

/// A launch at horizontal speed `lateral_speed` whose apex is at height `max_height`: the velocity and the gravity
/// the projectile must use. False when the target is straight above or below the launch point.
bool SolveBallisticArcLateral(glm::vec3 proj_pos, float lateral_speed, glm::vec3 target_pos, float max_height,
                              glm::vec3& fire_velocity, float& gravity);
/// The same against a moving target, with its apex `max_height_offset` above the higher of the launch and impact
/// points. False when the target cannot be caught at that horizontal speed.
bool SolveBallisticArcLateral(glm::vec3 proj_pos, float lateral_speed, glm::vec3 target, glm::vec3 target_velocity,
                              float max_height_offset, glm::vec3& fire_velocity, float& gravity,
                              glm::vec3& impact_point);

}  // namespace game::BallisticTrajectory
