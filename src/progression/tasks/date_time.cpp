/*
 * Converts dates and time spans between text and counts of ticks, ten million to the second, with
 * dates counted from 0001-01-01. Calendar dates pass through a day number relative to 1970, which
 * is then shifted to that start. The parsers chain small readers that share one position in the
 * text and move it past what they accept; the first failure ends the chain. The result is written
 * only after the whole text has passed.
 */
#include "progression/tasks/date_time.h"

#include <cctype>
#include <cstdio>

#include <fmt/format.h>

#include "engine/core/engine.h"

namespace game {
namespace {

constexpr int64_t kTicksPerMinute = 60 * TimeSpan::kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kEpochDays = 719'162;

// Days since 1970-01-01 of a civil date, and back (the well-known era arithmetic).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // The year is taken to start in March, which puts the leap day at its end; January and February
  // therefore belong to the year before.
  y -= m <= 2;
  // Division truncates toward zero, so 399 is taken off a negative year to round its 400-year era
  // down.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the year counted from March 1. For 2000-03-01 it is 0 in year 0 of era 5, so the result
  // is 5 * 146097 - 719468 = 11017.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146'097 + doe - 719'468;
}

void CivilFromDays(int64_t z, int64_t& y, int& m, int& d) {
  z += 719'468;
  const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
  const int64_t doe = z - era * 146'097;
  // Takes the leap days out before dividing by 365. The last term holds the final day of an era in
  // year 399: 146096 - 100 + 4 - 1 = 145999, whereas 146000 would give 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months are numbered from March as 0, so 10 and 11 are January and February, which the last
  // line moves into the next calendar year.
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

/// Reads exactly `count` digits at `at`.
bool Digits(const std::string& text, size_t& at, size_t count, int64_t& value) {
  // The position moves only on success, but the value may already be overwritten when a later
  // character fails.
  if (at + count > text.size()) return false;
  value = 0;
  for (size_t i = 0; i < count; ++i) {
    const char c = text[at + i];
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = value * 10 + (c - '0');
  }
  at += count;
  return true;
}

bool Char(const std::string& text, size_t& at, char c) {
  // A mismatch leaves the position alone, so callers can also use this to test for an optional
  // character.
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

/// Up to seven fraction digits after a '.', as ticks.
bool Fraction(const std::string& text, size_t& at, int64_t& ticks) {
  ticks = 0;
  // No point at all is fine and means 0 ticks, while a point without digits fails at the end.
  if (!Char(text, at, '.')) return true;
  int64_t scale = TimeSpan::kTicksPerSecond;
  size_t digits = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
    // Each digit is worth a tenth of the one before: ".25" gives 2 * 1000000 + 5 * 100000 =
    // 2500000 ticks.
    scale /= 10;
    if (++digits > 7) return false;
    ticks += (text[at] - '0') * scale;
    ++at;
  }
  return digits > 0;
}

}  // namespace

std::string TimeSpan::ToText() const {
  const bool negative = ticks < 0;
  // The lowest 64-bit value has no positive counterpart, so one is added before negating and again
  // after the change to unsigned: -1 becomes 0, then 1.
  const uint64_t t = negative ? static_cast<uint64_t>(-(ticks + 1)) + 1 : static_cast<uint64_t>(ticks);
  const uint64_t days = t / kTicksPerDay;
  const uint64_t rest = t % kTicksPerDay;
  std::string text = negative ? "-" : "";
  // Days and fraction appear only when they are not zero: 26 hours give "1.02:00:00".
  if (days) text += fmt::format("{}.", days);
  text += fmt::format("{:02}:{:02}:{:02}", rest / kTicksPerHour, rest % kTicksPerHour / kTicksPerMinute,
                      rest % kTicksPerMinute / kTicksPerSecond);
  if (const uint64_t fraction = rest % kTicksPerSecond) text += fmt::format(".{:07}", fraction);
  return text;
}

bool TimeSpan::Parse(const std::string& text, TimeSpan& out) {
  size_t at = 0;
  const bool negative = Char(text, at, '-');
  int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  // Days, when present, end with '.' before the two-digit hours.
  const size_t colon = text.find(':', at);
  const size_t dot = text.find('.', at);
  // A point before the first colon ends the days, as in "1.02:03:04"; in "02:03:04.5" it comes
  // later and starts the fraction.
  if (dot != std::string::npos && colon != std::string::npos && dot < colon) {
    for (; at < dot; ++at) {
      if (!std::isdigit(static_cast<unsigned char>(text[at]))) return false;
      days = days * 10 + (text[at] - '0');
    }
    ++at;
  }
  // The final test of the position refuses trailing text.
  if (!Digits(text, at, 2, hours) || !Char(text, at, ':') || !Digits(text, at, 2, minutes) || !Char(text, at, ':') ||
      !Digits(text, at, 2, seconds) || !Fraction(text, at, fraction) || at != text.size())
    return false;
  // A full day must be written as "1.00:00:00", since "24:00:00" is refused.
  if (hours > 23 || minutes > 59 || seconds > 59) return false;
  const int64_t t =
      days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond + fraction;
  out.ticks = negative ? -t : t;
  return true;
}

DateTime DateTime::Now() { return {engine::Engine::Current().calendar.Now()}; }

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  // The shift makes 0001-01-01 day 0; 1970-01-01 is day 719162.
  const int64_t days = DaysFromCivil(year, month, day) + kEpochDays;
  return {days * TimeSpan::kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
          second * TimeSpan::kTicksPerSecond + millisecond * int64_t{10'000}};
}

std::string DateTime::ToText() const {
  int64_t year = 0;
  int month = 0, day = 0;
  // Days and time of day are split by plain division, which suits ticks from 0 upward. Unlike a
  // span's, the fraction is written even when it is zero.
  CivilFromDays(ticks / TimeSpan::kTicksPerDay - kEpochDays, year, month, day);
  const int64_t rest = ticks % TimeSpan::kTicksPerDay;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", year, month, day, rest / kTicksPerHour,
                     rest % kTicksPerHour / kTicksPerMinute, rest % kTicksPerMinute / TimeSpan::kTicksPerSecond,
                     rest % TimeSpan::kTicksPerSecond);
}

bool DateTime::Parse(const std::string& text, DateTime& out) {
  size_t at = 0;
  int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, fraction = 0;
  if (!Digits(text, at, 4, year) || !Char(text, at, '-') || !Digits(text, at, 2, month) || !Char(text, at, '-') ||
      !Digits(text, at, 2, day) || !Char(text, at, 'T') || !Digits(text, at, 2, hour) || !Char(text, at, ':') ||
      !Digits(text, at, 2, minute) || !Char(text, at, ':') || !Digits(text, at, 2, second) ||
      !Fraction(text, at, fraction))
    return false;
  // The local time is what counts: a "Z" or "+hh:mm" after it is taken as written.
  if (at < text.size()) {
    // The offset is read only to check its form: "10:00:00+02:00" stays 10:00.
    int64_t offsetHours = 0, offsetMinutes = 0;
    const bool zulu = Char(text, at, 'Z');
    if (!zulu && !((Char(text, at, '+') || Char(text, at, '-')) && Digits(text, at, 2, offsetHours) &&
                   Char(text, at, ':') && Digits(text, at, 2, offsetMinutes)))
      return false;
    if (at != text.size()) return false;
  }
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
    return false;
  out = FromParts(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day), static_cast<int>(hour),
                  static_cast<int>(minute), static_cast<int>(second));
  // Added separately because FromParts takes nothing finer than milliseconds, while the text may
  // carry single ticks.
  out.ticks += fraction;
  return true;
}

}  // namespace game
