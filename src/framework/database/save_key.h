#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "engine/core/codec.h"
#include "engine/core/describe.h"
#include "framework/database/database_manager.h"

namespace game {

/// The one way every manager loads and writes its save keys.
///
/// Loading is all or nothing: the text is parsed and read into a fresh value, and only a value read whole is handed
/// over. Text that cannot be read (empty, cut short, not JSON, null, of the wrong shape, naming a class that is
/// unknown, not savable or not of the declared type, or nested too deeply) is logged once and its file is moved aside
/// to `<key>.database.damaged`; if that name is taken by an earlier damaged file, to `.damaged.1`, `.damaged.2` and
/// so on, so no damaged file is ever replaced. The key then counts as absent.
///
/// JSON is written with type names on every object and collection, indented by two blanks.
class SaveKey {
 public:
  /// Reads the key into `out`; false, with `out` untouched, when the key is absent or damaged. A value that reads but
  /// that `check` refuses (it names the reason; empty means sound) is damaged too.
  template <typename T>
  static bool Load(DatabaseManager& database, const std::string& key, T& out,
                   const std::function<std::string(const T&)>& check = {}) {
    return LoadJson(database, key, [&out, &check](const engine::Json& json, engine::ReadContext& ctx) {
      auto accept = [&](T& read) {
        if (check)
          if (std::string reason = check(read); !reason.empty()) ctx.Fail(reason);
        out = std::move(read);
      };
      if constexpr (std::is_base_of_v<engine::Described, T> && !std::is_abstract_v<T>) {
        // The root names its class like every other object of the file.
        std::unique_ptr<engine::Described> made = engine::CreateFromJson(json, engine::TypeOf<T>(), ctx);
        if (&made->Type() != &engine::TypeOf<T>())
          ctx.Fail(fmt::format("expected class {}, found {}", engine::TypeOf<T>().Name(), made->Type().Name()));
        accept(dynamic_cast<T&>(*made));
      } else {
        T fresh{};
        engine::ReadValue(json, fresh, ctx);
        accept(fresh);
      }
    });
  }

  /// A key holding a bare text, taken as it is unless `check` names a reason to refuse it (empty means sound), in
  /// which case it is damaged.
  static std::optional<std::string> LoadText(DatabaseManager& database, const std::string& key,
                                             const std::function<std::string(const std::string&)>& check = {});
  /// A key holding a bare decimal integer from `lowest` to `highest`; anything else is damaged. The bounds keep a
  /// counter that a file may set to any number inside the range its owner can count on from there.
  static std::optional<int64_t> LoadInteger(DatabaseManager& database, const std::string& key, int64_t lowest,
                                            int64_t highest);

  /// The save-file text of a value, by default with type names on every object and collection.
  template <typename T>
  static std::string ToJson(const T& value,
                            engine::WriteContext::TypeNames names = engine::WriteContext::TypeNames::All) {
    engine::WriteContext ctx(engine::WriteContext::Mode::Save, names);
    return Dump(engine::WriteValue(value, ctx));
  }
  /// Queues the value's text under the key.
  template <typename T>
  static void Save(DatabaseManager& database, const std::string& key, const T& value) {
    database.ProvideByQueue(key, ToJson(value));
  }
  static void SaveInteger(DatabaseManager& database, const std::string& key, int64_t value) {
    database.ProvideByQueue(key, std::to_string(value));
  }

  /// Moves a damaged save file aside to `<path>.damaged` (or `.damaged.1`, ... when that is taken) and returns the
  /// new path; empty, with the reason in `error`, when it cannot be moved.
  static std::string MoveAside(const std::string& path, std::error_code& error);

  /// Logs once that the key cannot be read, and why, and moves its file aside.
  static void SetAside(const std::string& key, std::string_view reason);

  /// The largest count (seconds played, matches, openings, draws) a sound save holds: beyond any real play, and far
  /// enough below the largest 32-bit integer that counting on from it never overflows.
  static constexpr int64_t kMostCount = 1'000'000'000;

  /// Deepest nesting of arrays and objects accepted before parsing; save files stay far below it.
  static constexpr int kMaxJsonDepth = 4 * engine::ReadContext::kMaxDepth;

 private:
  using Reader = std::function<void(const engine::Json&, engine::ReadContext&)>;
  static bool LoadJson(DatabaseManager& database, const std::string& key, const Reader& read);
  static std::string Dump(const engine::Json& json);
};

}  // namespace game
