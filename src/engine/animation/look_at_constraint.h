#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

/// One target of a constraint and its share of the aim point.
struct ConstraintSource final : Described {
  DESCRIBED(ConstraintSource);

 public:
  Ref<Transform> _transform;
  float _weight = 1;
};

/// Turns its object's +Z toward the weighted mean of its sources' positions, right after animation each frame, so
/// that it aims the freshly animated bone. `_weight` blends from the animated rotation (0) to the full aim (1).
class LookAtConstraint final : public Component {
  DESCRIBED(LookAtConstraint);

 public:
  float Weight() const { return _weight; }
  void SetWeight(float weight) { _weight = weight; }
  /// An inactive constraint leaves the rotation alone.
  bool IsConstraintActive() const { return _active; }
  void SetConstraintActive(bool active) { _active = active; }
  glm::vec3 UpVector() const { return _up; }
  void SetUpVector(glm::vec3 up) { _up = up; }
  /// Applied after the aim, in the object's own frame.
  glm::quat RotationOffset() const { return _rotationOffset; }
  void SetRotationOffset(glm::quat offset) { _rotationOffset = offset; }
  const std::vector<ConstraintSource>& Sources() const { return _sources; }
  void AddSource(Transform& transform, float weight = 1);
  void SetSourceWeight(size_t index, float weight);
  void ClearSources() { _sources.clear(); }

  /// Aims now; the frame calls it after animation.
  void Evaluate();

 private:
  void Enable() override;
  void Disable() override;

  std::vector<ConstraintSource> _sources;
  float _weight = 1;
  glm::vec3 _up{0, 1, 0};  // world up that the aimed object keeps its +Y near
  glm::quat _rotationOffset{1, 0, 0, 0};
  bool _active = true;
  bool _subscribed = false;
};

}  // namespace engine
