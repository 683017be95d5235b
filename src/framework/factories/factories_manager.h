#pragma once
#include "engine/core/describe.h"
#include "engine/core/object.h"
#include "framework/factories/factories_config.h"

namespace game {

/// Hands out the configured factory of a class. Every factory is injected once, when the registry is made, so that
/// factories receive their own dependencies.
class FactoriesManager final : public engine::Object {
  DESCRIBED(FactoriesManager);

 public:
  void Construct(FactoriesConfig& config, engine::Resolver& resolver);

  /// See FactoriesConfig::GetFactory.
  template <typename T>
  T* GetFactory() const {
    return _config->GetFactory<T>();
  }

 private:
  FactoriesConfig* _config = nullptr;
};

}  // namespace game
