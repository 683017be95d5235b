#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// A ribbon behind its moving object: a point is kept each time the object has moved `_minVertexDistance`, each
/// point lives `_time` seconds, and the ribbon narrows and fades from the object back to the oldest point. It
/// faces the camera. While not emitting it keeps no new points but lets the old ones run out.
class TrailRenderer final : public Component {
  DESCRIBED(TrailRenderer);

 public:
  struct Point {
    glm::vec3 position;
    double born;  // scaled seconds
  };

  void SetEmitting(bool emitting) { _emitting = emitting; }
  bool IsEmitting() const { return _emitting; }
  /// Forgets every point: the ribbon starts afresh from where the object is next.
  void Clear() { _points.clear(); }
  /// The kept points, oldest first, and the object's position as the head while it emits.
  const std::vector<Point>& Points() const { return _points; }
  bool HasHead() const { return _emitting; }
  glm::vec3 Head() const { return _head; }
  /// Width and colour at `t`, 0 at the head and 1 at the tail.
  float WidthAt(float t) const { return _width + (_endWidth - _width) * t; }
  glm::vec4 ColorAt(float t) const { return _color + (_endColor - _color) * t; }
  float Lifetime() const { return _time; }
  Material* GetMaterial() const { return _material.Get(); }

 private:
  void Enable() override;
  void Disable() override;
  void LateTick() override;

  float _time = 0.15f;               // seconds a point lives
  float _width = 0.06f;              // metres at the head
  float _endWidth = 0;               // metres at the tail
  glm::vec4 _color{1, 1, 1, 1};      // at the head
  glm::vec4 _endColor{1, 1, 1, 0};   // at the tail
  float _minVertexDistance = 0.05f;  // metres between kept points
  int _maxPoints = 32;               // the oldest goes when full; set once, so trailing never allocates
  bool _emitting = true;
  Ref<Material> _material;

  std::vector<Point> _points;
  glm::vec3 _head{0};
};

}  // namespace engine
