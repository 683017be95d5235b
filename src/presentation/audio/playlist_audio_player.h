#pragma once
#include <map>
#include <vector>

#include "presentation/audio/audio_player.h"

namespace game {

/// Plays the keys of a playlist entry one after another, in order or shuffled, once or over and over.
class PlaylistAudioPlayer : public AudioPlayer {
  DESCRIBED(PlaylistAudioPlayer);

 public:
  /// Plays the next key; does nothing while a key plays or when the list has run out. With auto-play, the next key
  /// follows a key that ended by itself, never one that was stopped.
  engine::Async<> Play() override;
  engine::Async<> Stop() override;
  /// Playlists keep their key: always throws std::logic_error.
  void SetKey(const std::string& key) override;

  /// The order of the current pass, as indices into the keys.
  const std::vector<int>& KeysOrder() const { return _keysOrder; }

 protected:
  void Awake() override { Prepare(); }

 private:
  void Prepare();
  /// True when there is a key to play.
  bool UpdateOrderIndex();
  engine::Async<> ConfigureSource();

  std::shared_ptr<PlaylistAudioData> _playlistAudioData;
  std::vector<std::string> _playlistKeys;
  std::map<std::string, std::shared_ptr<SingleAudioData>> _playlist;
  bool _randomSequence = false;
  bool _loop = false;
  bool _autoPlayNext = false;
  int _orderIndex = -1;
  std::vector<int> _keysOrder;
  std::string _lastAudioKey;  // the key the source is set up for
  uint64_t _track = 0;        // counts the tracks started and the stops; a play whose count moved on is over
};

/// Plays its playlist each time it is enabled, once it has been injected.
class AutoPlaylistAudioPlayer final : public PlaylistAudioPlayer {
  DESCRIBED(AutoPlaylistAudioPlayer);

 private:
  void Enable() override { PlayWhenConstructed(); }
  engine::Async<> PlayWhenConstructed();
};

}  // namespace game
