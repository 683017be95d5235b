/*
 * Generates the header text of a new attribute class and writes it to a file named after the
 * class. Generate checks its arguments, creates the directory and writes; GenerateClassCode only
 * builds the text, through the shared templates, and can be called alone.
 */
#include "devtools/generators/attribute_generator.h"

#include <filesystem>
#include <stdexcept>

#include "devtools/generators/source_templates.h"
#include "engine/core/describe.h"
#include "framework/attributes/attribute.h"

namespace game {

void AttributeGenerator::Generate(const engine::TypeInfo* baseClassType, const std::string& outputDirectory,
                                  const std::string& newClassName, const std::string& namespaceName) {
  if (!baseClassType) throw std::invalid_argument("Value cannot be missing: baseClassType");
  if (outputDirectory.empty())
    throw std::invalid_argument("Output directory cannot be null or empty. (outputDirectory)");
  if (newClassName.empty()) throw std::invalid_argument("New class name cannot be null or empty. (newClassName)");
  // The name becomes both the class and the file name, so it is checked before a path is built
  // from it.
  SourceTemplates::CheckClassName(newClassName, "newClassName");
  SourceTemplates::CheckNamespace(namespaceName, "namespaceName");
  // Comes after the checks, so a refused call leaves no new directory behind.
  std::filesystem::create_directories(outputDirectory);
  SourceTemplates::WriteFile((std::filesystem::path(outputDirectory) / (newClassName + ".h")).string(),
                             GenerateClassCode(*baseClassType, newClassName, namespaceName));
}

// Does not check the names itself; a direct caller must pass valid ones.
std::string AttributeGenerator::GenerateClassCode(const engine::TypeInfo& baseClassType, const std::string& className,
                                                  const std::string& namespaceName) {
  IndentedStringBuilder out;
  // The last value in the braces tells the template whether the base is itself an attribute.
  SourceTemplates::WriteAttributeClass(
      out, className,
      {SourceTemplates::GetTypeShortName(baseClassType), SourceTemplates::HeaderOf(baseClassType),
       baseClassType.IsA(engine::TypeOf<IAttribute>())},
      namespaceName);
  return out.ToString();
}

}  // namespace game
