/*
 * Registers two stateless markers; the name of the selected status is described through a getter,
 * as no field holds it.
 */
#include "framework/attributes/marker_attributes.h"

DESCRIBE(game::SelectedStatusAttribute, game::IAttribute, GETTER("Name", Name),
         SAVABLE("Implementations.Fundamentals"));
DESCRIBE(game::ItemTypeAttribute, game::IAttribute, NAMESPACE("Implementations.Fundamentals"));
