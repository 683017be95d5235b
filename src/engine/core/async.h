#pragma once
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/cancel.h"
#include "engine/core/object.h"
#include "engine/core/scheduler.h"

namespace engine {

/// Shared record of one running coroutine: its result, its waiting caller and the object it is tied to.
class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  virtual ~TaskStateBase();

  void AddRef() { ++_refs; }
  void Release() {
    if (--_refs == 0) delete this;
  }

  bool done = false;
  bool observed = false;
  std::exception_ptr error;
  WaitNode* waiter = nullptr;     // the caller's awaiter, resumed when this ends
  std::coroutine_handle<> frame;  // null once finished

  void Tie(Object& owner);
  void Untie();
  /// Every running task of the engine, so that the engine can unwind what still waits when it shuts down.
  void LinkRunning();
  void UnlinkRunning();
  /// Unwinds the coroutine (its owner is going away). A waiting caller resumes with Cancelled in the next pump.
  void Kill();
  bool IsCancelled() const;

 private:
  int _refs = 0;
  TaskStateBase** _runningHead = nullptr;  // the engine's list while the frame lives
  TaskStateBase* _prevRunning = nullptr;
  TaskStateBase* _nextRunning = nullptr;
  Object* _owner = nullptr;
  TaskStateBase* _prevTied = nullptr;
  TaskStateBase* _nextTied = nullptr;
};

template <typename T>
class TaskState final : public TaskStateBase {
 public:
  std::optional<T> value;
};
template <>
class TaskState<void> final : public TaskStateBase {};

/// Counted handle to a task state.
template <typename T>
class TaskStatePtr {
 public:
  TaskStatePtr() = default;
  explicit TaskStatePtr(TaskState<T>* s) : _s(s) {
    if (_s) _s->AddRef();
  }
  TaskStatePtr(const TaskStatePtr& o) : TaskStatePtr(o._s) {}
  TaskStatePtr(TaskStatePtr&& o) noexcept : _s(std::exchange(o._s, nullptr)) {}
  TaskStatePtr& operator=(TaskStatePtr o) noexcept {
    std::swap(_s, o._s);
    return *this;
  }
  ~TaskStatePtr() {
    if (_s) _s->Release();
  }
  TaskState<T>* operator->() const { return _s; }
  TaskState<T>* get() const { return _s; }
  explicit operator bool() const { return _s != nullptr; }

 private:
  TaskState<T>* _s = nullptr;
};

template <typename T = void>
class Async;

namespace detail {

template <typename T>
struct PromiseBase;

template <typename T>
struct FinalAwaiter {
  bool await_ready() noexcept { return false; }
  template <typename P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
    TaskStatePtr<T> state = h.promise().state;
    state->done = true;
    state->frame = nullptr;
    state->Untie();
    state->UnlinkRunning();
    WaitNode* waiter = std::exchange(state->waiter, nullptr);
    h.destroy();
    if (waiter) {
      waiter->Unlink();
      return waiter->handle;
    }
    return std::noop_coroutine();
  }
  void await_resume() noexcept {}
};

template <typename T>
struct PromiseBase {
  TaskStatePtr<T> state{new TaskState<T>()};

  PromiseBase() {
    state->frame = std::coroutine_handle<PromiseBase>::from_promise(*this);
    state->LinkRunning();
  }
  /// A member coroutine receives its object first: the task is tied to that object's life.
  template <typename First, typename... Rest>
  explicit PromiseBase(First& first, Rest&...) : PromiseBase() {
    if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<First>>) state->Tie(first);
  }

  std::suspend_never initial_suspend() noexcept { return {}; }
  FinalAwaiter<T> final_suspend() noexcept { return {}; }
  void unhandled_exception() { state->error = std::current_exception(); }
};

template <typename T>
struct Promise : PromiseBase<T> {
  using PromiseBase<T>::PromiseBase;
  Async<T> get_return_object();
  template <typename U>
    requires std::convertible_to<U, T>
  void return_value(U&& v) {
    this->state->value.emplace(std::forward<U>(v));
  }
};

template <>
struct Promise<void> : PromiseBase<void> {
  using PromiseBase<void>::PromiseBase;
  Async<void> get_return_object();
  void return_void() {}
};

/// Waits for another task; resumed directly when it ends, or in the next pump when its owner killed it.
template <typename T>
class TaskAwaiter final : public WaitNode {
 public:
  explicit TaskAwaiter(TaskStatePtr<T> s) : _s(std::move(s)) {}
  ~TaskAwaiter() override {
    if (_s && _s->waiter == this) _s->waiter = nullptr;
  }
  bool await_ready() const { return _s->done; }
  void await_suspend(std::coroutine_handle<> h) {
    handle = h;
    _s->waiter = this;
  }
  T await_resume() {
    _s->observed = true;
    if (_s->error) std::rethrow_exception(_s->error);
    if constexpr (!std::is_void_v<T>) return std::move(*_s->value);
  }
  bool Ready() override { return true; }

