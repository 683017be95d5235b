/*
 * Describes the attribute that refers to another attributable, with its value saved through
 * ValueFields.
 */
#include "framework/attributes/attributable_attribute.h"

DESCRIBE(game::AttributableAttribute, game::IAttribute, game::ValueFields<Self>(),
         SAVABLE("Implementations.Fundamentals"));
