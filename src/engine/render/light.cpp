/*
 * Lists the fields of the light and environment components for the engine's type descriptions, and
 * derives the light's direction from its transform.
 */
#include "engine/render/light.h"

#include "engine/scene/transform.h"

DESCRIBE(engine::Light, engine::Component, FIELD(_color), FIELD(_intensity), FIELD(_shadows), FIELD(_shadowStrength),
         FIELD(_shadowDistance), FIELD(_shadowBias));
DESCRIBE(engine::Environment, engine::Component, FIELD(_skyTop), FIELD(_skyHorizon), FIELD(_skyBottom),
         FIELD(_ambientSky), FIELD(_ambientGround), FIELD(_ambientIntensity), FIELD(_fog), FIELD(_fogColor),
         FIELD(_fogStart), FIELD(_fogEnd));

namespace engine {

// Read from the transform at each call, so turning the object turns the light.
glm::vec3 Light::Direction() const { return GetTransform().Forward(); }

}  // namespace engine
