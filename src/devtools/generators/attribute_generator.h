#pragma once
#include <string>

namespace engine {
class TypeInfo;
}

namespace game {

/// Writes a new attribute class over a described base: a header holding the class and its description.
class AttributeGenerator {
 public:
  /// Writes `<newClassName>.h` into the directory, creating it, and replaces a file of that name. Fails with
  /// std::invalid_argument, before anything is written, on a missing base, directory or name, a name that is not a
  /// C++ identifier or a namespace that is not one or more of them joined by "::".
  void Generate(const engine::TypeInfo* baseClassType, const std::string& outputDirectory,
                const std::string& newClassName, const std::string& namespaceName);
  std::string GenerateClassCode(const engine::TypeInfo& baseClassType, const std::string& className,
                                const std::string& namespaceName);
};

}  // namespace game
