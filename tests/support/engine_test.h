#pragma once
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/content/catalogue.h"
#include "engine/core/engine.h"
#include "engine/core/injection.h"
#include "engine/core/log.h"
#include "engine/device/file_writer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/composition/installer.h"
#include "framework/database/database_config.h"
#include "framework/database/database_manager.h"

namespace game::testing {

/// A fresh folder with content/ and data/, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::random_device seed;
    root = std::filesystem::temp_directory_path() / ("duel-db-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(root / "content");
    std::filesystem::create_directories(root / "data");
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  void WriteContent(const std::string& id, const std::string& text) const {
    const auto path = root / "content" / (id + ".json");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  std::string Content() const { return (root / "content").string(); }
  std::string Data() const { return (root / "data").string(); }

  std::filesystem::path root;
};

/// Collects the error lines logged while it lives.
class ErrorLog {
 public:
  ErrorLog() {
    _previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) lines.emplace_back(text);
    });
  }
  ~ErrorLog() { engine::Log::SetSink(_previous); }
  std::vector<std::string> lines;

 private:
  engine::Log::Sink _previous;
};

/// Finds assets of the test content by id, the way scene data refers to them.
class AssetReferences final : public engine::ReferenceResolver {
 public:
  explicit AssetReferences(engine::Catalogue& catalogue) : _catalogue(catalogue) {}
  engine::Object* FindReference(const std::string& text, const std::function<bool(engine::Object*)>& fits,
                                engine::Object*) override {
    engine::Asset& asset = _catalogue.LoadNow(text);
    return fits(&asset) ? &asset : nullptr;
  }

 private:
  engine::Catalogue& _catalogue;
};

/// A running engine over a content folder (by default a fresh one that tests write to) and a fresh data folder.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : EngineTest(std::string()) {}
  explicit EngineTest(std::string contentDir)
      : engine({.seed = 1, .contentDir = contentDir.empty() ? folder.Content() : contentDir, .dataDir = folder.Data()}),
        dataDir(folder.Data()) {
    engine.catalogue().SetGeneratedDir(DUEL_BUILD_DIR);
    engine::Log::ResetCounts();
  }

  /// The repository's own content folder.
  static std::string GameContent() { return std::string(DUEL_TEST_DIR) + "/../content"; }
  /// A content folder of the test tree, such as "engine/content".
  static std::string TestContent(const std::string& folder) { return std::string(DUEL_TEST_DIR) + "/" + folder; }

  /// Runs frames without waiting for file writes.
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
  }
  engine::World& world() { return engine.world(); }

  /// Runs frames, each ending with the writer drained, so file writes are seen in order.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine.Frame(1.0 / 60);
      engine.files().Flush();
    }
  }
  /// An installer as the scope's scene data holds it, its asset references resolved.
  std::unique_ptr<engine::Described> ReadInstaller(const std::string& json) {
    engine::ReadContext ctx(engine::ReadContext::Mode::Content, "scope");
    AssetReferences references(engine.catalogue());
    ctx.references = &references;
    auto made = engine::CreateFromJson(engine::Json::parse(json), engine::TypeOf<Installer>(), ctx);
    ctx.RunFixups();
    return made;
  }
  /// Constructs `database` over a configuration written to the test's content folder ("configs/database"), which
  /// provides a changed key `providingDelay` seconds after the change.
  void ConstructDatabase(DatabaseManager& database, double providingDelay) {
    folder.WriteContent("configs/database",
                        fmt::format(R"({{"$type": "DatabaseConfig", "_providingDelay": {}}})", providingDelay));
    database.Construct(engine.catalogue().LoadNow<DatabaseConfig>("configs/database"));
  }
  /// Reads an installer as the scope's scene data holds it and adds it to `installers`.
  void AddInstaller(std::vector<std::unique_ptr<Installer>>& installers, const std::string& json) {
    auto made = ReadInstaller(json);
    installers.emplace_back(dynamic_cast<Installer*>(made.release()));
  }
  /// Registers what each installer installs, in order, injects the installers and builds the container, as the
  /// game scope does.
  static void InstallAndBuild(engine::Container& container, std::vector<std::unique_ptr<Installer>>& installers) {
    for (auto& installer : installers) installer->Install(container);
    for (auto& installer : installers) container.Inject(*installer);
    container.Build();
  }
  /// A template's instance below an inactive holder, every component injected by `injector` before any of its
  /// hooks run, then set up by `prepare` and made active.
  engine::SceneObject& SpawnInjected(const std::string& templateId, engine::Resolver& injector,
                                     const std::function<void(engine::SceneObject&)>& prepare = {}) {
    engine::SceneObject& holder = world().CreateObject("Holder");
    holder.SetActive(false);
    engine::SceneObject& object =
        engine.catalogue().Instantiate(engine.catalogue().LoadNow<engine::Template>(templateId), &holder);
    object.Visit([&](engine::SceneObject& o) {
      for (auto& component : o.Components()) injector.Inject(*component);
    });
    if (prepare) prepare(object);
    holder.SetActive(true);
    return object;
  }
  std::optional<std::string> File(const std::string& name) const {
    return engine::FileWriter::Read((folder.root / "data" / name).string());
  }

  TempFolder folder;
  engine::Engine engine;
  std::filesystem::path dataDir;
};

}  // namespace game::testing

using game::testing::EngineTest;
