/*
 * Registers the described names of the contract classes: first the abstract bases, then the
 * concrete contracts over scene objects and templates.
 */
#include "framework/assets/contracts.h"

DESCRIBE(game::IAssetsContract<>, engine::Described, NAMESPACE("Services.Assets"));
DESCRIBE(game::CatalogContract, game::IAssetsContract<>, NAMESPACE("Implementations.Assets"));
DESCRIBE(game::CatalogInstantiateContract<>, game::CatalogContract, NAMESPACE("Implementations.Assets"),
         EDITOR_FIELD(_assetContainer));
// Lists no editor field: the loaded asset it holds is filled in by the provider at run time.
DESCRIBE(game::CatalogLoadContract<>, game::CatalogContract, NAMESPACE("Implementations.Assets"));
DESCRIBE(game::ObjectInstantiateContract<>, game::IAssetsContract<>, NAMESPACE("Implementations.Assets"),
         EDITOR_FIELD(_assetContainer));

// Contracts over the engine's own classes: plain scene objects and templates.
DESCRIBE_ASSET_CONTRACTS(SceneObject, engine::SceneObject);
DESCRIBE_ASSET_CONTRACTS(Template, engine::Template);
