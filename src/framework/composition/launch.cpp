/*
 * Turns command-line options into engine options and starts the first scene. MakeEngineOptions
 * finds the content folder first, because DataDirFor reads the launch configuration from it to
 * choose the save folder. StartGame then checks the scene, stores the launch request in the engine
 * and loads a scene; the game scope picks the request up when it is built.
 */
#include "framework/composition/launch.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/content/catalogue.h"
#include "engine/core/log.h"
#include "engine/core/serialization.h"
#include "engine/device/file_writer.h"

namespace game {
namespace fs = std::filesystem;

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset. With neither variable usable, the data goes
  // under the working folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "duel").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local" / "share" / "duel").string();
  return (fs::current_path() / "duel-data").string();
}

std::string FindContentDir(const char* argv0) {
  std::error_code ec;
  // On Linux this link names the running executable, so the content is found from any working
  // folder. If it cannot be read, argv0 is resolved against the working folder instead.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0);
  for (const fs::path& p : {exe.parent_path() / "content", fs::current_path() / "content"})
    if (fs::exists(p / "scenes")) return p.string();
  // Neither place has a scenes folder: a path is returned all the same, so a result does not prove
  // that the content exists.
  return (exe.parent_path() / "content").string();
}

std::string DataDirFor(const LaunchOptions& launch, const std::string& contentDir) {
  std::string base = launch.dataDir.empty() ? DefaultDataDir() : launch.dataDir;
  if (launch.scene.empty()) return base;
  const std::string path = (fs::path(contentDir) / "configs" / "framework" / "launch.json").string();
  std::optional<std::string> text = engine::FileWriter::Read(path);
  if (!text) return base;  // no scene keeps its saves apart
  engine::ReadContext ctx(engine::ReadContext::Mode::Content, path);
  const engine::Json json = engine::Json::parse(*text, nullptr, true, true);
  auto config = engine::CreateFromJson(json, engine::TypeOf<LaunchConfig>(), ctx);
  // A reference cast throws if the file describes another type. The list belongs to config, which
  // must stay alive while it is searched.
  const auto& own = dynamic_cast<LaunchConfig&>(*config).OwnSavesScenes();
  if (std::find(own.begin(), own.end(), launch.scene) == own.end()) return base;
  // With base "/data" and a listed scene "yard", this gives "/data/samples/yard".
  return (fs::path(base) / "samples" / launch.scene).string();
}

engine::EngineOptions MakeEngineOptions(const LaunchOptions& launch, const char* argv0) {
  engine::EngineOptions o;
  o.contentDir = FindContentDir(argv0);
  o.dataDir = DataDirFor(launch, o.contentDir);
  std::error_code ec;
  fs::create_directories(o.dataDir, ec);
  // A failure is only logged, and the launch goes on with the same folder.
  if (ec) engine::Log::Error("Cannot create the data folder {}: {}", o.dataDir, ec.message());
  o.seed =
      launch.seed ? launch.seed : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return o;
}

void StartGame(engine::Engine& engine, const std::string& scene, LaunchRequest request) {
  // The build writes generated content (the synthesised sounds) beside the content folder's link.
  engine.catalogue().SetGeneratedDir(fs::path(engine.Options().contentDir).parent_path().string());
  // An empty name becomes "scenes/first", and "yard" becomes "scenes/yard".
  const std::string id = "scenes/" + (scene.empty() ? std::string("first") : scene);
  if (!engine.catalogue().Exists(id)) throw std::runtime_error(fmt::format("no scene named \"{}\"", scene));
  // The bootstrap scenes build the scope themselves; any other scene needs the scope first.
  const bool boots = scene.empty() || scene == "first" || scene == "bootstrap";
  if (boots) {
    // With no scene in the request, GameScope::Build stops after the cheats.
    request.scene.clear();
    request.prepare = {};
    request.group = {};
  } else {
    request.scene = id;
  }
  // Stored before the load, because the scope built in the loaded scenes reads it. For "yard" the
  // load below is "scenes/first", while "scenes/yard" waits in the request.
  engine.Local<LaunchRequest>() = std::move(request);
  engine.catalogue().LoadScene(boots ? id : "scenes/first", false);
}

}  // namespace game

DESCRIBE(game::LaunchConfig, game::ScriptableNodeObject, EDITOR_FIELD(_ownSavesScenes),
         NAMESPACE("Implementations.Fundamentals"));
