/*
 * Builds curves from keys, evaluates them and converts them to and from JSON. The constructor
 * sorts the keys by time, and Evaluate depends on that order for its binary search. Reading key
 * lists goes through the same constructor, so a file may list them in any order.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Key> keys) {
  // Insertion keeps keys of equal time in their given order; curves hold a handful of keys.
  _keys.reserve(keys.size());
  for (const Key& k : keys)
    _keys.insert(std::upper_bound(_keys.begin(), _keys.end(), k.time, [](float t, const Key& o) { return t < o.time; }),
                 k);
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) { return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}); }

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
  // Two keys at the same time have no finite slope; 0 avoids the division by zero.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // The negated comparison also sends a NaN time here. Past both checks, time lies strictly
  // between the first and last key, so the search below finds a key that is neither the first nor
  // the end.
  if (!(time > _keys.front().time)) return _keys.front().value;
  if (!(time < _keys.back().time)) return _keys.back().value;
  // The first key later than `time`; the segment starts at the key before it.
  const auto next =
      std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  // Among keys of equal time this is the last one, so two mid-curve keys at time 1 with values 1
  // and 5 make a jump that gives 5 at time 1. Since a.time <= time < b.time, dt is above zero.
  const Key& a = *(next - 1);
  const Key& b = *next;
  const float dt = b.time - a.time;
  const float s = (time - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per time unit while s runs from 0 to 1, hence the factor dt. For Linear(0,
  // 0, 2, 4) at time 1, s is 0.5 and the sum is 0 + 0.125 * 2 * 2 + 0.5 * 4 - 0.125 * 2 * 2 = 2.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void Codec<Curve>::Read(const Json& j, Curve& curve, ReadContext& ctx) {
  if (j.is_string()) {
    const std::string name = j.get<std::string>();
    if (name == "easeInOut") {
      curve = Curve::EaseInOut(0, 0, 1, 1);
    } else if (name == "linear") {
      curve = Curve::Linear(0, 0, 1, 1);
    } else {
      ctx.Fail("unknown curve \"" + name + "\": expected \"easeInOut\", \"linear\" or {\"keys\": [...]}");
    }
    return;
  }
  if (!j.is_object() || !j.contains("keys") || j.size() != 1)
    ctx.Fail("expected a curve: {\"keys\": [[time, value], [time, value, in, out], ...]}");
  ReadContext::Step step(ctx, "keys");
  const Json& keys = j["keys"];
  if (!keys.is_array()) ctx.Fail("expected a list of keys");
  std::vector<Curve::Key> read;
  for (size_t i = 0; i < keys.size(); ++i) {
    ReadContext::Step keyStep(ctx, std::to_string(i));
    const Json& k = keys[i];
    if (!k.is_array() || (k.size() != 2 && k.size() != 4))
      ctx.Fail("expected a key: [time, value] or [time, value, in tangent, out tangent]");
    float v[4] = {0, 0, 0, 0};
    for (size_t n = 0; n < k.size(); ++n) Codec<float>::Read(k[n], v[n], ctx);
    read.push_back({v[0], v[1], v[2], v[3]});
  }
  curve = Curve(std::move(read));
}

Json Codec<Curve>::Write(const Curve& curve, WriteContext& ctx) {
  Json keys = Json::array();
  for (const Curve::Key& k : curve.Keys())
    keys.push_back(Json::array({Codec<float>::Write(k.time, ctx), Codec<float>::Write(k.value, ctx),
                                Codec<float>::Write(k.inTangent, ctx), Codec<float>::Write(k.outTangent, ctx)}));
  Json j = Json::object();
  j["keys"] = std::move(keys);
  return j;
}

}  // namespace engine
