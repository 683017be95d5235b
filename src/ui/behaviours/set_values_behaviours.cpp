/*
 * Registers the entry types and setter steps, and supplies the single call each step makes per
 * entry: a colour, a sprite id or a text set on the entry's target. The template base walks the
 * list and calls Set in order, so if two entries name one target, the later value stays.
 */
#include "ui/behaviours/set_values_behaviours.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

#define BEHAVIOURS NAMESPACE("Implementations.UI.Behaviours")
// Content spells out the names Key and Value, so renaming these members would break entries
// already written.
DESCRIBE(game::ImageColour, engine::Described, BEHAVIOURS, FIELD(Key), FIELD(Value));
DESCRIBE(game::ImageSprite, engine::Described, BEHAVIOURS, FIELD(Key), FIELD(Value));
DESCRIBE(game::TextColour, engine::Described, BEHAVIOURS, FIELD(Key), FIELD(Value));
DESCRIBE(game::TextValue, engine::Described, BEHAVIOURS, FIELD(Key), FIELD(Value));
DESCRIBE(game::SetImagesColorBehaviour, game::Behaviour, BEHAVIOURS, EDITOR_FIELD(_imagesColor));
DESCRIBE(game::SetImagesSpriteBehaviour, game::Behaviour, BEHAVIOURS, EDITOR_FIELD(_imagesSprite));
DESCRIBE(game::SetTextsColorBehaviour, game::Behaviour, BEHAVIOURS, EDITOR_FIELD(_textsColor));
DESCRIBE(game::SetTextsValueBehaviour, game::Behaviour, BEHAVIOURS, EDITOR_FIELD(_textsValue));

namespace game {

void SetImagesColorBehaviour::Set(const ImageColour& entry) { entry.Key->SetColour(entry.Value); }
void SetImagesSpriteBehaviour::Set(const ImageSprite& entry) { entry.Key->SetSprite(entry.Value); }
void SetTextsColorBehaviour::Set(const TextColour& entry) { entry.Key->SetColour(entry.Value); }
void SetTextsValueBehaviour::Set(const TextValue& entry) { entry.Key->SetText(entry.Value); }

}  // namespace game
