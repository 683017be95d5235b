#pragma once
#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/random.h"
#include "framework/utilities/weighted_item.h"

// Weighted draws over a list of rows (raw or shared pointers to IWeightedItem). Every draw updates the rows' pity
// counters: all rows of the list gain one and the drawn row goes back to 0. The list order decides boundaries.
namespace game::WeightedRandomSelector {

template <typename Row>
float EffectiveWeight(const Row& row) {
  // Single precision, so that a seed gives the same draws on every build.
  return row->Weight() + row->WeightMultiplier() * static_cast<float>(row->DropsAmount());
}

/// The sum of the effective weights: accumulated in double precision, then rounded to single.
template <typename Row>
float TotalWeight(const std::vector<Row>& items) {
  double total = 0;
  for (const Row& row : items) total += static_cast<double>(EffectiveWeight(row));
  return static_cast<float>(total);
}

/// The draw for a given draw value `r` (0 to the total weight): the first row whose single-precision running sum
/// reaches `r`. The total and the running sum differ in precision, so `r` can lie past the last sum; then the last row
/// with a positive weight is drawn, so that a list with weight never draws nothing. Null only when no row qualifies.
template <typename Row>
Row SelectItemAt(const std::vector<Row>& items, float r) {
  Row drawn{};
  float sum = 0;
  for (const Row& row : items) {
    sum += EffectiveWeight(row);
    if (sum >= r) {
      drawn = row;
      break;
    }
  }
  if (!drawn) {
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (EffectiveWeight(*it) > 0) {
        drawn = *it;
        break;
      }
  }
  if (!drawn) return drawn;
  for (const Row& row : items) row->SetDropsAmount(row->DropsAmount() + 1);
  drawn->SetDropsAmount(0);
  return drawn;
}

/// One draw with the engine's random source; null for an empty list.
template <typename Row>
Row SelectRandomItem(const std::vector<Row>& items) {
  if (items.empty()) return Row{};
  const float r = engine::Random::Range(0.0f, TotalWeight(items));
  return SelectItemAt(items, r);
}

template <typename Row>
using IdOf = std::decay_t<decltype(std::declval<Row&>()->Id())>;

/// The id of one draw, or the id type's default when nothing is drawn.
template <typename Row>
IdOf<Row> SelectRandom(const std::vector<Row>& items) {
  Row row = SelectRandomItem(items);
  return row ? row->Id() : IdOf<Row>{};
}

/// `amount` draws one after another on the same list; a row may come more than once.
template <typename Row>
std::vector<Row> SelectRandomItemsRepeating(const std::vector<Row>& items, int amount) {
  std::vector<Row> result;
  for (int i = 0; i < amount; ++i) result.push_back(SelectRandomItem(items));
  return result;
}

template <typename Row>
std::vector<IdOf<Row>> SelectRandomRepeating(const std::vector<Row>& items, int amount) {
  std::vector<IdOf<Row>> result;
  for (int i = 0; i < amount; ++i) result.push_back(SelectRandom(items));
  return result;
}

/// `amount` different rows: each draw removes its row from a working copy of the list, so only the rows still in
/// the copy count it. A draw that yields nothing appends null and removes nothing.
template <typename Row>
std::vector<Row> SelectRandomItemsNoRepeating(const std::vector<Row>& items, int amount) {
  if (static_cast<int>(items.size()) < amount)
    throw std::invalid_argument("More items are requested than transferred in the list.");
  std::vector<Row> remaining = items;
  std::vector<Row> result;
  for (int i = 0; i < amount; ++i) {
    Row row = SelectRandomItem(remaining);
    if (row) remaining.erase(std::find(remaining.begin(), remaining.end(), row));
    result.push_back(row);
  }
  return result;
}

/// The ids of SelectRandomItemsNoRepeating; a draw that yields nothing gives the id type's default.
template <typename Row>
std::vector<IdOf<Row>> SelectRandomNoRepeating(const std::vector<Row>& items, int amount) {
  std::vector<IdOf<Row>> result;
  for (const Row& row : SelectRandomItemsNoRepeating(items, amount)) result.push_back(row ? row->Id() : IdOf<Row>{});
  return result;
}

}  // namespace game::WeightedRandomSelector
