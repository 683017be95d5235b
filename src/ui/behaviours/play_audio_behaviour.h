#pragma once
#include "ui/behaviours/behaviour.h"

namespace game {

class AudioPlayer;

/// Starts a keyed sound and ends at once; with `_isWaitEnd` it ends when the sound does.
class PlayAudioBehaviour final : public Behaviour {
  DESCRIBED(PlayAudioBehaviour);

 public:
  /// Clears the executed mark, so that an interrupted run does not silence the later ones.
  void Initialize(IData*) override { _isExecuted = false; }
  engine::Async<> Execute() override;
  /// Stops the sound.
  void Interrupt() override;

 private:
  engine::Ref<AudioPlayer> _audioPlayer;
  bool _isWaitEnd = false;
};

}  // namespace game
