/*
 * Registers the audio manager as an entry point. The parameter name "audioConfig" has to agree
 * between the registration and the INJECT description below.
 */
#include "presentation/audio/audio_manager.h"

namespace game {

void AudioManagerInstaller::Install(engine::Container& builder) {
  builder.Register<AudioManager>().AsEntryPoint().WithParameter("audioConfig", _audioConfig.Get());
}

}  // namespace game

DESCRIBE(game::AudioManager, engine::Object, NAMESPACE("Implementations.Audio"), INJECT(Construct, "audioConfig"));
DESCRIBE(game::AudioManagerInstaller, game::Installer, NAMESPACE("Implementations.Audio"), EDITOR_FIELD(_audioConfig));
