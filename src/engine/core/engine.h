#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace engine {

class World;
class TaskStateBase;
class Catalogue;
class FileWriter;
class Tweens;
class Input;
class PhysicsWorld;
class CanvasSystem;

struct EngineOptions {
  uint64_t seed = 1;
  std::string contentDir;  // where content/ lives
  std::string dataDir;     // the persistent data folder
};

/// One running engine: clock, randomness, waits, scenes, content and files. No mutable global outlives it, so one
/// process can boot the game many times. The engine that is running is reachable as Engine::Current().
class Engine {
 public:
  explicit Engine(EngineOptions options);
  Engine(const Engine&) = delete;
  ~Engine();

  static Engine& Current();
  static bool HasCurrent();

  /// Runs one frame after `realSeconds` of wall time, in the order that docs/architecture.md gives.
  void Frame(double realSeconds);
  /// The application's pause notification: raised for pausing and for resuming.
  void NotifyPause(bool paused);
  /// The application is quitting: raised once, before the scenes go.
  void NotifyQuit();
  bool IsPaused() const { return _paused; }
  bool QuitRequested() const { return _quitRequested; }
  void RequestQuit() { _quitRequested = true; }

  const EngineOptions& Options() const { return _options; }

  Time time;
  /// Frames per second that the window paces to.
  int targetFrameRate = 60;
  /// Seconds without input before the screen may sleep; -1 never.
  int screenSleepTimeout = 0;
  RandomGenerator random;
  Calendar calendar;
  Scheduler scheduler;
  /// Tasks whose coroutines still run; unwound when the engine shuts down.
  TaskStateBase* runningTasks = nullptr;
  /// Coroutines begun since the engine started.
  uint64_t tasksBegun = 0;
  Event<bool> onApplicationPause;
  Event<> onApplicationQuit;
  /// Raised right after the two above, once their subscribers have run: the place to flush saves.
  Event<> onAfterPauseOrQuit;
  // Points of the frame where services join: input, physics solve, tweens, animation, constraints, cameras and
  // layout, drawing.
  Event<> onInput;
  Event<> onFixedStep;
  Event<> onUpdate;
  Event<> onAnimate;
  /// Right after animation: constraints that aim animated bones read the new poses here.
  Event<> onConstrain;
  Event<> onLate;
  Event<> onBeforeDraw;
  Event<> onDraw;
  Event<> onAfterDraw;

  /// A per-engine instance of T, made on first use and freed with the engine: state that must not outlive it.
  template <typename T>
  T& Local() {
    auto& slot = _locals[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  World& world() { return *_world; }
  Catalogue& catalogue() { return *_catalogue; }
  FileWriter& files() { return *_files; }
  Tweens& tweens() { return *_tweens; }
  Input& input() { return *_input; }
  /// The rigid-body simulation, made on first use; it steps from onFixedStep.
  PhysicsWorld& physics();
  CanvasSystem& canvas() { return *_canvas; }

 private:
  void RouteTextInput();

  EngineOptions _options;
  Engine* _previous;
  std::unique_ptr<World> _world;
  std::unique_ptr<Catalogue> _catalogue;
  std::unique_ptr<FileWriter> _files;
  std::unique_ptr<Tweens> _tweens;
  std::unique_ptr<Input> _input;
  std::unordered_map<std::type_index, std::shared_ptr<void>> _locals;
  std::unique_ptr<PhysicsWorld> _physics;
  std::array<bool, 10> _pointerContact{};  // each pointer's contact in the last frame, for presses on text fields
  std::unique_ptr<CanvasSystem> _canvas;   // outlives the world, whose canvases leave it as they are disabled
  bool _paused = false;
  bool _quitRequested = false;
  bool _quitNotified = false;
};

}  // namespace engine
