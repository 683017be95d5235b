#pragma once
#include <concepts>
#include <memory>

#include "engine/scene/component.h"
#include "framework/attributes/attributable.h"
#include "framework/attributes/number_attributes.h"

namespace game {

/// A component that can be switched on and off from outside (tutorial steps switch lists of them). Only subclasses
/// read the flag.
class AbstractHandler : public engine::Component {
  DESCRIBED(AbstractHandler);

 public:
  bool IsActive() const { return _isActive; }
  virtual void Activate() { _isActive = true; }
  virtual void Deactivate() { _isActive = false; }

 protected:
  AbstractHandler() = default;

 private:
  bool _isActive = true;
};

/// Reacts to attributes being added to or removed from one attributable, through two hooks subscribed while the
/// component is enabled. The attributable must be set: enabling without one fails.
class AttributeHandler : public AbstractHandler {
  DESCRIBED(AttributeHandler);

 protected:
  AttributeHandler() = default;

  virtual void HandleAttributeAdding(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {}
  virtual void HandleAttributeRemoving(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute) {}
  void Enable() override;
  void Disable() override;

  IAttributable& Target() const { return *_attributable; }

 private:
  engine::Ref<IAttributable> _attributable;
};

/// Follows the value changes of the first IntAttribute under a tag, found when enabled. The attribute stays bound
/// for the component's life, even after the attributable lets it go; a lookup that found nothing is tried again at
/// the next enable. Minimum and maximum changes reach no handler.
class IntAttributeHandler : public AttributeHandler {
  DESCRIBED(IntAttributeHandler);

 protected:
  void Enable() override;
  void Disable() override;
  /// Called with each new value; nothing in this class.
  virtual void OnValueChangedHandler(int32_t value) {}

  template <std::derived_from<IntAttribute> T>
  void Initialize() {
    if (!_intAttribute) _intAttribute = Target().GetAttribute<ITag, T>(_tag, nullptr);
    if (!_intAttribute) return;
    _intAttribute->OnValueChanged.Subscribe(this, &IntAttributeHandler::OnValueChangedHandler);
  }

  const std::shared_ptr<IntAttribute>& BoundAttribute() const { return _intAttribute; }

 private:
  std::shared_ptr<ITag> _tag;
  std::shared_ptr<IntAttribute> _intAttribute;
};

}  // namespace game
