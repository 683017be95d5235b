/*
 * Reads save files directly and writes them through the engine's file writer, at once or after a
 * delay. A delayed text sits in the queue while a RunCycle coroutine waits, writes it and checks
 * whether it changed meanwhile. An immediate write, or the handler for pause and quit, takes the
 * key out of the queue, and a cycle that finds its key gone stops. Both ways of writing catch
 * failures and report the outcome through one shared flag.
 */
#include "framework/database/database_manager.h"

#include <filesystem>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/file_writer.h"
#include "framework/database/database_config.h"

namespace game {

DatabaseManager::DatabaseManager() {
  engine::Engine::Current().onAfterPauseOrQuit.Subscribe(this, &DatabaseManager::HandleAfterPauseOrQuit);
}

DatabaseManager::~DatabaseManager() {
  if (engine::Engine::HasCurrent())
    engine::Engine::Current().onAfterPauseOrQuit.Unsubscribe(this, &DatabaseManager::HandleAfterPauseOrQuit);
}

void DatabaseManager::Construct(DatabaseConfig& databaseConfig) { _databaseConfig = &databaseConfig; }

std::string DatabaseManager::PathOf(const std::string& key) {
  const std::string& folder = engine::Engine::Current().Options().dataDir;
  return (std::filesystem::path(folder) / (key + Extension)).string();
}

bool DatabaseManager::Contain(const std::string& key) const {
  std::error_code ec;
  // With the error code a failing file check counts as a missing file instead of throwing.
  return std::filesystem::exists(PathOf(key), ec);
}

std::string DatabaseManager::Receive(const std::string& key) const {
  const std::string path = PathOf(key);
  if (!Contain(key)) {
    engine::Log::Error("Provided key is not exist in database");
    return {};
  }
  std::optional<std::string> text = engine::FileWriter::Read(path);
  if (!text) throw std::runtime_error(fmt::format("cannot read {}", path));
  // Each converter gets the text its predecessor returned; empty slots are skipped.
  if (_databaseConfig)
    for (const auto& converter : _databaseConfig->DatabaseConverters())
      if (converter) *text = converter->Convert(*text);
  return *std::move(text);
}

void DatabaseManager::ProvideByQueue(const std::string& key, std::string data) {
  if (key.empty()) {
    engine::Log::Error("Received key is null or empty");
    return;
  }
  // A queued key already has a cycle, so swapping its text is enough. Three requests within the
  // default delay of 1 second give one write, holding the third text.
  if (auto it = _provideQueue.find(key); it != _provideQueue.end()) {
    it->second = std::move(data);  // the running cycle writes it
    return;
  }
  _provideQueue.emplace(key, std::move(data));
  RunCycle(key);
}

void DatabaseManager::ProvideImmediatly(const std::string& key, std::string data) {
  if (key.empty()) {
    engine::Log::Error("Received key is null or empty");
    return;
  }
  // Without this the waiting cycle would later write its older text over the new one.
  _provideQueue.erase(key);
  // The writer thread keeps request order, so this text lands after any earlier write of the key.
  ProvideLogged(key, std::move(data));
}

engine::Async<> DatabaseManager::Provide(std::string key, std::string data) {
  co_await engine::Engine::Current().files().Write(PathOf(key), std::move(data));
}

engine::Async<> DatabaseManager::ProvideLogged(std::string key, std::string data) {
  try {
    co_await Provide(std::move(key), std::move(data));
    Written();
  } catch (const std::exception& e) {
    NotWritten(e);
  }
}

void DatabaseManager::Written() {
  if (!std::exchange(_writesFailing, false)) return;
  engine::Log::Info("[DatabaseManager] Saves are written again");
}

void DatabaseManager::NotWritten(const std::exception& error) {
  // A full disk or a folder that cannot be written fails every write: one line says so, not one per key and frame.
  if (std::exchange(_writesFailing, true)) return;
  engine::Log::Error(
      "[DatabaseManager] Saves cannot be written ({}); the game plays on and the saved files stay as "
      "they were",
      error.what());
}

// The key is taken by value because the coroutine lives on after the caller's string may be gone.
engine::Async<> DatabaseManager::RunCycle(std::string key) {
  for (;;) {
    co_await engine::Delay(_databaseConfig ? _databaseConfig->ProvidingDelay() : 0.0);
    // Looked up afresh after each wait, since other calls may have erased the entry and left an
    // older iterator dangling.
    auto it = _provideQueue.find(key);
    if (it == _provideQueue.end()) co_return;  // an immediate write took it
    // A copy, because the queued text may be replaced during the write and the comparison below
    // needs what was written.
    const std::string text = it->second;
    try {
      co_await Provide(key, text);
      Written();
    } catch (const std::exception& e) {
      NotWritten(e);
    }
    it = _provideQueue.find(key);
    if (it == _provideQueue.end()) co_return;
    // Reached after a failed write too: an unchanged text is then dropped, and only a new request
    // tries it again.
    if (it->second == text) {
      _provideQueue.erase(it);
      co_return;
    }
    // Replaced while the file was being written: wait again and write the newer text.
  }
}

void DatabaseManager::HandleAfterPauseOrQuit() { ProvideQueuedImmediatly(); }

void DatabaseManager::ProvideQueuedImmediatly() {
  // The waiting cycles find their keys gone.
  auto queued = std::move(_provideQueue);
  // A moved-from map is valid but not certain to be empty, and a key left in it would keep its
  // cycle writing.
  _provideQueue.clear();
  for (auto& [key, text] : queued) ProvideLogged(key, std::move(text));
}

}  // namespace game

DESCRIBE(game::DatabaseManager, engine::Object, NAMESPACE("Implementations.Database"),
         INJECT(Construct, "databaseConfig"));
