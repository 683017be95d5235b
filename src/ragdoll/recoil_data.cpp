/*
 * Registers the ten tunable recoil values, and the attribute that carries them on a weapon, with
 * the engine's description system, both marked savable.
 */
#include "ragdoll/recoil_data.h"

DESCRIBE(game::RecoilData, game::IData, FIELD(_bodyRecoilForce), FIELD(_armRecoilAngle), FIELD(_elbowBendAngle),
         FIELD(_bodyWeight), FIELD(_bodyDelay), FIELD(_bodyDuration), FIELD(_shakeDuration), FIELD(_armDuration),
         FIELD(_elbowBendDuration), FIELD(_elbowReturnDuration), SAVABLE("Implementations.Ragdoll"));
DESCRIBE(game::RecoilDataAttribute, game::IAttribute, game::ValueFields<Self>(), SAVABLE("Implementations.Ragdoll"));
