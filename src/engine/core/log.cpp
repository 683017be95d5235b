/*
 * Sends each line to the sink, or to stderr when none is set; both exception overloads end in
 * Write, so an error counts once whichever route it takes.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {
// The log is process-wide on purpose: it outlives every engine instance and holds no game state.
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
int& Errors() {
  static int errors = 0;
  return errors;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  if (level == LogLevel::Error) ++Errors();
  if (CurrentSink()) {
    CurrentSink()(level, text);
    return;
  }
  // A string_view need not end in a null, so the length is passed along.
  std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::Exception(const std::exception& error) {
  // The string_view picks the plain overload, so braces inside the exception's message are not
  // parsed as a format.
  Error(std::string_view(fmt::format("exception: {}", error.what())));
}

void Log::Exception(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Exception(e);
  } catch (...) {
    Error(std::string_view("exception: unknown"));
  }
}

Log::Sink Log::SetSink(Sink sink) {
  Sink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

int Log::ErrorCount() { return Errors(); }
void Log::ResetCounts() { Errors() = 0; }

}  // namespace engine
