/*
 * Turns plain names into C++ header files. Each step checks the class name, has SourceTemplates
 * fill an in-memory IndentedStringBuilder, and then writes the finished text to disk in one go.
 * The attribute step has to come first: it creates the output directory, which the handler step
 * expects to find, and it writes the header that the handler includes.
 */
#include "devtools/generators/simple_attribute_generator.h"

#include <filesystem>

#include "devtools/generators/source_templates.h"
#include "engine/core/type.h"

namespace game {

void SimpleAttributeGenerator::Generate(const std::string& outputDirectory, const std::string& attributeClassName,
                                        const std::string& baseAttributeClassName, bool generateHandler,
                                        const std::string& handlerValueTypeName) {
  GenerateAttrubute(outputDirectory, attributeClassName, baseAttributeClassName);
  if (generateHandler) GenerateAttributeHandler(outputDirectory, attributeClassName, handlerValueTypeName);
}

void SimpleAttributeGenerator::GenerateAttrubute(const std::string& outputDirectory,
                                                 const std::string& attributeClassName,
                                                 const std::string& baseAttributeClassName) {
  SourceTemplates::CheckClassName(attributeClassName, "attributeClassName");
  std::filesystem::create_directories(outputDirectory);
  // The last value marks the base as an attribute whatever the registry says, so the generated
  // class takes the game::Kind form. The name stands as given unless the lookup below finds a
  // description with a C++ name of its own.
  SourceTemplates::Base base{baseAttributeClassName, {}, true};
  if (const engine::TypeInfo* known = engine::TypeRegistry::Find(baseAttributeClassName)) {
    base.cppName = SourceTemplates::GetTypeShortName(*known);
    base.header = SourceTemplates::HeaderOf(*known);
  }
  IndentedStringBuilder out;
  SourceTemplates::WriteAttributeClass(out, attributeClassName, base, Namespace);
  SourceTemplates::WriteFile((std::filesystem::path(outputDirectory) / (attributeClassName + ".h")).string(),
                             out.ToString());
}

void SimpleAttributeGenerator::GenerateAttributeHandler(const std::string& outputDirectory,
                                                        const std::string& attributeClassName,
                                                        const std::string& handlerValueTypeName) {
  // Checked here as well, because this method is public and can be called without the attribute
  // step.
  SourceTemplates::CheckClassName(attributeClassName, "attributeClassName");
  IndentedStringBuilder out;
  // "object" names no value type: the handler then follows the attribute's change event.
  const std::string valueType = handlerValueTypeName == "object" ? std::string() : handlerValueTypeName;
  // The attribute was written beside the handler, and is included by its file name.
  SourceTemplates::WriteAttributeHandler(
      out,
      {attributeClassName, std::string(Namespace) + "::" + attributeClassName, attributeClassName + ".h", valueType},
      Namespace);
  // For "FuelAttribute" this writes FuelAttributeHandler.h, which includes "FuelAttribute.h" and
  // refers to Experimental::FuelAttribute.
  SourceTemplates::WriteFile((std::filesystem::path(outputDirectory) / (attributeClassName + "Handler.h")).string(),
                             out.ToString());
}

}  // namespace game
