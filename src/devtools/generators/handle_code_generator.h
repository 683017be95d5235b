#pragma once
#include <map>
#include <string>

namespace engine {
class TypeInfo;
}

namespace game {

/// Writes a handler component that follows the value of one described attribute class.
class HandleCodeGenerator {
 public:
  /// The C++ type of the value that each value-attribute family carries, by the family's class name. An attribute
  /// outside these families is followed through its change event instead.
  static const std::map<std::string, std::string> TypeShortNames;

  /// Writes `<attribute>Handler.h` into an existing directory, replacing a file of that name. Fails with
  /// std::invalid_argument, before anything is written, on a missing attribute or directory, an attribute whose
  /// handler's name would not be a C++ identifier, or a namespace that is not identifiers joined by "::".
  void GenerateAttributeHandler(const engine::TypeInfo* attributeType, const std::string& outputDirectory,
                                const std::string& namespaceName);
  std::string GenerateAttributeHandlerCode(const engine::TypeInfo& attributeType, const std::string& namespaceName);
  /// The value type of the nearest family up the attribute's bases; empty when it has none.
  static std::string GetValueTypeName(const engine::TypeInfo& attributeType);
};

}  // namespace game
