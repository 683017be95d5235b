#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/attributes/attribute.h"

namespace game {

/// A text that may be absent; an absent text differs from the empty one. Descriptions are subclasses.
class StringAttribute : public Kind<StringAttribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  engine::Event<std::optional<std::string>> OnValueChanged;

  StringAttribute() = default;

  const std::optional<std::string>& Value() const { return _value; }
  /// Skips only a non-empty text equal to the held one (case-sensitive): an absent or empty held text is always
  /// replaced and announced.
  virtual void SetValue(std::optional<std::string> value);
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override;

 protected:
  /// For subclasses that take a text at construction, without events.
  explicit StringAttribute(std::optional<std::string> value) : _value(std::move(value)) {}
  /// Stores a text without events.
  void StoreValue(std::optional<std::string> value) { _value = std::move(value); }

 private:
  std::optional<std::string> _value;
};

/// The universal lookup key of records under StaticsTag; a new one holds the empty text.
class IdAttribute : public Kind<IdAttribute, StringAttribute> {
 public:
  IdAttribute() : Kind(std::string()) {}
  explicit IdAttribute(std::string id) : Kind(std::move(id)) {}
  std::shared_ptr<IAttribute> CopyInstance() const override;
};

/// A display name; copies as a StringAttribute.
class NameAttribute : public Kind<NameAttribute, StringAttribute> {};

}  // namespace game
