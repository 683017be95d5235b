/*
 * Registers the tag classes as savable kinds of ITag; the group name passed to SAVABLE differs
 * between gameplay, equipment and character tags.
 */
#include "units/gameplay/gameplay_tags.h"

DESCRIBE(game::EffectsTag, game::ITag, SAVABLE("Implementations.Gameplay"));
DESCRIBE(game::ParametersTag, game::ITag, SAVABLE("Implementations.Gameplay"));
DESCRIBE(game::VariablesTag, game::ITag, SAVABLE("Implementations.Gameplay"));
DESCRIBE(game::CharacteristicsTag, game::ITag, SAVABLE("Implementations.Equipments"));
DESCRIBE(game::EquipmentsTag, game::ITag, SAVABLE("Implementations.Equipments"));
DESCRIBE(game::CharactersTag, game::ITag, SAVABLE("Implementations.Characters"));
