/*
 * Keeps a pointer to the configuration, which it does not own, and injects the factories that fill
 * its slots.
 */
#include "framework/factories/factories_manager.h"

namespace game {

void FactoriesManager::Construct(FactoriesConfig& config, engine::Resolver& resolver) {
  _config = &config;
  for (IFactory* factory : config.Factories()) resolver.Inject(*factory);
}

}  // namespace game

DESCRIBE(game::FactoriesManager, engine::Object, NAMESPACE("Implementations.Factories"), INJECT(Construct, "config"));
