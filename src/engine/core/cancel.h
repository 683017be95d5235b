#pragma once
#include <memory>
#include <stdexcept>

namespace engine {

/// Thrown into a coroutine whose wait was cancelled. It ends tasks quietly: nobody logs it.
class Cancelled : public std::runtime_error {
 public:
  Cancelled() : std::runtime_error("cancelled") {}
};

struct CancelState {
  bool cancelled = false;
};

/// Read side of a cancellation source. A default token is never cancelled.
class CancelToken {
 public:
  CancelToken() = default;
  explicit CancelToken(std::shared_ptr<const CancelState> state) : _state(std::move(state)) {}
  bool IsCancelled() const { return _state && _state->cancelled; }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
  }

 private:
  std::shared_ptr<const CancelState> _state;
};

/// Owned by whoever may cancel: components make one when enabled and cancel it when disabled.
class CancelSource {
 public:
  CancelSource() : _state(std::make_shared<CancelState>()) {}
  CancelToken Token() const { return CancelToken(_state); }
  void Cancel() { _state->cancelled = true; }
  bool IsCancelled() const { return _state->cancelled; }
  /// Cancels the current token and starts a fresh one.
  void Renew() {
    Cancel();
    _state = std::make_shared<CancelState>();
  }

 private:
  std::shared_ptr<CancelState> _state;
};

}  // namespace engine
