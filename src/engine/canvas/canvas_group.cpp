/*
 * Describes both components to the engine: three fields for CanvasGroup, none for RectMask.
 */
#include "engine/canvas/canvas_group.h"

DESCRIBE(engine::CanvasGroup, engine::Component, FIELD(_alpha), FIELD(_interactable), FIELD(_blocksRaycasts));
DESCRIBE(engine::RectMask, engine::Component);
