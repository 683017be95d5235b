/*
 * Registers the tag interface and its tags without fields, since a tag's class is its whole
 * identity.
 */
#include "framework/attributes/tag.h"

DESCRIBE(game::ITag, engine::Described, NAMESPACE("Implementations.Fundamentals"));
DESCRIBE(game::StaticsTag, game::ITag, SAVABLE("Implementations.Fundamentals"));
DESCRIBE(game::DynamicsTag, game::ITag, SAVABLE("Implementations.Fundamentals"));
