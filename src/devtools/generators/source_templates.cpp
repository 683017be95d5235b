/*
 * Composes the text of generated headers line by line and holds the name and file rules that
 * generators share. Both writers follow one order: includes, the opened namespace, the class, the
 * closed namespace, and last a DESCRIBE line at global scope, which therefore needs the fully
 * qualified class name. They put names into the source as they are given, so callers run the name
 * checks first. The writers touch nothing but the builder passed in; WriteFile is the separate
 * step that reaches the disk.
 */
#include "devtools/generators/source_templates.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/type.h"

namespace game {
namespace {

// An empty name writes nothing, here and in CloseNamespace, so both must be given the same name to
// keep the braces balanced. Neither changes the indent level, so the class inside starts at the
// left margin.
void OpenNamespace(IndentedStringBuilder& out, const std::string& namespaceName) {
  if (namespaceName.empty()) return;
  out.AppendLine("namespace " + namespaceName + " {");
  out.AppendLine();
}

void CloseNamespace(IndentedStringBuilder& out, const std::string& namespaceName) {
  if (namespaceName.empty()) return;
  out.AppendLine();
  out.AppendLine("}  // namespace " + namespaceName);
}

// Needed for DESCRIBE lines, which stand outside the namespace: "Experimental" and "FuelAttribute"
// give "Experimental::FuelAttribute".
std::string Qualified(const std::string& namespaceName, const std::string& name) {
  return namespaceName.empty() ? name : namespaceName + "::" + name;
}

// The words that cannot name a class or a namespace, alternative operator spellings included.
constexpr std::string_view kKeywords[] = {
    "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
    "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
    "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
    "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
    "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
    "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
    "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
    "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
    "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
    "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
    "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
    "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
    "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
    "xor_eq"};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

void SourceTemplates::WriteAttributeClass(IndentedStringBuilder& out, const std::string& className, const Base& base,
                                          const std::string& namespaceName) {
  out.AppendLine("// " + className + ", an attribute of the kind of " + base.cppName + ". Generated; edit freely.");
  out.AppendLine("#pragma once");
  out.AppendLine("#include <memory>");
  out.AppendLine();
  if (base.isAttribute) out.AppendLine("#include \"framework/attributes/attribute.h\"");
  if (!base.header.empty()) out.AppendLine("#include \"" + base.header + "\"");
  out.AppendLine();
  OpenNamespace(out, namespaceName);
  if (base.isAttribute) {
    // Kind gives the class its description, its class equality and the hash of its name.
    out.AppendLine("class " + className + " final : public game::Kind<" + className + ", " + base.cppName + "> {");
    // The single leading space is part of the text, as the level is still 0 here; the members that
    // follow are indented by one full unit.
    out.AppendLine(" public:");
    out.IncreaseIndent();
    out.AppendLine("std::shared_ptr<game::IAttribute> CopyInstance() const override {");
    out.IncreaseIndent();
    out.AppendLine("auto copy = std::make_shared<" + className + ">();");
    out.AppendLine("copy->SetInstance(this);");
    out.AppendLine("return copy;");
    out.DecreaseIndent();
    out.AppendLine("}");
    out.DecreaseIndent();
  } else {
    // A base that is not an attribute is derived from directly, with a DESCRIBED line in place of
    // game::Kind and no CopyInstance.
    out.AppendLine("class " + className + " final : public " + base.cppName + " {");
    out.IncreaseIndent();
    out.AppendLine("DESCRIBED(" + className + ");");
    out.DecreaseIndent();
  }
  out.AppendLine("};");
  CloseNamespace(out, namespaceName);
  out.AppendLine();
  // The leading comma belongs to the optional part, so without a namespace the DESCRIBE line ends
  // cleanly after the base name. "Experimental" appends , SAVABLE("Experimental").
  const std::string savable = namespaceName.empty() ? "" : ", SAVABLE(\"" + namespaceName + "\")";
  out.AppendLine("DESCRIBE(" + Qualified(namespaceName, className) + ", " + base.cppName + savable + ");");
}

// With the name "FuelAttribute" and the value type "int", the class is FuelAttributeHandler, its
// field is _fuelattribute, and it subscribes to OnValueChanged with an int parameter. With an
// empty value type it subscribes to OnChanged and the parameter becomes game::IAttribute&. The
// method is called OnValueChangedHandler in both cases.
void SourceTemplates::WriteAttributeHandler(IndentedStringBuilder& out, const Attribute& attribute,
                                            const std::string& namespaceName) {
  const std::string& a = attribute.name;
  const std::string handler = a + "Handler";
  const std::string field = AttributeFieldName(a);
  // An attribute without a value is followed through its change event, which carries the attribute itself.
  const bool hasValue = !attribute.valueType.empty();
  const std::string event = hasValue ? "OnValueChanged" : "OnChanged";
  const std::string parameter = hasValue ? attribute.valueType : "game::IAttribute&";

  out.AppendLine("// " + handler + ", which follows the value of a " + a + " under a tag. Generated; edit freely.");
  out.AppendLine("#pragma once");
  out.AppendLine("#include <concepts>");
  out.AppendLine("#include <memory>");
  out.AppendLine();
  out.AppendLine("#include \"framework/attributes/attribute_handler.h\"");
  if (!attribute.header.empty()) out.AppendLine("#include \"" + attribute.header + "\"");
  out.AppendLine();
  OpenNamespace(out, namespaceName);
  out.AppendLine("class " + handler + " : public game::AttributeHandler {");
  out.IncreaseIndent();
  out.AppendLine("DESCRIBED(" + handler + ");");
  out.DecreaseIndent();
  out.AppendLine();
  out.AppendLine(" protected:");
  out.IncreaseIndent();
  out.AppendLine("// Set in content: the tag that the attribute is held under.");
  out.AppendLine("std::shared_ptr<game::ITag> _tag;");
  out.AppendLine("std::shared_ptr<" + attribute.cppName + "> " + field + ";");
  out.AppendLine();
  // The constraint lets a class derived from the handler call Initialize with a more specific
  // attribute type, while the field keeps the base type. For "FuelAttribute" the parameter is
  // TFuelAttribute.
  out.AppendLine("template <std::derived_from<" + attribute.cppName + "> T" + a + ">");
  out.AppendLine("void Initialize() {");
  out.IncreaseIndent();
  // The generated lookup runs only while the field is empty, so enabling again reuses the
  // attribute found before. When none is found the subscription is skipped, and the next Enable
  // looks again.
  out.AppendLine("if (!" + field + ") " + field + " = Target().GetAttribute<game::ITag, T" + a + ">(_tag, nullptr);");
  out.AppendLine("if (" + field + ") " + field + "->" + event + ".Subscribe(this, &" + handler +
                 "::OnValueChangedHandler);");
  out.DecreaseIndent();
  out.AppendLine("}");
  out.AppendLine();
  out.AppendLine("void Enable() override {");
  out.IncreaseIndent();
  out.AppendLine("AttributeHandler::Enable();");
  out.AppendLine("Initialize<" + attribute.cppName + ">();");
  out.DecreaseIndent();
  out.AppendLine("}");
  out.AppendLine();
  out.AppendLine("void Disable() override {");
  out.IncreaseIndent();
  out.AppendLine("AttributeHandler::Disable();");
  // Event and method must match those in Initialize, or the subscription would outlive Disable.
  // The field is not cleared, which is what lets a later Enable subscribe without another lookup.
  out.AppendLine("if (" + field + ") " + field + "->" + event + ".Unsubscribe(this, &" + handler +
                 "::OnValueChangedHandler);");
  out.DecreaseIndent();
  out.AppendLine("}");
  out.AppendLine();
  // The generated body holds just a comment, so the parameter is marked to avoid an unused warning
  // until logic is added.
  out.AppendLine("virtual void OnValueChangedHandler([[maybe_unused]] " + parameter + " value) {");
  out.IncreaseIndent();
  out.AppendLine("// Add your logic here");
  out.DecreaseIndent();
  out.AppendLine("}");
  out.DecreaseIndent();
  out.AppendLine("};");
  CloseNamespace(out, namespaceName);
  out.AppendLine();
  const std::string described = namespaceName.empty() ? "" : ", NAMESPACE(\"" + namespaceName + "\")";
  out.AppendLine("DESCRIBE(" + Qualified(namespaceName, handler) + ", game::AttributeHandler, EDITOR_FIELD(_tag)" +
                 described + ");");
}

// Falls back to the registered name when the description carries no C++ name.
std::string SourceTemplates::GetTypeShortName(const engine::TypeInfo& type) {
  return type.CppName().empty() ? type.Name() : type.CppName();
}

// Swaps the four characters of ".cpp" for ".h", so "items/fuel.cpp" gives "items/fuel.h"; a path
// that already ends in ".h" is returned unchanged. The endings are matched with case, so ".CPP"
// gives an empty result.
std::string SourceTemplates::HeaderOf(const engine::TypeInfo& type) {
  const std::string& file = type.SourceFile();
  if (file.ends_with(".h")) return file;
  if (file.ends_with(".cpp")) return file.substr(0, file.size() - 4) + ".h";
  return {};
}

std::string SourceTemplates::AttributeFieldName(const std::string& attributeName) {
  std::string field = "_";
  // The cast to unsigned char is required: std::tolower is undefined for negative values, which a
  // plain char can hold. "FuelAttribute" becomes "_fuelattribute".
  for (char c : attributeName) field += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return field;
}

bool SourceTemplates::IsIdentifier(std::string_view text) {
  // The empty test must come first, as front() on an empty view is undefined.
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) return false;
  const bool word = std::all_of(text.begin(), text.end(), [](char c) {
    // The bound of 0x80 keeps the test to ASCII, because std::isalnum may accept higher bytes
    // under some locales.
    return c == '_' || (static_cast<unsigned char>(c) < 0x80 && std::isalnum(static_cast<unsigned char>(c)));
  });
  // Keywords are compared whole and with case: "class" is refused, while "Class" and "class_"
  // pass.
  return word && std::find(std::begin(kKeywords), std::end(kKeywords), text) == std::end(kKeywords);
}

// Checks one part per pass. "Game::Items" finds "::" at 4, accepts "Game", drops 6 characters and
// then accepts "Items", where no separator is left. A leading, trailing or doubled separator
// leaves an empty part, which IsIdentifier refuses, so "Game::" and "::Game" both fail.
bool SourceTemplates::IsQualifiedName(std::string_view text) {
  for (;;) {
    const size_t end = text.find("::");
    if (!IsIdentifier(text.substr(0, end))) return false;
    if (end == std::string_view::npos) return true;
    text.remove_prefix(end + 2);
  }
}

void SourceTemplates::CheckClassName(const std::string& name, const std::string& argument) {
  if (!IsIdentifier(name))
    throw std::invalid_argument("Class name " + Quoted(name) +
                                " is not a C++ identifier (letters, digits and _, not a keyword). (" + argument + ")");
}

void SourceTemplates::CheckNamespace(const std::string& namespaceName, const std::string& argument) {
  if (!namespaceName.empty() && !IsQualifiedName(namespaceName))
    throw std::invalid_argument("Namespace " + Quoted(namespaceName) +
                                " is not C++ identifiers joined by ::, such as Game::Items. (" + argument + ")");
}

void SourceTemplates::WriteFile(const std::string& path, const std::string& text) {
  // Binary mode keeps each '\n' as one byte on Windows too, so the generated text is the same on
  // each platform.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw std::runtime_error("cannot write " + path + ": the folder does not exist or is not writable");
  file << text;
  // Output is buffered, so a failure such as a full disk may show only at the flush. Leaving it to
  // the destructor would lose the error.
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace game
