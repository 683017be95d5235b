/*
 * Keeps track of running coroutine tasks and times their waits. A task sits in up to two linked
 * lists threaded through its state: its owner's, which ties it to that object's life, and the
 * engine's. A frame wait queues itself with the scheduler when awaited, and its Ready tells when
 * the coroutine may go on.
 */
#include "engine/core/async.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

TaskStateBase::~TaskStateBase() {
  if (error && !observed && !IsCancelled()) {
    Log::Error("A task failed and nobody awaited it:");
    Log::Exception(error);
  }
}

bool TaskStateBase::IsCancelled() const {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
    return true;
  } catch (...) {
    return false;
  }
}

void TaskStateBase::Tie(Object& owner) {
  _owner = &owner;
  _nextTied = owner._tasks;
  if (_nextTied) _nextTied->_prevTied = this;
  owner._tasks = this;
}

void TaskStateBase::Untie() {
  if (!_owner) return;
  if (_prevTied) {
    _prevTied->_nextTied = _nextTied;
  } else {
    _owner->_tasks = _nextTied;
  }
  if (_nextTied) _nextTied->_prevTied = _prevTied;
  _owner = nullptr;
  _prevTied = _nextTied = nullptr;
}

// Without an engine the head stays null, which makes UnlinkRunning do nothing later.
void TaskStateBase::LinkRunning() {
  if (!Engine::HasCurrent()) return;
  _runningHead = &Engine::Current().runningTasks;
  ++Engine::Current().tasksBegun;
  _nextRunning = *_runningHead;
  if (_nextRunning) _nextRunning->_prevRunning = this;
  *_runningHead = this;
}

void TaskStateBase::UnlinkRunning() {
  if (!_runningHead) return;
  if (_prevRunning) {
    _prevRunning->_nextRunning = _nextRunning;
  } else {
    *_runningHead = _nextRunning;
  }
  if (_nextRunning) _nextRunning->_prevRunning = _prevRunning;
  _runningHead = nullptr;
  _prevRunning = _nextRunning = nullptr;
}

// The frame is taken out first, so a second call returns early. The waiter is taken before the
// frame is destroyed and handed to the scheduler, not resumed from inside this call; it then finds
// the Cancelled error.
void TaskStateBase::Kill() {
  Untie();
  UnlinkRunning();
  if (!frame) return;
  AddRef();  // the frame's promise releases its own reference while it is destroyed
  std::coroutine_handle<> f = std::exchange(frame, nullptr);
  done = true;
  error = std::make_exception_ptr(Cancelled());
  WaitNode* w = std::exchange(waiter, nullptr);
  f.destroy();
  if (w && Engine::HasCurrent()) Engine::Current().scheduler.Add(w, WaitPhase::Update);
  Release();
}

bool FrameWait::await_suspend(std::coroutine_handle<> h) {
  // Returning false resumes the coroutine at once, and await_resume then throws Cancelled.
  if (token.IsCancelled()) {
    cancelled = true;
    return false;
  }
  handle = h;
  Engine::Current().scheduler.Add(this, _phase);
  return true;
}

NextFrameWait::NextFrameWait(CancelToken t, WaitPhase phase)
    : FrameWait(phase, std::move(t)), _frame(Engine::Current().time.FrameCount()) {}

bool NextFrameWait::Ready() { return Engine::Current().time.FrameCount() > _frame; }

DelayWait::DelayWait(double seconds, TimeKind kind, CancelToken t)
    : FrameWait(WaitPhase::Update, std::move(t)), _kind(kind), _frame(Engine::Current().time.FrameCount()) {
  const Time& time = Engine::Current().time;
  _until = (kind == TimeKind::Scaled ? time.Now() : time.UnscaledNow()) + seconds;
}

bool DelayWait::Ready() {
  const Time& time = Engine::Current().time;
  // Even a delay of 0 seconds waits for a later frame.
  if (time.FrameCount() <= _frame) return false;
  return (_kind == TimeKind::Scaled ? time.Now() : time.UnscaledNow()) >= _until;
}

UntilWait::UntilWait(std::function<bool()> predicate, CancelToken t)
    : FrameWait(WaitPhase::Update, std::move(t)), _predicate(std::move(predicate)) {}

bool UntilWait::await_ready() {
  // Goes on to await_suspend, which notes the cancellation, even if the predicate already holds.
  if (token.IsCancelled()) return false;
  return Ready();
}

bool UntilWait::Ready() {
  try {
    return _predicate();
  } catch (...) {
    // Kept and reported as ready, so the error is thrown in the waiting coroutine by await_resume.
    _error = std::current_exception();
    return true;
  }
}

void UntilWait::await_resume() const {
  FrameWait::await_resume();
  if (_error) std::rethrow_exception(_error);
}

Async<> WhenAll(std::vector<Async<>> tasks) {
  std::exception_ptr first;
  // The tasks are already running, so awaiting them in turn takes as long as the slowest one.
  // Later errors are observed but dropped.
  for (auto& t : tasks) {
    try {
      co_await t;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace engine
