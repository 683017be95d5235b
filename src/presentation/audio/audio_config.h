#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/attributes/dictionary_converter.h"
#include "framework/composition/scriptable_node_object.h"
#include "presentation/audio/audio_data.h"

namespace game {

/// Audio entries by key, in content order.
class AudioDataMap {
 public:
  using KeyType = std::string;
  using ValueType = std::shared_ptr<AudioData>;

  bool ContainsKey(const std::string& key) const { return Find(key) != nullptr; }
  void Emplace(std::string key, ValueType value) { _entries.emplace_back(std::move(key), std::move(value)); }
  /// The entry under the key, or null.
  const ValueType* Find(const std::string& key) const {
    for (const auto& entry : _entries)
      if (entry.first == key) return &entry.second;
    return nullptr;
  }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<std::pair<KeyType, ValueType>> _entries;
};

/// Every sound and music track of the game, described once under a key.
class AudioConfig final : public ScriptableNodeObject {
  DESCRIBED(AudioConfig);

 public:
  /// The entry under the key, or null.
  std::shared_ptr<AudioData> GetAudioData(const std::string& key) const {
    const auto* found = _audioDatas.Find(key);
    return found ? *found : nullptr;
  }

 private:
  AudioDataMap _audioDatas;
};

}  // namespace game

template <>
struct engine::Codec<game::AudioDataMap> : game::DictionaryConverter<game::AudioDataMap> {};
