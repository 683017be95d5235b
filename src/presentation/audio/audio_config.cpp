/*
 * Describes the audio configuration with its keyed entries as an editable field.
 */
#include "presentation/audio/audio_config.h"

DESCRIBE(game::AudioConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Audio"), EDITOR_FIELD(_audioDatas));
