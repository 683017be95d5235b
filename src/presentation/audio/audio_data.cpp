/*
 * Describes the clip contract and the audio entry types. The common base adds no editor fields;
 * single entries hold a clip with its playback settings, playlists hold keys.
 */
#include "presentation/audio/audio_data.h"

DESCRIBE_ASSET_CONTRACTS(AudioClip, engine::AudioClip);
DESCRIBE(game::AudioData, game::AttributableScriptableData, NAMESPACE("Implementations.Audio"));
// _pitchAmplitude has an effect only while _randomPitch is set.
DESCRIBE(game::SingleAudioData, game::AudioData, NAMESPACE("Implementations.Audio"), EDITOR_FIELD(_audioClipContract),
         EDITOR_FIELD(_volume), EDITOR_FIELD(_pitch), EDITOR_FIELD(_randomPitch), EDITOR_FIELD(_pitchAmplitude),
         EDITOR_FIELD(_loop), EDITOR_FIELD(_reusable), EDITOR_FIELD(_fadeInTime), EDITOR_FIELD(_fadeInCurve),
         EDITOR_FIELD(_fadeOutTime), EDITOR_FIELD(_fadeOutCurve));
DESCRIBE(game::PlaylistAudioData, game::AudioData, NAMESPACE("Implementations.Audio"), EDITOR_FIELD(_keys),
         EDITOR_FIELD(_randomSequence), EDITOR_FIELD(_loop), EDITOR_FIELD(_autoPlayNext));
