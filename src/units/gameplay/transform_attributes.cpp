/*
 * Registers the transform kinds; the first two take their fields from ValueFields, while the spawn
 * point adds none to its TransformAttribute base.
 */
#include "units/gameplay/transform_attributes.h"

DESCRIBE(game::TargetTransformAttribute, game::IAttribute, game::ValueFields<Self>(),
         SAVABLE("Implementations.Gameplay"));
DESCRIBE(game::LocalTargetTransformAttribute, game::IAttribute, game::ValueFields<Self>(),
         SAVABLE("Implementations.Gameplay"));
DESCRIBE(game::SpawnPointAttribute, game::TransformAttribute, SAVABLE("Implementations.Gameplay"));
