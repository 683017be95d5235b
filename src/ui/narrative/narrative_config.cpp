/*
 * Describes the dialogue and the list of dialogues to the engine, with their content fields.
 */
#include "ui/narrative/narrative_config.h"

DESCRIBE(game::NarrativeDialogData, game::ScriptableNodeObject, NAMESPACE("Implementations.Narrative"), FIELD(ID),
         FIELD(NarrativeSteps));
DESCRIBE(game::NarrativeGlobalConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Narrative"),
         FIELD(Dialogs));
