#pragma once
#include <cstdint>
#include <functional>

namespace engine {

/// The engine's clock. Scaled time drives gameplay; unscaled time drives menus and loading. Seconds throughout.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;  // one physics step
  static constexpr float kMaxDeltaTime = 0.1f;     // a longer stall is clamped, not caught up

  double Now() const { return _scaled; }
  double UnscaledNow() const { return _unscaled; }
  float DeltaTime() const { return _inFixed ? kFixedDeltaTime * _timeScale : _delta; }
  float UnscaledDeltaTime() const { return _unscaledDelta; }
  float FixedDeltaTime() const { return kFixedDeltaTime; }
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
  uint64_t FrameCount() const { return _frame; }
  bool InFixedStep() const { return _inFixed; }

  /// Starts a new frame after `realSeconds` of wall time.
  void BeginFrame(double realSeconds);
  /// Scaled time that fixed steps must still cover in this frame.
  double FixedBacklog() const { return _scaled - _fixedTime; }
  void BeginFixedStep() { _inFixed = true; }
  void EndFixedStep() {
    _inFixed = false;
    _fixedTime += kFixedDeltaTime;
  }

 private:
  double _scaled = 0;
  double _unscaled = 0;
  double _fixedTime = 0;
  float _delta = 0;
  float _unscaledDelta = 0;
  float _timeScale = 1;
  uint64_t _frame = 0;
  bool _inFixed = false;
};

/// Local wall time, in 100 ns ticks since 0001-01-01 00:00. Replaceable, so tests and scripts can fix the date.
class Calendar {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  using Source = std::function<int64_t()>;

  /// The machine's local time.
  static int64_t SystemNow();
  int64_t Now() const { return _source ? _source() : SystemNow(); }
  void SetSource(Source source) { _source = std::move(source); }

 private:
  Source _source;
};

}  // namespace engine
