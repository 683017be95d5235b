#pragma once

namespace game {

/// An accumulating timer that its owner steps, usually with the frame time, and tests against an interval.
class StopWatch {
 public:
  explicit StopWatch(float startTime = 0, bool active = true) : Time(startTime), IsActive(active) {}

  void Resume() { IsActive = true; }
  void Pause() { IsActive = false; }
  void Tick(float val) {
    if (IsActive) Time += val;
  }
  /// True once `val` seconds have accumulated.
  bool Check(float val) const { return val <= Time; }
  /// Back to zero; a paused watch stays paused.
  void Reset() { Time = 0; }

  float Time;  // accumulated seconds
  bool IsActive;
};

}  // namespace game
