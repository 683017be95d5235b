/*
 * Describes the save key and the sequence list as editor fields.
 */
#include "progression/tutorials/tutorial_config.h"

DESCRIBE(game::TutorialConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Tutorials"),
         EDITOR_FIELD(_tutorialDatabaseKey), EDITOR_FIELD(_tutorialSequences));
