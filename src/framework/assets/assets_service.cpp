/*
 * Routes each asset request or revocation to the provider that serves the contract's class. The
 * constructor fills a list of class and provider pairs, and lookups add to it when a subclass is
 * first resolved through a base, so later requests match exactly.
 */
#include "framework/assets/assets_service.h"

#include <stdexcept>

DESCRIBE(game::IAssetsService, engine::Described, NAMESPACE("Services.Assets"));
DESCRIBE(game::AssetsService, game::IAssetsService, NAMESPACE("Services.Assets"));

namespace game {

AssetsService::AssetsService(const std::vector<ProviderPtr>& providers) {
  for (const ProviderPtr& provider : providers) {
    const engine::TypeInfo* type = &provider->AssetsContractType();
    // Each class may have one provider; a second one makes construction throw.
    for (auto& [key, existing] : _assetsProviders)
      if (key == type) throw std::invalid_argument("two asset providers serve " + type->Name());
    _assetsProviders.emplace_back(type, provider);
  }
}

IAssetsProvider* AssetsService::GetAssetsProvider(const IAssetsContract<>& contract) {
  const engine::TypeInfo* type = &contract.Type();
  for (auto& [key, provider] : _assetsProviders)
    if (key == type) return provider.get();
  // Class derivation only: interfaces a contract names do not count.
  for (auto& [key, provider] : _assetsProviders) {
    // Providers are tried in list order, so the first that serves one of the bases wins, not the
    // nearest base.
    for (const engine::TypeInfo* base = type->Base(); base; base = base->Base()) {
      if (base != key) continue;
      // Copied first because emplace_back may move the list's storage and leave `provider`
      // dangling; the loop must also end here, as its iterators may be invalid.
      ProviderPtr found = provider;
      _assetsProviders.emplace_back(type, found);
      return found.get();
    }
  }
  return nullptr;
}

engine::Async<engine::Object*> AssetsService::GetAsset(ContractPtr contract, engine::Ref<engine::Transform> container,
                                                       ProgressCallback progress, const AssetKind* kind) {
  IAssetsProvider* provider = GetAssetsProvider(*contract);
  // A contract nobody serves yields a null result, not an error.
  if (!provider) return engine::Async<engine::Object*>::FromResult(nullptr);
  return provider->ProvideAsset(std::move(contract), std::move(container), std::move(progress), kind);
}

void AssetsService::RevokeAsset(const ContractPtr& contract) {
  if (IAssetsProvider* provider = GetAssetsProvider(*contract)) provider->ReleaseAsset(contract);
}

// Includes subclasses added by earlier lookups, so the result can grow after construction.
std::vector<const engine::TypeInfo*> AssetsService::Keys() const {
  std::vector<const engine::TypeInfo*> keys;
  keys.reserve(_assetsProviders.size());
  for (auto& [key, provider] : _assetsProviders) keys.push_back(key);
  return keys;
}

}  // namespace game
