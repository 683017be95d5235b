#pragma once
#include <memory>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/object.h"
#include "framework/composition/installer.h"
#include "presentation/audio/audio_config.h"

namespace game {

/// Looks keyed audio entries up for the players.
class AudioManager final : public engine::Object {
  DESCRIBED(AudioManager);

 public:
  void Construct(AudioConfig& audioConfig) { _audioConfig = &audioConfig; }
  /// The entry under the key, or null.
  std::shared_ptr<AudioData> GetAudioData(const std::string& key) const { return _audioConfig->GetAudioData(key); }
  const AudioConfig& Config() const { return *_audioConfig; }

 private:
  AudioConfig* _audioConfig = nullptr;
};

/// Registers the audio manager, made when first needed, with its configuration as "audioConfig".
class AudioManagerInstaller final : public Installer {
  DESCRIBED(AudioManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<AudioConfig> _audioConfig;
};

}  // namespace game
