/*
 * Loads save keys as JSON, bare text or whole numbers, and answers damage in one way: a reason is
 * found, logged, and the file renamed, so that the next load finds the key absent. The loaders ask
 * for the key's presence first, because receiving a missing key logs an error. An exception from
 * receiving the text is not caught here and leaves the file where it is.
 */
#include "framework/database/save_key.h"

#include <charconv>
#include <filesystem>

#include "engine/core/log.h"

namespace game {
namespace {

/// The deepest nesting of arrays and objects, strings skipped; stops counting once past `limit`.
int NestingDepth(std::string_view text, int limit) {
  // For {"a":[1,"["]} the result is 2: the brace and the first bracket count, the quoted bracket
  // does not. An escaped quote does not end a string.
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      // The result is then limit + 1, which is all the caller's comparison needs.
      if (deepest > limit) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

/// The reason as one printable line: the parser quotes what it last read, which in a damaged file may be any bytes.
std::string Printable(std::string_view reason) {
  constexpr size_t kLongest = 300;  // characters
  std::string line;
  // Works byte by byte: a line break becomes one question mark, a two-byte UTF-8 character becomes
  // two.
  for (char c : reason.substr(0, kLongest)) line += c >= ' ' && c <= '~' ? c : '?';
  if (reason.size() > kLongest) line += "...";
  return line;
}

}  // namespace

bool SaveKey::LoadJson(DatabaseManager& database, const std::string& key, const Reader& read) {
  if (!database.Contain(key)) return false;
  const std::string text = database.Receive(key);
  std::string reason;
  if (NestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
    reason = "nested too deeply";
  } else {
    engine::Json json;
    try {
      json = engine::Json::parse(text);
    } catch (const engine::Json::exception& e) {
      reason = e.what();
    }
    // A bare null parses without an exception, so it needs its own test before the reader is
    // called.
    if (reason.empty() && json.is_null()) reason = "it holds null";
    if (reason.empty()) {
      engine::ReadContext ctx(engine::ReadContext::Mode::Save, DatabaseManager::PathOf(key));
      try {
        read(json, ctx);
        return true;
      } catch (const std::exception& e) {
        reason = e.what();
      }
    }
  }
  SetAside(key, reason);
  return false;
}

std::optional<std::string> SaveKey::LoadText(DatabaseManager& database, const std::string& key,
                                             const std::function<std::string(const std::string&)>& check) {
  if (!database.Contain(key)) return std::nullopt;
  std::string text = database.Receive(key);
  if (check)
    if (std::string reason = check(text); !reason.empty()) {
      SetAside(key, reason);
      return std::nullopt;
    }
  return text;
}

std::optional<int64_t> SaveKey::LoadInteger(DatabaseManager& database, const std::string& key, int64_t lowest,
                                            int64_t highest) {
  if (!database.Contain(key)) return std::nullopt;
  const std::string text = database.Receive(key);
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  // The number must fill the whole text: "12" followed by a line break stops after two characters
  // and is refused. A number too large for 64 bits sets the error.
  if (text.empty() || error != std::errc() || at != end) {
    SetAside(key, "not a whole number");
    return std::nullopt;
  }
  // Both bounds are themselves accepted.
  if (value < lowest || value > highest) {
    SetAside(key, fmt::format("{} is outside {} to {}", value, lowest, highest));
    return std::nullopt;
  }
  return value;
}

std::string SaveKey::MoveAside(const std::string& path, std::error_code& error) {
  namespace fs = std::filesystem;
  std::string aside = path + ".damaged";
  // With .damaged and .damaged.1 taken, the loop ends on .damaged.2. A free name matters because a
  // rename may replace an existing file. A failing check ends the loop as well, and the rename
  // then sets the error anew.
  for (int n = 1; fs::exists(aside, error); ++n) aside = fmt::format("{}.damaged.{}", path, n);
  fs::rename(path, aside, error);
  return error ? std::string() : aside;
}

void SaveKey::SetAside(const std::string& key, std::string_view damage) {
  const std::string reason = Printable(damage);
  std::error_code ec;
  const std::string aside = MoveAside(DatabaseManager::PathOf(key), ec);
  if (ec) {
    engine::Log::Error("[DatabaseManager] Save key {} cannot be read ({}) nor moved aside: {}", key, reason,
                       ec.message());
    return;
  }
  engine::Log::Error("[DatabaseManager] Save key {} cannot be read ({}); moved aside to {}", key, reason, aside);
}

std::string SaveKey::Dump(const engine::Json& json) {
  // Text that is not valid UTF-8 is written with replacement characters; the library's default is
  // to throw.
  return json.dump(2, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace game
