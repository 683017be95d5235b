#pragma once
#include <cstdint>
#include <utility>

namespace game {

/// A row of a weighted draw. Its effective weight is Weight + WeightMultiplier * DropsAmount, so a row grows more
/// likely with every draw it misses.
template <typename T>
class IWeightedItem {
 public:
  virtual ~IWeightedItem() = default;
  virtual T Id() const = 0;
  /// Draws from the list since this row was last drawn.
  virtual int32_t DropsAmount() const = 0;
  virtual void SetDropsAmount(int32_t value) = 0;
  virtual float Weight() const = 0;
  /// Weight added per missed draw.
  virtual float WeightMultiplier() const = 0;
};

/// A plain weighted row.
template <typename T>
class WeightedItem : public IWeightedItem<T> {
 public:
  WeightedItem(T id, int32_t dropAmount, float baseWeight, float weightMultiplier)
      : _id(std::move(id)), _dropsAmount(dropAmount), _baseWeight(baseWeight), _weightMultiplier(weightMultiplier) {}

  T Id() const override { return _id; }
  int32_t DropsAmount() const override { return _dropsAmount; }
  void SetDropsAmount(int32_t value) override { _dropsAmount = value; }
  float Weight() const override { return _baseWeight; }
  void SetWeight(float value) { _baseWeight = value; }
  float WeightMultiplier() const override { return _weightMultiplier; }

 private:
  T _id;
  int32_t _dropsAmount;
  float _baseWeight;
  float _weightMultiplier;
};

}  // namespace game
