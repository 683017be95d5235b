/*
 * Solves polynomials of degree two to four in closed form and builds launch velocities on top of
 * them. SolveQuartic leans on SolveCubic and SolveQuadric; the moving-target SolveBallisticArc
 * gets its flight times from SolveQuartic and the moving-target SolveBallisticArcLateral from
 * SolveQuadric, while the static versions need no solver. The solvers divide by the leading
 * coefficient, so it must not be zero. Results go through reference parameters, which are reset
 * first, and the return value tells how many solutions, or whether one, was found.
 */
#include "framework/utilities/ballistic_trajectory.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace game::BallisticTrajectory {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

glm::vec3 GroundDirection(glm::vec3 d) {
  const glm::vec3 ground(d.x, 0, d.z);
  const float length = glm::length(ground);
  return length > 1e-5f ? ground / length : glm::vec3(0);
}

// For Ferrari's method: 0 when (nearly) zero, the square root when positive, false when negative.
bool RootOrZero(double& x) {
  // Rounding can push a true zero slightly negative, say to -1e-12; without this test SolveQuartic
  // would drop real roots.
  if (IsZero(x)) {
    x = 0;
    return true;
  }
  if (x < 0) return false;
  x = std::sqrt(x);
  return true;
}

}  // namespace

bool IsZero(double d) { return d > -1e-9 && d < 1e-9; }

// std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken off
// first: -8 gives -2.
double GetCubicRoot(double value) {
  if (value > 0) return std::pow(value, 1.0 / 3.0);
  if (value < 0) return -std::pow(-value, 1.0 / 3.0);
  return 0;
}

int SolveQuadric(double c0, double c1, double c2, double& s0, double& s1) {
  s0 = s1 = kNaN;
  const double p = c1 / (2 * c0);
  const double q = c2 / c0;
  const double d = p * p - q;
  // A discriminant this close to zero counts as one double root, reported once; `s1` stays NaN.
  if (IsZero(d)) {
    s0 = -p;
    return 1;
  }
  if (d < 0) return 0;
  const double root = std::sqrt(d);
  s0 = root - p;
  s1 = -root - p;
  return 2;
}

int SolveCubic(double c0, double c1, double c2, double c3, double& s0, double& s1, double& s2) {
  s0 = s1 = s2 = kNaN;
  const double a = c1 / c0;
  const double b = c2 / c0;
  const double c = c3 / c0;
  // x = y - a/3 gives y^3 + 3p y + 2q = 0.
  const double sqA = a * a;
  const double p = (b - sqA / 3) / 3;
  const double q = (2.0 / 27 * a * sqA - a / 3 * b + c) / 2;
  const double cbP = p * p * p;
  const double d = q * q + cbP;

  int count;
  // The sign of `d` picks the case: zero means repeated roots, negative three distinct real roots,
  // positive a single real one.
  if (IsZero(d)) {
    if (IsZero(q)) {
      s0 = 0;
      count = 1;
    } else {
      const double u = GetCubicRoot(-q);
      s0 = 2 * u;
      s1 = -u;
      count = 2;
    }
  } else if (d < 0) {
    // A negative `d` implies p < 0 and q * q < -cbP, so both square roots and the arc cosine are
    // defined. For x^3 - 6x^2 + 11x - 6, p is -1/3 and q is 0, so y is 1, 0 and -1; the shift of
    // -2 then gives 3, 2 and 1.
    const double phi = std::acos(-q / std::sqrt(-cbP)) / 3;
    const double t = 2 * std::sqrt(-p);
    s0 = t * std::cos(phi);
    s1 = -t * std::cos(phi + std::numbers::pi / 3);
    s2 = -t * std::cos(phi - std::numbers::pi / 3);
    count = 3;
  } else {
    const double root = std::sqrt(d);
    s0 = GetCubicRoot(root - q) - GetCubicRoot(root + q);
    count = 1;
  }

  const double shift = a / 3;
  if (count > 0) s0 -= shift;
  if (count > 1) s1 -= shift;
  if (count > 2) s2 -= shift;
  return count;
}

