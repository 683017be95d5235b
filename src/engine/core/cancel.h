#pragma once
#include <exception>
#include <utility>

namespace engine {

/// Thrown into a coroutine whose wait was cancelled. It ends tasks quietly: nobody logs it. Its text is fixed, so
/// that cancelling, which happens every time a component is disabled mid-wait, does not allocate a message.
class Cancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "cancelled"; }
};

/// The flag that a source and its tokens share. Sources are renewed all the time (each enable, each fade, each
/// routine restarted), so states that nobody holds any more go on a free list of their thread and are handed out
/// again: once the game is warm, making a source allocates nothing. Like the coroutines that hold its tokens, a state
/// belongs to the thread that made it.
class CancelState {
 public:
  CancelState(const CancelState&) = delete;
  CancelState& operator=(const CancelState&) = delete;

  /// A fresh, uncancelled state with one holder.
  static CancelState* Make();
  void AddRef() { ++_refs; }
  /// The last holder's release returns the state to the free list.
  void Release();

  bool cancelled = false;

 private:
  friend struct CancelStatePool;
  CancelState() = default;
  int _refs = 1;
  CancelState* _nextFree = nullptr;
};

/// One counted hold on a state.
class CancelStateRef {
 public:
  CancelStateRef() = default;
  /// Takes over the hold that `CancelState::Make` gave.
  static CancelStateRef Adopt(CancelState* s) {
    CancelStateRef r;
    r._s = s;
    return r;
  }
  CancelStateRef(const CancelStateRef& o) : _s(o._s) {
    if (_s) _s->AddRef();
  }
  CancelStateRef(CancelStateRef&& o) noexcept : _s(std::exchange(o._s, nullptr)) {}
  CancelStateRef& operator=(CancelStateRef o) noexcept {
    std::swap(_s, o._s);
    return *this;
  }
  ~CancelStateRef() {
    if (_s) _s->Release();
  }
  CancelState* get() const { return _s; }
  CancelState* operator->() const { return _s; }
  explicit operator bool() const { return _s != nullptr; }

 private:
  CancelState* _s = nullptr;
};

/// Read side of a cancellation source. A default token is never cancelled.
class CancelToken {
 public:
  CancelToken() = default;
  explicit CancelToken(CancelStateRef state) : _state(std::move(state)) {}
  bool IsCancelled() const { return _state && _state->cancelled; }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
  }

 private:
  CancelStateRef _state;
};

/// Owned by whoever may cancel: components make one when enabled and cancel it when disabled.
class CancelSource {
 public:
  CancelSource() : _state(CancelStateRef::Adopt(CancelState::Make())) {}
  CancelToken Token() const { return CancelToken(_state); }
  void Cancel() { _state->cancelled = true; }
  bool IsCancelled() const { return _state->cancelled; }
  /// Cancels the current token and starts a fresh one.
  void Renew() {
    Cancel();
    _state = CancelStateRef::Adopt(CancelState::Make());
  }

 private:
  CancelStateRef _state;
};

}  // namespace engine
