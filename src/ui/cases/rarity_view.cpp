/*
 * Picks one colour and one word by the class of a record's rarity attribute and puts them on the
 * image and the label.
 */
#include "ui/cases/rarity_view.h"

#include "economy/items/item_attributes.h"
#include "framework/attributes/tag.h"

namespace game {

void RarityView::Show(IAttributable& record) {
  auto rarity = record.GetAttribute<StaticsTag, RarityAttribute>();
  glm::vec4 colour = _commonColour;
  const std::string* text = &_commonText;
  // Casting a null pointer gives null, so a missing rarity fails both tests, as does one of
  // another class, and the common defaults above stay.
  if (std::dynamic_pointer_cast<EpicRarityAttribute>(rarity)) {
    colour = _epicColour;
    text = &_epicText;
  } else if (std::dynamic_pointer_cast<RareRarityAttribute>(rarity)) {
    colour = _rareColour;
    text = &_rareText;
  }
  if (_image) _image->SetColour(colour);
  if (_label) _label->SetText(*text);
}

}  // namespace game

DESCRIBE(game::RarityView, game::AttributableView, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_image),
         EDITOR_FIELD(_label), EDITOR_FIELD(_commonColour), EDITOR_FIELD(_rareColour), EDITOR_FIELD(_epicColour),
         EDITOR_FIELD(_commonText), EDITOR_FIELD(_rareText), EDITOR_FIELD(_epicText));
