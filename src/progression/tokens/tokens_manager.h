#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/composition/installer.h"
#include "framework/composition/scriptable_node_object.h"
#include "framework/utilities/ordered_map.h"

namespace game {

class DatabaseManager;

/// A named, counted progress marker that is not an inventory item.
class Token final : public ScriptableNodeObject {
  DESCRIBED(Token);

 public:
  const std::string& Id() const { return _id; }

 private:
  std::string _id;
};

/// The known tokens, their save key and the counts a new player starts with.
class TokensConfig final : public ScriptableNodeObject {
  DESCRIBED(TokensConfig);

 public:
  using Counts = OrderedMap<std::string, int32_t>;

  const std::string& TokensDatabaseKey() const { return _tokensDatabaseKey; }
  const Counts& DefaultTokensRegister() const { return _defaultTokensRegister; }
  const std::vector<engine::Ref<Token>>& Tokens() const { return _tokens; }
  /// The first token with exactly this id, or null.
  Token* GetToken(const std::string& id) const;
  bool ContainToken(const std::string& id) const { return GetToken(id) != nullptr; }

 private:
  std::string _tokensDatabaseKey;
  Counts _defaultTokensRegister;
  std::vector<engine::Ref<Token>> _tokens;
};

/// The count of every token id, saved under one key after every change. Only configured tokens change; counts
/// loaded for ids no longer configured can still be read.
class TokensManager final : public engine::Object, public engine::IInitializable {
  DESCRIBED(TokensManager);

 public:
  /// Id and the change (not the new total).
  engine::Event<std::string, int32_t> OnTokenRegistered;
  engine::Event<std::string, int32_t> OnTokenUnregistered;

  void Construct(TokensConfig& tokensConfig, DatabaseManager& databaseManager);
  /// Loads the counts, or starts from the defaults and saves them.
  void Initialize() override;

  /// Adds to the count; a new id starts at the amount. Any amount is taken, 0 and negative ones too.
  void RegisterToken(const std::string& id, int32_t amount);
  void RegisterToken(const Token& token, int32_t amount) { RegisterToken(token.Id(), amount); }
  /// Subtracts from an existing count and drops the entry at 0 or below.
  void UnregisterToken(const std::string& id, int32_t amount);
  void UnregisterToken(const Token& token, int32_t amount) { UnregisterToken(token.Id(), amount); }
  int32_t GetTokenAmount(const std::string& id) const;
  int32_t GetTokenAmount(const Token& token) const { return GetTokenAmount(token.Id()); }

 private:
  void Save();

  TokensConfig* _tokensConfig = nullptr;
  DatabaseManager* _databaseManager = nullptr;
  TokensConfig::Counts _tokensRegistry;
};

/// Registers the tokens registry as an entry point with its configuration as "tokensConfig".
class TokensManagerInstaller final : public Installer {
  DESCRIBED(TokensManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<TokensConfig> _tokensConfig;
};

}  // namespace game
