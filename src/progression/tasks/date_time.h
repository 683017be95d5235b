#pragma once
#include <cstdint>
#include <string>

#include "engine/core/codec.h"

namespace game {

/// A length of time in 100 ns ticks. Saved as text in the constant form "[-][d.]hh:mm:ss[.fffffff]", one day being
/// "1.00:00:00".
struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

  int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds) { return {static_cast<int64_t>(seconds * kTicksPerSecond)}; }
  static TimeSpan FromDays(int64_t days) { return {days * kTicksPerDay}; }
  std::string ToText() const;
  /// False for text that is not in the constant form.
  static bool Parse(const std::string& text, TimeSpan& out);
  auto operator<=>(const TimeSpan&) const = default;
};

/// A local wall time in 100 ns ticks since 0001-01-01 00:00, the calendar's unit; the default is that "empty date"
/// (64-bit nanoseconds since 1970 could not hold it). Saved as ISO 8601 local time with seven fraction digits,
/// "2024-05-01T14:23:05.1230000"; an offset after it is accepted and ignored, so the local time reads back alike.
struct DateTime {
  int64_t ticks = 0;

  /// The engine calendar's current local time.
  static DateTime Now();
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0);
  bool IsEmpty() const { return ticks == 0; }
  /// Midnight of the same day.
  DateTime Date() const { return {ticks - ticks % TimeSpan::kTicksPerDay}; }
  TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
  std::string ToText() const;
  static bool Parse(const std::string& text, DateTime& out);

  DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace game

template <>
struct engine::Codec<game::TimeSpan> {
  static void Read(const Json& j, game::TimeSpan& v, ReadContext& ctx) {
    if (!j.is_string() || !game::TimeSpan::Parse(j.get<std::string>(), v)) ctx.Fail("expected a time span text");
  }
  static Json Write(const game::TimeSpan& v, WriteContext&) { return v.ToText(); }
  static std::string Name() { return "TimeSpan"; }
};

template <>
struct engine::Codec<game::DateTime> {
  static void Read(const Json& j, game::DateTime& v, ReadContext& ctx) {
    if (!j.is_string() || !game::DateTime::Parse(j.get<std::string>(), v)) ctx.Fail("expected a date and time text");
  }
  static Json Write(const game::DateTime& v, WriteContext&) { return v.ToText(); }
  static std::string Name() { return "DateTime"; }
};
