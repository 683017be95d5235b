/*
 * Gives each test its own engine and data folder, and steps time by hand through Frames(), a
 * sixtieth of a second each.
 */
#pragma once
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

/// A running engine over the test content folder and a fresh data folder.
class EngineTest : public ::testing::Test {
 protected:
  explicit EngineTest(std::string contentDir = TestContentDir())
      : dataDir(std::filesystem::temp_directory_path() /
                ("duel-test-" + std::to_string(::getpid()) + "-" + std::to_string(++Counter()))),
        engine({.seed = 1, .contentDir = std::move(contentDir), .dataDir = dataDir.string()}) {
    std::filesystem::create_directories(dataDir);
    // Comes after the engine has been built, so messages logged while it starts do not count.
    engine::Log::ResetCounts();
  }
  ~EngineTest() override { std::filesystem::remove_all(dataDir); }

  static std::string TestContentDir() { return std::string(DUEL_TEST_DIR) + "/engine/content"; }
  // Together with the process id, the number keeps folders apart between tests and between
  // processes running at once.
  static int& Counter() {
    static int n = 0;
    return n;
  }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
  }
  engine::World& world() { return engine.world(); }

  // Must stay declared before engine, whose options are built from it.
  std::filesystem::path dataDir;
  engine::Engine engine;
};
