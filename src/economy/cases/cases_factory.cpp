/*
 * Looks up the model contract of a case id and loads the model through the assets manager, which
 * Construct has to supply before Get is called.
 */
#include "economy/cases/cases_factory.h"

#include "framework/assets/assets_manager.h"
#include "framework/attributes/dictionary_converter.h"

template <>
struct engine::Codec<game::CaseContracts> : game::DictionaryConverter<game::CaseContracts> {};

namespace game {

const CaseContracts::ValueType* CaseContracts::Find(const CaseKey& key) const {
  // A linear search in content order: if a key is listed twice, the first entry wins.
  for (const auto& [k, v] : entries)
    if (k == key) return &v;
  return nullptr;
}

engine::Async<CaseInstance*> CasesFactory::Get(std::string caseId, engine::Ref<engine::Transform> parent) {
  const auto* contract = _casesContracts.Find(CaseKey(caseId));
  // Covers both an id without an entry and an entry whose contract is null.
  if (!contract || !*contract) co_return nullptr;
  _assetsManager->EnqueueContract(*contract);
  co_return co_await _assetsManager->GetAsset<CaseInstance>(*contract, parent);
}

void CasesFactory::Release(CaseInstance* caseInstance) {
  if (caseInstance) caseInstance->Release();
}

}  // namespace game

DESCRIBE(game::CasesFactory, game::AbstractFactoryConfig, NAMESPACE("Implementations.Cases"),
         EDITOR_FIELD(_casesContracts), INJECT(Construct));
