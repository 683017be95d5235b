/*
 * Registers the vector kinds through one macro, which gives them the same base, Vector3Attribute,
 * and the same savable group.
 */
#include "units/gameplay/position_attributes.h"

#define DESCRIBE_VECTOR_KIND(Class) DESCRIBE(game::Class, game::Vector3Attribute, SAVABLE("Implementations.Gameplay"))

DESCRIBE_VECTOR_KIND(HitPositionAttribute);
DESCRIBE_VECTOR_KIND(MoveDirectionAttribute);
DESCRIBE_VECTOR_KIND(MovePositionAttribute);
DESCRIBE_VECTOR_KIND(StartPositionAttribute);
DESCRIBE_VECTOR_KIND(EndPositionAttribute);
DESCRIBE_VECTOR_KIND(InputAxisAttribute);
