#pragma once
#include <memory>
#include <vector>

#include "framework/assets/assets_provider.h"
#include "framework/composition/installer.h"

namespace game {

/// Registers the three providers and the asset manager.
class AssetsManagerInstaller final : public Installer {
  DESCRIBED(AssetsManagerInstaller);

 public:
  void Install(engine::Container& builder) override;
};

/// Builds the asset service from the providers listed in content and passes injection on to them.
class AssetsServiceInstaller final : public Installer {
  DESCRIBED(AssetsServiceInstaller);

 public:
  /// Throws when two listed providers serve the same contract class.
  void Install(engine::Container& builder) override;
  void Construct(engine::Resolver& resolver);

 private:
  std::vector<std::shared_ptr<IAssetsProvider>> _assetsProviders;
  std::unique_ptr<class AssetsService> _service;  // the instance registered as the service
};

}  // namespace game
