#pragma once
#include "engine/scene/component.h"

namespace game {

/// A burst of paper bits from the middle of its object: each child image flies out, spins, falls a little and fades.
/// The object stays hidden until the first burst.
class ConfettiBurst final : public engine::Component {
  DESCRIBED(ConfettiBurst);

 public:
  void Play();

 private:
  float _radius = 420;     // reference pixels of the widest throw
  float _duration = 1.2f;  // seconds of one burst
};

}  // namespace game
