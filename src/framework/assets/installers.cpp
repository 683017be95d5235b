/*
 * Offers two ways to set up asset access: registering provider classes for the container to build,
 * or wrapping listed provider objects in a service.
 */
#include "framework/assets/installers.h"

#include "framework/assets/assets_manager.h"
#include "framework/assets/assets_service.h"
#include "framework/assets/catalog_instantiate_provider.h"
#include "framework/assets/catalog_load_provider.h"
#include "framework/assets/object_instantiate_provider.h"

DESCRIBE(game::AssetsManagerInstaller, game::Installer, NAMESPACE("Implementations.Assets"));
DESCRIBE(game::AssetsServiceInstaller, game::Installer, NAMESPACE("Implementations.Assets"),
         EDITOR_FIELD(_assetsProviders), INJECT(Construct));

namespace game {

void AssetsManagerInstaller::Install(engine::Container& builder) {
  builder.Register<CatalogInstantiateProvider>().As<IAssetsProvider>();
  builder.Register<CatalogLoadProvider>().As<IAssetsProvider>();
  builder.Register<ObjectInstantiateProvider>().As<IAssetsProvider>();
  builder.Register<AssetsManager>();
}

void AssetsServiceInstaller::Install(engine::Container& builder) {
  _service = std::make_unique<AssetsService>(_assetsProviders);
  // The container gets a plain pointer while this installer keeps ownership, so the installer must
  // outlive every use of the service.
  builder.RegisterInstance<AssetsService>(_service.get()).As<IAssetsService>();
}

void AssetsServiceInstaller::Construct(engine::Resolver& resolver) {
  // Without this the listed CatalogInstantiateProvider would have no resolver and would throw at
  // its first instantiation.
  for (auto& provider : _assetsProviders) resolver.Inject(*provider);
}

}  // namespace game
