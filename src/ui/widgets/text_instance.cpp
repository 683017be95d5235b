#include "ui/widgets/text_instance.h"

DESCRIBE(game::TextInstance, game::SceneObjectInstance, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_text),
         EDITOR_FIELD(_alphaGroup));
