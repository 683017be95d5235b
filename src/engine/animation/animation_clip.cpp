/*
 * Evaluates the key curves of animation clips and measures a clip's length. The three sampling
 * methods of a bone track share one template, which finds the keys around a time, turns the time
 * into a fraction between them and mixes their values. The search is binary, so keys must be in
 * time order.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

DESCRIBE(engine::VectorKey, engine::Described, FIELD(_time), FIELD(_value));
DESCRIBE(engine::RotationKey, engine::Described, FIELD(_time), FIELD(_value));
DESCRIBE(engine::BoneTrack, engine::Described, FIELD(_path), FIELD(_interpolation), FIELD(_rotation), FIELD(_position),
         FIELD(_scale));
DESCRIBE(engine::AnimationEvent, engine::Described, FIELD(_time), FIELD(_functionName), FIELD(_stringParameter),
         FIELD(_floatParameter), FIELD(_intParameter));
DESCRIBE(engine::AnimationClip, engine::Asset, FIELD(_length), FIELD(_loop), FIELD(_bones), FIELD(_events));

namespace engine {
namespace {

// Overloads let the template mix by value type: vectors in a straight line, rotations along the
// shorter arc.
glm::vec3 Mix(const glm::vec3& a, const glm::vec3& b, float t) { return glm::mix(a, b, t); }
glm::quat Mix(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }

/// The value of a key curve at `time`. On a looping clip the segment after the last key runs on to the first key,
/// one length later, so the pose wraps without a jump.
template <typename Key>
auto Sample(const std::vector<Key>& keys, Interpolation interpolation, float time, float length, bool loop)
    -> std::optional<decltype(keys.front()._value)> {
  if (keys.empty()) return std::nullopt;
  if (keys.size() == 1) return keys.front()._value;
  const Key* from = nullptr;
  const Key* to = nullptr;
  float start = 0;
  float end = 0;
  if (time < keys.front()._time || time >= keys.back()._time) {
    // When the keys already span the whole length there is no gap to bridge, and the nearest end
    // value is held as on a clip that does not loop.
    if (!loop || length <= keys.back()._time - keys.front()._time) {
      return time < keys.front()._time ? keys.front()._value : keys.back()._value;
    }
    from = &keys.back();
    to = &keys.front();
    // With keys at 0.2 and 0.8 in a clip of length 1, the bridge runs from 0.8 to 1.2: time 0.9
    // gives u = 0.25, and time 0.1 is moved to 1.1 and gives 0.75.
    start = from->_time;
    end = to->_time + length;
    if (time < keys.front()._time) time += length;
  } else {
    // The time is at or after the first key and before the last, so a later key exists and has one
    // before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k._time; });
    to = &*next;
    from = &*(next - 1);
    start = from->_time;
    end = to->_time;
  }
  const float span = end - start;
  float u = span > 0 ? std::clamp((time - start) / span, 0.0f, 1.0f) : 1.0f;
  // The slope is zero at both ends; u = 0.25 becomes 0.15625.
  if (interpolation == Interpolation::Smooth) u = u * u * (3 - 2 * u);
  return Mix(from->_value, to->_value, u);
}

}  // namespace

std::optional<glm::quat> BoneTrack::SampleRotation(float time, float length, bool loop) const {
  return Sample(_rotation, _interpolation, time, length, loop);
}
std::optional<glm::vec3> BoneTrack::SamplePosition(float time, float length, bool loop) const {
  return Sample(_position, _interpolation, time, length, loop);
}
std::optional<glm::vec3> BoneTrack::SampleScale(float time, float length, bool loop) const {
  return Sample(_scale, _interpolation, time, length, loop);
}

float AnimationClip::Length() const {
  if (_length > 0) return _length;
  // Measured once and then kept, so keys or events changed later do not alter the length.
  if (!_measured) {
    float last = 0;
    for (const BoneTrack& b : _bones) {
      for (const auto& k : b._rotation) last = std::max(last, k._time);
      for (const auto& k : b._position) last = std::max(last, k._time);
      for (const auto& k : b._scale) last = std::max(last, k._time);
    }
    for (const AnimationEvent& e : _events) last = std::max(last, e._time);
    _measured = last;
  }
  return *_measured;
}

}  // namespace engine
