#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/attributable.h"

namespace game {

/// Marker of every price kind: what the player pays, always in in-game items.
class IPrice : public virtual engine::Described {
 public:
  /// The price as text, for logs and views.
  virtual std::string Text() const { return Type().FullName(); }
};

/// An amount of one item.
class ItemPrice : public IPrice, public IData {
  DESCRIBED(ItemPrice);

 public:
  ItemPrice() = default;
  ItemPrice(std::string itemId, int32_t amount) : _itemId(std::move(itemId)), _amount(amount) {}
  const std::string& ItemId() const { return _itemId; }
  int32_t Amount() const { return _amount; }

 private:
  std::string _itemId;
  int32_t _amount = 0;
};

/// Nothing at all.
class VoidPrice : public IPrice, public IData {
  DESCRIBED(VoidPrice);
};

/// A list of prices. No handler pays one as a whole: the features that use it read its parts.
class ComplexPrice final : public IPrice, public IData {
  DESCRIBED(ComplexPrice);

 public:
  ComplexPrice() = default;
  explicit ComplexPrice(std::vector<std::shared_ptr<IPrice>> prices) : _prices(std::move(prices)) {}
  const std::vector<std::shared_ptr<IPrice>>& Prices() const { return _prices; }
  /// The parts' texts, in order, without separator.
  std::string Text() const override;

 private:
  std::vector<std::shared_ptr<IPrice>> _prices;
};

/// Holds one price; upgrade levels carry theirs under StaticsTag. Prices are shared, never copied.
class PriceAttribute final : public IAttribute {
  DESCRIBED(PriceAttribute);

 public:
  engine::Event<std::shared_ptr<IPrice>> OnValueChanged;

  PriceAttribute() = default;
  explicit PriceAttribute(std::shared_ptr<IPrice> value) : _value(std::move(value)) {}
  const std::shared_ptr<IPrice>& Value() const { return _value; }
  /// Nothing for the price already held.
  void SetValue(std::shared_ptr<IPrice> price);
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override { return std::make_shared<PriceAttribute>(_value); }
  bool Equals(const IAttribute* other) const override { return dynamic_cast<const PriceAttribute*>(other); }
  size_t Hash() const override { return TextHash("PriceAttribute"); }

 private:
  std::shared_ptr<IPrice> _value;
};

}  // namespace game
