/*
 * Throws each child image along a random arc using tweens that all start in Play and are offset by
 * delays. Play can be called again at any time, since it stops the running tweens and puts every
 * piece back first.
 */
#include "ui/results/confetti_burst.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/canvas/image.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace game {

void ConfettiBurst::Play() {
  engine::SceneObject& self = GetSceneObject();
  self.SetActive(true);
  for (const auto& child : self.Children()) {
    auto* image = child->GetComponent<engine::Image>();
    if (!image) continue;
    engine::Transform& piece = child->GetTransform();
    // Movement is keyed to the transform and the fade to the image, so both have to be stopped.
    engine::KillTweens(&piece);
    engine::KillTweens(image);
    child->SetActive(true);
    piece.SetLocalPosition(glm::vec3(0));
    glm::vec4 colour = image->Colour();
    // An earlier burst faded the piece to 0.
    colour.w = 1;
    image->SetColour(colour);
    // Out mostly upwards and sideways, then a slower drop.
    const float angle = engine::Random::Range(0.1f, glm::pi<float>() - 0.1f);
    const float reach = engine::Random::Range(0.45f, 1.0f) * _radius;
    const glm::vec3 peak{std::cos(angle) * reach, std::sin(angle) * reach, 0};
    // With a radius of 420, a peak at (100, 300) lands at (120, 48).
    const glm::vec3 landing = peak + glm::vec3(peak.x * 0.2f, -0.6f * _radius, 0);
    engine::LocalMoveTo(piece, peak, _duration * 0.4f).SetEase(engine::Ease::OutQuad);
    engine::LocalMoveTo(piece, landing, _duration * 0.6f).SetDelay(_duration * 0.4f).SetEase(engine::Ease::InQuad);
    const float spin = engine::Random::Range(-540.0f, 540.0f);
    engine::LocalRotateTo(piece, glm::angleAxis(glm::radians(spin), glm::vec3(0, 0, 1)), _duration);
    // At 1.2 seconds the rise takes 0.48 and the drop 0.72; the fade starts at 0.72 and ends with
    // the drop.
    engine::FloatTo(image, 1, 0, _duration * 0.4f, [image](float alpha) {
      glm::vec4 c = image->Colour();
      c.w = alpha;
      image->SetColour(c);
    }).SetDelay(_duration * 0.6f);
  }
}

}  // namespace game

DESCRIBE(game::ConfettiBurst, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_radius),
         EDITOR_FIELD(_duration));
