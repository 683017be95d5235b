/*
 * Decides when a condition counts as satisfied and carries that news up a tree of conditions. A
 * new value or a child's event leads to CheckSatisfying, which asks the virtual IsSatisfying and,
 * on an active condition, calls Satisfy to update the flags and raise OnSatisfied. Lists run the
 * same check on themselves when a child reports satisfaction, while a negation reacts to its
 * child's OnChanged. Composites pass injection down, which has to happen before Initialize.
 */
#include "progression/conditions/condition.h"

#include <stdexcept>

#include <fmt/format.h>

namespace game {

// The flag goes up before the check because comparisons and composites read false without it. A
// condition restored as satisfied starts inactive, so its check raises nothing.
void Condition::Initialize() {
  if (_initialized) return;
  _initialized = true;
  SetActive(!_wasSatisfied);
  CheckSatisfying();
}

// The old satisfaction is cleared before the check, so a source that already meets the goal raises
// OnSatisfied again inside this call.
void Condition::Reset(IData*) {
  SetActive(true);
  _wasSatisfied = false;
  CheckSatisfying();
}

std::string Condition::ToString() const { return Type().FullName(); }

// The flags change before the event goes out, so a handler sees the final state and a nested call
// on a non-repeatable condition stops at the first line. The else branch covers one switched on
// again without Reset: it stays silent.
void Condition::Satisfy() {
  if (!_isActive) return;
  if (!_wasSatisfied) {
    _wasSatisfied = true;
    if (!_isRepeatable) SetActive(false);
  } else if (!_isRepeatable) {
    return;
  }
  OnSatisfied.Raise(this);
}

void Condition::CheckSatisfying() {
  if (IsSatisfying() && _isActive) Satisfy();
}

void Condition::CopyFlagsTo(Condition& copy) const {
  copy._isRepeatable = _isRepeatable;
  copy._wasSatisfied = _wasSatisfied;
  copy._isActive = _isActive;
}

void ListCondition::Construct(engine::Resolver& objectResolver) {
  for (const auto& child : _conditions)
    if (child) objectResolver.Inject(*child);
}

void ListCondition::Initialize() {
  if (_initialized) return;  // the children are listened to once
  Condition::Initialize();
  // Walks a copy of the list, which keeps each child alive while handlers run. Subscribing comes
  // before the child's Initialize because the child may satisfy right there.
  for (const auto& child : std::vector(_conditions)) {
    if (!child) continue;
    child->OnSatisfied.Subscribe(this, &ListCondition::ConditionOnSatisfiedHandler);
    child->OnChanged.Subscribe(this, &ListCondition::OnSubConditionChangedHandler);
    child->Initialize();
  }
  // Catches children restored as satisfied, which start inactive and so raised nothing above.
  CheckSatisfying();
}

void ListCondition::SetActive(bool value) {
  Condition::SetActive(value);
  for (const auto& child : _conditions)
    if (child) child->SetActive(value);
}

void ListCondition::Reset(IData* data) {
  for (const auto& child : _conditions)
    if (child) child->Reset(data);
}

void ListCondition::Satisfy() {
  Condition::Satisfy();
  if (_isRepeatable) return;
  for (const auto& child : _conditions) {
    if (!child) continue;
    child->OnSatisfied.Unsubscribe(this, &ListCondition::ConditionOnSatisfiedHandler);
    child->OnChanged.Unsubscribe(this, &ListCondition::OnSubConditionChangedHandler);
  }
}

void ListCondition::ConditionOnSatisfiedHandler(Condition*) { CheckSatisfying(); }

void ListCondition::OnSubConditionChangedHandler() { OnChanged.Raise(); }

bool AndCondition::IsSatisfying() {
  if (!_initialized) return false;
  for (const auto& child : _conditions)
    if (!child || !child->IsSatisfying()) return false;
  return true;
}

bool OrCondition::IsSatisfying() {
  if (!_initialized) return false;
  for (const auto& child : _conditions)
    if (child && child->IsSatisfying()) return true;
  return false;
}

void NotCondition::Construct(engine::Resolver& objectResolver) {
  if (_condition) objectResolver.Inject(*_condition);
  _constructed = true;
}

bool NotCondition::IsSatisfying() { return _initialized && _condition && !_condition->IsSatisfying(); }

void NotCondition::Initialize() {
  if (_initialized) return;
  // Tested before the flag is set, so a call that threw can be repeated after injection.
  if (!_constructed)
    throw std::logic_error(
        fmt::format("The condition was not constructed! {}", _condition ? _condition->ToString() : std::string()));
  _initialized = true;
  SetActive(!_wasSatisfied);
  // The child first: an uninitialized child reads false, which would make this read true for a moment.
  if (_condition) {
    _condition->OnChanged.Subscribe(this, &NotCondition::OnSubConditionChangedHandler);
    _condition->Initialize();
  }
  CheckSatisfying();
}

std::shared_ptr<Condition> NotCondition::CopyInstance() const {
  auto copy = std::make_shared<NotCondition>();
  CopyFlagsTo(*copy);
  copy->_condition = _condition ? _condition->CopyInstance() : nullptr;
  return copy;
}

void NotCondition::Satisfy() {
  Condition::Satisfy();
  if (!_isRepeatable && _condition)
    _condition->OnChanged.Unsubscribe(this, &NotCondition::OnSubConditionChangedHandler);
}

// A repeatable negation reports on each child change that leaves the child false: over "at least
// 3", the values 1 and 2 each satisfy it, and 3 does not.
void NotCondition::OnSubConditionChangedHandler() {
  CheckSatisfying();
  OnChanged.Raise();
}

std::string ValueCondition::ToString() const { return fmt::format("{}/{}", _currentValue, _satisfyingValue); }

// The value is stored before OnChanged because a negation evaluates this condition inside that
// event. A non-repeatable condition freezes once satisfied: at 2/3, a new value of 4 satisfies it
// and shows 4/3, and a later 5 is dropped.
void ValueCondition::SetCurrentValue(int32_t newValue) {
  if (!_isActive) return;
  _currentValue = newValue;
  OnChanged.Raise();
  OnValueChanged.Raise(newValue);
  CheckSatisfying();
}

void ValueCondition::CopyValuesTo(ValueCondition& copy) const {
  CopyFlagsTo(copy);
  copy._satisfyingValue = _satisfyingValue;
  copy._currentValue = _currentValue;
}

bool BiggerCondition::IsSatisfying() { return _initialized && _currentValue > _satisfyingValue; }
bool BiggerOrEqualCondition::IsSatisfying() { return _initialized && _currentValue >= _satisfyingValue; }
bool EqualCondition::IsSatisfying() { return _initialized && _currentValue == _satisfyingValue; }
bool NotEqualCondition::IsSatisfying() { return _initialized && _currentValue != _satisfyingValue; }
// Without the _initialized test, a fresh condition with a target of 5 would read true at its
// default 0.
bool SmallerCondition::IsSatisfying() { return _initialized && _currentValue < _satisfyingValue; }
bool SmallerOrEqualCondition::IsSatisfying() { return _initialized && _currentValue <= _satisfyingValue; }

}  // namespace game

