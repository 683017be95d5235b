#pragma once
#include <cstdint>
#include <memory>

#include "framework/attributes/attribute.h"

namespace game {

/// A flag value. SetValue always stores and announces; SetInstance only takes a different value.
class BoolAttribute : public Kind<BoolAttribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  engine::Event<bool> OnValueChanged;

  bool Value() const { return _value; }
  virtual void SetValue(bool value);
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override;

 private:
  bool _value = false;
};

/// A whole number with a minimum and a maximum for readers (a bar's full scale); nothing clamps the value.
/// Amounts, damage and health are subclasses.
class IntAttribute : public Kind<IntAttribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  engine::Event<int32_t> OnValueChanged;

  int32_t Value() const { return _value; }
  int32_t MinValue() const { return _minValue; }
  int32_t MaxValue() const { return _maxValue; }
  /// Stores and announces only a value that differs from the held one.
  virtual void SetValue(int32_t value);
  /// Stores and raises OnChanged alone, even for the value already held.
  virtual void SetMaxValue(int32_t value);
  virtual void SetMinValue(int32_t value);
  /// Through the virtual SetValue; the sum wraps like the game's 32-bit arithmetic.
  virtual void IncreaseValue(int32_t amount);
  virtual void DecreaseValue(int32_t amount);
  /// Copies value, minimum and maximum without comparing and always raises both events.
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override;

  IntAttribute() = default;

 protected:
  /// For subclasses that take a value at construction, without events.
  explicit IntAttribute(int32_t value) : _value(value) {}

 private:
  int32_t _value = 0;
  int32_t _minValue = 0;
  int32_t _maxValue = 0;
};

/// A level; copies as an IntAttribute.
class LevelAttribute : public Kind<LevelAttribute, IntAttribute> {
 public:
  LevelAttribute() = default;
  /// Sets the value directly, without events.
  explicit LevelAttribute(int32_t level) : Kind(level) {}
};

/// A single-precision number with a minimum and a maximum for readers; nothing clamps the value.
class FloatAttribute : public Kind<FloatAttribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  engine::Event<float> OnValueChanged;

  float Value() const { return _value; }
  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  /// Stores and announces a value that is not exactly the held one (a NaN always is stored).
  virtual void SetValue(float value);
  /// Store silently.
  virtual void SetMaxValue(float value);
  virtual void SetMinValue(float value);
  virtual void IncreaseValue(float amount);
  virtual void DecreaseValue(float amount);
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override;

 private:
  float _value = 0;
  float _minValue = 0;
  float _maxValue = 0;
};

}  // namespace game
