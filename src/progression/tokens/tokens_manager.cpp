/*
 * Keeps a count for each token id, restored at start-up from the save or seeded from the
 * configured defaults. Registering and unregistering accept only ids the configuration knows; each
 * effective change is saved as a whole register and then announced.
 */
#include "progression/tokens/tokens_manager.h"

#include "framework/database/database_manager.h"
#include "framework/database/save_key.h"

namespace game {

// Null entries are skipped, and with duplicate ids the first one wins. An unknown id gives null.
Token* TokensConfig::GetToken(const std::string& id) const {
  for (const auto& token : _tokens)
    if (token && token->Id() == id) return token.Get();
  return nullptr;
}

void TokensManager::Construct(TokensConfig& tokensConfig, DatabaseManager& databaseManager) {
  _tokensConfig = &tokensConfig;
  _databaseManager = &databaseManager;
}

// Defaults are used only when nothing could be loaded, and are saved at once, so later edits to
// them do not reach a player whose counts load.
void TokensManager::Initialize() {
  TokensConfig::Counts loaded;
  if (SaveKey::Load(*_databaseManager, _tokensConfig->TokensDatabaseKey(), loaded)) {
    for (auto& [id, count] : loaded) _tokensRegistry.Add(id, count);
    return;
  }
  for (const auto& [id, count] : _tokensConfig->DefaultTokensRegister()) _tokensRegistry.Add(id, count);
  Save();
}

void TokensManager::RegisterToken(const std::string& id, int32_t amount) {
  if (!_tokensConfig->ContainToken(id)) return;
  if (int32_t* count = _tokensRegistry.Find(id)) {
    *count += amount;
  } else {
    _tokensRegistry.Emplace(id, amount);
  }
  Save();
  // The event carries the amount added, not the new total: 3 held plus 2 registered stores 5 and
  // announces 2.
  OnTokenRegistered.Raise(id, amount);
}

void TokensManager::UnregisterToken(const std::string& id, int32_t amount) {
  if (!_tokensConfig->ContainToken(id)) return;
  int32_t* count = _tokensRegistry.Find(id);
  if (!count) return;
  *count -= amount;
  // A count that reaches zero or less loses its entry: 3 held minus 5 gives -2, the entry goes,
  // and GetTokenAmount reads 0, while the event still says 5. The register is rebuilt without the
  // id, so count must not be used after the move.
  if (*count <= 0) {
    TokensConfig::Counts kept;
    for (auto& [key, value] : _tokensRegistry)
      if (key != id) kept.Emplace(key, value);
    _tokensRegistry = std::move(kept);
  }
  Save();
  OnTokenUnregistered.Raise(id, amount);
}

int32_t TokensManager::GetTokenAmount(const std::string& id) const {
  const int32_t* count = _tokensRegistry.Find(id);
  return count ? *count : 0;
}

void TokensManager::Save() {
  // Type names only where a value's class differs from the declared one: a plain object of counts.
  engine::WriteContext ctx(engine::WriteContext::Mode::Save, engine::WriteContext::TypeNames::Auto);
  _databaseManager->ProvideByQueue(_tokensConfig->TokensDatabaseKey(), engine::WriteValue(_tokensRegistry, ctx).dump());
}

void TokensManagerInstaller::Install(engine::Container& builder) {
  builder.Register<TokensManager>().AsEntryPoint().WithParameter("tokensConfig", _tokensConfig.Get());
}

}  // namespace game

DESCRIBE(game::Token, game::ScriptableNodeObject, NAMESPACE("Implementations.Tokens"), EDITOR_FIELD(_id));
DESCRIBE(game::TokensConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Tokens"),
         EDITOR_FIELD(_tokensDatabaseKey), EDITOR_FIELD(_defaultTokensRegister), EDITOR_FIELD(_tokens));
// The name "tokensConfig" has to agree with the one the installer passes to WithParameter.
DESCRIBE(game::TokensManager, engine::Object, NAMESPACE("Implementations.Tokens"), INJECT(Construct, "tokensConfig"));
DESCRIBE(game::TokensManagerInstaller, game::Installer, NAMESPACE("Implementations.Tokens"),
         EDITOR_FIELD(_tokensConfig));