int SolveQuartic(double c0, double c1, double c2, double c3, double c4, double& s0, double& s1, double& s2,
                 double& s3) {
  s0 = s1 = s2 = s3 = kNaN;
  const double a = c1 / c0;
  const double b = c2 / c0;
  const double c = c3 / c0;
  const double d = c4 / c0;
  // x = y - a/4 gives y^4 + p y^2 + q y + r = 0.
  const double sqA = a * a;
  const double p = -3.0 / 8 * sqA + b;
  const double q = 1.0 / 8 * sqA * a - 1.0 / 2 * a * b + c;
  const double r = -3.0 / 256 * sqA * sqA + 1.0 / 16 * sqA * b - 1.0 / 4 * a * c + d;

  double roots[4] = {kNaN, kNaN, kNaN, kNaN};
  int count;
  if (IsZero(r)) {
    // y (y^3 + p y + q) = 0
    count = SolveCubic(1, 0, p, q, roots[0], roots[1], roots[2]);
    // The factored-out y adds its own root, so 0 is listed twice when the cubic has it as well.
    roots[count++] = 0;
  } else {
    // The resolvent cubic; one of its roots is enough.
    double z, unused1, unused2;
    SolveCubic(1, -p / 2, -r, r * p / 2 - q * q / 8, z, unused1, unused2);
    // With this `z` the quartic equals (y^2 + z)^2 minus a perfect square, whose factors are the
    // roots of `u` and `v`. RootOrZero replaces both by their square roots, and a negative one
    // means no real solution.
    double u = z * z - r;
    double v = 2 * z - p;
    if (!RootOrZero(u) || !RootOrZero(v)) return 0;
    // The sign of `q` decides how the two square roots pair up in the quadratic factors; the wrong
    // pairing would solve the quartic with -q.
    const double w = q < 0 ? -v : v;
    count = SolveQuadric(1, w, z - u, roots[0], roots[1]);
    // Writes directly after the roots of the first factor, overwriting its NaN slots, so the found
    // roots stay contiguous.
    count += SolveQuadric(1, -w, z + u, roots[count], roots[count + 1]);
  }

  const double shift = a / 4;
  for (int i = 0; i < count; ++i) roots[i] -= shift;
  s0 = roots[0];
  s1 = roots[1];
  s2 = roots[2];
  s3 = roots[3];
  return count;
}

float BallisticRange(float speed, float gravity, float initial_height) {
  constexpr float c = 0.70710677f;  // cosine and sine of 45 degrees
  const float vx = speed * c;
  const float vy = speed * c;
  // Horizontal speed times the time to reach the ground. Speed 10, gravity 10 and height 0 give
  // 0.707 * 14.14, about 10.
  return (vx / gravity) * (vy + std::sqrt(speed * speed * c * c + 2 * gravity * initial_height));
}

int SolveBallisticArc(glm::vec3 proj_pos, float proj_speed, glm::vec3 target, float gravity, glm::vec3& s0,
                      glm::vec3& s1) {
  s0 = s1 = glm::vec3(0);
  const glm::vec3 diff = target - proj_pos;
  const float x = glm::length(glm::vec3(diff.x, 0, diff.z));
  const float y = diff.y;
  const float speed2 = proj_speed * proj_speed;
  const float speed4 = speed2 * proj_speed * proj_speed;
  float root = speed4 - gravity * (gravity * x * x + 2 * y * speed2);
  // A negative value means the target is out of reach at this speed, whatever the angle.
  if (root < 0) return 0;
  root = std::sqrt(root);
  const float gx = gravity * x;
  // atan2 also copes with gx = 0, a target straight overhead or below. At speed 10, gravity 10 and
  // a level target 5 away, the root is 86.6 and the angles are 15 and 75 degrees.
  const float low = std::atan2(speed2 - root, gx);
  const float high = std::atan2(speed2 + root, gx);
  const glm::vec3 ground = GroundDirection(diff);
  const glm::vec3 up(0, 1, 0);
  s0 = ground * std::cos(low) * proj_speed + up * std::sin(low) * proj_speed;
  // At the very limit of the range the root is 0 and both arcs merge: level at distance 10 in the
  // same example, both are 45 degrees.
  if (low == high) return 1;
  s1 = ground * std::cos(high) * proj_speed + up * std::sin(high) * proj_speed;
  return 2;
}

