#pragma once
#include <exception>
#include <map>
#include <string>

#include "engine/core/async.h"
#include "engine/core/describe.h"
#include "engine/core/object.h"

namespace game {

class DatabaseConfig;

/// The game's only persistent store: one text file per save key, `<key>.database` in the data folder. It knows
/// nothing of the content. Delayed writes of one key are coalesced, and whatever is still queued is written when the
/// application pauses or quits, after the game's own pause and quit handlers have run. A write that fails leaves the
/// key's old file whole; while writes keep failing, only the first failure is logged.
class DatabaseManager final : public engine::Object {
  DESCRIBED(DatabaseManager);

 public:
  static constexpr const char* Extension = ".database";

  DatabaseManager();
  ~DatabaseManager() override;

  void Construct(DatabaseConfig& databaseConfig);

  /// Whether the key's file exists.
  bool Contain(const std::string& key) const;
  /// The key's file passed through the configured converters; an empty text, with an error logged, when the key has
  /// no file. A file that exists but cannot be read, or a failing converter, throws.
  std::string Receive(const std::string& key) const;
  /// Writes `data` under `key` after the configured delay; requests made meanwhile replace the text to write.
  void ProvideByQueue(const std::string& key, std::string data);
  /// Starts writing `data` at once; a delayed write of the key still waiting then writes nothing.
  void ProvideImmediatly(const std::string& key, std::string data);
  /// Starts writing every delayed text at once, in key order; the engine waits for them on pause and quit.
  void ProvideQueuedImmediatly();
  /// The write itself: replaces the key's file whole. Throws on failure, leaving the old file.
  static engine::Async<> Provide(std::string key, std::string data);

  /// Where the key's file lives.
  static std::string PathOf(const std::string& key);
  /// Whether a delayed write of the key is waiting or being written.
  bool IsQueued(const std::string& key) const { return _provideQueue.count(key) != 0; }

 private:
  engine::Async<> RunCycle(std::string key);
  engine::Async<> ProvideLogged(std::string key, std::string data);
  void HandleAfterPauseOrQuit();
  /// Note the outcome of a write; the first failure after a success is logged, and the recovery too.
  void Written();
  void NotWritten(const std::exception& error);

  DatabaseConfig* _databaseConfig = nullptr;
  // Key to the text waiting to be written; a key stays from its request until its cycle has written the last text.
  std::map<std::string, std::string> _provideQueue;
  bool _writesFailing = false;  // the latest write failed
};

}  // namespace game
