#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The engine's log. Lines go to stderr unless a sink is set; errors are counted so that tools can tell a clean run.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  /// Logs a caught exception as an error, with its message.
  static void Exception(const std::exception& error);
  static void Exception(std::exception_ptr error);

  template <typename... A>
  static void Info(fmt::format_string<A...> f, A&&... a) {
    Info(std::string_view(fmt::format(f, std::forward<A>(a)...)));
  }
  template <typename... A>
  static void Warning(fmt::format_string<A...> f, A&&... a) {
    Warning(std::string_view(fmt::format(f, std::forward<A>(a)...)));
  }
  template <typename... A>
  static void Error(fmt::format_string<A...> f, A&&... a) {
    Error(std::string_view(fmt::format(f, std::forward<A>(a)...)));
  }

  /// Replaces the sink (nullptr restores stderr); returns the previous one.
  static Sink SetSink(Sink sink);
  static int ErrorCount();
  static void ResetCounts();
};

}  // namespace engine
