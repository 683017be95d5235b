/*
 * Appends text line by line to one string, putting the indent, built from the current level,
 * before each non-empty line.
 */
#include "devtools/generators/indented_string_builder.h"

namespace game {

void IndentedStringBuilder::AppendLine(std::string_view text) {
  if (!text.empty()) _text += CurrentIndent();
  _text += text;
  _text += '\n';
}

std::string IndentedStringBuilder::CurrentIndent() const {
  std::string indent;
  for (int i = 0; i < _indentLevel; ++i) indent += _indentUnit;
  return indent;
}

}  // namespace game
