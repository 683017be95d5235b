#pragma once
#include <string>
#include <vector>

#include "engine/core/codec.h"

namespace engine {

/// A value over time made of keys joined by cubic Hermite segments. Outside its keys it holds the first or the last
/// value; without keys it is 0. Tangents are slopes: value units per time unit.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
    bool operator==(const Key&) const = default;
  };

  Curve() = default;
  /// Keys in any order; they are kept sorted by time.
  explicit Curve(std::vector<Key> keys);

  /// From (t0, v0) to (t1, v1), flat at both ends.
  static Curve EaseInOut(float t0, float v0, float t1, float v1);
  /// A straight line from (t0, v0) to (t1, v1).
  static Curve Linear(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return _keys; }
  bool operator==(const Curve&) const = default;

 private:
  std::vector<Key> _keys;
};

/// Curves in content: {"keys": [[t, v], [t, v, in, out], ...]}, where a key of two numbers is flat (zero tangents),
/// or one of the shorthands "easeInOut" and "linear", both from (0, 0) to (1, 1).
template <>
struct Codec<Curve> {
  static void Read(const Json& j, Curve& curve, ReadContext& ctx);
  static Json Write(const Curve& curve, WriteContext& ctx);
  static std::string Name() { return "Curve"; }
};

}  // namespace engine
