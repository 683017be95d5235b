#pragma once
#include "engine/scene/component.h"

namespace engine {

/// The ears of the scene: placed sources are heard relative to the enabled listener's position and facing.
class AudioListener final : public Component {
  DESCRIBED(AudioListener);

 private:
  void LateTick() override;
};

}  // namespace engine
