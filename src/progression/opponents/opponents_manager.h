#pragma once
#include <cstdint>
#include <string>

#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/composition/installer.h"
#include "progression/opponents/opponents_config.h"

namespace game {

class DatabaseManager;

/// Makes the opponent profiles that the lobby presents for the bot of the coming duel, remembers the last one for
/// the match HUD, and keeps the player's display name under "PlayerName" as plain text.
class OpponentsManager final : public engine::Object, public engine::IInitializable {
  DESCRIBED(OpponentsManager);

 public:
  static constexpr const char* PlayerNameKey = "PlayerName";
  static constexpr const char* DefaultPlayerName = "Player";

  void Construct(OpponentsConfig& opponentsConfig, DatabaseManager& databaseManager);
  /// Takes the saved name, or "Player" when none is saved.
  void Initialize() override;

  const std::string& PlayerName() const { return _playerName; }
  /// Keeps and writes a name at once; a name that is empty or only white space is ignored.
  void SetPlayerName(const std::string& name);

  /// One of the configured pictures, each equally likely; empty when none is configured.
  std::string GetRandomAvatar() const;
  /// A new profile with a random picture and name and a star count near the player's, kept as the last one.
  game::OpponentData CreateOpponent(int32_t playerStarsCount);
  /// The same with the given name.
  game::OpponentData CreateOpponent(int32_t playerStarsCount, const std::string& name);
  /// A copy of the last profile made; empty fields before the first.
  game::OpponentData OpponentData() const { return _opponentData; }

 private:
  game::OpponentData Create(int32_t playerStarsCount, const std::string* name);

  OpponentsConfig* _opponentsConfig = nullptr;
  DatabaseManager* _databaseManager = nullptr;
  game::OpponentData _opponentData;
  std::string _playerName = DefaultPlayerName;
};

/// Registers the opponents as an entry point with their configuration as "opponentsConfig".
class OpponentsManagerInstaller final : public Installer {
  DESCRIBED(OpponentsManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<OpponentsConfig> _opponentsConfig;
};

}  // namespace game
