// Feeds arbitrary bytes to the save reader as the files of several real save keys: reading must never crash, hang
// or leak, whatever the file holds. Built with the sanitizer preset; run `fuzz_save_reader -max_total_time=600`.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "economy/inventories/inventories_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/database/database_manager.h"
#include "framework/database/save_key.h"
#include "progression/levels/levels_manager.h"
#include "progression/quests/quests.h"
#include "progression/tasks/tasks_config.h"
#include "progression/tokens/tokens_manager.h"

namespace {

struct Harness {
  // One folder per process, so runs side by side do not share their files.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("duel-fuzz-saves-" + std::to_string(getpid()));
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<game::DatabaseManager> database;

  Harness() {
    std::filesystem::create_directories(folder);
    engine = std::make_unique<engine::Engine>(
        engine::EngineOptions{.seed = 1, .contentDir = {}, .dataDir = folder.string()});
    database = std::make_unique<game::DatabaseManager>();
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});  // every rejection logs; keep the run quiet
  }

  template <typename T>
  void Read(const std::string& bytes) {
    std::ofstream(folder / "Fuzz.database", std::ios::binary) << bytes;
    T value{};
    game::SaveKey::Load(*database, "Fuzz", value);
    // A rejected file is moved aside; clear the folder so the next input starts alike.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness harness;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  harness.Read<game::InventoriesMap>(bytes);
  harness.Read<std::shared_ptr<game::TasksConfig>>(bytes);
  harness.Read<game::QuestsManager::Quests>(bytes);
  harness.Read<game::TokensConfig::Counts>(bytes);
  harness.Read<std::vector<std::string>>(bytes);
  harness.Read<game::SequenceLevels>(bytes);
  return 0;
}
