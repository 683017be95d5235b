/*
 * Keeps the player's display name and makes up opponent profiles from configured pictures, names
 * and a star spread. Construct must run first, since the other methods work through the pointers
 * it sets; Initialize then loads the name. Both public ways to create an opponent end in one
 * private method, which also remembers the result for later readers.
 */
#include "progression/opponents/opponents_manager.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/core/random.h"
#include "framework/database/database_manager.h"
#include "framework/database/save_key.h"

namespace game {

void OpponentsManager::Construct(OpponentsConfig& opponentsConfig, DatabaseManager& databaseManager) {
  _opponentsConfig = &opponentsConfig;
  _databaseManager = &databaseManager;
}

namespace {

/// Why a saved name cannot be one the name field gave: blank, too long, a control character or broken UTF-8.
std::string NameProblem(const std::string& name) {
  constexpr size_t kLongest = 120;  // bytes: four for each of the 30 characters the name field allows
  // An empty name counts as blank too, since all_of holds for an empty range. Taking each
  // character as unsigned matters: isspace is undefined for the negative values that UTF-8 bytes
  // can have as plain char.
  if (std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; })) return "blank";
  if (name.size() > kLongest) return fmt::format("{} bytes long", name.size());
  for (size_t i = 0; i < name.size();) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7f) return "a control character";
    // The length of the sequence that this lead byte starts, and the smallest code point it may hold.
    const size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    // A sequence cut short by the end of the text is refused here, so the loop below cannot read
    // past it.
    if (length == 0 || i + length > name.size()) return "not UTF-8";
    // The mask keeps the lead byte's payload bits. For 0xC3 0xA9 the length is 2, the mask 0x1f
    // leaves 3, and the next byte adds 0x29: 3 * 64 + 41 = 233.
    uint32_t point = length == 1 ? c : c & (0x7f >> length);
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(name[i + k]);
      if ((next & 0xc0) != 0x80) return "not UTF-8";
      point = point << 6 | (next & 0x3f);
    }
    // Indexed by length, this refuses overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that
    // two bytes must reach. Surrogates and points above 0x10ffff are refused with them.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return "not UTF-8";
    i += length;
  }
  return {};
}

}  // namespace

void OpponentsManager::Initialize() {
  _playerName = SaveKey::LoadText(*_databaseManager, PlayerNameKey, NameProblem).value_or(DefaultPlayerName);
}

void OpponentsManager::SetPlayerName(const std::string& name) {
  const bool blank = std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  if (blank) return;
  _playerName = name;
  _databaseManager->ProvideImmediatly(PlayerNameKey, name);
}

std::string OpponentsManager::GetRandomAvatar() const {
  const auto& avatars = _opponentsConfig->Avatars();
  if (avatars.Empty()) return {};
  const int index = engine::Random::Range(0, static_cast<int>(avatars.Size()));
  return (avatars.begin() + index)->second;
}

OpponentData OpponentsManager::CreateOpponent(int32_t playerStarsCount) { return Create(playerStarsCount, nullptr); }

OpponentData OpponentsManager::CreateOpponent(int32_t playerStarsCount, const std::string& name) {
  return Create(playerStarsCount, &name);
}

OpponentData OpponentsManager::Create(int32_t playerStarsCount, const std::string* name) {
  _opponentData = game::OpponentData();
  game::OpponentData made;
  made.Icon = GetRandomAvatar();
  // A null name asks for a random one; with no names configured the name stays empty.
  if (name) {
    made.Name = *name;
  } else if (const auto& names = _opponentsConfig->Names(); !names.empty()) {
    made.Name = names[engine::Random::Range(0, static_cast<int>(names.size()))];
  }
  // The upper bound is exclusive; equal bounds give that bound. Worked in 64 bits so no count overflows.
  const int64_t low = int64_t{playerStarsCount} - _opponentsConfig->MinDeviation();
  const int64_t high = int64_t{playerStarsCount} + _opponentsConfig->MaxDeviation();
  // For a player with 10 stars and deviations 3 and 5, low is 7, high 15 and span 8, so the draw
  // gives 7 to 14. Bounds that cross give span 0 and the result low.
  const int64_t span = std::clamp<int64_t>(high - low, 0, INT32_MAX);
  const int64_t drawn = low + engine::Random::Range(0, static_cast<int>(span));
  // With 1 star and a lower deviation of 3 the draw can reach -2; negative counts become 0.
  made.StarCount = static_cast<int32_t>(std::clamp<int64_t>(drawn, 0, INT32_MAX));
  _opponentData = made;
  return made;
}

void OpponentsManagerInstaller::Install(engine::Container& builder) {
  builder.Register<OpponentsManager>().AsEntryPoint().WithParameter("opponentsConfig", _opponentsConfig.Get());
}

}  // namespace game

// The parameter name must match the one the installer passes with WithParameter.
DESCRIBE(game::OpponentsManager, engine::Object, NAMESPACE("Implementations.Progression"),
         INJECT(Construct, "opponentsConfig"));
DESCRIBE(game::OpponentsManagerInstaller, game::Installer, NAMESPACE("Implementations.Progression"),
         EDITOR_FIELD(_opponentsConfig));
