#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/cases/case_instance.h"
#include "engine/core/async.h"
#include "engine/core/codec.h"
#include "framework/assets/contracts.h"
#include "framework/factories/factory.h"

namespace game {

class AssetsManager;

/// A case id used as a key of the case models.
struct CaseKey {
  std::string Value;

  CaseKey() = default;
  explicit CaseKey(std::string value) : Value(std::move(value)) {}
  bool operator==(const CaseKey&) const = default;
};

/// The model template of each case id, in content order.
struct CaseContracts {
  using KeyType = CaseKey;
  using ValueType = std::shared_ptr<CatalogInstantiateContract<CaseInstance>>;

  bool ContainsKey(const CaseKey& key) const { return Find(key) != nullptr; }
  void Emplace(CaseKey key, ValueType value) { entries.emplace_back(std::move(key), std::move(value)); }
  const ValueType* Find(const CaseKey& key) const;
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

  std::vector<std::pair<CaseKey, ValueType>> entries;
};

/// Hands out the 3D models of cases for the case-opening screen.
class CasesFactory final : public AbstractFactoryConfig {
  DESCRIBED(CasesFactory);

 public:
  void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

  /// The model of the case under `parent` (empty: the contract's own container); null at once for a case id
  /// without a model.
  engine::Async<CaseInstance*> Get(std::string caseId, engine::Ref<engine::Transform> parent);
  void Release(CaseInstance* caseInstance);

 private:
  CaseContracts _casesContracts;
  AssetsManager* _assetsManager = nullptr;
};

}  // namespace game

/// In content a list of {"Key": case id, "Value": contract}.
template <>
struct engine::Codec<game::CaseKey> {
  static void Read(const Json& j, game::CaseKey& key, ReadContext& ctx) { Codec<std::string>::Read(j, key.Value, ctx); }
  static Json Write(const game::CaseKey& key, WriteContext&) { return key.Value; }
  static std::string Name() { return "CaseKey"; }
};
