/*
 * Advances the scaled and unscaled clocks once a frame, and computes local wall time in ticks.
 */
#include "engine/core/time.h"

#include <chrono>
#include <ctime>

namespace engine {

void Time::BeginFrame(double realSeconds) {
  float dt = static_cast<float>(realSeconds);
  if (dt > kMaxDeltaTime) dt = kMaxDeltaTime;
  if (dt < 0) dt = 0;
  ++_frame;
  _unscaledDelta = dt;
  // Scaling follows the clamp: at scale 0.5, a stall of 0.5 s adds 0.1 s unscaled and 0.05 s
  // scaled.
  _delta = dt * _timeScale;
  _unscaled += dt;
  _scaled += _delta;
}

int64_t Calendar::SystemNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
  constexpr int64_t kEpochDays = 719162;
  const int64_t utcSeconds = static_cast<int64_t>(t);
  // tm_gmtoff is the offset east of UTC in seconds, daylight saving included.
  const int64_t localSeconds = utcSeconds + local.tm_gmtoff;
  const auto sub = duration_cast<nanoseconds>(now.time_since_epoch()).count() % 1'000'000'000;
  return (kEpochDays * 86400 + localSeconds) * kTicksPerSecond + sub / 100;
}

}  // namespace engine
