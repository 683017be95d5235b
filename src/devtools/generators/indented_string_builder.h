#pragma once
#include <string>
#include <string_view>

namespace game {

/// A text buffer whose lines start with the current indent.
class IndentedStringBuilder {
 public:
  explicit IndentedStringBuilder(std::string indentUnit = "  ") : _indentUnit(std::move(indentUnit)) {}

  /// The current indent, the text and a line break; an empty text gives an empty line.
  void AppendLine(std::string_view text = {});
  void IncreaseIndent() { ++_indentLevel; }
  /// Never below 0.
  void DecreaseIndent() {
    if (_indentLevel > 0) --_indentLevel;
  }
  int IndentLevel() const { return _indentLevel; }
  std::string CurrentIndent() const;
  const std::string& ToString() const { return _text; }

 private:
  std::string _indentUnit;
  int _indentLevel = 0;
  std::string _text;
};

}  // namespace game
