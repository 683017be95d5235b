/*
 * Generates a handler class for a described attribute and writes it as a header.
 * GenerateAttributeHandler checks the arguments and names the file, GenerateAttributeHandlerCode
 * fills the shared template, and GetValueTypeName picks the C++ type of the value by walking up
 * the attribute's bases.
 */
#include "devtools/generators/handle_code_generator.h"

#include <filesystem>
#include <stdexcept>

#include "devtools/generators/source_templates.h"
#include "engine/core/type.h"

namespace game {

// The keys are compared with the names of described types, so they must match those exactly. The
// values go into the generated code as they stand.
const std::map<std::string, std::string> HandleCodeGenerator::TypeShortNames = {
    {"BoolAttribute", "bool"},
    {"IntAttribute", "int32_t"},
    {"FloatAttribute", "float"},
    {"StringAttribute", "std::optional<std::string>"},
    {"ColorAttribute", "engine::Color"},
    {"Vector3Attribute", "glm::vec3"},
    {"SceneObjectAttribute", "engine::Ref<engine::SceneObject>"},
    {"MaterialAttribute", "engine::Ref<engine::Material>"},
    {"TransformAttribute", "engine::Ref<engine::Transform>"},
};

void HandleCodeGenerator::GenerateAttributeHandler(const engine::TypeInfo* attributeType,
                                                   const std::string& outputDirectory,
                                                   const std::string& namespaceName) {
  if (!attributeType) throw std::invalid_argument("Value cannot be missing: attributeType");
  if (outputDirectory.empty())
    throw std::invalid_argument("Output directory cannot be null or empty. (outputDirectory)");
  // An attribute named HealthAttribute gives the class HealthAttributeHandler in
  // HealthAttributeHandler.h.
  const std::string className = attributeType->Name() + "Handler";
  SourceTemplates::CheckClassName(className, "attributeType");
  SourceTemplates::CheckNamespace(namespaceName, "namespaceName");
  // The directory is not created here, unlike in AttributeGenerator, so it must already exist.
  SourceTemplates::WriteFile((std::filesystem::path(outputDirectory) / (className + ".h")).string(),
                             GenerateAttributeHandlerCode(*attributeType, namespaceName));
}

std::string HandleCodeGenerator::GenerateAttributeHandlerCode(const engine::TypeInfo& attributeType,
                                                              const std::string& namespaceName) {
  IndentedStringBuilder out;
  SourceTemplates::WriteAttributeHandler(out,
                                         {attributeType.Name(), SourceTemplates::GetTypeShortName(attributeType),
                                          SourceTemplates::HeaderOf(attributeType), GetValueTypeName(attributeType)},
                                         namespaceName);
  return out.ToString();
}

std::string HandleCodeGenerator::GetValueTypeName(const engine::TypeInfo& attributeType) {
  // Starts with the attribute itself, so the nearest match wins. A class derived from IntAttribute
  // is not in the map, but its base is, and the result is "int32_t".
  for (const engine::TypeInfo* type = &attributeType; type; type = type->Base())
    if (auto it = TypeShortNames.find(type->Name()); it != TypeShortNames.end()) return it->second;
  return {};
}

}  // namespace game
