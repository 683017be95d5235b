/*
 * Runs timed changes of transforms and floats. A factory such as MoveTo fills a shared TweenState
 * with closures, and Start lists it with the engine before the caller gets the handle, whose
 * setters write to that same state. Update turns elapsed time into eased progress for the apply
 * closure, after begin has captured the start values once. However a tween ends, its done flag is
 * set; awaiters look at that flag and Update drops the state.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/scene/transform.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
  if (_s) _s->ease = ease;
  return *this;
}
// Update counts the delay down before moving anything, so a delay set on a started tween pauses
// it.
Tween& Tween::SetDelay(float seconds) {
  if (_s) _s->delay = seconds;
  return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
  if (_s) _s->unscaled = unscaled;
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (_s) {
    _s->loops = loops;
    _s->loopType = type;
  }
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (_s) _s->onComplete = std::move(callback);
  return *this;
}

namespace {
void Finish(TweenState& s, bool complete) {
  if (s.done) return;
  if (complete) {
    if (!s.started && s.begin) s.begin();
    s.started = true;
    // A yoyo with an even loop count ends where it began: 2 loops apply 0, 3 loops apply 1.
    if (s.target.Empty() || s.target.Alive()) s.apply(s.loopType == LoopType::Yoyo && s.loops % 2 == 0 ? 0.0f : 1.0f);
  }
  // Set before the callback, so that killing this tween again from inside it does nothing.
  s.done = true;
  if (complete && s.onComplete) s.onComplete();
}
}  // namespace

void Tween::Kill(bool complete) {
  if (_s) Finish(*_s, complete);
}

void Tween::Awaiter::await_suspend(std::coroutine_handle<> h) {
  // Update and Kill do not resume the coroutine themselves; they set done, which Ready reports to
  // the scheduler.
  handle = h;
  Engine::Current().scheduler.Add(this, WaitPhase::Update);
}

Tween Tweens::Add(std::shared_ptr<TweenState> state) {
  _active.push_back(state);
  ++_started;
  return Tween(std::move(state));
}

void Tweens::Update(float delta, float unscaledDelta) {
  // Callbacks may add or kill tweens: walk a copy.
  _scratch = _active;
  for (auto& sp : _scratch) {
    TweenState& s = *sp;
    if (s.done) continue;
    // The transform closures hold plain references, so a dead target ends the tween before they
    // run, without onComplete.
    if (!s.target.Empty() && !s.target.Alive()) {
      s.done = true;
      continue;
    }
    float dt = s.unscaled ? unscaledDelta : delta;
    if (s.delay > 0) {
      s.delay -= dt;
      if (s.delay > 0) continue;
      // Time beyond the delay counts as motion: a delay of 0.1 in a frame of 0.25 falls to -0.15,
      // so dt becomes 0.15.
      dt = -s.delay;
      s.delay = 0;
    }
    if (!s.started) {
      s.started = true;
      if (s.begin) s.begin();
    }
    s.elapsed += dt;
    const float d = s.duration > 0 ? s.duration : 1e-6f;
    // With d = 2, loops = 3 and elapsed = 5, pass is 2 and t is 0.5. At elapsed 6 pass reaches 3,
    // so t becomes 1 and pass returns to 2, the last one played.
    int pass = static_cast<int>(s.elapsed / d);
    const bool finished = s.loops >= 0 && pass >= s.loops;
    float t = finished ? 1.0f : std::fmod(s.elapsed, d) / d;
    if (finished) pass = s.loops - 1;
    // Flipped before easing, so the way back retraces the same curve.
    if (s.loopType == LoopType::Yoyo && pass % 2 == 1) t = 1 - t;
    s.apply(Evaluate(s.ease, t));
    if (finished) {
      s.done = true;
      if (s.onComplete) s.onComplete();
    }
  }
  _scratch.clear();
  // Killed tweens also leave the list only here, so Count includes them until the next update.
  std::erase_if(_active, [](const std::shared_ptr<TweenState>& s) { return s->done; });
}

void Tweens::Kill(const void* target, bool complete) {
  for (auto& s : _active)
    if (s->key == target) Finish(*s, complete);
}

namespace {
std::shared_ptr<TweenState> Make(Object* target, float duration) {
  auto s = std::make_shared<TweenState>();
  if (target) s->target = LifeLink(target->GetLife());
  s->key = target;
  s->duration = duration;
  return s;
}
Tween Start(std::shared_ptr<TweenState> s) { return Engine::Current().tweens().Add(std::move(s)); }

// A sine of `vibrato` half waves that fades to 0 at t = 1. With vibrato 10 and elasticity 0.5, t =
// 0.05 gives 0.95, while t = 0.15 gives -0.85, softened to -0.425.
float Punch(float t, int vibrato, float elasticity) {
  float v = std::sin(t * static_cast<float>(vibrato) * 3.14159265f) * (1 - t);
  return v < 0 ? v * elasticity : v;
}

glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}
}  // namespace

Tween MoveTo(Transform& t, glm::vec3 to, float duration) {
  auto s = Make(&t, duration);
  // Shared because begin writes the start value and apply, a separate closure, reads it on later
  // frames.
  auto from = std::make_shared<glm::vec3>();
  s->begin = [&t, from] { *from = t.Position(); };
  s->apply = [&t, from, to](float k) { t.SetPosition(*from + (to - *from) * k); };
  return Start(s);
}

Tween LocalMoveTo(Transform& t, glm::vec3 to, float duration) {
  auto s = Make(&t, duration);
  auto from = std::make_shared<glm::vec3>();
  s->begin = [&t, from] { *from = t.LocalPosition(); };
  s->apply = [&t, from, to](float k) { t.SetLocalPosition(*from + (to - *from) * k); };
  return Start(s);
}

Tween ScaleTo(Transform& t, glm::vec3 to, float duration) {
  auto s = Make(&t, duration);
  auto from = std::make_shared<glm::vec3>();
  s->begin = [&t, from] { *from = t.LocalScale(); };
  s->apply = [&t, from, to](float k) { t.SetLocalScale(*from + (to - *from) * k); };
  return Start(s);
}

Tween RotateTo(Transform& t, glm::quat to, float duration) {
  auto s = Make(&t, duration);
  auto from = std::make_shared<glm::quat>();
  s->begin = [&t, from] { *from = t.Rotation(); };
  // glm::slerp takes the shorter arc, so a turn of 270 degrees goes 90 degrees the other way.
  s->apply = [&t, from, to](float k) { t.SetRotation(glm::slerp(*from, to, k)); };
  return Start(s);
}

Tween LocalRotateTo(Transform& t, glm::quat to, float duration) {
  auto s = Make(&t, duration);
  auto from = std::make_shared<glm::quat>();
  s->begin = [&t, from] { *from = t.LocalRotation(); };
  s->apply = [&t, from, to](float k) { t.SetLocalRotation(glm::slerp(*from, to, k)); };
  return Start(s);
}

Tween PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  auto s = Make(&t, duration);
  // Punch shapes and fades the motion itself, so progress goes in uneased unless the caller sets
  // another ease.
  s->ease = Ease::Linear;
  auto from = std::make_shared<glm::vec3>();
  s->begin = [&t, from] { *from = t.LocalScale(); };
  s->apply = [&t, from, punch, vibrato, elasticity](float k) {
    t.SetLocalScale(*from + punch * Punch(k, vibrato, elasticity));
  };
  return Start(s);
}

Tween PunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  auto s = Make(&t, duration);
  s->ease = Ease::Linear;
  auto from = std::make_shared<glm::vec3>();
  s->begin = [&t, from] { *from = t.LocalPosition(); };
  s->apply = [&t, from, punch, vibrato, elasticity](float k) {
    t.SetLocalPosition(*from + punch * Punch(k, vibrato, elasticity));
  };
  return Start(s);
}

Tween PathMove(Transform& t, std::vector<glm::vec3> points, float duration, bool smooth) {
  auto s = Make(&t, duration);
  auto path = std::make_shared<std::vector<glm::vec3>>(std::move(points));
  auto lengths = std::make_shared<std::vector<float>>();
  s->begin = [&t, path, lengths] {
    // The start position becomes the first point, and lengths then holds the straight-line
    // distance from it to each point.
    path->insert(path->begin(), t.Position());
    float total = 0;
    lengths->assign(1, 0.0f);
    for (size_t i = 1; i < path->size(); ++i) {
      total += glm::length((*path)[i] - (*path)[i - 1]);
      lengths->push_back(total);
    }
  };
  s->apply = [&t, path, lengths, smooth](float k) {
    const auto& p = *path;
    if (p.size() < 2 || lengths->back() <= 0) return;
    // Progress is measured as distance. A start at x = 0 with points at 1 and 4 gives lengths 0,
    // 1, 4; k = 0.5 means distance 2, a third into the second segment, so x = 2 on straight lines.
    const float at = k * lengths->back();
    size_t i = 1;
    while (i + 1 < p.size() && (*lengths)[i] < at) ++i;
    const float seg = (*lengths)[i] - (*lengths)[i - 1];
    const float u = seg > 0 ? (at - (*lengths)[i - 1]) / seg : 1;
    if (!smooth) {
      t.SetPosition(p[i - 1] + (p[i] - p[i - 1]) * u);
      return;
    }
    // The curve passes through p[i - 1] and p[i]; at either end of the path the missing outer
    // neighbour is replaced by the end point itself.
    const glm::vec3 p0 = i >= 2 ? p[i - 2] : p[i - 1];
    const glm::vec3 p3 = i + 1 < p.size() ? p[i + 1] : p[i];
    t.SetPosition(CatmullRom(p0, p[i - 1], p[i], p3, u));
  };
  return Start(s);
}

Tween FloatTo(Object* target, float from, float to, float duration, std::function<void(float)> set) {
  auto s = Make(target, duration);
  s->apply = [from, to, set = std::move(set)](float k) { set(from + (to - from) * k); };
  return Start(s);
}

void KillTweens(const void* target, bool complete) { Engine::Current().tweens().Kill(target, complete); }

}  // namespace engine
