#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/attributes/attributable.h"

namespace game {

/// An event-driven boolean of the progression: it watches a source, turns satisfied and tells its owner. Owners
/// inject it (composites pass injection on), subscribe to OnSatisfied, then call Initialize. A non-repeatable
/// condition reports its first satisfaction only and then goes inactive; a repeatable one reports every satisfaction
/// while active. The three flags are saved, so a restored condition continues where it stopped.
class Condition : public engine::Object, public IData {
  DESCRIBED(Condition);

 public:
  /// Raised with the condition itself on each satisfaction.
  engine::Event<Condition*> OnSatisfied;
  /// Raised when something a viewer shows (progress, state) may have changed.
  engine::Event<> OnChanged;

  /// Computed on every read.
  virtual bool IsSatisfying() = 0;
  bool WasSatisfied() const { return _wasSatisfied; }
  bool Initialized() const { return _initialized; }
  bool IsActive() const { return _isActive; }
  bool IsRepeatable() const { return _isRepeatable; }

  /// The first call arms the condition (unless it was saved as satisfied) and checks it; later calls do nothing here.
  virtual void Initialize();
  /// Arms the condition again; the data is for leaves that take their goal from it.
  virtual void Reset(IData* data);
  virtual void SetActive(bool value) { _isActive = value; }
  /// A fresh, uninitialized, unsubscribed and uninjected condition of the same configuration.
  virtual std::shared_ptr<Condition> CopyInstance() const = 0;
  /// Detaches a leaf from its source.
  virtual void Dispose() {}
  virtual std::string ToString() const;

 protected:
  virtual void Satisfy();
  virtual void CheckSatisfying();
  /// Copies the three saved flags.
  void CopyFlagsTo(Condition& copy) const;

  bool _isRepeatable = false;
  bool _wasSatisfied = false;
  bool _isActive = false;
  bool _initialized = false;
};

/// Shared part of the two list composites.
class ListCondition : public Condition {
  DESCRIBED(ListCondition);

 public:
  const std::vector<std::shared_ptr<Condition>>& Conditions() const { return _conditions; }

  /// Passes injection on to every child, in order.
  void Construct(engine::Resolver& objectResolver);
  /// Also subscribes to and initializes every child, then checks itself; only the first call does anything.
  void Initialize() override;
  /// Sets the children's activity too.
  void SetActive(bool value) override;
  /// Re-arms the children only: the composite's own flags stay.
  void Reset(IData* data) override;

 protected:
  ListCondition() = default;
  explicit ListCondition(std::vector<std::shared_ptr<Condition>> conditions) : _conditions(std::move(conditions)) {}
  void Satisfy() override;
  template <typename T>
  std::shared_ptr<Condition> CopyAs() const {
    auto copy = std::make_shared<T>();
    CopyFlagsTo(*copy);
    for (const auto& child : _conditions) copy->_conditions.push_back(child ? child->CopyInstance() : nullptr);
    return copy;
  }

  std::vector<std::shared_ptr<Condition>> _conditions;

 private:
  void ConditionOnSatisfiedHandler(Condition* condition);
  void OnSubConditionChangedHandler();
};

/// True when every child is; an empty list is true.
class AndCondition final : public ListCondition {
  DESCRIBED(AndCondition);

 public:
  AndCondition() = default;
  explicit AndCondition(std::vector<std::shared_ptr<Condition>> conditions) : ListCondition(std::move(conditions)) {}
  bool IsSatisfying() override;
  std::shared_ptr<Condition> CopyInstance() const override { return CopyAs<AndCondition>(); }
};

/// True when at least one child is; an empty list is false.
class OrCondition final : public ListCondition {
  DESCRIBED(OrCondition);

 public:
  bool IsSatisfying() override;
  std::shared_ptr<Condition> CopyInstance() const override { return CopyAs<OrCondition>(); }
};

/// The negation of its child. Repeatable unless its data says otherwise; it listens to the child's OnChanged only.
class NotCondition final : public Condition {
  DESCRIBED(NotCondition);

 public:
  NotCondition() { _isRepeatable = true; }
  const std::shared_ptr<Condition>& GetCondition() const { return _condition; }

  void Construct(engine::Resolver& objectResolver);
  bool IsSatisfying() override;
  /// Fails when the condition was never injected.
  void Initialize() override;
  std::shared_ptr<Condition> CopyInstance() const override;

 protected:
  void Satisfy() override;

 private:
  void OnSubConditionChangedHandler();

  std::shared_ptr<Condition> _condition;
  bool _constructed = false;
};

/// Compares a counted current value with a target. Only an active one takes new values.
class ValueCondition : public Condition {
  DESCRIBED(ValueCondition);

 public:
  /// Raised with the new current value.
  engine::Event<int32_t> OnValueChanged;

  int32_t SatisfyingValue() const { return _satisfyingValue; }
  int32_t GetCurrentValue() const { return _currentValue; }
  /// "current/target", the progress that task views show.
  std::string ToString() const override;

 protected:
  ValueCondition() = default;
  /// Ignored entirely while inactive; otherwise stored, announced and checked, equal values included.
  void SetCurrentValue(int32_t newValue);
  /// Copies the flags and both values as they are.
  void CopyValuesTo(ValueCondition& copy) const;
  template <typename T>
  std::shared_ptr<Condition> CopyAs() const {
    auto copy = std::make_shared<T>();
    CopyValuesTo(*copy);
    return copy;
  }

  int32_t _satisfyingValue = 0;
  int32_t _currentValue = 0;
};

/// The six comparisons of the current value with the satisfying value; all read false until initialized.
#define DUEL_COMPARISON_CONDITION(Name, Final)                                          \
  class Name Final : public ValueCondition {                                            \
    DESCRIBED(Name);                                                                    \
                                                                                        \
   public:                                                                              \
    bool IsSatisfying() override;                                                       \
    std::shared_ptr<Condition> CopyInstance() const override { return CopyAs<Name>(); } \
  }
DUEL_COMPARISON_CONDITION(BiggerCondition, final);
DUEL_COMPARISON_CONDITION(BiggerOrEqualCondition, );
DUEL_COMPARISON_CONDITION(EqualCondition, final);
DUEL_COMPARISON_CONDITION(NotEqualCondition, final);
DUEL_COMPARISON_CONDITION(SmallerCondition, final);
DUEL_COMPARISON_CONDITION(SmallerOrEqualCondition, final);
#undef DUEL_COMPARISON_CONDITION

}  // namespace game