int SolveBallisticArc(glm::vec3 proj_pos, float proj_speed, glm::vec3 target_pos, glm::vec3 target_velocity,
                      float gravity, glm::vec3& s0, glm::vec3& s1) {
  s0 = s1 = glm::vec3(0);
  // In double precision: the quartic in the flight time is badly conditioned in single.
  const double g = gravity;
  const double l = -g / 2;
  const double h = static_cast<double>(target_pos.x) - proj_pos.x;
  const double k = static_cast<double>(target_pos.y) - proj_pos.y;
  const double j = static_cast<double>(target_pos.z) - proj_pos.z;
  const double p = target_velocity.x;
  const double q = target_velocity.y;
  const double r = target_velocity.z;
  const double s = proj_speed;

  double times[4];
  // Equates the squared distance the launch velocity must cover in time t, gravity's drop
  // included, with (s * t)^2. Gravity must not be zero, since l * l is the leading coefficient.
  SolveQuartic(l * l, -2 * q * l, q * q - 2 * k * l - s * s + p * p + r * r, 2 * k * q + 2 * h * p + 2 * j * r,
               k * k + h * h + j * j, times[0], times[1], times[2], times[3]);
  // Ascending, NaN last, so the earliest impact comes first.
  std::sort(std::begin(times), std::end(times), [](double a, double b) {
    // A plain a < b on NaN would break the ordering std::sort requires.
    if (std::isnan(a)) return false;
    if (std::isnan(b)) return true;
    return a < b;
  });

  glm::vec3* outputs[2] = {&s0, &s1};
  int count = 0;
  for (double t : times) {
    if (count == 2) break;
    // Impacts in the past or at the moment of launch are no firing solutions. Of the remaining
    // times only the two earliest are used.
    if (std::isnan(t) || !(t > 0)) continue;
    *outputs[count++] = glm::vec3(static_cast<float>((h + p * t) / t), static_cast<float>((k + q * t - l * t * t) / t),
                                  static_cast<float>((j + r * t) / t));
  }
  return count;
}

bool SolveBallisticArcLateral(glm::vec3 proj_pos, float lateral_speed, glm::vec3 target_pos, float max_height,
                              glm::vec3& fire_velocity, float& gravity) {
  fire_velocity = glm::vec3(0);
  gravity = std::numeric_limits<float>::quiet_NaN();
  const glm::vec3 diff = target_pos - proj_pos;
  const float lateralDistance = glm::length(glm::vec3(diff.x, 0, diff.z));
  // Without horizontal distance the flight time would be 0 and the divisions below undefined.
  // `gravity` is then left NaN, so check the result before using it.
  if (lateralDistance == 0) return false;
  const float time = lateralDistance / lateral_speed;
  fire_velocity = GroundDirection(diff) * lateral_speed;
  // The apex b is reached at half the flight time.
  const float a = proj_pos.y;
  const float b = max_height;
  const float c = target_pos.y;
  // Fits the parabola through height a at launch, b at half time and c on arrival. With a = c = 0,
  // b = 2 and time 2, gravity and upward speed are both 4.
  gravity = -4 * (a - 2 * b + c) / (time * time);
  fire_velocity.y = -(3 * a - 4 * b + c) / time;
  return true;
}

bool SolveBallisticArcLateral(glm::vec3 proj_pos, float lateral_speed, glm::vec3 target, glm::vec3 target_velocity,
                              float max_height_offset, glm::vec3& fire_velocity, float& gravity,
                              glm::vec3& impact_point) {
  fire_velocity = impact_point = glm::vec3(0);
  gravity = 0;
  const glm::vec3 targetVel(target_velocity.x, 0, target_velocity.z);
  const glm::vec3 diff(target.x - proj_pos.x, 0, target.z - proj_pos.z);
  double t0, t1;
  // Solves |diff + targetVel * t| = lateral_speed * t on the ground plane. A still target 10 away
  // at speed 5 gives t = 2 and -2, of which only 2 is usable.
  const int n = SolveQuadric(glm::dot(targetVel, targetVel) - lateral_speed * lateral_speed,
                             2 * glm::dot(diff, targetVel), glm::dot(diff, diff), t0, t1);
  const bool valid0 = n > 0 && t0 > 0;
  const bool valid1 = n > 1 && t1 > 0;
  if (!valid0 && !valid1) return false;
  float t;
  if (valid0 && valid1)
    t = std::min(static_cast<float>(t0), static_cast<float>(t1));
  else
    t = static_cast<float>(valid0 ? t0 : t1);

  // Uses the full velocity, so a climbing or falling target is met at its height at time `t`,
  // although only horizontal motion determined `t`.
  impact_point = target + target_velocity * t;
  fire_velocity = GroundDirection(impact_point - proj_pos) * lateral_speed;
  const float a = proj_pos.y;
  const float b = std::max(proj_pos.y, impact_point.y) + max_height_offset;
  const float c = impact_point.y;
  gravity = -4 * (a - 2 * b + c) / (t * t);
  fire_velocity.y = -(3 * a - 4 * b + c) / t;
  return true;
}

}  // namespace game::BallisticTrajectory
