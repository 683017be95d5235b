/*
 * Shows single attributes of a record on labels and images. Initialize accepts the data, checks
 * that it can hold attributes and passes it to the Show of the concrete view, which looks up its
 * attribute by tag and type. A missing attribute writes an empty text or sprite id, or counts as 0
 * for the amount, so nothing of the previous record stays on a reused view.
 */
#include "ui/data/attribute_views.h"

#include "economy/equipment/equipment_attributes.h"
#include "economy/items/item_attributes.h"
#include "framework/attributes/tag.h"

DESCRIBE(game::AttributableView, game::AbstractDataView, NAMESPACE("Implementations.UI"));
DESCRIBE(game::AttributableAmountView, game::AttributableView, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_amountLabel), EDITOR_FIELD(_prefix), EDITOR_FIELD(_suffix), EDITOR_FIELD(_hideSingleItem));
DESCRIBE(game::AttributableBigIconView, game::AttributableView, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_image));
DESCRIBE(game::AttributableDescriptionView, game::AttributableView, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_descriptionText));
DESCRIBE(game::AttributableNameView, game::AttributableView, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_nameText));
DESCRIBE(game::AttributableShortNameView, game::AttributableView, NAMESPACE("Implementations.UI"),
         EDITOR_FIELD(_nameText));
DESCRIBE(game::AttributableSpriteView, game::AttributableView, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_image));

namespace game {
namespace {

/// The text of the first T under StaticsTag, or the empty text.
template <typename T>
std::string StaticText(IAttributable& record) {
  auto attribute = record.GetAttribute<StaticsTag, T>();
  // Two cases give the empty text: no such attribute, and an attribute whose optional value is
  // unset.
  return attribute ? attribute->Value().value_or("") : std::string();
}

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetSprite(const engine::Ref<engine::Image>& image, std::string sprite) {
  if (image) image->SetSprite(std::move(sprite));
}

}  // namespace

void AttributableView::Initialize(IData* data) {
  auto* record = dynamic_cast<IAttributable*>(data);
  // Null data fails the cast as well. The view then keeps both its display and its last record.
  if (!record) return;
  Show(*record);
  // Stored after Show, so during Show LastData still returns the record before this one.
  _lastData = data;
}

void AttributableAmountView::Show(IAttributable& record) {
  auto attribute = record.GetAttribute<DynamicsTag, AmountAttribute>();
  const int32_t amount = attribute ? attribute->Value() : 0;
  // With prefix "x" and no suffix, 3 gives "x3". With hiding on, 1 and 0 give an empty label,
  // without prefix or suffix; with it off, a missing amount gives "x0".
  SetText(_amountLabel, _hideSingleItem && amount < 2 ? std::string() : _prefix + std::to_string(amount) + _suffix);
}

void AttributableBigIconView::Show(IAttributable& record) {
  // Asks for the large icon alone, so a record with just an ordinary icon gets the empty sprite
  // id.
  auto attribute = record.GetAttribute<StaticsTag, BigIconAttribute>();
  SetSprite(_image, attribute ? attribute->Value() : std::string());
}

void AttributableDescriptionView::Show(IAttributable& record) {
  SetText(_descriptionText, StaticText<DescriptionAttribute>(record));
}

void AttributableNameView::Show(IAttributable& record) { SetText(_nameText, StaticText<NameAttribute>(record)); }

void AttributableShortNameView::Show(IAttributable& record) {
  SetText(_nameText, StaticText<ShortNameAttribute>(record));
}

void AttributableSpriteView::Show(IAttributable& record) {
  // A large icon is a sprite too: the first sprite of the record shows, whichever kind it is.
  auto attribute = record.GetAttribute<StaticsTag, SpriteAttribute>();
  SetSprite(_image, attribute ? attribute->Value() : std::string());
}

}  // namespace game
