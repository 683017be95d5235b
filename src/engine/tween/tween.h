#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/async.h"
#include "engine/tween/ease.h"

namespace engine {

class Transform;

enum class LoopType { Restart, Yoyo };

/// State of one tween, shared by its handle and the engine's tween list.
struct TweenState {
  LifeLink target;            // the tween dies with its target
  const void* key = nullptr;  // for killing by target
  float duration = 0;         // seconds
  float delay = 0;            // seconds before it starts
  float elapsed = 0;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  int loops = 1;  // -1 repeats for ever
  LoopType loopType = LoopType::Restart;
  bool started = false;
  bool done = false;
  std::function<void()> begin;       // captures start values when the delay is over
  std::function<void(float)> apply;  // eased progress, 0 to 1 (may overshoot with back and elastic eases)
  std::function<void()> onComplete;
};

/// Handle to a running tween. Awaiting it resumes when it completes or is killed (normally, either way).
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> s) : _s(std::move(s)) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  /// Runs on unscaled time (menus, loading) instead of game time.
  Tween& SetUnscaled(bool unscaled = true);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& OnComplete(std::function<void()> callback);
  /// Stops it; with `complete` it first jumps to its end and runs its completion.
  void Kill(bool complete = false);
  bool IsActive() const { return _s && !_s->done; }

  class Awaiter final : public WaitNode {
   public:
    explicit Awaiter(std::shared_ptr<TweenState> s) : _s(std::move(s)) {}
    bool await_ready() const { return !_s || _s->done; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const {}
    bool Ready() override { return _s->done; }

   private:
    std::shared_ptr<TweenState> _s;
  };
  Awaiter operator co_await() const { return Awaiter(_s); }

 private:
  std::shared_ptr<TweenState> _s;
};

/// The engine's running tweens, advanced once a frame after the update waits.
class Tweens {
 public:
  Tween Add(std::shared_ptr<TweenState> state);
  void Update(float delta, float unscaledDelta);
  /// Kills every tween of a target; with `complete` each first jumps to its end.
  void Kill(const void* target, bool complete = false);
  size_t Count() const { return _active.size(); }
  /// Tweens added since the engine started.
  uint64_t Started() const { return _started; }

 private:
  std::vector<std::shared_ptr<TweenState>> _active;
  std::vector<std::shared_ptr<TweenState>> _scratch;
  uint64_t _started = 0;
};

// Common tweens. Durations in seconds; the default ease is out-quad.
Tween MoveTo(Transform& t, glm::vec3 to, float duration);
Tween LocalMoveTo(Transform& t, glm::vec3 to, float duration);
Tween ScaleTo(Transform& t, glm::vec3 to, float duration);
Tween RotateTo(Transform& t, glm::quat to, float duration);
Tween LocalRotateTo(Transform& t, glm::quat to, float duration);
/// Shakes the scale around its value and comes back to it: `vibrato` swings, `elasticity` 0 to 1 for the back swing.
Tween PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
/// Moves through the points (world positions) at an even speed, on straight lines or a smooth curve.
Tween PathMove(Transform& t, std::vector<glm::vec3> points, float duration, bool smooth = true);
/// Any float of any object: `set` receives the value from `from` to `to`.
Tween FloatTo(Object* target, float from, float to, float duration, std::function<void(float)> set);
/// Kills the tweens of a target (Transform, canvas element, ...).
void KillTweens(const void* target, bool complete = false);

}  // namespace engine
