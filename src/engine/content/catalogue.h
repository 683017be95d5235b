#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/async.h"

namespace engine {

class Scene;
class SceneObject;

/// One asynchronous catalogue request: done flag, progress, success, result and error.
class Operation {
 public:
  bool IsDone() const { return _done; }
  bool Succeeded() const { return _done && _error.empty(); }
  /// Completed fraction from 0 to 1.
  float Percent() const { return _percent; }
  const std::string& Error() const { return _error; }
  Object* Result() const { return _result.Get(); }
  template <typename T>
  T* ResultAs() const {
    return dynamic_cast<T*>(_result.Get());
  }
  Scene* ResultScene() const { return _scene; }
  /// Awaits completion (never in the frame the request was made).
  UntilWait Wait() const;

 private:
  friend class Catalogue;
  bool _done = false;
  float _percent = 0;
  std::string _error;
  Ref<Object> _result;
  Scene* _scene = nullptr;
  std::function<void(Operation&)> _finish;
};
using OperationPtr = std::shared_ptr<Operation>;

/// Loads content by id: configuration assets, templates and scenes, all JSON with comments. Loading is strict: an
/// unknown class or field, a wrong type or a dangling reference is an error that names the file and the place.
/// Sounds (ids under "sounds/") are read from the WAV files that the build generates from their recipes.
class Catalogue {
 public:
  explicit Catalogue(std::string contentDir);
  ~Catalogue();

  const std::string& ContentDir() const { return _contentDir; }
  /// Where the build writes generated content (synthesised sounds); none by default.
  void SetGeneratedDir(std::string dir) { _generatedDir = std::move(dir); }
  bool Exists(const std::string& id) const;

  /// Loads an asset now (configuration or template); throws ReadError on bad content. Nothing gives such a load
  /// back, so the asset then stays for the run.
  Asset& LoadNow(const std::string& id);
  template <typename T>
  T& LoadNow(const std::string& id) {
    Asset& a = LoadNow(id);
    T* t = dynamic_cast<T*>(&a);
    if (!t) throw ReadError(fmt::format("{}: is a {}, not what was asked for", id, a.Type().Name()));
    return *t;
  }
  /// The asynchronous form: done in the next frame at the earliest. A load that succeeds holds the asset until it is
  /// given back with Release, so an asset stays while anyone who loaded it still uses it.
  OperationPtr LoadAsync(const std::string& id);
  /// Gives back one hold that a successful LoadAsync took. The asset (its prototype too) is freed with its last hold,
  /// unless it was also loaded with LoadNow; later requests load it again.
  void Release(const std::string& id);
  bool IsLoaded(const std::string& id) const { return _assets.count(id) != 0; }
  /// The holds on an asset: successful asynchronous loads not yet given back.
  int HoldCount(const std::string& id) const;
  /// Reads of assets from content (or from generated files) so far, failed ones too; asking for an asset already
  /// loaded reads nothing.
  size_t ReadCount() const { return _reads; }

  /// Loads a scene. `additive` keeps the loaded scenes; otherwise they are unloaded first. The operation ends in a
  /// later frame, once the scene's objects are injected and active.
  OperationPtr LoadScene(const std::string& id, bool additive);
  /// Reads and builds a scene inactive, resolving every reference, then frees it: no hook runs. Throws ReadError.
  void CheckScene(const std::string& id);
  /// Unloads a scene; ends once its objects are freed.
  OperationPtr UnloadScene(Scene& scene);

  /// Builds objects from a template under `parent` (or as a root of `scene`). The root's hooks run only when it is
  /// active and its parent is: pass an inactive parent to inject before anything runs.
  SceneObject& Instantiate(const Template& source, SceneObject* parent, Scene* scene = nullptr);
  OperationPtr InstantiateAsync(const Template& source, SceneObject* parent);
  /// A copy of an object made from content; a component yields the matching component of the copy.
  Object* Clone(Object& original, SceneObject* parent);

  /// Called by the engine at the start of each frame: finishes requests.
  void Update();
  /// Requests not yet finished: the frames until they are loading content.
  size_t PendingCount() const { return _pending.size(); }

  /// Parses a file as JSON with comments.
  Json ReadJson(const std::string& id) const;
  std::string PathOf(const std::string& id) const;
  /// Every content id below `folder` (all of them for an empty folder).
  std::vector<std::string> List(const std::string& folder = {}) const;

 private:
  Asset& Load(const std::string& id);
  Asset& LoadTemplate(const std::string& id, Json json);
  Asset& LoadSound(const std::string& id);
  std::string GeneratedPathOf(const std::string& id) const;
  Json Resolve(const Json& description, const std::string& file, int depth);
  OperationPtr Finish(std::function<void(Operation&)> work, int frames = 1);
  std::vector<Json> ReadScene(const std::string& id);

  std::string _contentDir;
  std::string _generatedDir;
  std::map<std::string, std::unique_ptr<Asset>> _assets;
  std::map<std::string, int> _holds;  // by id; absent when none
  std::set<std::string> _kept;        // loaded with LoadNow, never freed
  size_t _reads = 0;
  std::vector<std::string> _loading;  // ids being loaded, to catch cycles
  struct Pending {
    OperationPtr op;
    int frames;
  };
  std::vector<Pending> _pending;
  SceneObject* _prototypes = nullptr;  // inactive holder of template prototypes
};

}  // namespace engine
