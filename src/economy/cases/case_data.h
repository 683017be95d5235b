#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/items/item_attributes.h"
#include "framework/attributes/attributables.h"
#include "framework/composition/scriptable_node_object.h"
#include "framework/utilities/weighted_item.h"

namespace game {

/// An item row of a case's drop table: an item id with its weight and pity counter.
class WeightedItemDrop final : public engine::Described, public IWeightedItem<std::string> {
  DESCRIBED(WeightedItemDrop);

 public:
  WeightedItemDrop() = default;
  WeightedItemDrop(std::string id, int32_t dropAmount, float weight, float weightMultiplier)
      : _id(std::move(id)), _weight(weight), _weightMultiplier(weightMultiplier), _dropsAmount(dropAmount) {}

  std::string Id() const override { return _id; }
  float Weight() const override { return _weight; }
  float WeightMultiplier() const override { return _weightMultiplier; }
  int32_t DropsAmount() const override { return _dropsAmount; }
  void SetDropsAmount(int32_t value) override { _dropsAmount = value; }

 private:
  std::string _id;
  float _weight = 0;
  float _weightMultiplier = 0;  // weight added per missed draw
  int32_t _dropsAmount = 0;     // draws from the list since this row was last drawn
};

/// A rarity row of a case's drop table: drawn first, then one of its item rows.
class CaseDropData final : public IData, public IWeightedItem<std::shared_ptr<RarityAttribute>> {
  DESCRIBED(CaseDropData);

 public:
  CaseDropData() = default;
  /// Shares the rarity object; the item rows are new objects with the same values.
  CaseDropData(const CaseDropData& other);
  CaseDropData& operator=(const CaseDropData&) = delete;

  std::shared_ptr<RarityAttribute> Id() const override { return _rarity; }
  float Weight() const override { return _weight; }
  float WeightMultiplier() const override { return _weightMultiplier; }
  int32_t DropsAmount() const override { return _dropsAmount; }
  void SetDropsAmount(int32_t value) override { _dropsAmount = value; }
  const std::vector<std::shared_ptr<WeightedItemDrop>>& ItemsToDrop() const { return _itemsToDrop; }

 private:
  std::shared_ptr<RarityAttribute> _rarity;  // its class is the rarity
  float _weight = 0;
  float _weightMultiplier = 0;
  int32_t _dropsAmount = 0;
  std::vector<std::shared_ptr<WeightedItemDrop>> _itemsToDrop;
};

/// A loot case: its id and the number of rewards per opening under StaticsTag, and its rarity rows in draw order.
class CaseData final : public AttributableScriptableData {
  DESCRIBED(CaseData);

 public:
  const std::vector<std::shared_ptr<CaseDropData>>& DropDatas() const { return _dropDatas; }
  /// The first rarity row with an item row of that id, or null.
  CaseDropData* GetDropDataByItemId(const std::string& id) const;

 private:
  std::vector<std::shared_ptr<CaseDropData>> _dropDatas;
};

/// Every case of the game.
class CasesConfig final : public ScriptableNodeObject {
  DESCRIBED(CasesConfig);

 public:
  const std::vector<engine::Ref<CaseData>>& CaseDatas() const { return _caseDatas; }

 private:
  std::vector<engine::Ref<CaseData>> _caseDatas;
};

/// Cards still needed for a case; shown by views only.
class RequiredCardsAmountAttribute final : public Kind<RequiredCardsAmountAttribute, IntAttribute> {
 public:
  std::shared_ptr<IAttribute> CopyInstance() const override;
};

}  // namespace game
