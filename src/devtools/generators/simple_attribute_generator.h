#pragma once
#include <string>

namespace game {

/// Writes an attribute class, and its handler if asked, from plain names into the `Experimental` namespace. It checks
/// only that the class name is a C++ identifier, before anything is written: a base that no class describes gets no
/// include, and file errors pass through.
class SimpleAttributeGenerator {
 public:
  static void Generate(const std::string& outputDirectory, const std::string& attributeClassName,
                       const std::string& baseAttributeClassName, bool generateHandler,
                       const std::string& handlerValueTypeName);
  /// Creates the directory and writes `<attributeClassName>.h`.
  static void GenerateAttrubute(const std::string& outputDirectory, const std::string& attributeClassName,
                                const std::string& baseAttributeClassName);
  /// Writes `<attributeClassName>Handler.h` into an existing directory.
  static void GenerateAttributeHandler(const std::string& outputDirectory, const std::string& attributeClassName,
                                       const std::string& handlerValueTypeName);

  static constexpr const char* Namespace = "Experimental";
};

}  // namespace game
