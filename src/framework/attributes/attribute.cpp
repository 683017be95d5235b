/*
 * Describes the attribute base that concrete attribute classes name as parent.
 */
#include "framework/attributes/attribute.h"

DESCRIBE(game::IAttribute, engine::Described, NAMESPACE("Implementations.Fundamentals"));
