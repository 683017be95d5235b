#include "ui/behaviours/behaviours_controller.h"

DESCRIBE(game::BehavioursController, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_behaviours),
         INJECT(Construct));