 private:
  TaskStatePtr<T> _s;
};

}  // namespace detail

/// A coroutine task. It runs at once up to its first wait; awaiting a finished one costs no frame; an error that
/// nobody awaits is logged; a cancelled one ends quietly. Dropping the handle does not stop the task.
template <typename T>
class Async {
 public:
  using promise_type = detail::Promise<T>;

  Async() = default;
  explicit Async(TaskStatePtr<T> s) : _s(std::move(s)) {}

  bool IsValid() const { return static_cast<bool>(_s); }
  bool IsDone() const { return !_s || _s->done; }
  bool IsFaulted() const { return _s && _s->done && _s->error; }
  bool IsCancelled() const { return _s && _s->IsCancelled(); }
  /// The result of a finished task; rethrows its error.
  decltype(auto) Result() const {
    if (!_s || !_s->done) throw std::logic_error("result of an unfinished task");
    _s->observed = true;
    if (_s->error) std::rethrow_exception(_s->error);
    if constexpr (!std::is_void_v<T>) return (*_s->value);
  }
  /// Marks an error as seen without rethrowing it.
  void Observe() const {
    if (_s) _s->observed = true;
  }
  detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>(_s); }

  /// A task that has already finished with a value.
  template <typename U = T>
    requires(!std::is_void_v<U>)
  static Async FromResult(U v) {
    TaskStatePtr<T> s(new TaskState<T>());
    s->done = true;
    s->value.emplace(std::move(v));
    return Async(std::move(s));
  }
  static Async Completed()
    requires std::is_void_v<T>
  {
    TaskStatePtr<T> s(new TaskState<T>());
    s->done = true;
    return Async(std::move(s));
  }

 private:
  TaskStatePtr<T> _s;
};

namespace detail {
template <typename T>
Async<T> Promise<T>::get_return_object() {
  return Async<T>(this->state);
}
inline Async<void> Promise<void>::get_return_object() { return Async<void>(this->state); }
}  // namespace detail

// ---- Waits. Each takes an optional token; a cancelled token resumes the waiter with Cancelled. ----

/// Base of the frame-timed awaiters.
class FrameWait : public WaitNode {
 public:
  FrameWait(WaitPhase phase, CancelToken t) : _phase(phase) { token = std::move(t); }
  bool await_ready() const { return false; }
  bool await_suspend(std::coroutine_handle<> h);
  void await_resume() const {
    if (cancelled) throw Cancelled();
  }

 private:
  WaitPhase _phase;
};

/// Resumes in the update step of the next frame (or at the given point of it).
class NextFrameWait final : public FrameWait {
 public:
  explicit NextFrameWait(CancelToken t, WaitPhase phase = WaitPhase::Update);
  bool Ready() override;

 private:
  uint64_t _frame;
};

/// Resumes at the end of the current frame, after its late update: a wait begun once that point has passed (while
/// its waits resume, or in drawing) resumes at the end of the next frame.
class EndOfFrameWait final : public FrameWait {
 public:
  explicit EndOfFrameWait(CancelToken t) : FrameWait(WaitPhase::EndOfFrame, std::move(t)) {}
  bool Ready() override { return true; }
};

enum class TimeKind { Scaled, Unscaled };

/// Resumes in the first update step at which the time has passed.
class DelayWait final : public FrameWait {
 public:
  DelayWait(double seconds, TimeKind kind, CancelToken t);
  bool Ready() override;

 private:
  double _until;
  TimeKind _kind;
  uint64_t _frame;
};

/// Resumes in the first update step at which the predicate holds.
class UntilWait final : public FrameWait {
 public:
  UntilWait(std::function<bool()> predicate, CancelToken t);
  /// A predicate that already holds costs no frame.
  bool await_ready();
  bool Ready() override;
  void await_resume() const;

 private:
  std::function<bool()> _predicate;
  std::exception_ptr _error;
};

inline NextFrameWait NextFrame(CancelToken token = {}) { return NextFrameWait(std::move(token)); }
inline EndOfFrameWait EndOfFrame(CancelToken token = {}) { return EndOfFrameWait(std::move(token)); }
/// Seconds of scaled game time.
inline DelayWait Delay(double seconds, CancelToken token = {}) {
  return DelayWait(seconds, TimeKind::Scaled, std::move(token));
}
inline DelayWait Delay(double seconds, TimeKind kind, CancelToken token = {}) {
  return DelayWait(seconds, kind, std::move(token));
}
inline UntilWait WaitUntil(std::function<bool()> predicate, CancelToken token = {}) {
  return UntilWait(std::move(predicate), std::move(token));
}
inline UntilWait WaitWhile(std::function<bool()> predicate, CancelToken token = {}) {
  return UntilWait([p = std::move(predicate)] { return !p(); }, std::move(token));
}

/// Waits for every task; the first error among them is rethrown once all have ended.
Async<> WhenAll(std::vector<Async<>> tasks);

}  // namespace engine
