#include "devtools/generators/source_templates.h"

#include <cctype>
#include <fstream>
#include <stdexcept>

#include "engine/core/type.h"

namespace game {
namespace {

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

std::string Qualified(const std::string& namespaceName, const std::string& name) {
  return namespaceName.empty() ? name : namespaceName + "::" + name;
}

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
    out.AppendLine("class " + className + " final : public " + base.cppName + " {");
    out.IncreaseIndent();
    out.AppendLine("DESCRIBED(" + className + ");");
    out.DecreaseIndent();
  }
  out.AppendLine("};");
  CloseNamespace(out, namespaceName);
  out.AppendLine();
  const std::string savable = namespaceName.empty() ? "" : ", SAVABLE(\"" + namespaceName + "\")";
  out.AppendLine("DESCRIBE(" + Qualified(namespaceName, className) + ", " + base.cppName + savable + ");");
}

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
  out.AppendLine("template <std::derived_from<" + attribute.cppName + "> T" + a + ">");
  out.AppendLine("void Initialize() {");
  out.IncreaseIndent();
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
  out.AppendLine("if (" + field + ") " + field + "->" + event + ".Unsubscribe(this, &" + handler +
                 "::OnValueChangedHandler);");
  out.DecreaseIndent();
  out.AppendLine("}");
  out.AppendLine();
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

std::string SourceTemplates::GetTypeShortName(const engine::TypeInfo& type) {
  return type.CppName().empty() ? type.Name() : type.CppName();
}

std::string SourceTemplates::HeaderOf(const engine::TypeInfo& type) {
  const std::string& file = type.SourceFile();
  if (file.ends_with(".h")) return file;
  if (file.ends_with(".cpp")) return file.substr(0, file.size() - 4) + ".h";
  return {};
}

std::string SourceTemplates::AttributeFieldName(const std::string& attributeName) {
  std::string field = "_";
  for (char c : attributeName) field += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return field;
}

void SourceTemplates::WriteFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw std::runtime_error("cannot write " + path + ": the folder does not exist or is not writable");
  file << text;
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace game
