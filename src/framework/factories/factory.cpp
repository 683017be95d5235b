/*
 * Describes the factory marker and the asset base that declares it as interface.
 */
#include "framework/factories/factory.h"

DESCRIBE(game::IFactory, engine::Described, NAMESPACE("Implementations.Factories"));
DESCRIBE(game::AbstractFactoryConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Factories"),
         INTERFACE(game::IFactory));
