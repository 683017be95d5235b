#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/content/catalogue.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/file_writer.h"
#include "framework/composition/installer.h"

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

/// An engine over a temporary folder. Each step ends with the writer drained, so file writes are seen in order.
class EngineTest : public ::testing::Test {
 protected:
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
  std::optional<std::string> File(const std::string& name) const {
    return engine::FileWriter::Read((folder.root / "data" / name).string());
  }

  TempFolder folder;
  engine::Engine engine{{.seed = 1, .contentDir = folder.Content(), .dataDir = folder.Data()}};
};

}  // namespace game::testing
