/*
 * Describes the size and sample count, not the device copy.
 */
#include "engine/render/render_texture.h"

DESCRIBE(engine::RenderTexture, engine::Asset, FIELD(_width), FIELD(_height), FIELD(_samples));
