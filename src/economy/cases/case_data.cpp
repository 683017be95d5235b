/*
 * Copies the rows of a case's drop table and finds the rarity row that an item belongs to.
 * CasesManager builds its live tables through the copy constructor, which lets it change draw
 * counters while the configured rows stay as they are.
 */
#include "economy/cases/case_data.h"

namespace game {

CaseDropData::CaseDropData(const CaseDropData& other)
    : _rarity(other._rarity),
      _weight(other._weight),
      _weightMultiplier(other._weightMultiplier),
      _dropsAmount(other._dropsAmount) {
  // Null item rows are left out, so the copy can be shorter than its source. The rows have to be
  // new objects, because SetDropsAmount on a shared one would change the source too.
  for (const auto& row : other._itemsToDrop)
    if (row)
      _itemsToDrop.push_back(
          std::make_shared<WeightedItemDrop>(row->Id(), row->DropsAmount(), row->Weight(), row->WeightMultiplier()));
}

// The row stays owned by this case, so the pointer must not outlive it.
CaseDropData* CaseData::GetDropDataByItemId(const std::string& id) const {
  for (const auto& drop : _dropDatas) {
    if (!drop) continue;
    for (const auto& row : drop->ItemsToDrop())
      if (row && row->Id() == id) return drop.get();
  }
  return nullptr;
}

std::shared_ptr<IAttribute> RequiredCardsAmountAttribute::CopyInstance() const {
  auto copy = std::make_shared<RequiredCardsAmountAttribute>();
  copy->SetInstance(this);
  return copy;
}

}  // namespace game

DESCRIBE(game::WeightedItemDrop, engine::Described, FIELD(_id), FIELD(_weight), FIELD(_weightMultiplier),
         FIELD(_dropsAmount), SAVABLE("Implementations.Cases"));
DESCRIBE(game::CaseDropData, game::IData, FIELD(_rarity), FIELD(_weight), FIELD(_weightMultiplier), FIELD(_dropsAmount),
         FIELD(_itemsToDrop), SAVABLE("Implementations.Cases"));
DESCRIBE(game::CaseData, game::AttributableScriptableData, NAMESPACE("Implementations.Cases"),
         EDITOR_FIELD(_dropDatas));
DESCRIBE(game::CasesConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Cases"), EDITOR_FIELD(_caseDatas));
DESCRIBE(game::RequiredCardsAmountAttribute, game::IntAttribute, SAVABLE("Implementations.Cases"));
