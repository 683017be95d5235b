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

void OpponentsManager::Initialize() {
  _playerName = SaveKey::LoadText(*_databaseManager, PlayerNameKey).value_or(DefaultPlayerName);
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
  if (name) {
    made.Name = *name;
  } else if (const auto& names = _opponentsConfig->Names(); !names.empty()) {
    made.Name = names[engine::Random::Range(0, static_cast<int>(names.size()))];
  }
  // The upper bound is exclusive; equal bounds give that bound. Worked in 64 bits so no count overflows.
  const int64_t low = int64_t{playerStarsCount} - _opponentsConfig->MinDeviation();
  const int64_t high = int64_t{playerStarsCount} + _opponentsConfig->MaxDeviation();
  const int64_t span = std::clamp<int64_t>(high - low, 0, INT32_MAX);
  const int64_t drawn = low + engine::Random::Range(0, static_cast<int>(span));
  made.StarCount = static_cast<int32_t>(std::clamp<int64_t>(drawn, 0, INT32_MAX));
  _opponentData = made;
  return made;
}

void OpponentsManagerInstaller::Install(engine::Container& builder) {
  builder.Register<OpponentsManager>().AsEntryPoint().WithParameter("opponentsConfig", _opponentsConfig.Get());
}

}  // namespace game

DESCRIBE(game::OpponentsManager, engine::Object, NAMESPACE("Implementations.Progression"),
         INJECT(Construct, "opponentsConfig"));
DESCRIBE(game::OpponentsManagerInstaller, game::Installer, NAMESPACE("Implementations.Progression"),
         EDITOR_FIELD(_opponentsConfig));