#define CONDITIONS SAVABLE("Implementations.Conditions")
DESCRIBE(game::Condition, engine::Object, FIELD(_isRepeatable), SAVED_FIELD(_wasSatisfied), SAVED_FIELD(_isActive),
         NAMESPACE("Implementations.Conditions"), INTERFACE(game::IData));
DESCRIBE(game::ListCondition, game::Condition, FIELD(_conditions), INJECT(Construct), CONDITIONS);
DESCRIBE(game::AndCondition, game::ListCondition, CONDITIONS);
DESCRIBE(game::OrCondition, game::ListCondition, CONDITIONS);
DESCRIBE(game::NotCondition, game::Condition, FIELD(_condition), INJECT(Construct), CONDITIONS);
DESCRIBE(game::ValueCondition, game::Condition, FIELD(_satisfyingValue), FIELD(_currentValue), CONDITIONS);
DESCRIBE(game::BiggerCondition, game::ValueCondition, CONDITIONS);
DESCRIBE(game::BiggerOrEqualCondition, game::ValueCondition, CONDITIONS);
DESCRIBE(game::EqualCondition, game::ValueCondition, CONDITIONS);
DESCRIBE(game::NotEqualCondition, game::ValueCondition, CONDITIONS);
DESCRIBE(game::SmallerCondition, game::ValueCondition, CONDITIONS);
DESCRIBE(game::SmallerOrEqualCondition, game::ValueCondition, CONDITIONS);
