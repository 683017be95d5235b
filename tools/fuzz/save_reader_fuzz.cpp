// Feeds arbitrary bytes to the save reader as the files of the game's save keys: reading must never crash, hang or
// leak, whatever the file holds. Built with the sanitizer preset, with the reader and the classes it reads
// instrumented for coverage; run `fuzz_save_reader -max_total_time=600 CORPUS` (docs/tools.md).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "economy/cases/cases_manager.h"
#include "economy/inventories/inventories_manager.h"
#include "economy/offers/offers_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/attributes/attribute.h"
#include "framework/database/database_manager.h"
#include "framework/database/save_key.h"
#include "framework/utilities/ordered_map.h"
#include "match/weapons/weapon_id.h"
#include "progression/leagues/leagues.h"
#include "progression/levels/levels_manager.h"
#include "progression/quests/quests.h"
#include "progression/tasks/tasks_config.h"
#include "progression/tokens/tokens_manager.h"

namespace {

struct Harness {
  // One folder per process, so runs side by side do not share their files.
  // In memory where the system offers it: every input is written and read a dozen times.
  std::filesystem::path folder = (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                            : std::filesystem::temp_directory_path()) /
                                 ("duel-fuzz-saves-" + std::to_string(getpid()));
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<game::DatabaseManager> database;

  Harness() {
    std::filesystem::create_directories(folder);
    engine = std::make_unique<engine::Engine>(
        engine::EngineOptions{.seed = 1, .contentDir = {}, .dataDir = folder.string()});
    database = std::make_unique<game::DatabaseManager>();
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});  // every rejection logs; keep the run quiet
  }

  ~Harness() {
    database.reset();
    engine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  template <typename T>
  void Read(const std::string& bytes) {
    Write(bytes);
    T value{};
    game::SaveKey::Load(*database, "Fuzz", value);
    Clear();
  }

  // The counters (playtime, games since the last smurf) are bare numbers.
  void ReadInteger(const std::string& bytes) {
    Write(bytes);
    game::SaveKey::LoadInteger(*database, "Fuzz", 0, 1'000'000'000);
    Clear();
  }

  void Write(const std::string& bytes) const { std::ofstream(folder / "Fuzz.database", std::ios::binary) << bytes; }

  // A rejected file is moved aside; clear the folder so the next input starts alike.
  void Clear() const {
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
  harness.Read<std::vector<int>>(bytes);
  harness.Read<std::vector<game::WeaponId>>(bytes);
  harness.Read<game::SequenceLevels>(bytes);
  harness.Read<std::vector<std::shared_ptr<game::IAttribute>>>(bytes);
  harness.Read<game::OrderedMap<std::string, std::string>>(bytes);
  harness.Read<game::LeaguesManager::Infos>(bytes);
  harness.Read<game::DropWeightsMap>(bytes);
  harness.Read<game::OpeningsCountsMap>(bytes);
  harness.Read<game::ExecutedOffers>(bytes);
  harness.ReadInteger(bytes);
  return 0;
}
