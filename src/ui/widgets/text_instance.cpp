/*
 * Registers the floating text component with its two editor fields and its asset contracts.
 */
#include "ui/widgets/text_instance.h"

#include "framework/assets/contracts.h"

DESCRIBE(game::TextInstance, game::SceneObjectInstance, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_text),
         EDITOR_FIELD(_alphaGroup));
DESCRIBE_ASSET_CONTRACTS(TextInstance, game::TextInstance);
