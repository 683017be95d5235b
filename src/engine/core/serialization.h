#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace engine {

/// A content or save file that cannot be read: the message names the file and the place in it.
class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Finds what a reference in content names: a scene object by path within the file, or an asset by id.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  /// The object that `text` names and that `fits` accepts, or nullptr. `anchor` is the object whose field it is.
  virtual Object* FindReference(const std::string& text, const std::function<bool(Object*)>& fits, Object* anchor) = 0;
};

class ReadContext {
 public:
  enum class Mode { Content, Save };
  static constexpr int kMaxDepth = 48;

  ReadContext(Mode mode, std::string file) : mode(mode), file(std::move(file)) {}

  Mode mode;
  std::string file;
  ReferenceResolver* references = nullptr;
  /// The scene object being read, where paths in references start.
  Object* anchor = nullptr;
  /// References are resolved once everything in the file exists.
  std::vector<std::function<void()>> fixups;

  [[noreturn]] void Fail(const std::string& message) const;
  std::string Place() const;
  void RunFixups();

  /// Keeps the place in the file for error messages, and the depth bounded.
  class Step {
   public:
    Step(ReadContext& c, std::string part);
    ~Step();

   private:
    ReadContext& _c;
  };

 private:
  std::vector<std::string> _path;
};

class WriteContext {
 public:
  enum class Mode { Content, Save };
  /// Save files name every object's and collection's class, or only where it differs from the declared one.
  enum class TypeNames { All, Auto };

  explicit WriteContext(Mode mode, TypeNames names = TypeNames::All) : mode(mode), typeNames(names) {}
  Mode mode;
  TypeNames typeNames;
  int depth = 0;
};

/// The module name written after every class name in save files.
inline constexpr const char* kModuleName = "Game";
std::string SaveTypeName(const std::string& fullName);

/// Reads the fields of a described object from a JSON object (every class level's).
void ReadFields(Described& object, const TypeInfo& type, const Json& json, ReadContext& ctx);
/// Writes the fields of a described object; in save mode only saved fields, with "$type" first.
Json WriteFields(const Described& object, const TypeInfo& type, WriteContext& ctx, bool withType);

/// Makes an instance of the class that a JSON object's "$type" names, checked against the declared base.
std::unique_ptr<Described> CreateFromJson(const Json& json, const TypeInfo& declared, ReadContext& ctx);

}  // namespace engine
