#pragma once
#include <string>
#include <string_view>

#include "devtools/generators/indented_string_builder.h"

namespace engine {
class TypeInfo;
}

namespace game {

/// The two class shapes that the generators write, in the project's attribute idiom: an attribute class that copies
/// itself as its own class, and a handler that follows the value of one attribute under a tag. Each is a header that
/// also holds the class's description, so including it anywhere makes the class known to content and saves.
struct SourceTemplates {
  /// What an attribute class needs of its base.
  struct Base {
    std::string cppName;  // "game::IntAttribute"
    std::string header;   // "framework/attributes/number_attributes.h"; empty when unknown
    bool isAttribute = true;
  };
  /// What a handler needs of its attribute.
  struct Attribute {
    std::string name;       // "FuelAttribute"
    std::string cppName;    // "game::FuelAttribute", or the name alone
    std::string header;     // the header that declares it
    std::string valueType;  // the C++ type its value events carry; empty for an attribute without a value
  };

  static void WriteAttributeClass(IndentedStringBuilder& out, const std::string& className, const Base& base,
                                  const std::string& namespaceName);
  static void WriteAttributeHandler(IndentedStringBuilder& out, const Attribute& attribute,
                                    const std::string& namespaceName);

  /// How generated source names a described class: its C++ name as its description wrote it.
  static std::string GetTypeShortName(const engine::TypeInfo& type);
  /// The header that declares a described class, by the rule that a class is described in the source file beside its
  /// header; empty when the description came from elsewhere.
  static std::string HeaderOf(const engine::TypeInfo& type);
  /// "_" and the name in lower case: the handler's field for its attribute.
  static std::string AttributeFieldName(const std::string& attributeName);
  /// Whether the text is a C++ identifier (ASCII letters, digits and underscores, not starting with a digit) that is
  /// not a keyword.
  static bool IsIdentifier(std::string_view text);
  /// Whether the text is identifiers joined by "::", such as "Game::Items".
  static bool IsQualifiedName(std::string_view text);
  /// Fail with std::invalid_argument, naming the argument, unless the class name is an identifier: a name is also the
  /// generated file's name, so nothing else may reach the file system.
  static void CheckClassName(const std::string& name, const std::string& argument);
  /// The same for a namespace, which is empty (none) or a qualified name.
  static void CheckNamespace(const std::string& namespaceName, const std::string& argument);
  /// Writes the text to the file, replacing it; a folder that does not exist fails.
  static void WriteFile(const std::string& path, const std::string& text);
};

}  // namespace game
