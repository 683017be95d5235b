#include "engine/audio/audio_listener.h"

#include <al.h>

#include "engine/audio/audio_device.h"
#include "engine/scene/transform.h"

DESCRIBE(engine::AudioListener, engine::Component);

namespace engine {

void AudioListener::LateTick() {
  if (!AudioDevice::Current().Available()) return;
  const Transform& t = GetTransform();
  const glm::vec3 p = t.Position();
  const glm::vec3 forward = t.Rotation() * glm::vec3(0, 0, 1);
  const glm::vec3 up = t.Rotation() * glm::vec3(0, 1, 0);
  // The device's axes have -Z ahead; ours have +Z ahead, so the depth axis is mirrored.
  const float orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
  alListener3f(AL_POSITION, p.x, p.y, -p.z);
  alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace engine
